// The window runner picks and writes files through the real file windows,
// typing their folders and names as a user does: what it loads, prints and
// writes is what the driver loads, prints and writes, for names with blanks
// and folders below the one the run starts in too.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fretscape {
namespace {

namespace fs = std::filesystem;

// The driver and the window each run the script in a folder of their own,
// set up alike; the folder is written <run> in what they print.
struct BothRuns {
    test::CliResult driver, window;
};

struct BothFolders {
    const test::TempFolder driver{"-driver"}, window{"-window"};

    // SET_UP done to each folder.
    template<typename SetUp> void each(SetUp setUp) const
    {
        setUp(driver);
        setUp(window);
    }

    BothRuns run(const std::string &script) const
    {
        const auto unfolded = [](test::CliResult r, const std::string &folder) {
            r.out = test::WithRunFolder(std::move(r.out), folder);
            return r;
        };
        const std::string args = "-c " + test::Quoted(script);
        return {unfolded(test::RunCli(args, driver.path()), driver.path()),
                unfolded(test::RunProgram(FRETSCAPE_WINDOW, args, window.path()), window.path())};
    }
};

void CopyGolden(const test::TempFolder &folder, const std::string &into)
{
    fs::create_directories(folder.file(into));
    for (const char *name : {"small.cho", "buttons/shifted.ini", "buttons/strip.png"}) {
        fs::create_directories(fs::path(folder.file(into)) / fs::path(name).parent_path());
        fs::copy_file(fs::path(FRETSCAPE_GOLDEN_DIR) / name, fs::path(folder.file(into)) / name);
    }
}

TEST(WindowRunnerFiles, FilesInFoldersWithBlanksArePickedAsByTheDriver)
{
    const BothFolders folders;
    folders.each([](const test::TempFolder &folder) { CopyGolden(folder, "my files"); });
    const std::string script = "load my files/small.cho; chords; "
                               "buttons load my files/buttons/shifted.ini; pressxy left 30 144; "
                               "dump; load my files/gone.cho";
    const BothRuns runs = folders.run(script);
    EXPECT_EQ(runs.driver.status, 0) << runs.driver.out;
    EXPECT_NE(runs.driver.out.find("Your file: \\r\\r<run>/my files/small.cho\\r\\r"),
              std::string::npos)
        << runs.driver.out;
    // The shifted set's button at 30, 144 was pressed.
    EXPECT_NE(runs.driver.out.find("1:0 E active"), std::string::npos) << runs.driver.out;
    EXPECT_EQ(runs.window.out, runs.driver.out);
    EXPECT_EQ(runs.window.status, runs.driver.status);
}

TEST(WindowRunnerFiles, ExportedSoundIsTheDriversByteForByte)
{
    for (const char *name : {"sound.wav", "my sounds/first take.wav"}) {
        SCOPED_TRACE(name);
        const BothFolders folders;
        folders.each([](const test::TempFolder &folder) {
            fs::create_directories(folder.file("my sounds"));
        });
        const BothRuns runs
            = folders.run("press left E; press left A; exportsound " + std::string(name));
        ASSERT_EQ(runs.driver.status, 0) << runs.driver.out;
        EXPECT_EQ(runs.window.out, runs.driver.out);
        // Without a synthesizer the export is refused alike and writes nothing.
        if (!fs::exists(folders.driver.file(name)))
            GTEST_SKIP() << "no sound could be exported here: " << runs.driver.out;
        ASSERT_TRUE(fs::exists(folders.window.file(name))) << runs.window.out;
        EXPECT_TRUE(test::TempFolder::read(folders.window.file(name))
                    == test::TempFolder::read(folders.driver.file(name)));
    }
}

TEST(WindowRunnerFiles, ReplacingAnExportedSoundIsAskedAlike)
{
    const BothFolders folders;
    folders.each([](const test::TempFolder &folder) { folder.write("take.wav", "an older take"); });
    // Unanswered or refused the file is kept; then the user agrees.
    const BothRuns kept
        = folders.run("press left E; exportsound take.wav; answer no; exportsound take.wav");
    EXPECT_EQ(kept.driver.out,
              "question: take.wav already exists.\\nDo you want to replace "
              "it?\n"
              "question: take.wav already exists.\\nDo you want to replace "
              "it?\n");
    EXPECT_EQ(kept.window.out, kept.driver.out);
    EXPECT_EQ(test::TempFolder::read(folders.window.file("take.wav")), "an older take");
    const BothRuns replaced = folders.run("press left E; answer yes; exportsound take.wav");
    EXPECT_EQ(replaced.window.out, replaced.driver.out);
    if (test::TempFolder::read(folders.driver.file("take.wav")) == "an older take")
        GTEST_SKIP() << "no sound could be exported here: " << replaced.driver.out;
    EXPECT_TRUE(test::TempFolder::read(folders.window.file("take.wav"))
                == test::TempFolder::read(folders.driver.file("take.wav")));
}

TEST(WindowRunnerFiles, ASavedChordBoxIsTheDriversByteForByte)
{
    struct Case {
        const char *typed;
        // The file written: a name without an extension gets ".svg".
        const char *written;
    };
    const Case cases[] = {
        {"box.svg", "box.svg"},
        {"my boxes/second", "my boxes/second.svg"},
        {"dotted.folder/box", "dotted.folder/box.svg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const BothFolders folders;
        folders.each([](const test::TempFolder &folder) {
            fs::create_directories(folder.file("my boxes"));
            fs::create_directories(folder.file("dotted.folder"));
        });
        const BothRuns runs = folders.run("voicings Cmaj7 3; diagram 2 " + std::string(c.typed));
        ASSERT_EQ(runs.driver.status, 0) << runs.driver.out;
        EXPECT_EQ(runs.window.out, runs.driver.out);
        const std::string drawing = test::TempFolder::read(folders.driver.file(c.written));
        EXPECT_NE(drawing.find("<svg"), std::string::npos);
        EXPECT_EQ(test::TempFolder::read(folders.window.file(c.written)), drawing);
    }
}

TEST(WindowRunnerFiles, ReplacingAChordBoxIsAskedAndAFailureSaidAlike)
{
    const BothFolders folders;
    folders.each(
        [](const test::TempFolder &folder) { folder.write("box.svg", "an older drawing"); });
    const BothRuns runs
        = folders.run("voicings C 1; answer no; diagram 1 box.svg; diagram 1 gone/box.svg");
    EXPECT_EQ(runs.driver.out,
              "x32010\tx32010\tC\n"
              "question: box.svg already exists.\\nDo you want to replace it?\n"
              "message: Could not write <run>/gone/box.svg.\n");
    EXPECT_EQ(runs.window.out, runs.driver.out);
    EXPECT_EQ(test::TempFolder::read(folders.window.file("box.svg")), "an older drawing");
}

// A bare name is written with the drawing's extension: the question is
// about that file, and "no" keeps it.
TEST(WindowRunnerFiles, ABareNameAsksAboutTheFileItWrites)
{
    const BothFolders folders;
    folders.each(
        [](const test::TempFolder &folder) { folder.write("box.svg", "an older drawing"); });
    const BothRuns runs = folders.run("voicings C 1; answer no; diagram 1 box");
    EXPECT_EQ(runs.driver.out,
              "x32010\tx32010\tC\n"
              "question: box.svg already exists.\\nDo you want to replace it?\n");
    EXPECT_EQ(runs.window.out, runs.driver.out);
    EXPECT_EQ(test::TempFolder::read(folders.driver.file("box.svg")), "an older drawing");
    EXPECT_EQ(test::TempFolder::read(folders.window.file("box.svg")), "an older drawing");
}

} // namespace
} // namespace fretscape
