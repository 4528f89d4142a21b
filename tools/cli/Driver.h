#pragma once
// The command language of fretscape-cli: each command does what one control
// of the window does, through the same model operation, and prints what a
// user would see.

#include "ChordFileWindows.h"
#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "midi/backends/WavRenderer.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fretscape::cli {

// A command or argument the driver cannot carry out; ends the run with status 2.
class BadCommand : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Prints message boxes, questions and beeps; answers questions from the script.
class TextFrontend : public SilentFrontend, public SettingsFrontend
{
public:
    explicit TextFrontend(std::ostream &out) : out_(out) { }

    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    void message(std::string_view text, MessageIcon icon) override
    {
        message(text, icon, MessageButtons::Ok);
    }
    void beep() override;
    void settingsChanged() override { }
    // Without a window the driver cannot show pictures; a file that starts
    // as a bitmap or JPEG picture does is taken for one.
    bool loadBackgroundPicture(const std::string &path) override;
    bool loadNeckPicture(const std::string &path) override { return loadBackgroundPicture(path); }

    // Answers for the questions to come, in order.
    std::deque<MessageAnswer> answers;

private:
    std::ostream &out_;
};

class Driver
{
public:
    struct Options {
        std::optional<std::string> chordFile;
        // Every play is also rendered through the built-in synthesizer into this WAV file.
        std::optional<std::string> wavFile;
        // The program's folder ("New.cho"); nothing: a temporary one for the run.
        std::optional<std::string> folder;
    };
    Driver(std::ostream &out, std::ostream &err, const Options &options = {});

    // Runs a script; returns the exit status (0, or 2 after a bad command).
    int run(const std::string &script);

private:
    using Args = std::vector<std::string>;
    // A command's words after its name, and the same text as written.
    struct Call {
        Args args;
        std::string rest;
    };
    void execute(const std::string &name, const Call &call);

    void dump();
    void state();
    void setSwitch(const Args &args);
    void answer(const Args &args);
    void hover(const Call &call);
    void settings(const Call &call);
    void settingsState();
    void press(const Args &args);
    void pressXY(const Args &args);
    void mode(const Args &args);
    void interval(const Args &args);
    void combo(const Args &args);
    void chords();
    void pressSwitch(SwitchId id);
    void render(std::span<const TimedMidiMessage> messages);

    std::ostream &out_;
    std::ostream &err_;
    TextFrontend frontend_;
    RecordingMidiOutput midi_;
    Model model_;
    std::map<std::string, std::function<void(const Call &)>> commands_;
    bool logMidi_ = false;
    Options options_;
    bool renderFailed_ = false;
    SettingsDialog settings_;
    // Every play of the run, rendered one after another into the WAV file.
    std::vector<WavPlay> plays_;
    ChordFileWindows windows_;
};

// "S:F" with string 1..6 and fret 0..22, or a note name meaning string 1 at
// the fret of that pitch class. Nothing for anything else.
std::optional<int> ParsePosition(const std::string &text);

} // namespace fretscape::cli
