#pragma once
// The chord file editor: one chord file open at a time (the working file),
// one record shown at a time, and every change written to the file at once.
// A new file lives as "New.cho" in the program's folder until it is saved
// under a name. The editor never touches the active chord set.

#include "core/Files.h"
#include "core/Frontend.h"
#include "core/Switches.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

// The editor window's controls whose enabled state the editor sets.
enum class EditorControl {
    NameField,
    EnterButton,
    SaveButton,
    DeleteButton,
    SaveAsItem,
    DeleteFileItem,
};
inline constexpr int EditorControlCount = 6;

// The three value texts painted on the window.
enum class EditorValue { File, Number, Count };

// What the user sees of the editor. The editor window implements it with Qt,
// the command-line driver as text, the tests as a recorder.
class EditorFrontend
{
public:
    virtual ~EditorFrontend() = default;

    // Repaints one value text as its strip of the window.
    virtual void paintValue(EditorValue which, std::string_view text) = 0;
    // Paints a switch whole, in its present state.
    virtual void paintSwitch(const FormSwitch &sw, SwitchKind kind) = 0;
    virtual void setControlEnabled(EditorControl control, bool enabled) = 0;
    // The two arrows, or their inactive twins in their place.
    virtual void showArrows(bool active) = 0;
    virtual void setName(std::string_view text) = 0;
    virtual void focusName() = 0;

    // The chord list follows the editor's entries.
    virtual void listRefilled() = 0;
    virtual void listEntryInserted(int index) = 0;
    virtual void listEntryRemoved(int index) = 0;
    virtual void listEntryChanged(int index) = 0;
    // -1: nothing selected.
    virtual void listSelected(int index) = 0;

    // Line breaks in the text are "\r".
    virtual MessageAnswer message(std::string_view text, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok)
        = 0;
    // The save-as window, which ends in FinishSaveAs or SaveAsCancelled.
    virtual void showSaveAsWindow() = 0;
    // The open window for the editor, which ends in LoadIntoEditor or a cancel.
    virtual void showOpenWindow() = 0;
    // The editor closes itself ("&Close", or a save before closing).
    virtual void closeWindow() = 0;
};

struct EditorKeyInfo {
    std::string_view caption;
    // The interval letter the key stands for; the root is always in the string.
    char letter;
    int x;
    int y;
};
// The root, then keys 1 to 11 in the order their letters are written.
inline constexpr std::array<EditorKeyInfo, 12> EditorKeyTable = {{
    {" 1", '1', 9, 150},
    {" b2", 'p', 69, 180},
    {" 2/9", '2', 69, 150},
    {" b3", 'm', 129, 180},
    {" 3", '3', 129, 150},
    {" 4/11", '4', 189, 150},
    {" b5", 'l', 249, 180},
    {" 5", '5', 249, 150},
    {" #5/b6", 's', 249, 120},
    {" 6/13", '6', 309, 150},
    {" b7", 'x', 369, 180},
    {" 7", '7', 369, 150},
}};
inline constexpr int EditorKeyCount = 12;
inline constexpr int EditorNameLength = 20;

class ChordFileEditor
{
public:
    // programFolder: where "New.cho" lives.
    ChordFileEditor(EditorFrontend &frontend, std::string programFolder);

    // --- what the window shows ------------------------------------------------
    const std::string &workingFilePath() const { return path_; }
    bool workingFileIsNew() const { return isNew_; }
    int count() const { return count_; }
    int recordNo() const { return recordNo_; }
    bool newChordMode() const { return newChordMode_; }
    bool closing() const { return closing_; }
    const std::string &value(EditorValue which) const
    {
        return values_[static_cast<std::size_t>(which)];
    }
    const std::string &name() const { return name_; }
    // Key 0 is the root, always on and never enabled.
    const FormSwitch &key(int k) const { return keys_[static_cast<std::size_t>(k)]; }
    const FormSwitch &chordSwitch() const { return chord_; }
    const FormSwitch &scaleSwitch() const { return scale_; }
    bool enabled(EditorControl control) const
    {
        return enabled_[static_cast<std::size_t>(control)];
    }
    bool arrowsActive() const { return arrowsActive_; }
    // The chord list: every record's name as stored, 20 characters.
    const std::vector<std::string> &listEntries() const { return entries_; }
    int selectedEntry() const { return selected_; }
    // The working file of a file without a name yet.
    std::string newFilePath() const;

    // --- the window ----------------------------------------------------------
    // The window opened: no file, everything but the menu disabled.
    void Load();
    // The user chose entry index of the chord list.
    void ListChosen(int index);
    void PreviousRecord();
    void NextRecord();
    // A mouse press on the window surface: the interval keys and Chord/Scale.
    void MouseDown(int x, int y);
    // The name field's text changed; it keeps at most 20 characters.
    void NameEdited(std::string_view text);
    void EnterNewChord();
    void SaveThisChord();
    void DeleteThisChord();

    // --- the menu --------------------------------------------------------------
    void NewChordFile();
    void OpenChordFile();
    void SaveAs();
    void DeleteWorkingFile();
    // "&Close".
    void CloseFromMenu();
    // The close box: whether the window may close now.
    bool CloseBoxAllowed();

    // --- the open and save-as windows -------------------------------------------
    // A chord file picked in the open window and checked there becomes the
    // working file. False (after a message) when it cannot be read.
    bool LoadIntoEditor(const std::string &path);
    // The working file was copied to target (and "New.cho" deleted); the
    // save-as window has closed. Carries out what waited for the save.
    void FinishSaveAs(const std::string &target);
    // The save-as window was cancelled: what waited for the save is dropped.
    void SaveAsCancelled();

private:
    void ShowRecord(int n);
    void ShowNoFile();
    void ShowEmptyFile();
    void StartNewFile();
    void InsertNewChord(const std::string &intervals);
    void OverwriteShownChord(const std::string &intervals);
    void RemoveShownChord();
    std::string BuildIntervals() const;
    // The record the fields describe now, as it would be written.
    std::string FieldsRecord() const;
    // The fields hold something that was typed and not saved.
    bool FieldsChanged() const;
    // Before the shown record is left: asks whether a change is to be
    // saved; false when the user stays (Cancel, or the save failed).
    bool MayLeaveRecord();
    // Says so when another record has the same interval set as record n.
    void ReportSameIntervals(int n);
    bool IsNewFilePath(const std::string &path) const;

    enum class SaveOffer { Saving, Dropped, Cancelled };
    // Asks whether the new file is to be saved before it goes; afterSave
    // marks what waits for the save.
    SaveOffer OfferToSave(std::string_view question, MessageIcon icon, bool &afterSave);

    void setValue(EditorValue which, std::string text);
    void setEnabled(EditorControl control, bool enabled);
    void setArrows(bool active);
    void setName(std::string text);
    void setKey(int k, bool on, bool enabled);
    void setKind(bool chord, bool enabled);
    void clearFields();
    void clearList();
    void select(int index);
    bool fileOpenAndEmpty() const { return !path_.empty() && count_ == 0; }
    static std::string NumberValue(int n);
    static std::string ListEntryOf(std::string_view record);
    static FileError DeleteFile(const std::string &path);
    MessageAnswer ask(std::string_view question, MessageIcon icon, MessageButtons buttons);
    void tell(std::string_view text);

    EditorFrontend &frontend_;
    std::string programFolder_;
    std::string path_;
    bool isNew_ = false;
    int count_ = 0;
    int recordNo_ = 1;
    bool newChordMode_ = false;
    bool saveBeforeNew_ = false;
    bool saveBeforeOpen_ = false;
    bool saveBeforeClose_ = false;
    bool closing_ = false;
    std::array<std::string, 3> values_;
    std::string name_;
    std::array<FormSwitch, EditorKeyCount> keys_;
    FormSwitch chord_;
    FormSwitch scale_;
    std::array<bool, EditorControlCount> enabled_{};
    bool arrowsActive_ = false;
    std::vector<std::string> entries_;
    int selected_ = -1;
    // The record as last shown, saved or begun: what FieldsChanged compares.
    std::string shownRecord_;
    // The shown record could not be read: its fields are empty and not to
    // be saved over it.
    bool unreadable_ = false;
};

} // namespace fretscape
