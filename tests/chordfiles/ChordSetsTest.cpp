/*
 * Tests how the model swaps its chord set between the built-in table and a picked or remembered
 * .cho file. Each test drives the ModelFixture's model, reads back the messages and frontend calls
 * it recorded, and writes its files into a TempFolder that gtest builds anew with each test's
 * fixture. A load that passes its checks replaces the whole table, marks it as from a file,
 * relabels the chord file text and refills the chord list. A refused load leaves the built-in 61
 * chords in place and shows one message.
 */
#include "chordfiles/ChordFile.h"
#include "support/ModelFixture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>

namespace fretscape {
namespace {

using test::ModelFixture;
using test::TempFolder;

// Builds `count` encoded records back to back, named by the prefix plus a number counted from 1.
// Odd numbers get "135" and even ones "1m5x"; multiples of 3 get flag 'N', the rest 'Y'. So
// records(3) holds chord1 "135" Y, chord2 "1m5x" Y and chord3 "135" N, which the later tests read
// back.
std::string records(int count, const std::string &namePrefix = "chord")
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * ChordRecordSize);
    for (int i = 1; i <= count; ++i) {
        const ChordFileRecord r = EncodeChordRecord(namePrefix + std::to_string(i),
                                                    i % 2 ? "135" : "1m5x", i % 3 ? 'Y' : 'N');
        bytes.append(r.data(), r.size());
    }
    return bytes;
}

class ChordSets : public ModelFixture
{
protected:
    // True when the frontend recorded exactly this call text at any point since its last clear().
    bool called(const std::string &call)
    {
        return std::find(frontend.calls.begin(), frontend.calls.end(), call)
            != frontend.calls.end();
    }
    // Picks a file in the open window for the main window.
    bool pick(const std::string &path) { return model.PickChordFile(path); }

    TempFolder folder;
};

TEST_F(ChordSets, BuiltInChordSetCommand)
{
    // A picked file and a marked range come first, so the switch back to built-in is seen to drop
    // both.
    pick(folder.write("mine.cho", records(5)));
    run("R 1:8");
    // Cleared so only the built-in command's own messages and calls are checked.
    frontend.clear();
    model.UseBuiltInChordSet();
    EXPECT_EQ(
        frontend.messages,
        std::vector<std::string>{"You chose the built-in chord file\rIt contains:  61 chords."});
    EXPECT_EQ(model.chordSets().table().ChordCount(), 61);
    EXPECT_EQ(model.chordSets().chosenEntry(), 0);
    EXPECT_TRUE(called("chord combo refilled"));
    EXPECT_TRUE(called("text 9,152 800x15 'Chord file: Built-in'"));
    EXPECT_FALSE(model.chordSets().fromFile());
    EXPECT_EQ(model.chordSets().origin(), "Built-in");
    // The range marked before the switch is gone.
    EXPECT_EQ(roles(1, 8), "");

    // While a search runs, the command is refused with a lone beep and changes nothing.
    whileSearching([&] {
        frontend.clear();
        model.UseBuiltInChordSet();
        EXPECT_EQ(frontend.calls, std::vector<std::string>{"beep"});
    });
}

TEST_F(ChordSets, PickedFilesAreCheckedBeforeTheyLoad)
{
    // A folder given a .cho name, to show that a directory is read like a missing file.
    std::filesystem::create_directory(folder.file("folder.cho"));
    struct Case {
        std::string file;
        std::string message;
    };
    // The extension check matches case, so "CHORDS.CHO" fails it. A file of 16 bytes counts as
    // zero chords, as do a folder and a missing path; 30001 records is one over the limit.
    const Case cases[] = {
        {folder.write("chords.txt", records(3)),
         "Could not load the file, must be chord (.cho) file."},
        {folder.write("CHORDS.CHO", records(3)),
         "Could not load the file, must be chord (.cho) file."},
        {folder.write("empty.cho", ""), "Could not load the file. It contains zero chords!"},
        {folder.write("sixteen.cho", std::string(16, 'x')),
         "Could not load the file. It contains zero chords!"},
        {folder.write("big.cho", records(30001)), "Could not load the file. Max 30000 chords."},
        {folder.file("folder.cho"), "Could not load the file. It contains zero chords!"},
        {folder.file("missing.cho"), "Could not load the file. It contains zero chords!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        frontend.clear();
        EXPECT_FALSE(pick(c.file));
        EXPECT_EQ(frontend.messages, std::vector<std::string>{c.message});
        // No previous pick in this test, so a refused pick leaves the built-in table of 61 chords.
        EXPECT_EQ(model.chordSets().table().ChordCount(), 61);
        EXPECT_FALSE(model.chordSets().fromFile());
    }
}

TEST_F(ChordSets, APickedFileBecomesTheChordSet)
{
    run("R 1:8; L 1:12");
    // The leading blank in " lead" does not reach the stored name, which reads back as "lead1".
    const std::string path = folder.write("five.cho", records(5, " lead"));
    frontend.clear();
    ASSERT_TRUE(pick(path));
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"Your file: \r\r" + path + "\r\rcontains 5 chords"});
    ASSERT_EQ(model.chordSets().table().ChordCount(), 5);
    EXPECT_EQ(model.chordSets().table().record(1).Name, "lead1");
    // Record 3 is a multiple of 3, so records() gave it flag 'N'; record 2 is even, so its mask is
    // that of "1m5x".
    EXPECT_EQ(model.chordSets().table().record(3).ChordFlag, 'N');
    EXPECT_EQ(model.chordSets().table().mask(2), MaskOf("1m5x"));
    EXPECT_TRUE(model.chordSets().fromFile());
    EXPECT_EQ(model.chordSets().origin(), path);
    EXPECT_TRUE(called("text 9,152 800x15 'Chord file: " + path + "'"));
    EXPECT_TRUE(called("chord combo refilled"));
    // Loading a file clears the marked roles and the tonic set up before it.
    EXPECT_EQ(roles(1, 8), "");
    EXPECT_EQ(tonic(), "none");
}

TEST_F(ChordSets, TheRefilledListsFirstSelectionIsSwallowed)
{
    model.SelectEntryMode(EntryMode::Chord);
    ASSERT_TRUE(model.PickChordFile(folder.write("two.cho", records(2))));
    // The next choice is the user's again: the minor seventh around C.
    run("R 1:8");
    model.ChordComboChosen(1);
    EXPECT_EQ(roles(1, 11), "active,ordinary");
    EXPECT_EQ(roles(1, 12), "");
}

TEST_F(ChordSets, FilesAtTheLimitLoad)
{
    // 30000 records is the largest file that loads.
    ASSERT_TRUE(pick(folder.write("max.cho", records(30000))));
    EXPECT_EQ(model.chordSets().table().ChordCount(), 30000);
    // 17 bytes, one past the 16 that count as zero chords, already give one chord: the name
    // survives and the intervals read as empty.
    ASSERT_TRUE(pick(folder.write("tiny.cho", records(1).substr(0, 17))));
    EXPECT_EQ(model.chordSets().table().ChordCount(), 1);
    EXPECT_EQ(model.chordSets().table().record(1).Name, "chord1");
    EXPECT_EQ(model.chordSets().table().record(1).Intervals, "");
}

TEST_F(ChordSets, TheLastChordFileAtStartUp)
{
    std::filesystem::create_directory(folder.file("folder.cho"));
    struct Case {
        std::string path;
        std::string message; // empty: loads
    };
    // Start-up words its refusals differently from the picker: a missing, empty, short or folder
    // path all read as not found, a wrong extension adds "or wrong type", and only the size limit
    // says so.
    const Case cases[] = {
        {folder.file("missing.cho"), "Could not find your last chord file"},
        {folder.write("empty.cho", ""), "Could not find your last chord file"},
        {folder.write("short.cho", std::string(16, 'x')), "Could not find your last chord file"},
        {folder.file("folder.cho"), "Could not find your last chord file"},
        {folder.write("chords.txt", records(2)),
         "Could not find your last chord file or wrong type"},
        {folder.write("big.cho", records(30001)),
         "Could not load your last chord file, it was to big. (Max 30000 chords)"},
        {folder.write("good.cho", records(7)), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh frontend and model for each case, so no earlier load or message carries over.
        test::RecordingFrontend f;
        Model m(f);
        Model::StartUpOptions options;
        options.chordFile = c.path;
        m.StartUp(options);
        if (c.message.empty()) {
            EXPECT_TRUE(f.messages.empty());
            EXPECT_TRUE(m.chordSets().fromFile());
            EXPECT_EQ(m.chordSets().table().ChordCount(), 7);
        } else {
            EXPECT_EQ(f.messages, std::vector<std::string>{c.message});
            EXPECT_FALSE(m.chordSets().fromFile());
            EXPECT_EQ(m.chordSets().table().ChordCount(), 61);
        }
        // Every case labels the chord set: the path when it loaded, Built-in otherwise.
        EXPECT_NE(std::find(f.calls.begin(), f.calls.end(),
                            "text 9,152 800x15 'Chord file: "
                                + (c.message.empty() ? c.path : "Built-in") + "'"),
                  f.calls.end());
    }
}

} // namespace
} // namespace fretscape
