// The chord file editor on real files in a temporary folder, checked by what
// it shows and by the bytes on disk.

#include "chordfiles/ChordFileEditor.h"
#include "chordfiles/ChordFile.h"
#include "support/FullDisk.h"
#include "support/RecordingEditorFrontend.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace fretscape {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Builds expected bytes through the library's own encoder. In the cases below a record is a
// 20-byte name, a 12-byte interval field and a one-byte flag, 33 bytes in all.
std::string record(const std::string &name, const std::string &intervals, char flag)
{
    const ChordFileRecord r = EncodeChordRecord(name, intervals, flag);
    return std::string(r.data(), r.size());
}

// Records "c1" .. "cN", alternately chords and scales.
std::string records(int n)
{
    // Odd i gives a chord "135" flagged 'Y', even i a scale "1m5x" flagged 'N'. So records(3) is
    // c1 chord, c2 scale, c3 chord, 99 bytes.
    std::string bytes;
    for (int i = 1; i <= n; ++i)
        bytes += record("c" + std::to_string(i), i % 2 ? "135" : "1m5x", i % 2 ? 'Y' : 'N');
    return bytes;
}

std::string padded(const std::string &name)
{
    // Pads with blanks to EditorNameLength, as names are listed; the name must be no longer than
    // that.
    return name + std::string(EditorNameLength - name.size(), ' ');
}

// Each test gets a fresh temporary folder, a frontend that records what the editor shows and asks,
// and an editor working in that folder.
class Editor : public ::testing::Test
{
protected:
    Editor()
    {
        // The frontend's editor pointer is set before Load runs; Load puts the editor in its state
        // with no file open.
        frontend.editor = &editor;
        editor.Load();
    }

    std::string open(int n, const std::string &name = "mine.cho")
    {
        // Each call writes n records under the given name, overwriting a file of that name, and
        // loads them; a refused load fails the test without stopping it.
        const std::string path = folder.write(name, records(n));
        EXPECT_TRUE(editor.LoadIntoEditor(path));
        return path;
    }
    // A press in the middle of key k.
    void pressKey(int k)
    {
        // The offset 7, 7 lands strictly inside the key; presses on a key's edge are ignored.
        const FormSwitch &sw = editor.key(k);
        editor.MouseDown(sw.X + 7, sw.Y + 7);
    }
    // Starts a new chord, types the name, presses each listed key once and then the kind switch. A
    // key listed twice would toggle back off.
    void compose(const std::string &name, const std::vector<int> &keys, bool chord = true)
    {
        editor.EnterNewChord();
        editor.NameEdited(name);
        for (const int k : keys)
            pressKey(k);
        const FormSwitch &kind = chord ? editor.chordSwitch() : editor.scaleSwitch();
        editor.MouseDown(kind.X, kind.Y);
    }
    // Reads " n " for a shown record, " New" while composing and an empty string when no record is
    // shown.
    std::string shownNumber() { return frontend.values[EditorValue::Number]; }
    std::string onDisk() { return TempFolder::read(editor.workingFilePath()); }
    std::string newFile() { return folder.file("New.cho"); }

    // Declared before frontend and editor because members are built in declaration order, and the
    // editor's constructor takes the frontend and folder.path().
    TempFolder folder;
    test::RecordingEditorFrontend frontend;
    ChordFileEditor editor{frontend, folder.path()};
};

// From these cases, keys 1 to 11 store p, 2, m, 3, 4, l, 5, s, 6, x, 7 after the root's 1, in key
// order whatever the press order, blank-padded to 12. Names lose leading blanks and are cut at 20
// characters.
TEST_F(Editor, ANewChordIsWrittenAsItsFieldsSayInTheRecordLayout)
{
    struct Case {
        const char *what;
        std::string name;
        std::vector<int> keys;
        bool chord;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"maj7 with 3, 5 and 7",
         "maj7",
         {4, 7, 11},
         true,
         "maj7" + std::string(16, ' ') + "1357" + std::string(8, ' ') + "Y"},
        {"every key, a scale",
         "chromatic",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         false,
         padded("chromatic") + "1p2m34l5s6x7N"},
        {"keys in any order", "m7b5", {10, 6, 3}, true, padded("m7b5") + "1mlx        Y"},
        {"leading blanks are not stored",
         "   sus4",
         {5, 7},
         true,
         padded("sus4") + "145         Y"},
        {"twenty characters fill the field",
         "abcdefghijklmnopqrst",
         {7},
         true,
         "abcdefghijklmnopqrst15          Y"},
        {"more are not taken",
         "abcdefghijklmnopqrstuvw",
         {7},
         true,
         "abcdefghijklmnopqrst15          Y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from Load and a fresh New.cho, so the file holds exactly the one
        // 33-byte record saved.
        editor.Load();
        editor.NewChordFile();
        compose(c.name, c.keys, c.chord);
        editor.SaveThisChord();
        EXPECT_EQ(TempFolder::read(newFile()), c.bytes);
        EXPECT_EQ(frontend.values[EditorValue::Count], " 1 ");
        // The list entry is the record's first 20 bytes, the stored name with its padding.
        EXPECT_EQ(frontend.list, std::vector<std::string>{c.bytes.substr(0, 20)});
    }
}

TEST_F(Editor, ASavedChordIsShownAgainAsTheFileHoldsIt)
{
    editor.NewChordFile();
    // The name is typed with leading blanks and the chord saved as a scale, so the checks below
    // show what was read back from the record.
    compose("  m9", {2, 3, 10}, false);
    editor.SaveThisChord();
    EXPECT_EQ(frontend.name, "m9");
    EXPECT_EQ(frontend.keysOn(), (std::vector<int>{2, 3, 10}));
    EXPECT_TRUE(frontend.switches[" Scale"].Value);
    EXPECT_FALSE(frontend.switches[" Chord"].Value);
    EXPECT_EQ(shownNumber(), " 1 ");
    EXPECT_EQ(frontend.selected, 0);
    // Once the file holds a chord, Save As is enabled; Delete file stays off for New.cho.
    EXPECT_TRUE(frontend.enabled[EditorControl::SaveAsItem]);
    EXPECT_FALSE(frontend.enabled[EditorControl::DeleteFileItem]);
}

TEST_F(Editor, SavingWithoutAnIntervalSaysSoAndWritesNothing)
{
    editor.NewChordFile();
    // A chord with no key but the root is refused with an information message; New.cho stays empty
    // and composing goes on.
    compose("empty", {});
    editor.SaveThisChord();
    EXPECT_EQ(frontend.messageTexts(),
              std::vector<std::string>{"You must select at least one interval"});
    EXPECT_EQ(frontend.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(TempFolder::read(newFile()), "");
    EXPECT_TRUE(editor.newChordMode());
    EXPECT_EQ(shownNumber(), " New");
}

TEST_F(Editor, TheFirstTwoChordsOfAFileGoToItsEnd)
{
    // In an empty file the first chord becomes record 1 and is shown; the second is inserted after
    // it, so they follow in order.
    editor.NewChordFile();
    compose("first", {4});
    editor.SaveThisChord();
    compose("second", {7});
    editor.SaveThisChord();
    EXPECT_EQ(TempFolder::read(newFile()),
              record("first", "13", 'Y') + record("second", "15", 'Y'));
    EXPECT_EQ(shownNumber(), " 2 ");
    EXPECT_EQ(frontend.selected, 1);
}

TEST_F(Editor, ANewChordGoesDirectlyAfterTheShownOne)
{
    const std::string before = records(4);
    open(4);
    // ListChosen takes a 0-based index, so 1 shows record 2. The new record goes in at byte 66,
    // after two 33-byte records, and becomes record 3 of 5.
    editor.ListChosen(1);
    compose("new", {4, 7});
    editor.SaveThisChord();
    EXPECT_EQ(onDisk(), before.substr(0, 66) + record("new", "135", 'Y') + before.substr(66));
    EXPECT_EQ(shownNumber(), " 3 ");
    EXPECT_EQ(frontend.values[EditorValue::Count], " 5 ");
    EXPECT_EQ(frontend.list,
              (std::vector<std::string>{padded("c1"), padded("c2"), padded("new"), padded("c3"),
                                        padded("c4")}));
    EXPECT_EQ(frontend.selected, 2);
    EXPECT_FALSE(editor.newChordMode());
    EXPECT_TRUE(frontend.arrowsActive);
    EXPECT_TRUE(frontend.enabled[EditorControl::EnterButton]);
}

TEST_F(Editor, SavingAShownChordOverwritesItInPlace)
{
    const std::string before = records(3);
    open(3);
    // Next from record 1 shows c2, the scale "1m5x". Key 11 adds 7, giving "1m5x7" still flagged
    // N, written over bytes 33 to 65 only.
    editor.NextRecord();
    editor.NameEdited("changed");
    pressKey(11);
    editor.SaveThisChord();
    EXPECT_EQ(onDisk(), before.substr(0, 33) + record("changed", "1m5x7", 'N') + before.substr(66));
    EXPECT_EQ(frontend.list[1], padded("changed"));
    EXPECT_EQ(editor.count(), 3);
}

TEST_F(Editor, ARecordIsShownWithItsNameKeysAndKind)
{
    // The blanks around " spaced " are not shown, and the second record's lone "3" turns on key 4.
    folder.write("odd.cho", record(" spaced ", "1p2m34l5s6x7", 'N') + record("flag", "3", '?'));
    ASSERT_TRUE(editor.LoadIntoEditor(folder.file("odd.cho")));
    EXPECT_EQ(frontend.name, "spaced");
    EXPECT_EQ(frontend.keysOn(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(frontend.switches[" Scale"].Value);
    editor.ListChosen(1);
    // A key is on when its letter is anywhere in the stored string; any flag
    // but "Y" is a scale.
    EXPECT_EQ(frontend.keysOn(), std::vector<int>{4});
    EXPECT_TRUE(frontend.switches[" Scale"].Value);
    EXPECT_EQ(shownNumber(), " 2 ");
}

TEST_F(Editor, OpeningAFileShowsItsFirstRecordAndListsEveryNameAsStored)
{
    const std::string path = open(3);
    // The file field shows the path followed by one blank.
    EXPECT_EQ(frontend.values[EditorValue::File], path + " ");
    EXPECT_EQ(frontend.values[EditorValue::Count], " 3 ");
    EXPECT_EQ(shownNumber(), " 1 ");
    EXPECT_EQ(frontend.list, (std::vector<std::string>{padded("c1"), padded("c2"), padded("c3")}));
    EXPECT_EQ(frontend.selected, 0);
    EXPECT_EQ(frontend.name, "c1");
    EXPECT_TRUE(frontend.arrowsActive);
    for (const EditorControl c :
         {EditorControl::NameField, EditorControl::EnterButton, EditorControl::SaveButton,
          EditorControl::DeleteButton, EditorControl::SaveAsItem, EditorControl::DeleteFileItem})
        EXPECT_TRUE(frontend.enabled[c]) << static_cast<int>(c);
    EXPECT_TRUE(frontend.switches[" b2"].Enabled);
    EXPECT_TRUE(frontend.switches[" Chord"].Enabled);
}

TEST_F(Editor, TheArrowsWrapAroundAndDoNothingWithOneRecord)
{
    // With one record both arrows keep record 1. With three, Previous from 1 wraps to 3 and Next
    // from 3 wraps to 1.
    open(1);
    editor.NextRecord();
    editor.PreviousRecord();
    EXPECT_EQ(shownNumber(), " 1 ");

    open(3, "three.cho");
    editor.PreviousRecord();
    EXPECT_EQ(shownNumber(), " 3 ");
    EXPECT_EQ(frontend.name, "c3");
    EXPECT_EQ(frontend.selected, 2);
    editor.NextRecord();
    EXPECT_EQ(shownNumber(), " 1 ");
    EXPECT_EQ(frontend.selected, 0);
    editor.NextRecord();
    EXPECT_EQ(frontend.name, "c2");
}

// Each case gives the record count, the 1-based record deleted, the names left and the record
// shown after. The right neighbour takes the deleted place; deleting the last record shows the new
// last one, so {4, 4} leaves c1 c2 c3 with 3 shown.
TEST_F(Editor, DeletingAChordShowsTheRightNeighbour)
{
    struct Case {
        int count;
        int shown;
        std::string after;
        int shownAfter;
    };
    const Case cases[] = {
        {4, 4, "c1 c2 c3", 3}, {4, 2, "c1 c3 c4", 2}, {2, 2, "c1", 1},
        {2, 1, "c2", 1},       {3, 1, "c2 c3", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " records, deleting " + std::to_string(c.shown));
        // A file name per case keeps cases from sharing a file.
        open(c.count, "f" + std::to_string(c.count) + std::to_string(c.shown) + ".cho");
        editor.ListChosen(c.shown - 1);
        editor.DeleteThisChord();
        std::string names;
        // The names left are parsed back from the bytes on disk, not taken from the editor's list.
        const auto left = ParseChordFile(onDisk());
        for (const ChordRecord &r : left)
            names += (names.empty() ? "" : " ") + r.Name;
        EXPECT_EQ(names, c.after);
        EXPECT_EQ(shownNumber(), " " + std::to_string(c.shownAfter) + " ");
        EXPECT_EQ(frontend.name, left[static_cast<std::size_t>(c.shownAfter - 1)].Name);
        EXPECT_EQ(frontend.list.size(), left.size());
        EXPECT_EQ(frontend.selected, c.shownAfter - 1);
        EXPECT_EQ(frontend.values[EditorValue::Count], " " + std::to_string(c.count - 1) + " ");
    }
}

TEST_F(Editor, DeletingTheOnlyChordLeavesAnEmptyFileAndTheEmptyLook)
{
    // The emptied file stays at zero bytes rather than being removed. Only Enter new chord and
    // Delete file stay usable, and the switches show Chord on but are disabled.
    const std::string path = open(1);
    editor.DeleteThisChord();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(frontend.values[EditorValue::File], path + " ");
    EXPECT_EQ(shownNumber(), "");
    EXPECT_EQ(frontend.values[EditorValue::Count], "");
    EXPECT_TRUE(frontend.list.empty());
    EXPECT_FALSE(frontend.arrowsActive);
    EXPECT_TRUE(frontend.enabled[EditorControl::EnterButton]);
    for (const EditorControl c : {EditorControl::NameField, EditorControl::SaveButton,
                                  EditorControl::DeleteButton, EditorControl::SaveAsItem})
        EXPECT_FALSE(frontend.enabled[c]) << static_cast<int>(c);
    EXPECT_TRUE(frontend.enabled[EditorControl::DeleteFileItem]);
    EXPECT_FALSE(frontend.switches[" b2"].Enabled);
    EXPECT_TRUE(frontend.switches[" Chord"].Value);
    EXPECT_FALSE(frontend.switches[" Chord"].Enabled);
}

TEST_F(Editor, AnEmptiedFileGoesWithCloseButStaysWithTheCloseBox)
{
    const std::string path = open(1);
    editor.DeleteThisChord();
    // The close box allows closing but leaves the emptied file; Close from the menu removes it and
    // closes once without a message.
    EXPECT_TRUE(editor.CloseBoxAllowed());
    EXPECT_TRUE(fs::exists(path));
    editor.CloseFromMenu();
    EXPECT_EQ(frontend.closes, 1);
    EXPECT_TRUE(editor.closing());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Editor, DeleteThisChordWhileComposingWritesNothing)
{
    const std::string before = records(3);
    open(3);
    // Delete while composing drops the draft and returns to record 2 with the disk untouched. On a
    // new file it returns to the empty look.
    editor.NextRecord();
    compose("dropped", {3});
    editor.DeleteThisChord();
    EXPECT_EQ(onDisk(), before);
    EXPECT_FALSE(editor.newChordMode());
    EXPECT_EQ(shownNumber(), " 2 ");
    EXPECT_EQ(frontend.name, "c2");
    EXPECT_TRUE(frontend.arrowsActive);
    EXPECT_TRUE(frontend.enabled[EditorControl::EnterButton]);

    editor.NewChordFile();
    compose("dropped", {3});
    editor.DeleteThisChord();
    EXPECT_EQ(TempFolder::read(newFile()), "");
    EXPECT_FALSE(frontend.enabled[EditorControl::SaveButton]);
    EXPECT_FALSE(frontend.enabled[EditorControl::NameField]);
    EXPECT_TRUE(frontend.enabled[EditorControl::EnterButton]);
    EXPECT_EQ(shownNumber(), "");
}

TEST_F(Editor, ComposingOffersOnlySaveAndDelete)
{
    open(2);
    // While composing, the number reads New, the name field has focus, the arrows and Enter are
    // off, and no key besides the root is on.
    compose("x", {});
    EXPECT_EQ(shownNumber(), " New");
    EXPECT_EQ(editor.name(), "x");
    EXPECT_TRUE(frontend.nameFocused);
    EXPECT_FALSE(frontend.arrowsActive);
    EXPECT_FALSE(frontend.enabled[EditorControl::EnterButton]);
    EXPECT_TRUE(frontend.keysOn().empty());
    // The arrows are the inactive twins now.
    editor.NextRecord();
    EXPECT_EQ(shownNumber(), " New");
}

TEST_F(Editor, TheKeysAndTheKindPairTakeOnlyPressesStrictlyInside)
{
    open(1);
    // A press at b2.X itself or at b2.X + 15 falls outside key 1, while b2.X + 1, b2.Y + 1 is
    // inside.
    const FormSwitch b2 = editor.key(1);
    editor.MouseDown(b2.X, b2.Y + 5);
    editor.MouseDown(b2.X + 15, b2.Y + 5);
    EXPECT_FALSE(editor.key(1).Value);
    editor.MouseDown(b2.X + 1, b2.Y + 1);
    EXPECT_TRUE(editor.key(1).Value);
    // The root is never pressed off.
    editor.MouseDown(editor.key(0).X + 7, editor.key(0).Y + 7);
    EXPECT_TRUE(editor.key(0).Value);
    // A press on the kind that is on changes nothing; the other one switches both.
    editor.MouseDown(320, 85);
    EXPECT_TRUE(editor.chordSwitch().Value);
    editor.MouseDown(320 + 8, 100);
    EXPECT_TRUE(editor.chordSwitch().Value);
    editor.MouseDown(320 + 7, 100 + 7);
    EXPECT_TRUE(editor.scaleSwitch().Value);
    EXPECT_FALSE(frontend.switches[" Chord"].Value);
}

TEST_F(Editor, NothingCanBeEditedWithoutAFile)
{
    // Without a file, Enter new chord, Save and key presses change nothing and show no message.
    editor.EnterNewChord();
    editor.SaveThisChord();
    editor.MouseDown(editor.key(1).X + 7, editor.key(1).Y + 7);
    EXPECT_FALSE(editor.key(1).Value);
    EXPECT_EQ(frontend.values[EditorValue::File], " No open");
    EXPECT_TRUE(frontend.messages.empty());
    // "&Delete file..." is disabled: nothing happens, as in the window.
    editor.DeleteWorkingFile();
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Editor, ANewFileStartsEmptyInTheProgramFolder)
{
    folder.write("New.cho", records(2));
    // An existing New.cho in the folder is emptied, not loaded. The new file shows as New file
    // with no count.
    editor.NewChordFile();
    EXPECT_EQ(editor.workingFilePath(), newFile());
    EXPECT_TRUE(editor.workingFileIsNew());
    EXPECT_EQ(TempFolder::read(newFile()), "");
    EXPECT_EQ(frontend.values[EditorValue::File], " New file");
    EXPECT_EQ(frontend.values[EditorValue::Count], "");
    EXPECT_TRUE(frontend.enabled[EditorControl::EnterButton]);
    for (const EditorControl c :
         {EditorControl::NameField, EditorControl::SaveButton, EditorControl::DeleteButton,
          EditorControl::SaveAsItem, EditorControl::DeleteFileItem})
        EXPECT_FALSE(frontend.enabled[c]) << static_cast<int>(c);
}

TEST_F(Editor, ANewFileWithChordsIsOfferedForSavingBeforeItGoes)
{
    // Twelve cases cross four ways of leaving a New.cho holding one chord with three answers. Yes
    // shows Save As and keeps the chord; No drops it and, for both close ways, closes; Cancel
    // keeps everything. Only Close from the menu asks with the Stop icon.
    enum class Operation { New, Open, CloseMenu, CloseBox };
    struct Case {
        Operation operation;
        MessageAnswer answer;
        std::string question;
        MessageIcon icon;
        bool saveAsShown;
        bool newFileKept;
        bool gone;
    };
    const std::string beforeNew = "Do you want to save your file before creating a new?";
    const std::string beforeOpen = "Do you want to save your new file before you open another?";
    const std::string beforeClose = "Do you want to save your file before closing?";
    const Case cases[] = {
        {Operation::New, MessageAnswer::Yes, beforeNew, MessageIcon::Question, true, true, false},
        {Operation::New, MessageAnswer::No, beforeNew, MessageIcon::Question, false, false, false},
        {Operation::New, MessageAnswer::Cancel, beforeNew, MessageIcon::Question, false, true,
         false},
        {Operation::Open, MessageAnswer::Yes, beforeOpen, MessageIcon::Question, true, true, false},
        {Operation::Open, MessageAnswer::No, beforeOpen, MessageIcon::Question, false, false,
         false},
        {Operation::Open, MessageAnswer::Cancel, beforeOpen, MessageIcon::Question, false, true,
         false},
        {Operation::CloseMenu, MessageAnswer::Yes, beforeClose, MessageIcon::Stop, true, true,
         false},
        {Operation::CloseMenu, MessageAnswer::No, beforeClose, MessageIcon::Stop, false, false,
         true},
        {Operation::CloseMenu, MessageAnswer::Cancel, beforeClose, MessageIcon::Stop, false, true,
         false},
        {Operation::CloseBox, MessageAnswer::Yes, beforeClose, MessageIcon::Question, true, true,
         false},
        {Operation::CloseBox, MessageAnswer::No, beforeClose, MessageIcon::Question, false, false,
         true},
        {Operation::CloseBox, MessageAnswer::Cancel, beforeClose, MessageIcon::Question, false,
         true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.operation)) + " answered "
                     + std::to_string(static_cast<int>(c.answer)));
        // Assigning a fresh frontend replaces the object the editor refers to, and also clears its
        // editor pointer, so that is set again before Load.
        frontend = test::RecordingEditorFrontend();
        frontend.editor = &editor;
        editor.Load();
        editor.NewChordFile();
        compose("kept", {4});
        editor.SaveThisChord();
        // The saved chord's bytes, used below to tell whether New.cho still holds it.
        const std::string chord = TempFolder::read(newFile());
        frontend.answers = {c.answer};
        bool closed = false;
        switch (c.operation) {
        case Operation::New: editor.NewChordFile(); break;
        case Operation::Open: editor.OpenChordFile(); break;
        case Operation::CloseMenu:
            editor.CloseFromMenu();
            // Close from the menu shows up in the frontend's close count; the close box's answer
            // is returned instead.
            closed = frontend.closes > 0;
            break;
        case Operation::CloseBox: closed = editor.CloseBoxAllowed(); break;
        }
        ASSERT_EQ(frontend.messages.size(), 1u);
        EXPECT_EQ(frontend.messages[0].text, c.question);
        EXPECT_EQ(frontend.messages[0].icon, c.icon);
        EXPECT_EQ(frontend.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(frontend.saveAsWindows, c.saveAsShown ? 1 : 0);
        EXPECT_EQ(closed, c.gone);
        // "No" before New or Open leaves an empty new file or none, never the old chord.
        EXPECT_EQ(fs::exists(newFile()) && TempFolder::read(newFile()) == chord, c.newFileKept);
        // Cancel leaves the editor where it was: one chord, New file shown, no open window.
        if (c.answer == MessageAnswer::Cancel) {
            EXPECT_EQ(editor.count(), 1);
            EXPECT_EQ(frontend.values[EditorValue::File], " New file");
            EXPECT_EQ(frontend.openWindows, 0);
        }
        // Opening goes on to the open window unless the save or Cancel stops it.
        EXPECT_EQ(frontend.openWindows,
                  c.operation == Operation::Open && c.answer == MessageAnswer::No ? 1 : 0);
    }
}

TEST_F(Editor, EmptyFilesGoWithoutAQuestion)
{
    // A new file with no chords is dropped without a question when another is opened, and the open
    // window follows. A named file emptied by deleting its only chord is removed, also unasked,
    // when a new file is started.
    editor.NewChordFile();
    editor.OpenChordFile();
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_FALSE(fs::exists(newFile()));
    EXPECT_EQ(frontend.openWindows, 1);
    EXPECT_EQ(frontend.values[EditorValue::File], " No open");

    const std::string path = open(1);
    editor.DeleteThisChord();
    editor.NewChordFile();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Editor, ANamedFileWithChordsIsLeftAsItIs)
{
    const std::string path = open(2);
    // Opening another file or starting a new one leaves a named file that has chords untouched and
    // unasked.
    editor.OpenChordFile();
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(frontend.openWindows, 1);
    EXPECT_EQ(editor.workingFilePath(), path);
    EXPECT_TRUE(editor.CloseBoxAllowed());
    editor.NewChordFile();
    EXPECT_EQ(TempFolder::read(path), records(2));
}

TEST_F(Editor, DeletingTheWorkingFileAsksFirst)
{
    const std::string path = open(2);
    // The question gives the path after a carriage return and offers Yes and No only. No keeps the
    // file; Yes removes it and returns to the no-file state.
    frontend.answers = {MessageAnswer::No};
    editor.DeleteWorkingFile();
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].text, "Do you want to delete the file:\r" + path);
    EXPECT_EQ(frontend.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(frontend.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(fs::exists(path));

    frontend.answers = {MessageAnswer::Yes};
    editor.DeleteWorkingFile();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(frontend.values[EditorValue::File], " No open");
    EXPECT_TRUE(frontend.list.empty());
    EXPECT_FALSE(frontend.enabled[EditorControl::SaveAsItem]);
    EXPECT_FALSE(frontend.enabled[EditorControl::EnterButton]);
}

// A working file changed behind the editor's back: every change is refused
// with the file and the reason, nothing of the file is lost, and the editor
// goes on.
TEST_F(Editor, AWorkingFileThatWentAwayIsReportedNotRecreated)
{
    const std::string path = open(2);
    // The file is removed under the editor: Save reports the system's reason, stays composing and
    // does not create the file again.
    fs::remove(path);
    compose("lost", {4});
    editor.SaveThisChord();
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].text,
              "Could not change the chord file " + path + ": No such file or directory");
    EXPECT_TRUE(editor.newChordMode());
    EXPECT_FALSE(fs::exists(path));

    fs::create_directory(path);
    // The editor is still composing here, so this first call only drops the draft; the second
    // reaches the file, which is now a folder, and fails.
    editor.DeleteThisChord();
    editor.DeleteThisChord();
    EXPECT_EQ(frontend.messages.back().text,
              "Could not change the chord file " + path + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(path));
    frontend.answers = {MessageAnswer::Yes};
    editor.DeleteWorkingFile();
    EXPECT_EQ(frontend.messages.back().text,
              "Could not delete the chord file " + path + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(path));
    editor.NewChordFile();
    EXPECT_EQ(frontend.values[EditorValue::File], " New file");
}

TEST_F(Editor, AReadOnlyWorkingFileIsNotChanged)
{
    const std::string path = open(3);
    // With the file read only, deleting a chord and saving a new one each give the same refusal.
    // Inside the run the file and the count of 3 stay as they were; the lambda's result is checked
    // afterwards.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool refused = test::RunUnprivileged([&] {
        editor.DeleteThisChord();
        compose("x", {4});
        editor.SaveThisChord();
        return frontend.messages.size() == 2
            && frontend.messages[0].text
            == "Could not change the chord file " + path + ": Permission denied"
            && frontend.messages[1].text == frontend.messages[0].text
            && TempFolder::read(path) == records(3) && editor.count() == 3;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(TempFolder::read(path), records(3));
}

TEST_F(Editor, AFullDiskLosesNothing)
{
    const std::string path = open(2);
    // With the disk full, the refusal reads File too large and composing goes on. The file keeps
    // its two records, and the folder holds that file alone, so nothing half-written is left
    // beside it.
    const bool refused = test::RunWithFullDisk(80, [&] {
        compose("third", {7});
        editor.SaveThisChord();
        return frontend.messages.size() == 1
            && frontend.messages[0].text
            == "Could not change the chord file " + path + ": File too large"
            && editor.newChordMode() && editor.count() == 2 && TempFolder::read(path) == records(2)
            && std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()) == 1;
    });
    EXPECT_TRUE(refused);
}

TEST_F(Editor, AFileThatCannotBeReadIsNotOpened)
{
    // A folder with a .cho name cannot be read. A 16-byte file is shorter than one 33-byte record,
    // so it holds zero chords. Neither becomes the working file.
    fs::create_directory(folder.file("dir.cho"));
    EXPECT_FALSE(editor.LoadIntoEditor(folder.file("dir.cho")));
    EXPECT_EQ(frontend.messages.back().text,
              "Could not read the chord file " + folder.file("dir.cho") + ": Is a directory");
    EXPECT_FALSE(editor.LoadIntoEditor(folder.write("empty.cho", std::string(16, ' '))));
    EXPECT_EQ(frontend.messages.back().text, "Could not load the file. It contains zero chords!");
    EXPECT_EQ(frontend.values[EditorValue::File], " No open");
}

// A record that cannot be read (the file was cut short behind the editor's
// back) shows empty fields, and Save does not write the fields over it.
TEST_F(Editor, AnUnreadableRecordShowsEmptyFieldsAndIsNotSavedOver)
{
    const std::string path = open(3);
    // Cutting to 33 bytes leaves only c1. Record 2 is still shown, with empty fields and one read
    // message; Save then refuses and writes nothing.
    fs::resize_file(path, 33);
    editor.NextRecord();
    EXPECT_EQ(shownNumber(), " 2 ");
    EXPECT_EQ(frontend.name, "");
    EXPECT_EQ(frontend.keysOn(), std::vector<int>{});
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].text,
              "Could not read the chord file " + path + ": there is no record 2");
    pressKey(4);
    editor.NameEdited("typed");
    editor.SaveThisChord();
    ASSERT_EQ(frontend.messages.size(), 2u);
    EXPECT_EQ(frontend.messages[1].text,
              "Chord 2 could not be read, so nothing is saved over it.\rUse \"Enter new chord\" "
              "to add a chord.");
    EXPECT_EQ(TempFolder::read(path), records(1));
    // A new chord is the way on.
    compose("fresh", {4, 7});
    editor.SaveThisChord();
    EXPECT_EQ(TempFolder::read(path), records(1) + record("fresh", "135", 'Y'));
}

// A changed name or interval set is not dropped without a question when the
// user leaves the record, whichever way.
TEST_F(Editor, LeavingAChangedChordAsksWhetherToSaveIt)
{
    // Seven ways of leaving are crossed with three answers. Each time, record 2, c2, the scale
    // "1m5x", is renamed and key 9 adds 6, so a saved record reads "1m56x" flagged N. Cancel stays
    // on the renamed, unsaved record with no close or open window.
    struct Way {
        const char *what;
        std::function<void(ChordFileEditor &)> leave;
        // Shown record number once left (empty: the record is no longer shown).
        std::string numberAfter;
    };
    // ListChosen(3) shows record 4. After open file and both close ways, record 2 is still the one
    // shown.
    const Way ways[] = {
        {"left arrow", [](ChordFileEditor &e) { e.PreviousRecord(); }, " 1 "},
        {"right arrow", [](ChordFileEditor &e) { e.NextRecord(); }, " 3 "},
        {"list", [](ChordFileEditor &e) { e.ListChosen(3); }, " 4 "},
        {"new file", [](ChordFileEditor &e) { e.NewChordFile(); }, ""},
        {"open file", [](ChordFileEditor &e) { e.OpenChordFile(); }, " 2 "},
        {"close menu", [](ChordFileEditor &e) { e.CloseFromMenu(); }, " 2 "},
        {"close box", [](ChordFileEditor &e) { e.CloseBoxAllowed(); }, " 2 "},
    };
    struct Answer {
        MessageAnswer answer;
        bool saved;
        bool left;
    };
    const Answer answers[] = {
        {MessageAnswer::Yes, true, true},
        {MessageAnswer::No, false, true},
        {MessageAnswer::Cancel, false, false},
    };
    for (const Way &way : ways) {
        for (const Answer &a : answers) {
            SCOPED_TRACE(std::string(way.what) + " answered " + std::to_string(int(a.answer)));
            // Each pass loads anew, resets the recording frontend and rewrites mine.cho with four
            // records, so no pass sees another's changes.
            editor.Load();
            frontend = test::RecordingEditorFrontend{};
            frontend.editor = &editor;
            const std::string path = open(4);
            editor.NextRecord();
            editor.NameEdited("renamed");
            pressKey(9);
            frontend.answers = {a.answer};
            way.leave(editor);
            ASSERT_FALSE(frontend.messages.empty());
            EXPECT_EQ(frontend.messages[0].text, "Save the changes to chord 2?");
            EXPECT_EQ(frontend.messages[0].icon, MessageIcon::Question);
            EXPECT_EQ(frontend.messages[0].buttons, MessageButtons::YesNoCancel);
            // Bytes 33 to 65 are record 2.
            const std::string second = TempFolder::read(path).substr(33, 33);
            EXPECT_EQ(second == record("renamed", "1m56x", 'N'), a.saved);
            EXPECT_EQ(second == record("c2", "1m5x", 'N'), !a.saved);
            if (!a.left) {
                EXPECT_EQ(shownNumber(), " 2 ");
                EXPECT_EQ(editor.name(), "renamed");
                EXPECT_EQ(frontend.selected, 1);
                EXPECT_EQ(frontend.closes + frontend.openWindows, 0);
            } else if (!way.numberAfter.empty()) {
                EXPECT_EQ(shownNumber(), way.numberAfter);
            }
        }
    }
}

TEST_F(Editor, AnUnchangedOrSavedChordIsLeftWithoutAQuestion)
{
    // Typing the stored name c2 again, or pressing key 9 twice on record 3, counts as no change.
    // After a rename is saved, Next also moves on without a question.
    open(3);
    editor.NextRecord();
    editor.NameEdited("c2");
    editor.NextRecord();
    pressKey(9);
    pressKey(9);
    editor.PreviousRecord();
    editor.NameEdited("saved");
    editor.SaveThisChord();
    editor.NextRecord();
    EXPECT_EQ(frontend.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(shownNumber(), " 3 ");
}

// The user opened the program's own "New.cho" by its name: starting a new
// file would empty it, so the editor asks first.
TEST_F(Editor, ANewFileAsksBeforeEmptyingAnOpenedNewCho)
{
    struct Case {
        MessageAnswer answer;
        std::string left;
        int saveAsWindows;
    };
    // Cancel keeps New.cho's two records, No empties it, and Yes keeps them and shows Save As.
    // Each pass reloads and reopens New.cho with two records.
    const Case cases[] = {
        {MessageAnswer::Cancel, records(2), 0},
        {MessageAnswer::No, "", 0},
        {MessageAnswer::Yes, records(2), 1},
    };
    for (const Case &c : cases) {
        editor.Load();
        frontend.messages.clear();
        frontend.saveAsWindows = 0;
        open(2, "New.cho");
        frontend.answers = {c.answer};
        editor.NewChordFile();
        EXPECT_EQ(frontend.messageTexts(),
                  std::vector<std::string>{"Do you want to save your file before creating a new?"});
        EXPECT_EQ(TempFolder::read(newFile()), c.left);
        EXPECT_EQ(frontend.saveAsWindows, c.saveAsWindows);
    }
    // Saved under a name, the records stay there and the new file starts empty.
    const std::string kept = folder.write("kept.cho", records(2));
    // After the last case, Yes, finishing the save as kept starts New.cho empty and leaves kept
    // with its two records.
    editor.FinishSaveAs(kept);
    EXPECT_EQ(frontend.values[EditorValue::File], " New file");
    EXPECT_EQ(TempFolder::read(newFile()), "");
    EXPECT_EQ(TempFolder::read(kept), records(2));
}

TEST_F(Editor, AFileGrowsNoFurtherThanAChordSetCanBe)
{
    struct Case {
        int records;
        bool added;
    };
    // A file of MaxChordFileRecords - 1 records of 'x' bytes takes one more chord. At
    // MaxChordFileRecords the save is refused with a message, and both size and count stay.
    for (const Case c : {Case{MaxChordFileRecords - 1, true}, Case{MaxChordFileRecords, false}}) {
        SCOPED_TRACE(c.records);
        editor.Load();
        frontend.messages.clear();
        const std::string path = folder.write(
            "big.cho", std::string(static_cast<std::size_t>(c.records) * ChordRecordSize, 'x'));
        ASSERT_TRUE(editor.LoadIntoEditor(path));
        compose("more", {4, 7});
        editor.SaveThisChord();
        EXPECT_EQ(fs::file_size(path),
                  static_cast<std::uintmax_t>(c.added ? c.records + 1 : c.records)
                      * ChordRecordSize);
        EXPECT_EQ(editor.count(), c.added ? c.records + 1 : c.records);
        EXPECT_EQ(frontend.messageTexts(),
                  c.added ? std::vector<std::string>{}
                          : std::vector<std::string>{"Could not add the chord. Max 30000 chords."});
    }
}

// Names are Windows-1252 on disk: what that code page holds is stored as one
// byte and read back the same; anything else is refused as it is typed.
TEST_F(Editor, NamesAreStoredAndShownInWindows1252)
{
    // Each case pairs the UTF-8 text typed with the single bytes expected in the name field.
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"\u20ac7",
         "\x80"
         "7"},
        {"\u0152uvre \u2013 \u0178",
         "\x8c"
         "uvre \x96 \x9f"},
        {"caf\u00e9", "caf\xe9"},
        {"\u201cq\u201d\u2122", "\x93q\x94\x99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        editor.Load();
        editor.NewChordFile();
        compose(c.typed, {4});
        editor.SaveThisChord();
        EXPECT_EQ(TempFolder::read(newFile()).substr(0, 20), padded(c.stored));
        EXPECT_EQ(frontend.name, c.typed);
        // Padded to 20 characters, as the file holds it.
        EXPECT_EQ(frontend.list.at(0), c.typed + std::string(20 - c.stored.size(), ' '));
        // Reading the file back gives the typed text again.
        EXPECT_EQ(ReadChordFile(newFile())->at(0).Name, c.typed);
    }
    // A refused edit keeps the last accepted name, ok, in the editor and on screen, and adds one
    // message naming the character.
    editor.EnterNewChord();
    editor.NameEdited("ok");
    frontend.messages.clear();
    for (const std::string refused : {"ok\u2713", "ok\u0101", "ok\xff"}) {
        editor.NameEdited(refused);
        EXPECT_EQ(editor.name(), "ok");
        EXPECT_EQ(frontend.name, "ok");
    }
    EXPECT_EQ(
        frontend.messageTexts(),
        (std::vector<std::string>{"The character \"\u2713\" cannot be stored in a chord file.",
                                  "The character \"\u0101\" cannot be stored in a chord file.",
                                  "The character \"\xff\" cannot be stored in a chord file."}));
}

// Saving an interval set another record has is allowed, and said.
TEST_F(Editor, AnIntervalSetThatIsThereAlreadyIsNamed)
{
    // The cases run one after another on the same file, each seeing the saves before it. c1 holds
    // "135", which keys 4 and 7 give, so those cases name chord 1.
    open(4);
    struct Case {
        const char *what;
        bool insert;
        std::vector<int> keys;
        std::vector<std::string> messages;
    };
    const std::string sameAsFirst = "The chord is saved. Chord 1 (c1) has the same intervals.";
    const std::vector<Case> cases = {
        {"new, as c1", true, {4, 7}, {sameAsFirst}},
        {"new, no other", true, {4, 8}, {}},
        {"changed into c1's", false, {4, 7}, {sameAsFirst}},
        {"changed, no other", false, {5, 7}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frontend.messages.clear();
        if (c.insert) {
            compose("x", c.keys);
        } else {
            editor.ListChosen(1);
            // Key 0, the root, is skipped. Every other key is pressed only when its state differs,
            // so exactly the wanted keys end up on.
            for (int k = 1; k < EditorKeyCount; ++k) {
                const bool wanted = std::find(c.keys.begin(), c.keys.end(), k) != c.keys.end();
                if (editor.key(k).Value != wanted)
                    pressKey(k);
            }
        }
        editor.SaveThisChord();
        EXPECT_EQ(frontend.messageTexts(), c.messages);
    }
}

} // namespace
} // namespace fretscape
