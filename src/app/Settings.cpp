// The settings file "Fretscape.ini": read once at start-up, written at every shut-down.

#include "app/Model.h"

#include "chordfiles/ChordFile.h"
#include "core/Text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fretscape {

namespace {

// Every key this file reads and writes sits in this one section.
constexpr std::string_view Section = "General";

// Values arrive through a 255-character buffer: at most 254 characters,
// cut at a NUL.
std::string profileText(const ProfileFile &file, std::string_view key)
{
    // An absent key reads as empty text. Example: a 300-character value comes back as its first
    // 254 characters, and "abc\0def" as "abc".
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
    // ReadSettings compares exactly with "True", so any other text, "true" included, reads back as
    // false.
    return value ? "True" : "False";
}

} // namespace

// Nothing when the file has no readable length, is empty, fails to read or holds a NUL byte;
// otherwise its exact bytes.
std::optional<std::string> ReadTextFile(const std::string &path)
{
    const auto length = ReadableFileLength(path);
    if (!length || *length == 0)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || text.empty() || text.find('\0') != std::string::npos)
        return std::nullopt;
    return text;
}

bool WriteFileReplacing(const std::string &path, const std::string &bytes)
{
    // The temporary file sits beside the target, so the rename below replaces it in one step;
    // mkstemp fills in the X's and creates the file.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop resumes where it stopped; a return of 0
    // or -1 ends it as a failure.
    for (std::size_t written = 0; ok && written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // The bytes reach the disk before the name is swapped, so the target is either the old file or
    // the whole new one. close runs even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        std::error_code ec;
        // mkstemp creates the file readable only by its owner; this adds read access for group and
        // others. A failure here is ignored.
        std::filesystem::permissions(
            temporary,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                | std::filesystem::perms::group_read | std::filesystem::perms::others_read,
            ec);
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    }
    // On any failure the temporary file is removed and the file at path is left as it was.
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

std::string Model::SettingsPath() const
{
    return ProgramFolder + "/Fretscape.ini";
}

void Model::ReadSettings(const ProfileFile &file)
{
    // A colour outside the RGB range keeps its default, as a failed step does.
    const auto colour = [&](std::string_view key, ColourValue &target) {
        const long long value = profileNumber(file, key);
        if (value >= 0 && value <= 0xFFFFFF)
            target = static_cast<ColourValue>(value);
    };
    const auto slider = [&](std::string_view key, int minimum, int &target) {
        // Slider values stay at or below zero. Example: a stored Volume of -200 becomes -127, and
        // 35 becomes 0.
        target = static_cast<int>(std::clamp<long long>(profileNumber(file, key), minimum, 0));
    };

    colour("Background Colour", BackgroundColour);
    ShowHelpText = profileText(file, "Help Text") == "True";
    slider("Volume", -127, VolumeSlider);
    slider("Rest", -2000, RestSlider);
    slider("Duration", -2000, DurationSlider);

    const std::string picture = profileText(file, "Background Picture");
    // Only the exact text "None" means no picture; any other value, an empty one included, is
    // tried as a path.
    if (picture == "None") {
        BackgroundPictureLoaded = false;
    } else {
        BackgroundPictureLoaded = true;
        BackgroundPictureActive = profileText(file, "Background Active") == "True";
        BackgroundPicturePath = picture;
        if (frontend_.loadBackgroundPicture(picture)) {
            ActivatePictureEnabled = true;
        } else {
            // A picture that fails to load is forgotten entirely, so the next write stores "None"
            // for it.
            BackgroundPictureActive = false;
            BackgroundPictureLoaded = false;
            ActivatePictureEnabled = false;
            BackgroundPicturePath.clear();
            frontend_.message(
                "Could not load your last background picture.\rWrong type or does not exist.",
                MessageIcon::Information);
        }
    }

    const std::string chordFile = profileText(file, "Chordfile");
    // The flag ends as the load's result, so after a failed load SettingsFile writes the built-in
    // name instead of this path.
    if (chordFile != BuiltInName) {
        ChordFileFromDisk = true;
        ActiveChordFilePath = chordFile;
        ChordFileFromDisk = LoadLastChordFile(chordFile);
    }

    colour("Text Colour", TextColour);
    NeckPicturePath = profileText(file, "Guitar Neck");
    NoteButtonSetPath = profileText(file, "Buttons");
}

// Starts from the file as read from disk and sets, under the same names, each key that
// ReadSettings reads.
ProfileFile Model::SettingsFile(ProfileFile file) const
{
    file.Set(Section, "Background Colour", NumberText(BackgroundColour));
    file.Set(Section, "Help Text", trueFalse(ShowHelpText));
    file.Set(Section, "Volume", NumberText(VolumeSlider));
    file.Set(Section, "Rest", NumberText(RestSlider));
    file.Set(Section, "Duration", NumberText(DurationSlider));
    file.Set(Section, "Background Picture",
             BackgroundPictureLoaded ? BackgroundPicturePath : "None");
    file.Set(Section, "Background Active", trueFalse(BackgroundPictureActive));
    file.Set(Section, "Chordfile",
             ChordFileFromDisk ? ActiveChordFilePath : std::string(BuiltInName));
    file.Set(Section, "Text Colour", NumberText(TextColour));
    file.Set(Section, "Guitar Neck", NeckPicturePath);
    file.Set(Section, "Buttons", NoteButtonSetPath);
    return file;
}

void Model::WriteSettings() const
{
    if (ProgramFolder.empty())
        return;
    // A missing or unreadable file gives empty text, so the settings go into a fresh file.
    const std::string before = ReadTextFile(SettingsPath()).value_or("");
    // A failed write is not reported: the next start finds the old or no file.
    WriteFileReplacing(SettingsPath(), SettingsFile(ProfileFile(before)).Text());
}

} // namespace fretscape
