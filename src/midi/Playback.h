#pragma once
// The MIDI output as the user sets it up (device, instrument, bank, octave,
// volume, rest and duration), the preview of a single note, and playing the
// marked notes one after another in strum order.

#include "core/Fretboard.h"
#include "core/Layout.h"
#include "core/NeckSound.h"
#include "midi/MidiOutput.h"
#include "midi/PlayList.h"

#include <optional>
#include <string>
#include <vector>

namespace fretscape {

class Messages;
class SoundControls;
class SurfaceDisplay;
class Switchboard;

// What Play sends, for writing it to a sound file: the bank, instrument and
// volume, then the timed notes.
struct PlayedSound {
    std::vector<MidiMessage> setup;
    std::vector<TimedMidiMessage> messages;
    MidiTiming timing;
};

// Whether notes sound, and through what: for the sound indicator.
struct SoundStatus {
    bool sounding = false;
    // The indicator's caption: the output, or "No sound".
    std::string caption;
    // The help bar's text for it.
    std::string helpText;
};

class Playback : public NeckSound
{
public:
    // midi may be null: a program without any output.
    // soundControls: the lists, sliders and preview timer that show the state.
    Playback(Fretboard &board, const Switchboard &switches, SurfaceDisplay &surface,
             SoundControls &soundControls, Messages &messages, MidiOutput *midi);

    // Lists the devices once, names cut to 29 characters; MIDI is available
    // when there is one.
    void ListDevices();
    bool available() const { return !devices_.empty(); }
    const std::vector<MidiDevice> &devices() const { return devices_; }
    // The index chosen in the device list, even when opening it failed.
    std::optional<int> chosenDevice() const { return chosen_; }
    bool deviceOpen() const { return open_; }

    int instrument() const { return instrument_; }
    int bank() const { return bank_; }
    int octaveIndex() const { return octaveIndex_; }
    // Slider values run from minus the largest amount to 0; the amount is their absolute value.
    int volumeSlider() const { return volumeSlider_; }
    int restSlider() const { return restSlider_; }
    int durationSlider() const { return durationSlider_; }
    int volume() const { return -volumeSlider_; }

    // The device, instrument, bank and octave lists and the three sliders.
    void SelectDevice(int index);
    void SelectInstrument(int index);
    void SelectBank(int index);
    void SelectOctave(int index);
    void VolumeChanged(int slider);
    void RestChanged(int slider);
    void DurationChanged(int slider);
    // Slider values as stored, before anything is shown or sent.
    void SetSliders(int volume, int rest, int duration);
    // The first device with the clean electric guitar, bank 0: how start-up
    // sets up the output. When the device does not open, its message is
    // shown unless the last start already showed it.
    void OpenFirstDevice();
    // Whether a start has shown that there is no sound and sound has not
    // worked since (kept in the settings file).
    bool noSoundShown() const { return noSoundShown_; }
    void SetNoSoundShown(bool shown) { noSoundShown_ = shown; }
    SoundStatus Sound() const;
    // The values under the sliders and their captions, painted anew.
    void PaintTexts();

    // Whether pressing a new note may sound it now ("Dong!" on, a device chosen).
    bool PreviewPossible() const override;
    // Moves of the notes sound nothing while they press the neck.
    void SetPreviewAllowed(bool allowed) { previewAllowed_ = allowed; }
    // Sounds one note for the duration of the duration slider.
    void PreviewNoteOn(int note) override;
    // The preview timer ran out.
    void PreviewNoteOff();

    // The marks changed: the next play builds its list anew.
    void Invalidate() override { listReady_ = false; }
    bool playListReady() const { return listReady_; }
    // The Play button.
    void Play();
    // What Play would send now; nothing when it would play nothing.
    std::optional<PlayedSound> SoundToExport();
    // What the Stop button does to the sound.
    void Stop();
    // Shut-down: closes a device that opened.
    void Close(bool fromExit);

private:
    // Shows a failed call: the prefix and the output's sentence. True when it failed.
    bool Failed(const MidiStatus &status, std::string_view prefix);
    // The bank, then (unless that failed) the instrument.
    void SendBankAndProgram();
    void SendProgram();
    void PaintValue(int amount, Rect place);
    void BuildPlayListIfNeeded();

    Fretboard &board_;
    const Switchboard &switches_;
    SurfaceDisplay &surface_;
    SoundControls &soundControls_;
    Messages &messages_;
    MidiOutput *midi_;

    std::vector<MidiDevice> devices_;
    std::optional<int> chosen_;
    bool open_ = false;
    int instrument_ = 0;
    int bank_ = 0;
    int octaveIndex_;
    int volumeSlider_ = -100;
    int restSlider_ = -30;
    int durationSlider_ = -400;

    bool previewAllowed_ = true;
    int previewNote_ = 0;
    bool previewSounding_ = false;

    bool listReady_ = false;
    std::vector<MidiEventRecord> playList_;
    bool noSoundShown_ = false;
};

} // namespace fretscape
