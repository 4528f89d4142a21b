// The chord file editor's File menu and its ends in the open and save-as
// windows: which file is the working file.

#include "chordfiles/ChordFile.h"
#include "chordfiles/ChordFileEditor.h"
#include "chordfiles/EditorTexts.h"
#include "core/MainTexts.h"

namespace fretscape {

// "Yes" opens the save-as window, with what is to follow once it has
// saved; "No" deletes the new file.
ChordFileEditor::SaveOffer ChordFileEditor::OfferToSave(std::string_view question, MessageIcon icon,
                                                        bool &afterSave)
{
    switch (ask(question, icon, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        afterSave = true;
        frontend_.showSaveAsWindow();
        return SaveOffer::Saving;
    case MessageAnswer::No: DeleteFile(newFilePath()); return SaveOffer::Dropped;
    default: return SaveOffer::Cancelled;
    }
}

void ChordFileEditor::NewChordFile()
{
    if (!MayLeaveRecord())
        return;
    if (fileOpenAndEmpty()) {
        DeleteFile(path_);
    } else if ((isNew_ || IsNewFilePath(path_)) && count_ > 0) {
        // "New.cho" opened by its name holds records too: starting a new
        // file empties it.
        if (OfferToSave(texts::editor::SaveBeforeNew, MessageIcon::Question, saveBeforeNew_)
            != SaveOffer::Dropped)
            return;
    }
    StartNewFile();
}

// An empty "New.cho" becomes the working file; one left from an earlier
// run is emptied.
void ChordFileEditor::StartNewFile()
{
    newChordMode_ = false;
    clearList();
    count_ = 0;
    recordNo_ = 1;
    ShowEmptyFile();
    setValue(EditorValue::File, std::string(texts::editor::NewFile));
    const std::string path = newFilePath();
    // A fresh file, so that a leftover without write permission is not kept.
    DeleteFile(path);
    RemoveStaleTemporaries(path);
    if (const FileError error
        = ReplaceFile(path, {}, std::string(texts::editor::CouldNotCreate) + path)) {
        tell(*error);
        ShowNoFile();
        return;
    }
    path_ = path;
    isNew_ = true;
    setEnabled(EditorControl::SaveAsItem, false);
    setEnabled(EditorControl::DeleteFileItem, false);
}

void ChordFileEditor::OpenChordFile()
{
    if (!MayLeaveRecord())
        return;
    if (fileOpenAndEmpty()) {
        DeleteFile(path_);
        ShowNoFile();
    } else if (isNew_ && count_ > 0) {
        if (OfferToSave(texts::editor::SaveBeforeOpen, MessageIcon::Question, saveBeforeOpen_)
            != SaveOffer::Dropped)
            return;
        ShowNoFile();
    }
    frontend_.showOpenWindow();
}

void ChordFileEditor::SaveAs()
{
    if (enabled(EditorControl::SaveAsItem))
        frontend_.showSaveAsWindow();
}

void ChordFileEditor::DeleteWorkingFile()
{
    // As its menu item: the driver reaches here without a menu.
    if (!enabled(EditorControl::DeleteFileItem))
        return;
    if (path_.empty()) {
        tell(texts::editor::NoFileOpen);
        return;
    }
    if (ask(std::string(texts::editor::DeleteFileQuestion) + path_, MessageIcon::Stop,
            MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    if (const FileError error = DeleteFile(path_)) {
        tell(*error);
        return;
    }
    ShowNoFile();
}

void ChordFileEditor::CloseFromMenu()
{
    if (!MayLeaveRecord())
        return;
    if (fileOpenAndEmpty()) {
        DeleteFile(path_);
        closing_ = true;
        isNew_ = false;
        frontend_.closeWindow();
        return;
    }
    if (isNew_ && count_ > 0
        && OfferToSave(texts::editor::SaveBeforeClose, MessageIcon::Stop, saveBeforeClose_)
            == SaveOffer::Cancelled)
        return;
    if (!saveBeforeClose_) {
        closing_ = true;
        frontend_.closeWindow();
    }
}

bool ChordFileEditor::CloseBoxAllowed()
{
    if (closing_)
        return true;
    if (!MayLeaveRecord())
        return false;
    if (isNew_ && count_ > 0)
        return OfferToSave(texts::editor::SaveBeforeClose, MessageIcon::Question, saveBeforeClose_)
            == SaveOffer::Dropped;
    // An empty working file stays on disk here.
    return true;
}

bool ChordFileEditor::LoadIntoEditor(const std::string &path)
{
    const auto bytes = ReadFileBytes(path, MaxChordFileBytes);
    if (!bytes || !ReadableFileLength(path)) {
        tell(std::string(texts::editor::CouldNotRead) + path + ": " + UnreadableReason(path));
        return false;
    }
    const long long count = RecordCountOf(bytes->size());
    if (count == 0 || count > MaxChordFileRecords) {
        tell(count == 0 ? texts::ZeroChords : texts::TooManyChords);
        return false;
    }
    // What a save killed half-way left beside the file.
    RemoveStaleTemporaries(path);
    path_ = path;
    isNew_ = false;
    setEnabled(EditorControl::SaveAsItem, true);
    setEnabled(EditorControl::DeleteFileItem, true);
    setValue(EditorValue::File, path + " ");
    newChordMode_ = false;
    count_ = static_cast<int>(count);
    setValue(EditorValue::Count, NumberValue(count_));
    setEnabled(EditorControl::NameField, true);
    setArrows(true);
    for (const EditorControl c :
         {EditorControl::EnterButton, EditorControl::SaveButton, EditorControl::DeleteButton})
        setEnabled(c, true);
    for (int k = 1; k < EditorKeyCount; ++k)
        setKey(k, key(k).Value, true);
    entries_.clear();
    entries_.reserve(static_cast<std::size_t>(count_));
    for (int n = 1; n <= count_; ++n)
        entries_.push_back(ListEntryOf(
            std::string_view(*bytes).substr(static_cast<std::size_t>(n - 1) * ChordRecordSize)));
    frontend_.listRefilled();
    select(0);
    ShowRecord(1);
    return true;
}

void ChordFileEditor::FinishSaveAs(const std::string &target)
{
    const bool wasNew = isNew_;
    path_ = target;
    isNew_ = false;
    if (wasNew && saveBeforeOpen_) {
        saveBeforeOpen_ = false;
        setValue(EditorValue::File, target + " ");
        setEnabled(EditorControl::DeleteFileItem, true);
        frontend_.showOpenWindow();
    } else if (saveBeforeNew_) {
        // Also after "New.cho" opened by its name was saved as a copy.
        saveBeforeNew_ = false;
        StartNewFile();
    } else if (wasNew && saveBeforeClose_) {
        closing_ = true;
        frontend_.closeWindow();
    } else {
        setValue(EditorValue::File, target + " ");
        setEnabled(EditorControl::DeleteFileItem, true);
    }
}

void ChordFileEditor::SaveAsCancelled()
{
    saveBeforeNew_ = saveBeforeOpen_ = saveBeforeClose_ = false;
}

} // namespace fretscape
