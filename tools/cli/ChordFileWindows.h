#pragma once
// The driver's chord file editor with its open and save-as windows: the same
// editor and checks as the windows, messages and questions printed by the
// driver's frontend.

#include "app/Model.h"
#include "chordfiles/ChordFileEditor.h"
#include "chordfiles/FileWindows.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fretscape::cli {

// What "editor state" prints of the editor.
struct EditorShown {
    std::string file, number, count, name;
    std::vector<int> keysOn;
    bool chord = true;
    // The controls that take input, in the order printed.
    bool nameField = false, keys = false, kind = false, arrows = false, enter = false, save = false,
         remove = false, saveAs = false, deleteFile = false;
};

// A script's path as the open and save-as windows' lists show it: in full,
// taken from the current folder.
std::string ShownInLists(const std::string &path);
// The same path as picked in the lists: its folder and, for a file, its name.
TypedPlace PlaceInLists(const std::string &path);

// What the editor's model holds of it.
EditorShown ShownBy(const ChordFileEditor &editor);

// The chord file editor window of a host's own, worked as a user works it,
// with its save-as and open windows.
class EditorInput
{
public:
    virtual ~EditorInput() = default;
    virtual bool isOpen() = 0;
    // The main window's "C&hord file editor...".
    virtual void open() = 0;
    enum class Control {
        New,
        Open,
        SaveAs,
        DeleteFile,
        CloseItem,
        Previous,
        Next,
        Enter,
        Save,
        Delete
    };
    // A button or menu item of the editor.
    virtual void press(Control control) = 0;
    virtual void typeName(const std::string &text) = 0;
    // Interval key K (1..11) and the Chord/Scale pair, pressed where the user presses.
    virtual void pressKey(int key) = 0;
    virtual void pressKind(bool chord) = 0;
    virtual void chooseEntry(int index) = 0;
    virtual void pressCloseBox() = 0;
    // What "editor state" prints, as the window shows it.
    virtual EditorShown shown() = 0;
    virtual bool keyShownOn(int key) = 0;
    virtual int entryCount() = 0;
    // The save-as and open windows the editor opened.
    virtual bool saveAsShown() = 0;
    virtual void saveIn(const std::string &folder, const std::string &name) = 0;
    virtual bool openShown() = 0;
    virtual void pickInOpen(const std::string &path) = 0;
    // Their Cancel button.
    virtual void cancelSaveAs() = 0;
    virtual void cancelOpen() = 0;
};

class ChordFileWindows
{
public:
    // messages: prints message boxes and answers questions.
    // programFolder: where "New.cho" goes; nothing: a temporary folder made
    // when it is first needed and removed with this object.
    ChordFileWindows(std::ostream &out, Frontend &messages, Model &model,
                     std::optional<std::string> programFolder);
    ~ChordFileWindows();
    ChordFileWindows(const ChordFileWindows &) = delete;
    ChordFileWindows &operator=(const ChordFileWindows &) = delete;

    bool editorOpen() const { return window_ ? window_->isOpen() : editor_ != nullptr; }
    // The editor commands go to the host's window from now on.
    void useWindow(EditorInput *window) { window_ = window; }
    // "editor WORDS...": rest is the command's text after "editor".
    void Run(const std::vector<std::string> &words, const std::string &rest);
    // The main window's "Ch&oose chord file..." with PATH picked.
    void ChooseChordFile(const std::string &path);
    // The settings window's "Get background picture" with PATH picked.
    void ChooseBackgroundPicture(const std::string &path,
                                 const std::function<void(const std::string &)> &take);

private:
    class WindowView;
    class EditorView;
    struct Editor;
    struct OpenWindow;
    struct SaveAsWindow;

    const std::string &programFolder();
    void Open();
    void PrintState(const EditorShown &shown) const;
    void PressKey(const std::vector<std::string> &words);
    void PressKind(const std::vector<std::string> &words);
    void ShowEntry(const std::vector<std::string> &words);
    void SaveAs(const std::string &rest);
    void OpenFile(const std::string &path);
    void Close(const std::vector<std::string> &words);
    // Cancels a window the previous command left open after a refusal.
    void CancelPending(const std::string &command);
    // Clears away closed windows and opens the ones the editor asked for.
    void Settle();
    void PickIn(OpenWindow &window, const std::string &path);
    void PickTyped(OpenWindow &window, const std::string &path);
    void RunInWindow(const std::vector<std::string> &words, const std::string &rest);

    std::ostream &out_;
    Frontend &messages_;
    Model &model_;
    std::optional<std::string> folder_;
    bool temporaryFolder_ = false;
    std::unique_ptr<Editor> editor_;
    std::unique_ptr<OpenWindow> open_;
    std::unique_ptr<SaveAsWindow> saveAs_;
    // The file "editor openfile" picks once the open window shows.
    std::optional<std::string> pathToOpen_;
    EditorInput *window_ = nullptr;
};

} // namespace fretscape::cli
