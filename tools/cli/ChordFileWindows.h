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

    bool editorOpen() const { return editor_ != nullptr; }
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
    void PrintState() const;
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
};

} // namespace fretscape::cli
