/*
 * Keeps the state of the chord file editor: the file's path, its record count, the record number
 * shown, new-chord mode, the list entries and the field values. Each setter also calls the
 * frontend, so the window stays in step with this state. User actions first pass through
 * MayLeaveRecord when a changed record would be left. They then read or change the file through
 * ChordFileStorage and update count_, recordNo_ and entries_ to match the file. shownRecord_ holds
 * the fields as last shown or saved, in encoded form, and FieldsChanged compares the current
 * fields with it. Key 0 is never toggled by the user, and its letter starts every interval string.
 */
#include "chordfiles/ChordFileEditor.h"

#include "chordfiles/ChordFile.h"
#include "chordfiles/EditorTexts.h"
#include "chordfiles/FileWindows.h"
#include "core/Text.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace fretscape {

namespace {

constexpr std::string_view NewFileName = "New.cho";

// The record the name field, the keys and the Chord/Scale pair describe.
ChordFileRecord recordOf(std::string_view name, const std::string &intervals, bool chord)
{
    // The name is trimmed of blanks, as DecodeChordRecord trims it, so blanks typed around a shown
    // name do not count as a change.
    return EncodeChordRecord(std::string(TrimBlanks(name)), intervals, chord ? 'Y' : 'N');
}

// At most `length` characters of a UTF-8 text.
std::string cutToCharacters(std::string_view text, int length)
{
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only lead bytes are counted, not 10xxxxxx continuation bytes, and the text is cut before
        // the character that goes over the limit. With length 2, "aéb" counts a, é and then b as
        // the third character, so the result is "aé".
        if ((byte & 0xC0) != 0x80 && ++characters > length)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace

std::string ChordFileEditor::NumberValue(int n)
{
    return NumberText(n) + " ";
}

// The list shows a record's name as stored: 20 characters, blanks kept.
std::string ChordFileEditor::ListEntryOf(std::string_view record)
{
    // A record shorter than the field is padded with blanks, so every entry is exactly 20
    // characters wide.
    std::string name(record.substr(0, EditorNameLength));
    name.resize(EditorNameLength, ' ');
    return Cp1252ToUtf8(name);
}

// Never a folder; a file that is gone already counts as deleted.
FileError ChordFileEditor::DeleteFile(const std::string &path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return std::nullopt;
    // errno is still the one set by unlink, since nothing has been called in between.
    return std::string(texts::editor::CouldNotDelete) + path + ": " + SystemReason(errno);
}

ChordFileEditor::ChordFileEditor(EditorFrontend &frontend, std::string programFolder)
    : frontend_(frontend), programFolder_(std::move(programFolder))
{
    for (int k = 0; k < EditorKeyCount; ++k) {
        const EditorKeyInfo &info = EditorKeyTable[static_cast<std::size_t>(k)];
        FormSwitch &key = keys_[static_cast<std::size_t>(k)];
        key = FormSwitch{static_cast<std::int16_t>(info.x),
                         static_cast<std::int16_t>(info.y),
                         15,
                         15,
                         std::string(info.caption),
                         true,
                         false,
                         k == 0};
    }
    chord_ = FormSwitch{320, 85, 8, 0, std::string(texts::editor::ChordSwitch), true, false, true};
    scale_
        = FormSwitch{320, 100, 8, 0, std::string(texts::editor::ScaleSwitch), true, false, false};
}

// The program's "New.cho", also when the user opened it by its name.
bool ChordFileEditor::IsNewFilePath(const std::string &path) const
{
    std::error_code ec;
    // Passing the error_code means a missing file gives false instead of throwing. It is true only
    // when both paths exist and name the same file.
    return !path.empty() && std::filesystem::equivalent(path, newFilePath(), ec) && !ec;
}

std::string ChordFileEditor::newFilePath() const
{
    return JoinFolder(programFolder_, std::string(NewFileName));
}

// ---------------------------------------------------------------------------
// What is shown

void ChordFileEditor::setValue(EditorValue which, std::string text)
{
    values_[static_cast<std::size_t>(which)] = std::move(text);
    frontend_.paintValue(which, value(which));
}

void ChordFileEditor::setEnabled(EditorControl control, bool enabled)
{
    enabled_[static_cast<std::size_t>(control)] = enabled;
    frontend_.setControlEnabled(control, enabled);
}

void ChordFileEditor::setArrows(bool active)
{
    arrowsActive_ = active;
    frontend_.showArrows(active);
}

void ChordFileEditor::setName(std::string text)
{
    name_ = std::move(text);
    frontend_.setName(name_);
}

void ChordFileEditor::setKey(int k, bool on, bool enabled)
{
    FormSwitch &key = keys_[static_cast<std::size_t>(k)];
    // Nothing is repainted when neither the state nor the enabled flag changes.
    if (key.Value == on && key.Enabled == enabled)
        return;
    key.Value = on;
    key.Enabled = enabled;
    frontend_.paintSwitch(key, SwitchKind::Check);
}

void ChordFileEditor::setKind(bool chord, bool enabled)
{
    // Chord and Scale are always set opposite to each other.
    chord_.Value = chord;
    scale_.Value = !chord;
    chord_.Enabled = scale_.Enabled = enabled;
    frontend_.paintSwitch(chord_, SwitchKind::Option);
    frontend_.paintSwitch(scale_, SwitchKind::Option);
}

// Name field emptied and disabled, keys off and disabled, Chord on and
// Scale off, both disabled.
void ChordFileEditor::clearFields()
{
    setName({});
    setEnabled(EditorControl::NameField, false);
    // Starts at 1, so key 0 stays as it is.
    for (int k = 1; k < EditorKeyCount; ++k)
        setKey(k, false, false);
    setKind(true, false);
}

void ChordFileEditor::clearList()
{
    entries_.clear();
    selected_ = -1;
    frontend_.listRefilled();
}

void ChordFileEditor::select(int index)
{
    selected_ = index;
    frontend_.listSelected(index);
}

MessageAnswer ChordFileEditor::ask(std::string_view question, MessageIcon icon,
                                   MessageButtons buttons)
{
    return frontend_.message(question, icon, buttons);
}

void ChordFileEditor::tell(std::string_view text)
{
    frontend_.message(text, MessageIcon::Information);
}

void ChordFileEditor::ShowNoFile()
{
    clearFields();
    isNew_ = false;
    newChordMode_ = false;
    path_.clear();
    count_ = 0;
    saveBeforeClose_ = false;
    clearList();
    setEnabled(EditorControl::SaveAsItem, false);
    setEnabled(EditorControl::DeleteFileItem, false);
    setValue(EditorValue::Number, {});
    setValue(EditorValue::Count, {});
    recordNo_ = 1;
    setArrows(false);
    setEnabled(EditorControl::EnterButton, false);
    setEnabled(EditorControl::SaveButton, false);
    setEnabled(EditorControl::DeleteButton, false);
    setValue(EditorValue::File, std::string(texts::editor::NoFile));
}

// A file without records: only "Enter new chord" can be used.
void ChordFileEditor::ShowEmptyFile()
{
    setEnabled(EditorControl::SaveButton, false);
    setEnabled(EditorControl::DeleteButton, false);
    setArrows(false);
    setValue(EditorValue::Number, {});
    setValue(EditorValue::Count, {});
    clearFields();
    setEnabled(EditorControl::EnterButton, true);
}

void ChordFileEditor::ShowRecord(int n)
{
    // recordNo_ is set even when the read fails, so a later insert or delete still refers to this
    // number.
    recordNo_ = n;
    setValue(EditorValue::Number, NumberValue(n));
    const auto record = ChordFileStorage::Read(path_, n);
    unreadable_ = !record;
    if (!record) {
        // Empty fields, so that nothing of the record shown before can be
        // saved over this one.
        setName({});
        for (int k = 1; k < EditorKeyCount; ++k)
            setKey(k, false, key(k).Enabled);
        setKind(true, chord_.Enabled);
        shownRecord_ = FieldsRecord();
        tell(std::string(texts::editor::CouldNotRead) + path_ + ": "
             + (ReadableFileLength(path_) ? "there is no record " + std::to_string(n)
                                          : UnreadableReason(path_)));
        return;
    }
    const ChordRecord decoded = DecodeChordRecord({record->data(), record->size()});
    setName(decoded.Name);
    setKind(decoded.ChordFlag == 'Y', true);
    for (int k = 1; k < EditorKeyCount; ++k) {
        const char letter = EditorKeyTable[static_cast<std::size_t>(k)].letter;
        // A key is on when its letter appears anywhere in the stored intervals, whatever the
        // order.
        setKey(k, decoded.Intervals.find(letter) != std::string::npos, key(k).Enabled);
    }
    // Taken after the fields are filled, so the record counts as unchanged until the user edits
    // it.
    shownRecord_ = FieldsRecord();
}

std::string ChordFileEditor::FieldsRecord() const
{
    const ChordFileRecord record = recordOf(name_, BuildIntervals(), chord_.Value);
    return {record.data(), record.size()};
}

bool ChordFileEditor::FieldsChanged() const
{
    // A change never counts when there is no file, the name field is disabled, or the record is
    // unreadable outside new-chord mode.
    if (path_.empty() || !enabled(EditorControl::NameField) || (unreadable_ && !newChordMode_))
        return false;
    return FieldsRecord() != shownRecord_;
}

bool ChordFileEditor::MayLeaveRecord()
{
    if (!FieldsChanged())
        return true;
    const std::string question = newChordMode_
        ? std::string(texts::editor::SaveNewChordQuestion)
        : std::string(texts::editor::SaveChangesQuestion) + NumberText(recordNo_) + "?";
    switch (ask(question, MessageIcon::Question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        SaveThisChord();
        // A save that was refused keeps the user on the record.
        return !FieldsChanged();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

void ChordFileEditor::ReportSameIntervals(int n)
{
    // The file is read again, so the comparison uses what is on disk after the save.
    const auto bytes = ReadFileBytes(path_, MaxChordFileBytes);
    if (!bytes)
        return;
    // Sorted letters with duplicates removed, so "bca" and "abca" both become "abc" and compare as
    // equal.
    const auto setOf = [](std::string intervals) {
        std::sort(intervals.begin(), intervals.end());
        intervals.erase(std::unique(intervals.begin(), intervals.end()), intervals.end());
        return intervals;
    };
    const std::vector<ChordRecord> records = ParseChordFile(*bytes);
    if (n < 1 || n > static_cast<int>(records.size()))
        return;
    const std::string saved = setOf(records[static_cast<std::size_t>(n - 1)].Intervals);
    // Only the first other record with the same letters is reported.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (static_cast<int>(i) + 1 != n && setOf(records[i].Intervals) == saved) {
            tell(std::string(texts::editor::SameIntervals)
                 + NumberText(static_cast<long long>(i) + 1) + " (" + records[i].Name + ")"
                 + std::string(texts::editor::SameIntervalsTail));
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// The window

void ChordFileEditor::Load()
{
    closing_ = saveBeforeNew_ = saveBeforeOpen_ = false;
    ShowNoFile();
}

void ChordFileEditor::ListChosen(int index)
{
    // An index outside the loaded records is ignored.
    if (count_ <= 0 || index < 0 || index >= count_)
        return;
    if (!MayLeaveRecord()) {
        // The list goes back to the record the user stays on.
        select(selected_);
        return;
    }
    selected_ = index;
    ShowRecord(index + 1);
}

void ChordFileEditor::PreviousRecord()
{
    if (!arrowsActive_ || count_ <= 1 || !MayLeaveRecord())
        return;
    // Going back from record 1 wraps around to the last record.
    const int n = recordNo_ <= 1 ? count_ : recordNo_ - 1;
    select(n - 1);
    ShowRecord(n);
}

void ChordFileEditor::NextRecord()
{
    if (!arrowsActive_ || count_ <= 1 || !MayLeaveRecord())
        return;
    // Going on from the last record wraps around to record 1.
    const int n = recordNo_ >= count_ ? 1 : recordNo_ + 1;
    select(n - 1);
    ShowRecord(n);
}

void ChordFileEditor::MouseDown(int x, int y)
{
    for (int k = 1; k < EditorKeyCount; ++k) {
        const FormSwitch &sw = key(k);
        // Each enabled key under the point is flipped; key 0 is never hit-tested.
        if (sw.Enabled && HitsCheckSwitch(sw, x, y))
            setKey(k, !sw.Value, true);
    }
    // Only the switch that is off can be chosen.
    const FormSwitch &off = chord_.Value ? scale_ : chord_;
    if (off.Enabled && HitsOptionSwitch(off, x, y))
        setKind(!chord_.Value, true);
}

void ChordFileEditor::NameEdited(std::string_view text)
{
    if (!enabled(EditorControl::NameField))
        return;
    // Refused as it is typed: the file's code page cannot hold it, and a
    // silent "?" would be a name the user never wrote.
    if (const auto refused = FirstCharacterOutsideCp1252(text)) {
        frontend_.setName(name_);
        tell(std::string(texts::editor::CharacterRefused) + *refused
             + std::string(texts::editor::CharacterRefusedTail));
        return;
    }
    // Only the stored name is cut to the limit. The frontend keeps what was typed.
    name_ = cutToCharacters(text, EditorNameLength);
}

void ChordFileEditor::EnterNewChord()
{
    if (!enabled(EditorControl::EnterButton))
        return;
    // A larger file could not be loaded as a chord set.
    if (count_ >= MaxChordFileRecords) {
        tell(texts::editor::TooManyToAdd);
        return;
    }
    newChordMode_ = true;
    setEnabled(EditorControl::SaveButton, true);
    setEnabled(EditorControl::DeleteButton, true);
    setEnabled(EditorControl::EnterButton, false);
    setArrows(false);
    setEnabled(EditorControl::NameField, true);
    setName({});
    frontend_.focusName();
    setValue(EditorValue::Number, std::string(texts::editor::NewNumber));
    for (int k = 1; k < EditorKeyCount; ++k)
        setKey(k, false, true);
    setKind(true, true);
    // The blank fields become the baseline, so leaving the new chord asks to save only once
    // something has been entered.
    shownRecord_ = FieldsRecord();
}

std::string ChordFileEditor::BuildIntervals() const
{
    // Key 0's letter always comes first, whether or not its switch is shown as on.
    std::string intervals(1, EditorKeyTable[0].letter);
    for (int k = 1; k < EditorKeyCount; ++k) {
        if (key(k).Value)
            intervals += EditorKeyTable[static_cast<std::size_t>(k)].letter;
    }
    return intervals;
}

void ChordFileEditor::SaveThisChord()
{
    if (!enabled(EditorControl::SaveButton))
        return;
    const std::string intervals = BuildIntervals();
    // A single letter means only key 0's letter, so no interval was chosen.
    if (intervals.size() == 1) {
        tell(texts::editor::NoInterval);
        return;
    }
    if (!newChordMode_ && unreadable_) {
        tell(std::string(texts::editor::UnreadableRecord) + NumberText(recordNo_)
             + std::string(texts::editor::UnreadableRecordTail));
        return;
    }
    if (newChordMode_)
        InsertNewChord(intervals);
    else
        OverwriteShownChord(intervals);
    if (count_ > 0)
        setEnabled(EditorControl::SaveAsItem, true);
}

void ChordFileEditor::InsertNewChord(const std::string &intervals)
{
    // Checked again at save time, because the count may have changed since new-chord mode began.
    if (count_ >= MaxChordFileRecords) {
        tell(texts::editor::TooManyToAdd);
        return;
    }
    const ChordFileRecord record = recordOf(name_, intervals, chord_.Value);
    if (const FileError error = ChordFileStorage::InsertAfter(path_, recordNo_, record)) {
        tell(*error);
        return;
    }
    // In a file of no or one record the new one goes to the end.
    const int n = count_ <= 1 ? count_ + 1 : recordNo_ + 1;
    ++count_;
    setValue(EditorValue::Count, NumberValue(count_));
    recordNo_ = n;
    // The entry goes in at the same place as in the file, so list index n - 1 matches record n.
    entries_.insert(entries_.begin() + (n - 1), ListEntryOf({record.data(), record.size()}));
    frontend_.listEntryInserted(n - 1);
    select(n - 1);
    newChordMode_ = false;
    setEnabled(EditorControl::EnterButton, true);
    setArrows(true);
    ShowRecord(n);
    // Looked for after the record is shown, so the user sees the new record before the message.
    ReportSameIntervals(n);
}

void ChordFileEditor::OverwriteShownChord(const std::string &intervals)
{
    const ChordFileRecord record = recordOf(name_, intervals, chord_.Value);
    if (const FileError error = ChordFileStorage::Overwrite(path_, recordNo_, record)) {
        tell(*error);
        return;
    }
    const auto index = static_cast<std::size_t>(recordNo_ - 1);
    // The list entry is replaced only when it exists, so an index past the end of entries_ is
    // never written.
    if (index < entries_.size()) {
        entries_[index] = ListEntryOf({record.data(), record.size()});
        frontend_.listEntryChanged(recordNo_ - 1);
    }
    // The saved fields become the new baseline, so they no longer count as changed.
    shownRecord_ = FieldsRecord();
    ReportSameIntervals(recordNo_);
}

void ChordFileEditor::DeleteThisChord()
{
    if (!enabled(EditorControl::DeleteButton))
        return;
    if (newChordMode_) {
        // The chord being composed is dropped; nothing is written.
        newChordMode_ = false;
        if (count_ > 0) {
            setArrows(true);
            ShowRecord(recordNo_);
            setEnabled(EditorControl::EnterButton, true);
        } else {
            ShowEmptyFile();
        }
    } else if (count_ == 1) {
        // Removing the only record leaves an empty file behind, not a deleted one.
        if (const FileError error = ChordFileStorage::Remove(path_, 1)) {
            tell(*error);
            return;
        }
        count_ = 0;
        recordNo_ = 1;
        clearList();
        ShowEmptyFile();
    } else if (count_ >= 2) {
        RemoveShownChord();
    }
    if (count_ == 0)
        setEnabled(EditorControl::SaveAsItem, false);
}

void ChordFileEditor::RemoveShownChord()
{
    if (const FileError error = ChordFileStorage::Remove(path_, recordNo_)) {
        tell(*error);
        return;
    }
    // The old number is kept because it is still the list index to remove.
    const int removed = recordNo_;
    // With 2 records, record 1 is shown next. When the last record is deleted, the one before it
    // is shown: with 4 records, deleting 4 shows 3. Otherwise the same number now shows the record
    // that came after it: deleting 2 shows the old record 3.
    if (count_ == 2)
        recordNo_ = 1;
    else if (recordNo_ == count_)
        --recordNo_;
    --count_;
    setValue(EditorValue::Count, NumberValue(count_));
    entries_.erase(entries_.begin() + (removed - 1));
    frontend_.listEntryRemoved(removed - 1);
    select(recordNo_ - 1);
    ShowRecord(recordNo_);
}

} // namespace fretscape
