// The settings file "Fretscape.ini": read once at start-up, written at every shut-down.

#include "settings/SettingsFile.h"

#include "core/Files.h"
#include "core/Text.h"

#include <algorithm>

namespace fretscape {

namespace {

constexpr std::string_view Section = "General";
constexpr std::string_view LeftHandedKey = "Left-Handed Neck";
constexpr std::string_view FretNumbersKey = "Fret Numbers";
constexpr std::string_view PictureFolderKey = "Picture Folder";
constexpr std::string_view NoSoundShownKey = "No Sound Shown";
constexpr std::string_view SoundFolderKey = "Sound Folder";
constexpr std::string_view TuningSettingKey = "Tuning";
constexpr std::string_view CapoKey = "Capo";
// Far beyond any settings file the program writes.
constexpr std::uintmax_t MaxSettingsBytes = 16u << 20;

// Values arrive through a 255-character buffer: at most 254 characters,
// cut at a NUL.
std::string profileText(const ProfileFile &file, std::string_view key)
{
    std::string value = file.Get(Section, key).value_or("");
    value = value.substr(0, value.find('\0'));
    if (value.size() > 254)
        value.resize(254);
    return value;
}

long long profileNumber(const ProfileFile &file, std::string_view key)
{
    return LeadingNumber(TrimBlanks(profileText(file, key)));
}

std::string trueFalse(bool value)
{
    return value ? "True" : "False";
}

// A folder is taken whole: these keys never went through the short buffer.
std::optional<std::string> profilePath(const ProfileFile &file, std::string_view key)
{
    const auto path = file.Get(Section, key);
    return path ? std::optional(path->substr(0, path->find('\0'))) : std::nullopt;
}

// Keys beyond the original ones stand in the file only when they differ
// from their default.
void setUnlessDefault(ProfileFile &file, std::string_view key, bool isDefault,
                      std::string_view value)
{
    if (isDefault)
        file.Remove(Section, key);
    else
        file.Set(Section, key, value);
}

} // namespace

SettingsValues ReadSettingsValues(const ProfileFile &file, const SettingsValues &defaults)
{
    SettingsValues v = defaults;
    const auto colour = [&](std::string_view key, ColourValue &target) {
        const long long value = profileNumber(file, key);
        if (value >= 0 && value <= 0xFFFFFF)
            target = static_cast<ColourValue>(value);
    };
    const auto slider = [&](std::string_view key, int minimum) {
        return static_cast<int>(std::clamp<long long>(profileNumber(file, key), minimum, 0));
    };
    colour("Background Colour", v.backgroundColour);
    v.helpText = profileText(file, "Help Text") == "True";
    v.volumeSlider = slider("Volume", -127);
    v.restSlider = slider("Rest", -2000);
    v.durationSlider = slider("Duration", -2000);
    const std::string picture = profileText(file, "Background Picture");
    v.backgroundPicture = picture == "None" ? std::nullopt : std::optional(picture);
    v.backgroundActive = profileText(file, "Background Active") == "True";
    v.chordFile = profileText(file, "Chordfile");
    colour("Text Colour", v.textColour);
    v.neckPicture = profileText(file, "Guitar Neck");
    v.buttons = profileText(file, "Buttons");
    v.leftHanded = profileText(file, LeftHandedKey) == "True";
    v.fretNumbers = profileText(file, FretNumbersKey) == "True";
    if (auto folder = profilePath(file, PictureFolderKey))
        v.pictureFolder = std::move(folder);
    v.noSoundShown = profileText(file, NoSoundShownKey) == "True";
    if (auto folder = profilePath(file, SoundFolderKey))
        v.soundFolder = std::move(folder);
    // A tuning or capo the program would refuse reads as standard.
    if (const auto pitches = ParseTuningNotes(profileText(file, TuningSettingKey)).pitches)
        v.tuning = *pitches;
    const long long capo = profileNumber(file, CapoKey);
    if (capo >= 0 && capo <= HighestCapoFret)
        v.capo = static_cast<int>(capo);
    return v;
}

void WriteSettingsValues(ProfileFile &file, const SettingsValues &v)
{
    file.Set(Section, "Background Colour", NumberText(v.backgroundColour));
    file.Set(Section, "Help Text", trueFalse(v.helpText));
    file.Set(Section, "Volume", NumberText(v.volumeSlider));
    file.Set(Section, "Rest", NumberText(v.restSlider));
    file.Set(Section, "Duration", NumberText(v.durationSlider));
    file.Set(Section, "Background Picture", v.backgroundPicture.value_or("None"));
    file.Set(Section, "Background Active", trueFalse(v.backgroundActive));
    file.Set(Section, "Chordfile", v.chordFile);
    file.Set(Section, "Text Colour", NumberText(v.textColour));
    file.Set(Section, "Guitar Neck", v.neckPicture);
    file.Set(Section, "Buttons", v.buttons);
    setUnlessDefault(file, LeftHandedKey, !v.leftHanded, trueFalse(true));
    setUnlessDefault(file, FretNumbersKey, !v.fretNumbers, trueFalse(true));
    if (v.pictureFolder)
        file.Set(Section, PictureFolderKey, *v.pictureFolder);
    setUnlessDefault(file, NoSoundShownKey, !v.noSoundShown, trueFalse(true));
    if (v.soundFolder)
        file.Set(Section, SoundFolderKey, *v.soundFolder);
    setUnlessDefault(file, TuningSettingKey, v.tuning == Tuning::StandardPitches,
                     PitchesText(v.tuning));
    setUnlessDefault(file, CapoKey, v.capo == 0, std::to_string(v.capo));
}

std::optional<std::string> SettingsStore::Find(const std::string &name) const
{
    for (const std::string &folder : {folder_, fallback_}) {
        if (folder.empty())
            continue;
        const std::string path = folder + "/" + name;
        if (ReadableFileLength(path).value_or(0) > 0)
            return path;
    }
    return std::nullopt;
}

// A NUL in the file cuts the value it stands in, as the values are read;
// the rest of the file is kept.
std::optional<ProfileFile> SettingsStore::ReadFrom(const std::string &path)
{
    const auto text = ReadFileBytes(path, MaxSettingsBytes);
    if (!text || text->empty())
        return std::nullopt;
    return ProfileFile(*text);
}

std::optional<ProfileFile> SettingsStore::Read() const
{
    if (const auto found = Find("Fretscape.ini"))
        return ReadFrom(*found);
    return std::nullopt;
}

void SettingsStore::Write(const SettingsValues &values) const
{
    // A settings file its owner made read-only is left as it is, silently
    // like any settings write that fails.
    if (!used() || !MayWriteFile(path()))
        return;
    // The program's own file, or a first one made from the defaults read.
    std::optional<ProfileFile> file = ReadFrom(path());
    if (!file)
        file = Read();
    if (!file)
        file.emplace();
    WriteSettingsValues(*file, values);
    ReplaceFile(path(), file->Text(), "Could not write " + path());
}

} // namespace fretscape
