#pragma once
// The settings file "Fretscape.ini": the values of its section "General" in
// the program's terms, and the file itself in the program's folder. Lines
// and sections the program does not know are kept when it is written.

#include "settings/ProfileFile.h"

#include "core/Tuning.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace fretscape {

// Colours as stored: red + 256 * green + 65536 * blue.
using ColourValue = std::uint32_t;
constexpr ColourValue Rgb(int red, int green, int blue)
{
    return static_cast<ColourValue>(red) + 256u * static_cast<ColourValue>(green)
        + 65536u * static_cast<ColourValue>(blue);
}
constexpr int RedOf(ColourValue c)
{
    return static_cast<int>(c % 256u);
}
constexpr int GreenOf(ColourValue c)
{
    return static_cast<int>((c / 256u) % 256u);
}
constexpr int BlueOf(ColourValue c)
{
    return static_cast<int>((c / 65536u) % 256u);
}

struct SettingsValues {
    ColourValue backgroundColour = Rgb(0, 128, 128);
    ColourValue textColour = Rgb(0, 0, 0);
    bool helpText = true;
    // Slider values: minus the amount.
    int volumeSlider = -100;
    int restSlider = -30;
    int durationSlider = -400;
    // Nothing for none.
    std::optional<std::string> backgroundPicture;
    bool backgroundActive = false;
    std::string chordFile;
    std::string neckPicture;
    std::string buttons;
    // Stored only while on, so that a right-handed player's file keeps its
    // twelve lines; files from before it read as right-handed.
    bool leftHanded = false;
    // Fret numbers under the neck: stored only while on, like the left-handed neck.
    bool fretNumbers = false;
    // Where pictures of the neck are saved. Files from before the program
    // could save them lack the key, and it is written only once known, so
    // that such a file keeps its lines as they were.
    std::optional<std::string> pictureFolder;
    // Like the left-handed neck, stored only while true: a start found no
    // sound and said so, so the next one need not say it again.
    bool noSoundShown = false;
    // Where sound was last exported; like the picture folder, once known.
    std::optional<std::string> soundFolder;
    // The open strings and the capo: stored only while not standard.
    std::array<int, 6> tuning = Tuning::StandardPitches;
    int capo = 0;
};

// The values a file holds; a colour outside the RGB range keeps the one given.
SettingsValues ReadSettingsValues(const ProfileFile &file, const SettingsValues &defaults);
// Writes the values into the file, over what it held.
void WriteSettingsValues(ProfileFile &file, const SettingsValues &values);

class SettingsStore
{
public:
    // folder: the program's folder, where the file is written; empty for no
    // settings file at all. fallback: a folder whose file is read while the
    // program's folder has none (the defaults a package installs).
    explicit SettingsStore(std::string folder = {}, std::string fallback = {})
        : folder_(std::move(folder)), fallback_(std::move(fallback))
    {
    }

    bool used() const { return !folder_.empty(); }
    const std::string &folder() const { return folder_; }
    std::string path() const { return folder_ + "/Fretscape.ini"; }
    // The file of the given name in the program's folder, else in the
    // fallback folder; nothing when neither has a file of some length.
    std::optional<std::string> Find(const std::string &name) const;

    // The file, or nothing when it is missing, empty or not a readable
    // regular file.
    std::optional<ProfileFile> Read() const;
    // Writes the values over the file in the program's folder as it is now,
    // keeping every other line. A failure is not reported: the next start
    // finds the old or no file.
    void Write(const SettingsValues &values) const;

private:
    static std::optional<ProfileFile> ReadFrom(const std::string &path);

    std::string folder_;
    std::string fallback_;
};

} // namespace fretscape
