// Making the built-in chord set or a chord file the active chord set.

#include "app/Model.h"

#include "chordfiles/ChordFile.h"
#include "core/Text.h"

#include <filesystem>

namespace fretscape {

namespace {

bool mentionsChoExtension(std::string_view text)
{
    return text.find(".cho") != std::string_view::npos;
}

// A file that cannot be read counts as empty.
long long recordCount(const std::string &path)
{
    return RecordCountOf(ReadableFileLength(path).value_or(0));
}

} // namespace

void Model::ReplaceChordTable(std::vector<ChordRecord> records)
{
    Chords = ChordTable(std::move(records));
}

void Model::LoadBuiltInChordSet()
{
    ReplaceChordTable(BuiltInChordSet());
}

void Model::FillChordCombo()
{
    ChordComboIndex = 0;
    frontend_.chordComboChanged();
    ChordComboChosen(0);
}

void Model::UseBuiltInChordSet()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    ClearNeck();
    LoadBuiltInChordSet();
    frontend_.message("You chose the built-in chord file\rIt contains: "
                          + NumberText(Chords.ChordCount()) + " chords.",
                      MessageIcon::Information);
    ActiveChordFilePath = BuiltInName;
    frontend_.paintTextPatch(9, 152, 800, 15, "Chord file: Built-in");
    frontend_.refreshWindow();
    FillChordCombo();
    ChordFileFromDisk = false;
}

bool Model::CheckPickedChordFile(const std::string &path)
{
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (!mentionsChoExtension(fileName)) {
        frontend_.message("Could not load the file, must be chord (.cho) file.", MessageIcon::Stop);
        return false;
    }
    const long long count = recordCount(path);
    if (count > MaxChordFileRecords) {
        frontend_.message("Could not load the file. Max 30000 chords.", MessageIcon::Information);
        return false;
    }
    if (count == 0) {
        frontend_.message("Could not load the file. It contains zero chords!",
                          MessageIcon::Information);
        return false;
    }
    return true;
}

void Model::LoadChordFile(const std::string &path)
{
    ResetNeck();
    auto records = ReadChordFile(path);
    if (!records || records->empty() || records->size() > MaxChordFileRecords) {
        // The file changed or vanished after its checks.
        frontend_.message("Could not load the file. It contains zero chords!",
                          MessageIcon::Information);
        return;
    }
    ReplaceChordTable(std::move(*records));
    frontend_.message("Your file: \r\r" + path + "\r\rcontains" + NumberText(Chords.ChordCount())
                          + " chords",
                      MessageIcon::Information);
    ChordFileFromDisk = true;
    ActiveChordFilePath = path;
    PaintChordFileText();
    frontend_.refreshWindow();
    FillChordCombo();
}

bool Model::PickChordFile(const std::string &path)
{
    if (!CheckPickedChordFile(path))
        return false;
    LoadChordFile(path);
    return true;
}

bool Model::LoadLastChordFile(const std::string &path)
{
    const auto length = ReadableFileLength(path);
    const long long count = RecordCountOf(length.value_or(0));
    // A file too short to hold one record is as good as missing.
    if (!length || count == 0) {
        frontend_.message("Could not find your last chord file", MessageIcon::Information);
        return false;
    }
    if (!mentionsChoExtension(path)) {
        frontend_.message("Could not find your last chord file or wrong type",
                          MessageIcon::Information);
        return false;
    }
    if (count > MaxChordFileRecords) {
        frontend_.message("Could not load your last chord file, it was to big. (Max 30000 chords)",
                          MessageIcon::Information);
        return false;
    }
    auto records = ReadChordFile(path);
    if (!records || records->empty() || records->size() > MaxChordFileRecords) {
        frontend_.message("Could not find your last chord file", MessageIcon::Information);
        return false;
    }
    ReplaceChordTable(std::move(*records));
    FillChordCombo();
    return true;
}

} // namespace fretscape
