/*
 * Runs the chord file editor and its open and save-as windows from the driver's "editor" commands.
 * Run either works on an in-process ChordFileEditor, whose views draw nothing and only record what
 * it asks for, or passes each command to a host window through EditorInput when window_ is set.
 * After every command, Settle turns the recorded requests into owned window objects and destroys
 * the windows marked closed. pathToOpen_ carries a typed path across a save the editor may demand
 * before its open window appears. CancelPending, and the checks at the top of RunInWindow, dismiss
 * windows a previous command left open.
 */
#include "ChordFileWindows.h"

#include "Driver.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <utility>

namespace fretscape::cli {

namespace {

constexpr std::string_view Blanks = " \t";

// The text after the first `words` words: the blanks before each word are
// skipped, and one blank after the last.
std::string textAfter(const std::string &text, int words)
{
    // Each pass skips blanks to a word, then runs to the blank after it. "openfile My Chords.cho"
    // with words 1 gives "My Chords.cho". If no blank follows the last wanted word, the result is
    // empty. Only one blank after that word is dropped, so any further blanks stay in the result.
    std::size_t at = 0;
    for (int i = 0; i < words; ++i) {
        at = text.find_first_not_of(Blanks, at);
        if (at == std::string::npos)
            return {};
        at = text.find_first_of(Blanks, at);
        if (at == std::string::npos)
            return {};
    }
    return text.substr(at + 1);
}

// "editor saveas FOLDER NAME": the folder is one word, the name all the rest.
std::pair<std::string, std::string> saveAsArguments(const std::string &rest)
{
    // rest still begins with the command word, which textAfter drops. "saveas /tmp My Chords"
    // gives folder "/tmp" and name "My Chords". A folder with no name after it gives an empty
    // name.
    const std::string arguments = textAfter(rest, 1);
    const auto from = arguments.find_first_not_of(Blanks);
    if (from == std::string::npos)
        throw BadCommand("editor saveas: expected FOLDER NAME");
    const auto to = arguments.find_first_of(Blanks, from);
    return {arguments.substr(from, to - from), textAfter(arguments, 1)};
}

} // namespace

std::string ShownInLists(const std::string &path)
{
    std::error_code ec;
    const std::string current = std::filesystem::current_path(ec).string();
    // With HOME unset or empty, "/" serves as home for ShownPath. A failing current_path leaves
    // current empty through ec instead of throwing.
    const char *home = std::getenv("HOME");
    return ShownPath(current, path, home != nullptr && *home != '\0' ? home : "/");
}

TypedPlace PlaceInLists(const std::string &path)
{
    const std::string shown = ShownInLists(path);
    // When PlaceOfTypedPath finds no place, the whole shown path becomes the folder with no file
    // name. PickTyped then only shows that folder.
    return PlaceOfTypedPath(shown, shown, "/").value_or(TypedPlace{shown, {}});
}

EditorShown ShownBy(const ChordFileEditor &e)
{
    EditorShown shown;
    shown.file = e.value(EditorValue::File);
    shown.number = e.value(EditorValue::Number);
    shown.count = e.value(EditorValue::Count);
    shown.name = e.name();
    // Keys are numbered from 1. Whether the keys are enabled is read from key 1 alone, and whether
    // the kind is enabled from the chord switch.
    for (int k = 1; k < EditorKeyCount; ++k) {
        if (e.key(k).Value)
            shown.keysOn.push_back(k);
    }
    shown.chord = e.chordSwitch().Value;
    shown.nameField = e.enabled(EditorControl::NameField);
    shown.keys = e.key(1).Enabled;
    shown.kind = e.chordSwitch().Enabled;
    shown.arrows = e.arrowsActive();
    shown.enter = e.enabled(EditorControl::EnterButton);
    shown.save = e.enabled(EditorControl::SaveButton);
    shown.remove = e.enabled(EditorControl::DeleteButton);
    shown.saveAs = e.enabled(EditorControl::SaveAsItem);
    shown.deleteFile = e.enabled(EditorControl::DeleteFileItem);
    return shown;
}

// Message boxes of the small windows go to the driver's frontend.
class ChordFileWindows::WindowView : public OpenWindowFrontend
{
public:
    explicit WindowView(Frontend &messages) : messages_(messages) { }
    void message(std::string_view text, MessageIcon icon) override
    {
        messages_.message(text, icon, MessageButtons::Ok);
    }
    // closeWindow only records the request; Settle destroys an open or save-as window marked this
    // way.
    void closeWindow() override { closed = true; }
    // The driver's frontend tells a picture file by its first bytes.
    bool loadPicture(const std::string &path) override
    {
        return messages_.loadBackgroundPicture(path);
    }

    bool closed = false;

private:
    Frontend &messages_;
};

// The editor window shows nothing in the driver but its messages; the
// windows it asks for are opened once the operation has returned.
class ChordFileWindows::EditorView : public EditorFrontend
{
public:
    explicit EditorView(Frontend &messages) : messages_(messages) { }
    // Every painting call does nothing; the driver reports the editor's state through ShownBy and
    // PrintState instead.
    void paintValue(EditorValue, std::string_view) override { }
    void paintSwitch(const FormSwitch &, SwitchKind) override { }
    void setControlEnabled(EditorControl, bool) override { }
    void showArrows(bool) override { }
    void setName(std::string_view) override { }
    void focusName() override { }
    void listRefilled() override { }
    void listEntryInserted(int) override { }
    void listEntryRemoved(int) override { }
    void listEntryChanged(int) override { }
    void listSelected(int) override { }
    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override
    {
        return messages_.message(text, icon, buttons);
    }
    // Only Settle reads and clears these flags, after the editor operation has returned.
    void showSaveAsWindow() override { saveAsWanted = true; }
    void showOpenWindow() override { openWanted = true; }
    void closeWindow() override { closed = true; }

    bool saveAsWanted = false;
    bool openWanted = false;
    bool closed = false;

private:
    Frontend &messages_;
};

struct ChordFileWindows::Editor {
    // view is declared before editor, so it is built first and the editor gets a finished
    // frontend. Members are destroyed in reverse, the editor before its view.
    Editor(Frontend &messages, const std::string &folder) : view(messages), editor(view, folder) { }
    EditorView view;
    ChordFileEditor editor;
};

struct ChordFileWindows::OpenWindow {
    OpenWindow(Frontend &messages, FilePlaces &places, OpenPurpose purpose, FilePicker::Take take)
        : view(messages), picker(view, places, purpose, std::move(take))
    {
    }
    WindowView view;
    FilePicker picker;
};

struct ChordFileWindows::SaveAsWindow {
    SaveAsWindow(Frontend &messages, ChordFileEditor &editor) : view(messages), saver(view, editor)
    {
    }
    WindowView view;
    ChordFileSaver saver;
};

ChordFileWindows::ChordFileWindows(std::ostream &out, Frontend &messages, Model &model,
                                   std::optional<std::string> programFolder)
    : out_(out), messages_(messages), model_(model), folder_(std::move(programFolder))
{
}

ChordFileWindows::~ChordFileWindows()
{
    // The windows go first: the save-as window was built on the editor, and the open window's take
    // function refers to it. Both are reset before editor_.
    saveAs_.reset();
    open_.reset();
    editor_.reset();
    // Only a folder that programFolder made itself is removed, with all its contents, and errors
    // are ignored.
    if (temporaryFolder_) {
        std::error_code ec;
        std::filesystem::remove_all(*folder_, ec);
    }
}

const std::string &ChordFileWindows::programFolder()
{
    if (!folder_) {
        // The folder is made once, on first need: mkdtemp replaces the XXXXXX in place with a
        // unique name and creates the folder. Later calls return the same path.
        std::string pattern
            = (std::filesystem::temp_directory_path() / "fretscape-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw BadCommand("editor: cannot make a temporary program folder");
        folder_ = pattern;
        temporaryFolder_ = true;
    }
    return *folder_;
}

void ChordFileWindows::ChooseChordFile(const std::string &path)
{
    // The window lives only for this call. PickIn picks at once, and the picked file goes to the
    // model through the take function.
    if (!model_.WindowMayOpen())
        return;
    OpenWindow window(messages_, model_.filePlaces(), OpenPurpose::MainWindowChordFile,
                      [this](const std::string &picked) { return model_.PickChordFile(picked); });
    PickIn(window, path);
}

void ChordFileWindows::ChooseBackgroundPicture(const std::string &path,
                                               const std::function<void(const std::string &)> &take)
{
    // take is captured by reference, which holds because the window does not outlive this call.
    // The function returns true, so whatever take receives counts as picked.
    OpenWindow window(messages_, model_.filePlaces(), OpenPurpose::BackgroundPicture,
                      [&take](const std::string &picked) {
                          take(picked);
                          return true;
                      });
    PickTyped(window, path);
}

void ChordFileWindows::PickIn(OpenWindow &window, const std::string &path)
{
    // The path is split into its folder and file name, and the file is picked from that folder at
    // once.
    window.picker.Pick(FolderOf(path), "/", FileNameOf(path));
}

// The path typed in full into the window's path field: a folder is only
// shown, a file picked from the folder it lies in.
void ChordFileWindows::PickTyped(OpenWindow &window, const std::string &path)
{
    const TypedPlace place = PlaceInLists(path);
    if (!place.name.empty())
        window.picker.Pick(place.folder, "/", place.name);
}

void ChordFileWindows::Open()
{
    if (editor_)
        throw BadCommand("editor open: the chord file editor is open already");
    if (!model_.WindowMayOpen())
        return;
    // programFolder may make a temporary folder here, which the destructor later removes.
    editor_ = std::make_unique<Editor>(messages_, programFolder());
    editor_->editor.Load();
}

void ChordFileWindows::Run(const std::vector<std::string> &words, const std::string &rest)
{
    if (words.empty())
        throw BadCommand("editor: expected a command");
    // With a host window attached, every command goes to it, open included, and nothing below
    // runs.
    if (window_) {
        RunInWindow(words, rest);
        return;
    }
    const std::string &command = words[0];
    if (command == "open") {
        if (words.size() != 1)
            throw BadCommand("editor open: takes no argument");
        Open();
        return;
    }
    if (!editor_)
        throw BadCommand("editor " + command + ": the chord file editor is not open");
    // Windows left by the previous command are dismissed first, except the one this command types
    // into.
    CancelPending(command);
    ChordFileEditor &editor = editor_->editor;
    // simple runs an operation that takes no argument and refuses any extra word.
    const auto simple = [&](void (ChordFileEditor::*operation)()) {
        if (words.size() != 1)
            throw BadCommand("editor " + command + ": takes no argument");
        (editor.*operation)();
    };
    if (command == "state")
        PrintState(ShownBy(editor));
    else if (command == "new")
        simple(&ChordFileEditor::NewChordFile);
    else if (command == "openfile")
        OpenFile(textAfter(rest, 1));
    else if (command == "show")
        ShowEntry(words);
    else if (command == "prev")
        simple(&ChordFileEditor::PreviousRecord);
    else if (command == "next")
        simple(&ChordFileEditor::NextRecord);
    else if (command == "enter")
        simple(&ChordFileEditor::EnterNewChord);
    else if (command == "save")
        simple(&ChordFileEditor::SaveThisChord);
    else if (command == "delete")
        simple(&ChordFileEditor::DeleteThisChord);
    else if (command == "name")
        editor.NameEdited(textAfter(rest, 1));
    else if (command == "key")
        PressKey(words);
    else if (command == "kind")
        PressKind(words);
    else if (command == "saveas")
        SaveAs(rest);
    else if (command == "deletefile")
        simple(&ChordFileEditor::DeleteWorkingFile);
    else if (command == "close")
        Close(words);
    else
        throw BadCommand("editor: unknown command '" + rest + "'");
    // Settle runs after each command, so the windows the editor asked for exist, and closed ones
    // are gone, before the next command.
    Settle();
}

// The same commands on the host's window: the checks of the words are the
// driver's, the rest the window's.
void ChordFileWindows::RunInWindow(const std::vector<std::string> &words, const std::string &rest)
{
    EditorInput &window = *window_;
    const std::string &command = words[0];
    if (command == "open") {
        if (words.size() != 1)
            throw BadCommand("editor open: takes no argument");
        if (window.isOpen())
            throw BadCommand("editor open: the chord file editor is open already");
        window.open();
        return;
    }
    if (!window.isOpen())
        throw BadCommand("editor " + command + ": the chord file editor is not open");
    // state only reports, so it leaves pending windows and the pending path alone.
    if (command != "state") {
        // A window the previous command left open after a refusal is cancelled.
        if (command != "saveas" && window.saveAsShown()) {
            window.cancelSaveAs();
            pathToOpen_.reset();
        }
        if (command != "openfile" && window.openShown())
            window.cancelOpen();
    }
    using C = EditorInput::Control;
    const auto simple = [&](C control) {
        if (words.size() != 1)
            throw BadCommand("editor " + command + ": takes no argument");
        window.press(control);
    };
    if (command == "state")
        PrintState(window.shown());
    else if (command == "new")
        simple(C::New);
    else if (command == "openfile") {
        const std::string path = textAfter(rest, 1);
        if (path.empty())
            throw BadCommand("editor openfile: expected a path");
        if (window.openShown())
            window.pickInOpen(path);
        else {
            // Picked as soon as the open window shows, which may wait for a save.
            pathToOpen_ = path;
            window.press(C::Open);
            // If the press showed neither window, no open window is coming, so the path is
            // dropped.
            if (!window.openShown() && !window.saveAsShown())
                pathToOpen_.reset();
        }
    } else if (command == "show") {
        // WholeNumber yields nothing for a word that is not a number. The 1-based entry number
        // becomes the 0-based index that chooseEntry takes.
        const auto n = words.size() == 2 ? WholeNumber(words[1]) : std::nullopt;
        if (!n || *n < 1 || *n > window.entryCount())
            throw BadCommand("editor show: the chord list has no entry '"
                             + (words.size() > 1 ? words[1] : std::string()) + "'");
        window.chooseEntry(*n - 1);
    } else if (command == "prev")
        simple(C::Previous);
    else if (command == "next")
        simple(C::Next);
    else if (command == "enter")
        simple(C::Enter);
    else if (command == "save")
        simple(C::Save);
    else if (command == "delete")
        simple(C::Delete);
    else if (command == "name")
        window.typeName(textAfter(rest, 1));
    else if (command == "key") {
        const auto k = words.size() == 3 ? WholeNumber(words[1]) : std::nullopt;
        if (!k || *k < 1 || *k >= EditorKeyCount || (words[2] != "on" && words[2] != "off"))
            throw BadCommand("editor key: expected K (1..11) on|off");
        // A key is pressed only when its shown state differs, so "key 3 on" on a key already on
        // does nothing.
        if (window.keyShownOn(*k) != (words[2] == "on"))
            window.pressKey(*k);
    } else if (command == "kind") {
        if (words.size() != 2 || (words[1] != "chord" && words[1] != "scale"))
            throw BadCommand("editor kind: expected chord|scale");
        window.pressKind(words[1] == "chord");
    } else if (command == "saveas") {
        const auto [folder, name] = saveAsArguments(rest);
        // The window is asked for only when it is not showing. If the press still shows none, the
        // folder and name are not typed.
        if (!window.saveAsShown())
            window.press(C::SaveAs);
        if (window.saveAsShown())
            window.saveIn(folder, name);
    } else if (command == "deletefile")
        simple(C::DeleteFile);
    else if (command == "close") {
        if (words.size() != 2 || (words[1] != "menu" && words[1] != "box"))
            throw BadCommand("editor close: expected menu|box");
        if (words[1] == "menu")
            window.press(C::CloseItem);
        else
            window.pressCloseBox();
    } else
        throw BadCommand("editor: unknown command '" + rest + "'");
    // If the editor has closed, any pending path is dropped. If an open window has now appeared,
    // it receives the path, and pathToOpen_ is cleared in the same step.
    if (!window.isOpen())
        pathToOpen_.reset();
    else if (pathToOpen_ && window.openShown())
        window.pickInOpen(*std::exchange(pathToOpen_, std::nullopt));
}

void ChordFileWindows::CancelPending(const std::string &command)
{
    if (command == "state")
        return;
    // Cancelling a pending save-as also drops the path waiting on it, since the open window that
    // save would lead to will not come.
    if (saveAs_ && command != "saveas") {
        saveAs_->saver.Cancel();
        pathToOpen_.reset();
    }
    // Marking the open window closed is enough; the Settle call below destroys it.
    if (open_ && command != "openfile")
        open_->view.closed = true;
    Settle();
}

void ChordFileWindows::Settle()
{
    // Closed windows are destroyed first. If the editor itself has closed, all its windows and the
    // pending path go with it.
    if (saveAs_ && saveAs_->view.closed)
        saveAs_.reset();
    if (open_ && open_->view.closed)
        open_.reset();
    if (!editor_)
        return;
    EditorView &view = editor_->view;
    if (view.closed) {
        saveAs_.reset();
        open_.reset();
        editor_.reset();
        pathToOpen_.reset();
        return;
    }
    // exchange reads and clears each request, so one request makes one window.
    if (std::exchange(view.saveAsWanted, false))
        saveAs_ = std::make_unique<SaveAsWindow>(messages_, editor_->editor);
    if (std::exchange(view.openWanted, false)) {
        ChordFileEditor &editor = editor_->editor;
        // This open window loads the picked file into the editor, not into the model.
        open_ = std::make_unique<OpenWindow>(
            messages_, model_.filePlaces(), OpenPurpose::EditorChordFile,
            [&editor](const std::string &path) { return editor.LoadIntoEditor(path); });
        // A path stored by openfile is picked at once. Settle then runs again, so a window the
        // pick closed, or a new request it made, is handled.
        if (const auto path = std::exchange(pathToOpen_, std::nullopt)) {
            PickTyped(*open_, *path);
            Settle();
        }
    }
}

void ChordFileWindows::PrintState(const EditorShown &e) const
{
    // Prints one fact per line, for instance "keys 1 3 5" or "enabled name keys kind prev next".
    // An empty name prints as the bare word "name", and prev and next both follow the editor's
    // arrows.
    out_ << "file \"" << e.file << "\"\n"
         << "number \"" << e.number << "\"\n"
         << "count \"" << e.count << "\"\n"
         << "name" << (e.name.empty() ? "" : " ") << e.name << '\n'
         << "keys";
    for (const int k : e.keysOn)
        out_ << ' ' << k;
    out_ << "\nkind " << (e.chord ? "chord" : "scale") << "\nenabled";
    const std::pair<const char *, bool> controls[] = {
        {"name", e.nameField}, {"keys", e.keys},
        {"kind", e.kind},      {"prev", e.arrows},
        {"next", e.arrows},    {"enter", e.enter},
        {"save", e.save},      {"delete", e.remove},
        {"saveas", e.saveAs},  {"deletefile", e.deleteFile},
    };
    for (const auto &[name, on] : controls) {
        if (on)
            out_ << ' ' << name;
    }
    out_ << '\n';
}

void ChordFileWindows::ShowEntry(const std::vector<std::string> &words)
{
    const ChordFileEditor &e = editor_->editor;
    const auto n = words.size() == 2 ? WholeNumber(words[1]) : std::nullopt;
    // The entry number is checked 1-based against listEntries, and ListChosen gets the 0-based
    // index.
    if (!n || *n < 1 || *n > static_cast<int>(e.listEntries().size()))
        throw BadCommand("editor show: the chord list has no entry '"
                         + (words.size() > 1 ? words[1] : std::string()) + "'");
    editor_->editor.ListChosen(*n - 1);
}

// A press in the middle of a key, as a user makes it.
void ChordFileWindows::PressKey(const std::vector<std::string> &words)
{
    const auto k = words.size() == 3 ? WholeNumber(words[1]) : std::nullopt;
    if (!k || *k < 1 || *k >= EditorKeyCount || (words[2] != "on" && words[2] != "off"))
        throw BadCommand("editor key: expected K (1..11) on|off");
    ChordFileEditor &e = editor_->editor;
    const FormSwitch &key = e.key(*k);
    // The press goes through the editor's own MouseDown at the key's centre. It is sent only when
    // the key's value differs from the one asked for.
    if (key.Value != (words[2] == "on"))
        e.MouseDown(key.X + key.Size / 2, key.Y + key.Height / 2);
}

void ChordFileWindows::PressKind(const std::vector<std::string> &words)
{
    if (words.size() != 2 || (words[1] != "chord" && words[1] != "scale"))
        throw BadCommand("editor kind: expected chord|scale");
    ChordFileEditor &e = editor_->editor;
    const FormSwitch &sw = words[1] == "chord" ? e.chordSwitch() : e.scaleSwitch();
    // The switch is clicked at its X and Y, whether or not it is already set.
    e.MouseDown(sw.X, sw.Y);
}

void ChordFileWindows::SaveAs(const std::string &rest)
{
    const auto [typed, name] = saveAsArguments(rest);
    // The folder as the folder list shows it, in full.
    const std::string folder = ShownInLists(typed);
    // With no save-as window open, the editor's SaveAs is asked, and Settle builds the window it
    // requests.
    if (!saveAs_) {
        editor_->editor.SaveAs();
        Settle();
    }
    // "&Save as..." is disabled: there is no window to type into.
    if (saveAs_)
        saveAs_->saver.Save(folder, name);
}

void ChordFileWindows::OpenFile(const std::string &path)
{
    if (path.empty())
        throw BadCommand("editor openfile: expected a path");
    // An open window that is already showing takes the path directly.
    if (open_) {
        PickTyped(*open_, path);
        return;
    }
    // Picked as soon as the open window shows, which may wait for a save.
    pathToOpen_ = path;
    editor_->editor.OpenChordFile();
    Settle();
    // With no save-as window, the open window either was made and used the path inside Settle, or
    // was never asked for. Only a save in progress keeps the path waiting.
    if (!saveAs_)
        pathToOpen_.reset();
}

void ChordFileWindows::Close(const std::vector<std::string> &words)
{
    if (words.size() != 2 || (words[1] != "menu" && words[1] != "box"))
        throw BadCommand("editor close: expected menu|box");
    // The menu item goes through the editor, which may ask to save first. The close box closes
    // only when CloseBoxAllowed says so, and the Settle after the command tears the editor down.
    if (words[1] == "menu")
        editor_->editor.CloseFromMenu();
    else if (editor_->editor.CloseBoxAllowed())
        editor_->view.closed = true;
}

} // namespace fretscape::cli
