/*
 * Decides which chord set is active, either the built-in table or the records of a chord file, and
 * paints where it came from. A picked file goes through CheckPicked, which looks only at its name
 * and length, before LoadPicked reads it into table_. LoadLast instead runs its own checks and
 * stays silent on success. table_, fromFile_ and path_ together decide what origin() reports and
 * what the window paints.
 */
#include "chordfiles/ChordSets.h"

#include "chordfiles/ChordFile.h"
#include "core/Frontend.h"
#include "core/MainTexts.h"
#include "core/Text.h"

#include <filesystem>

namespace fretscape {

namespace {

// The match may fall anywhere in the text, so "a.cho.txt" also passes.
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

// Checks run in this order: the extension in the file name alone, then too many records, then
// none. A file that cannot be read counts 0 records and gets ZeroChords.
std::optional<PickRefusal> CheckChordFilePick(const std::string &path)
{
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (!mentionsChoExtension(fileName))
        return PickRefusal{texts::NotAChordFile, MessageIcon::Stop};
    const long long count = recordCount(path);
    if (count > MaxChordFileRecords)
        return PickRefusal{texts::TooManyChords, MessageIcon::Information};
    if (count == 0)
        return PickRefusal{texts::ZeroChords, MessageIcon::Information};
    return std::nullopt;
}

ChordSets::ChordSets(SurfaceDisplay &surface, Messages &messages)
    : surface_(surface), messages_(messages), table_(BuiltInChordSet())
{
}

std::string ChordSets::origin() const
{
    return fromFile_ ? path_ : std::string(BuiltInName);
}

void ChordSets::LoadBuiltIn()
{
    // fromFile_ is left as it is here; UseBuiltIn clears it before painting.
    table_ = ChordTable(BuiltInChordSet());
}

void ChordSets::UseBuiltIn()
{
    LoadBuiltIn();
    messages_.message(std::string(texts::BuiltInChosen) + NumberText(table_.ChordCount())
                          + std::string(texts::BuiltInChosenTail),
                      MessageIcon::Information);
    // Cleared before PaintChordFileText, so the painted origin is the built-in name.
    fromFile_ = false;
    PaintChordFileText();
    surface_.refreshWindow();
}

bool ChordSets::CheckPicked(const std::string &path)
{
    const auto refusal = CheckChordFilePick(path);
    if (refusal)
        messages_.message(refusal->text, refusal->icon);
    return !refusal;
}

bool ChordSets::LoadPicked(const std::string &path)
{
    auto records = ReadChordFile(path);
    // Every read failure is reported with the ZeroChords text.
    if (!records || records->empty() || records->size() > MaxChordFileRecords) {
        messages_.message(texts::ZeroChords, MessageIcon::Information);
        return false;
    }
    table_ = ChordTable(std::move(*records));
    messages_.message(std::string(texts::FileLoaded) + path + std::string(texts::FileLoadedContains)
                          + NumberText(table_.ChordCount()) + std::string(texts::FileLoadedTail),
                      MessageIcon::Information);
    fromFile_ = true;
    path_ = path;
    PaintChordFileText();
    surface_.refreshWindow();
    return true;
}

bool ChordSets::LoadLast(const std::string &path)
{
    const auto length = ReadableFileLength(path);
    const long long count = RecordCountOf(length.value_or(0));
    const auto refuse = [this](std::string_view text) {
        messages_.message(text, MessageIcon::Information);
        return false;
    };
    // A file too short to hold one record is as good as missing.
    if (!length || count == 0)
        return refuse(texts::LastChordFileMissing);
    // The whole path is checked here, not just the file name as in CheckChordFilePick.
    if (!mentionsChoExtension(path))
        return refuse(texts::LastChordFileWrongType);
    if (count > MaxChordFileRecords)
        return refuse(texts::LastChordFileTooBig);
    auto records = ReadChordFile(path);
    if (!records || records->empty() || records->size() > MaxChordFileRecords)
        return refuse(texts::LastChordFileMissing);
    // Unlike LoadPicked, nothing is shown, painted or refreshed here.
    table_ = ChordTable(std::move(*records));
    fromFile_ = true;
    path_ = path;
    return true;
}

void ChordSets::PaintChordFileText()
{
    surface_.paintTextPatch(layout::ChordFileText, std::string(texts::ChordFileText) + origin());
}

} // namespace fretscape
