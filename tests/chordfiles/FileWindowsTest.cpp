// The open and save-as windows' rules: the paths they build, their checks
// in order, and how the editor goes on after a save.

#include "chordfiles/FileWindows.h"
#include "chordfiles/ChordFile.h"
#include "chordfiles/ChordFileEditor.h"
#include "support/FullDisk.h"
#include "support/ModelFixture.h"
#include "support/RecordingEditorFrontend.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fretscape {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// One encoded record with intervals "135" and flag 'Y', as a string of its raw bytes, to write
// into test files.
std::string record(const std::string &name)
{
    const ChordFileRecord r = EncodeChordRecord(name, "135", 'Y');
    return std::string(r.data(), r.size());
}

// Records what the pickers and the saver do to their window: each message with its icon in two
// parallel lists, a count of closes, and every picture path it was asked to load.
class WindowRecorder : public OpenWindowFrontend
{
public:
    void message(std::string_view text, MessageIcon icon) override
    {
        messages.emplace_back(text);
        icons.push_back(icon);
    }
    void closeWindow() override { ++closes; }
    // Accepts a picture only when the path ends in ".bmp" and exists, so a .jpg never loads here.
    bool loadPicture(const std::string &path) override
    {
        tried.push_back(path);
        return path.ends_with(".bmp") && fs::exists(path);
    }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> tried;
    int closes = 0;
};

TEST(FilePaths, FolderAndNameAreJoinedWithOneSeparator)
{
    // A separator is added only when the folder is non-empty and does not already end in one; an
    // empty name leaves the folder with a trailing separator.
    EXPECT_EQ(JoinFolder("/home/me", "a.cho"), "/home/me/a.cho");
    EXPECT_EQ(JoinFolder("/", "a.cho"), "/a.cho");
    EXPECT_EQ(JoinFolder("/home/me/", "a.cho"), "/home/me/a.cho");
    EXPECT_EQ(JoinFolder("", "a.cho"), "a.cho");
    EXPECT_EQ(JoinFolder("/home/me", ""), "/home/me/");
    // FolderOf and FileNameOf split a path so that JoinFolder puts back the same text, even with a
    // doubled separator or an empty name after "dir/".
    for (const std::string path : {"/a.cho", "a.cho", "x/y.cho", "/tmp//z.cho", "dir/"})
        EXPECT_EQ(JoinFolder(FolderOf(path), FileNameOf(path)), path);
    EXPECT_FALSE(FolderProblem("/"));
    // An existing folder gives no problem; a missing one is reported by the system's error text.
    EXPECT_EQ(FolderProblem("/no/such/folder"), "No such file or directory");
}

// Paths as the lists show them: in full, whatever way they were written.
TEST(FilePaths, AWrittenPathIsShownInFull)
{
    // Each case is resolved against the working folder "/run" and the home "/home/me": surrounding
    // blanks are trimmed, "." and ".." steps and doubled separators fold away, ".." never climbs
    // above "/", a trailing separator is dropped, and "~" means the home only as the whole first
    // step.
    const struct {
        const char *written, *shown;
    } cases[] = {
        {".", "/run"},
        {"", "/run"},
        {"  small.cho ", "/run/small.cho"},
        {"./sub//a.cho", "/run/sub/a.cho"},
        {"sub/../b.cho", "/run/b.cho"},
        {"../../..", "/"},
        {"/x/./y/", "/x/y"},
        {"~", "/home/me"},
        {"~/c.cho", "/home/me/c.cho"},
        {"a~/d.cho", "/run/a~/d.cho"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShownPath("/run", c.written, "/home/me"), c.shown) << '"' << c.written << '"';

    // A typed folder is shown; anything else is a name in its folder.
    const TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    // A typed path ending in a separator names a folder, with an empty name.
    const auto sub = PlaceOfTypedPath(folder.path(), "sub/", "/home/me");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->folder, folder.file("sub"));
    EXPECT_EQ(sub->name, "");
    // The folder need not exist: the last step becomes the name and the rest the folder.
    const auto missing = PlaceOfTypedPath(folder.path(), "./missing/x", "/home/me");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->folder, folder.file("missing"));
    EXPECT_EQ(missing->name, "x");
    EXPECT_EQ(PlaceOfTypedPath("/run", "/", "/home/me")->folder, "/");
    // A path of blanks gives no place at all.
    EXPECT_FALSE(PlaceOfTypedPath("/run", "   ", "/home/me"));
}

class OpenWindow : public ::testing::Test
{
protected:
    // Each call makes a new FilePicker over the same window and places, so what one picker
    // remembers is seen by the next; the take callback logs every path it is handed and answers
    // with `accept`.
    FilePicker picker(OpenPurpose purpose)
    {
        return FilePicker(window, places, purpose, [this](const std::string &path) {
            taken.push_back(path);
            return accept;
        });
    }

    TempFolder folder;
    WindowRecorder window;
    FilePlaces places;
    std::vector<std::string> taken;
    bool accept = true;
};

TEST_F(OpenWindow, AChordFileIsCheckedRememberedAndHandedOver)
{
    folder.write("two.cho", record("a") + record("b"));
    FilePicker chords = picker(OpenPurpose::EditorChordFile);
    EXPECT_EQ(chords.title(), "Open chord file (.cho)");
    EXPECT_EQ(chords.filterEntries(), (std::vector<std::string_view>{"*.cho", "*.*"}));
    // Nothing has been picked and no library is set, so there is no start place yet.
    EXPECT_FALSE(chords.startPlace());

    chords.Pick(folder.path(), "/", "two.cho");
    // The file passed the checks, so it was handed over with its full path and the window closed
    // with no message.
    EXPECT_EQ(taken, std::vector<std::string>{folder.file("two.cho")});
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.messages.empty());
    // The editor's pick is remembered for the main window's chord picker too, but not for
    // pictures, which keep a place of their own.
    ASSERT_TRUE(picker(OpenPurpose::MainWindowChordFile).startPlace());
    EXPECT_EQ(picker(OpenPurpose::MainWindowChordFile).startPlace()->folder, folder.path());
    EXPECT_FALSE(picker(OpenPurpose::BackgroundPicture).startPlace());

    // A remembered folder that has gone is passed over.
    places.chordFiles.folder = folder.file("gone");
    EXPECT_FALSE(chords.startPlace());
}

TEST_F(OpenWindow, ChordFilesStartInTheShippedLibraryUntilAFolderIsPicked)
{
    const TempFolder library("-library");
    // The library is a start place only for the two chord purposes.
    places.chordLibrary = library.path();
    for (const OpenPurpose purpose :
         {OpenPurpose::MainWindowChordFile, OpenPurpose::EditorChordFile}) {
        ASSERT_TRUE(picker(purpose).startPlace());
        EXPECT_EQ(picker(purpose).startPlace()->folder, library.path());
    }
    EXPECT_FALSE(picker(OpenPurpose::BackgroundPicture).startPlace());

    // A pick is remembered over the library, and a remembered folder that
    // has gone still means the current folder.
    folder.write("one.cho", record("a"));
    picker(OpenPurpose::EditorChordFile).Pick(folder.path(), "/", "one.cho");
    EXPECT_EQ(picker(OpenPurpose::MainWindowChordFile).startPlace()->folder, folder.path());
    places.chordFiles.folder = folder.file("gone");
    // The library is still set here, yet a remembered folder that has gone gives no start place
    // instead of falling back to it.
    EXPECT_FALSE(picker(OpenPurpose::MainWindowChordFile).startPlace());

    // A library that is not there is no place to start.
    places = FilePlaces{};
    places.chordLibrary = folder.file("no-library");
    EXPECT_FALSE(picker(OpenPurpose::MainWindowChordFile).startPlace());
}

TEST_F(OpenWindow, AFileThatFailsACheckKeepsTheWindowOpen)
{
    folder.write("zero.cho", std::string(16, ' '));
    folder.write("CHORDS.CHO", record("a"));
    struct Case {
        std::string file;
        std::string message;
        MessageIcon icon;
    };
    // An empty name and an upper-case extension fail the extension check with a Stop icon; a file
    // of zero records and a missing one fail the count check with an Information icon.
    const Case cases[] = {
        {"", "Could not load the file, must be chord (.cho) file.", MessageIcon::Stop},
        {"CHORDS.CHO", "Could not load the file, must be chord (.cho) file.", MessageIcon::Stop},
        {"zero.cho", "Could not load the file. It contains zero chords!", MessageIcon::Information},
        {"missing.cho", "Could not load the file. It contains zero chords!",
         MessageIcon::Information},
    };
    FilePicker chords = picker(OpenPurpose::MainWindowChordFile);
    for (const Case &c : cases) {
        window.messages.clear();
        window.icons.clear();
        chords.Pick(folder.path(), "/", c.file);
        EXPECT_EQ(window.messages, std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(window.icons, std::vector<MessageIcon>{c.icon}) << c.file;
    }
    // No failed pick reaches the callback, closes the window or remembers its folder.
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(window.closes, 0);
    EXPECT_FALSE(places.chordFiles.known);

    // The load itself can refuse too: the window stays.
    folder.write("one.cho", record("a"));
    // The file passes every check, so the callback runs once; its refusal keeps the window open.
    accept = false;
    chords.Pick(folder.path(), "/", "one.cho");
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(window.closes, 0);
}

TEST_F(OpenWindow, ThePictureUseLoadsAPictureAndRemembersItsOwnPlace)
{
    FilePicker pictures = picker(OpenPurpose::BackgroundPicture);
    EXPECT_EQ(pictures.title(), "Open background file (.bmp or .jpg)");
    EXPECT_EQ(pictures.filterEntries(), (std::vector<std::string_view>{"*.bmp;*.jpg", "*.*"}));
    // An empty name and a .cho file both fail the picture extension check with the same message.
    pictures.Pick(folder.path(), "/", "");
    pictures.Pick(folder.path(), "/", "chords.cho");
    EXPECT_EQ(window.messages,
              std::vector<std::string>(
                  2, "Could not load the file, must be bitmap (.bmp) or JPEG (.jpg) file."));
    EXPECT_EQ(window.icons[0], MessageIcon::Information);
    EXPECT_TRUE(taken.empty());

    folder.write("wood.bmp", "BM");
    // A folder given with a trailing separator still joins to the same full path.
    pictures.Pick(folder.path() + "/", "/", "wood.bmp");
    EXPECT_EQ(taken, std::vector<std::string>{folder.file("wood.bmp")});
    EXPECT_EQ(window.closes, 1);
    // Only the picture place was remembered; the chord file place is untouched.
    EXPECT_TRUE(places.pictures.known);
    EXPECT_FALSE(places.chordFiles.known);
}

// The save-as window with the editor behind it.
class SaveAs : public ::testing::Test
{
protected:
    // Links the recording frontend back to the editor, then loads the editor before each test.
    SaveAs()
    {
        frontend.editor = &editor;
        editor.Load();
    }

    // A new file with one chord in it.
    void newFileWithAChord()
    {
        editor.NewChordFile();
        editor.EnterNewChord();
        editor.NameEdited("kept");
        // Clicks at an offset of 7 from key 4's X and Y before the chord is saved into the new
        // file.
        editor.MouseDown(editor.key(4).X + 7, editor.key(4).Y + 7);
        editor.SaveThisChord();
        ASSERT_EQ(editor.count(), 1);
    }
    // The unnamed working file the editor keeps in its program folder.
    std::string newFile() { return program.file("New.cho"); }

    // Declaration order matters: the editor is built from frontend and program, and the saver from
    // window and editor, so those must be constructed first.
    TempFolder program{"-program"};
    TempFolder target{"-target"};
    test::RecordingEditorFrontend frontend;
    ChordFileEditor editor{frontend, program.path()};
    WindowRecorder window;
    ChordFileSaver saver{window, editor};
};

TEST_F(SaveAs, TheTypedNameIsCheckedInOrder)
{
    newFileWithAChord();
    target.write("taken.cho", "something");
    fs::create_directory(target.file("folder.cho"));
    struct Case {
        std::string typed;
        std::string message;
    };
    const std::string reserved
        = "Sorry, but the file names \"Temp.cho\" and \"New.cho\" are reserved. Try a new name.";
    // Each typed name fails exactly one check, and the message shows which: blanks first, then the
    // reserved names matched without case and with ".cho" added, then a name that cannot be a file
    // (a separator, a NUL byte, 300 characters, an existing folder), then an existing file with
    // content.
    const Case cases[] = {
        {"   ", "You must select a name for your file"},
        {"", "You must select a name for your file"},
        {"new.cho", reserved},
        {" TEMP.CHO ", reserved},
        {"New", reserved},
        {"a/b", "Not ok drive, directory or filename"},
        {std::string("a\0b", 3), "Not ok drive, directory or filename"},
        {std::string(300, 'x'), "Not ok drive, directory or filename"},
        {"folder.cho", "Not ok drive, directory or filename"},
        {"taken", "This file already exist, try a new name"},
    };
    for (const Case &c : cases) {
        window.messages.clear();
        saver.Save(target.path(), c.typed);
        EXPECT_EQ(window.messages, std::vector<std::string>{c.message}) << c.typed;
    }
    window.messages.clear();
    // A target folder that does not exist fails the path check.
    saver.Save(target.file("missing"), "fine");
    EXPECT_EQ(window.messages, std::vector<std::string>{"Not ok drive, directory or filename"});
    // No case wrote anything: the existing file keeps its bytes, the window stays open and the
    // chord stays in the unnamed new file.
    EXPECT_EQ(TempFolder::read(target.file("taken.cho")), "something");
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(editor.workingFileIsNew());
    EXPECT_EQ(TempFolder::read(newFile()), record("kept").substr(0, 20) + "13          Y");
}

TEST_F(SaveAs, TheNameGetsCho_OnlyWhenItHasNone)
{
    struct Case {
        std::string typed;
        std::string saved;
    };
    // ".cho" is added to a name without it and to "CHORDS.CHO", whose upper-case ending does not
    // count; blanks around a name are trimmed, and "a.chord" is kept as typed.
    const Case cases[] = {
        {"Chords", "Chords.cho"},         {"Chords.cho", "Chords.cho"},
        {"CHORDS.CHO", "CHORDS.CHO.cho"}, {"  my chords  ", "my chords.cho"},
        {"a.chord", "a.chord"},
    };
    for (const Case &c : cases) {
        // Each case starts from a reloaded editor and no leftover "New.cho", so every save copies
        // the same one-chord file.
        editor.Load();
        fs::remove(newFile());
        newFileWithAChord();
        const std::string chord = TempFolder::read(newFile());
        saver.Save(target.path(), c.typed);
        EXPECT_EQ(TempFolder::read(target.file(c.saved)), chord) << c.typed;
        EXPECT_EQ(editor.workingFilePath(), target.file(c.saved));
        // Saving the new file moves it: the copy takes its bytes and "New.cho" is gone.
        EXPECT_FALSE(fs::exists(newFile()));
        fs::remove(target.file(c.saved));
    }
    // An empty file of the name may be replaced.
    editor.Load();
    newFileWithAChord();
    // An existing empty file does not count as taken; after the save it holds the one 33-byte
    // chord.
    target.write("empty.cho", "");
    saver.Save(target.path() + "/", "empty.cho");
    EXPECT_EQ(fs::file_size(target.file("empty.cho")), 33u);
}

TEST_F(SaveAs, ANewFileBecomesTheNamedWorkingFile)
{
    newFileWithAChord();
    const std::string chord = TempFolder::read(newFile());
    // The menu command opens one save-as window; the write happens in saver.Save.
    editor.SaveAs();
    ASSERT_EQ(frontend.saveAsWindows, 1);
    saver.Save(target.path(), "Mine");
    const std::string saved = target.file("Mine.cho");
    EXPECT_EQ(TempFolder::read(saved), chord);
    EXPECT_FALSE(fs::exists(newFile()));
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(editor.workingFilePath(), saved);
    EXPECT_FALSE(editor.workingFileIsNew());
    // The file field shows the path followed by one blank, and deleting the file becomes possible
    // now that it has a name.
    EXPECT_EQ(frontend.values[EditorValue::File], saved + " ");
    EXPECT_TRUE(frontend.enabled[EditorControl::DeleteFileItem]);
    EXPECT_EQ(frontend.closes, 0);

    // Later changes go to the named file; closing asks nothing.
    editor.DeleteThisChord();
    // Deleting the only chord rewrites the named file, which is left empty.
    EXPECT_EQ(fs::file_size(saved), 0u);
    EXPECT_TRUE(editor.CloseBoxAllowed());
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(SaveAs, ACopyOfANamedFileLeavesTheOriginalAlone)
{
    // Here the working file already has a name, so the save copies it instead of moving it.
    const std::string original = program.write("orig.cho", record("a") + record("b"));
    ASSERT_TRUE(editor.LoadIntoEditor(original));
    saver.Save(target.path(), "copy");
    EXPECT_EQ(editor.workingFilePath(), target.file("copy.cho"));
    EXPECT_EQ(frontend.values[EditorValue::File], target.file("copy.cho") + " ");
    // The current chord after loading is the first, so the copy loses "a" while the original keeps
    // both records.
    editor.DeleteThisChord();
    EXPECT_EQ(TempFolder::read(original), record("a") + record("b"));
    EXPECT_EQ(TempFolder::read(target.file("copy.cho")), record("b"));
}

TEST_F(SaveAs, WhatWaitedForTheSaveGoesOn)
{
    struct Case {
        const char *what;
        std::function<void(ChordFileEditor &)> start;
        int openWindows;
        int closes;
        bool newFileStarted;
    };
    // Each command first asks whether to save the unsaved new file; the single Yes answer opens
    // the save-as window, and after the save the command finishes: a new file, the open window, or
    // closing the editor.
    const Case cases[] = {
        {"new chord file", &ChordFileEditor::NewChordFile, 0, 0, true},
        {"open chord file", &ChordFileEditor::OpenChordFile, 1, 0, false},
        {"close", &ChordFileEditor::CloseFromMenu, 0, 1, false},
        {"close box", [](ChordFileEditor &e) { e.CloseBoxAllowed(); }, 0, 1, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning a fresh frontend drops the old pointer to the editor, so it is set again.
        frontend = test::RecordingEditorFrontend();
        frontend.editor = &editor;
        window.closes = 0;
        editor.Load();
        newFileWithAChord();
        frontend.answers = {MessageAnswer::Yes};
        c.start(editor);
        ASSERT_EQ(frontend.saveAsWindows, 1);
        // A new name each round, so no save meets an earlier file and its existing-file check.
        const std::string name = "saved" + std::to_string(++n);
        saver.Save(target.path(), name);
        EXPECT_EQ(window.closes, 1);
        EXPECT_EQ(TempFolder::read(target.file(name + ".cho")).size(), 33u);
        EXPECT_EQ(frontend.openWindows, c.openWindows);
        EXPECT_EQ(frontend.closes, c.closes);
        if (c.openWindows == 1) {
            EXPECT_EQ(frontend.values[EditorValue::File], target.file(name + ".cho") + " ");
        }
        // After the save for a new file, another new file: an empty "New.cho".
        EXPECT_EQ(fs::exists(newFile()), c.newFileStarted);
        if (c.newFileStarted) {
            EXPECT_EQ(frontend.values[EditorValue::File], " New file");
            EXPECT_EQ(fs::file_size(newFile()), 0u);
            EXPECT_TRUE(editor.workingFileIsNew());
        }
    }
}

TEST_F(SaveAs, CancelDropsWhatWaitedAndWritesNothing)
{
    newFileWithAChord();
    frontend.answers = {MessageAnswer::Yes};
    editor.CloseFromMenu();
    // Cancel answers the save-as window the close was waiting on: the window closes, nothing is
    // written and the editor keeps its unnamed file.
    saver.Cancel();
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(fs::is_empty(target.path()));
    EXPECT_TRUE(editor.workingFileIsNew());
    // A save made later no longer closes the editor.
    saver.Save(target.path(), "later");
    EXPECT_EQ(frontend.closes, 0);
    EXPECT_EQ(editor.workingFilePath(), target.file("later.cho"));
}

TEST_F(SaveAs, AFailedCopyKeepsTheWorkingFile)
{
    newFileWithAChord();
    // The target folder may not be written: refused before anything is done.
    fs::permissions(target.path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
                        | fs::perms::others_exec);
    // The save and its checks run inside test::RunUnprivileged, which hands back whether the save
    // was refused as expected; owner rights are restored afterwards so the folder can be written
    // again.
    const bool refused = test::RunUnprivileged([&] {
        saver.Save(target.path(), "x");
        return window.messages == std::vector<std::string>{"Not ok drive, directory or filename"}
        && !fs::exists(target.file("x.cho"));
    });
    fs::permissions(target.path(), fs::perms::owner_all);
    EXPECT_TRUE(refused);

    // The disk fills up during the copy: no target, "New.cho" whole.
    editor.EnterNewChord();
    editor.NameEdited("second");
    editor.MouseDown(editor.key(7).X + 7, editor.key(7).Y + 7);
    editor.SaveThisChord();
    const std::string chords = TempFolder::read(newFile());
    window.messages.clear();
    // The expected message carries the target path and the system's reason for the failed write,
    // and the window stays open.
    const bool full = test::RunWithFullDisk(40, [&] {
        saver.Save(target.path(), "z");
        return window.messages
            == std::vector<std::string>{"Could not write the chord file " + target.file("z.cho")
                                        + ": File too large"}
        && fs::is_empty(target.path()) && TempFolder::read(newFile()) == chords
            && editor.workingFileIsNew() && window.closes == 0;
    });
    EXPECT_TRUE(full);

    // The working file went away behind the editor's back: the copy fails
    // with the file and the reason, and nothing is written.
    fs::rename(newFile(), program.file("moved.cho"));
    saver.Save(target.path(), "y");
    EXPECT_EQ(window.messages.back(),
              "Could not read the chord file " + newFile() + ": No such file or directory");
    EXPECT_FALSE(fs::exists(target.file("y.cho")));
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(editor.workingFileIsNew());
    // The moved file itself keeps both chords.
    EXPECT_EQ(TempFolder::read(program.file("moved.cho")), chords);
}

// The menu commands that open a window (the editor, the chord file chooser,
// the settings, printing, About) only beep while a search runs.
class WindowCommands : public test::ModelFixture
{
};

TEST_F(WindowCommands, OnlyBeepWhileASearchRuns)
{
    // Outside a search a window may open and nothing beeps.
    EXPECT_TRUE(model.WindowMayOpen());
    EXPECT_EQ(frontend.beeps, 0);
    // During a search the answer is no, and the only frontend call is one beep.
    whileSearching([&] {
        frontend.clear();
        EXPECT_FALSE(model.WindowMayOpen());
        EXPECT_EQ(frontend.calls, std::vector<std::string>{"beep"});
    });
}

} // namespace
} // namespace fretscape
