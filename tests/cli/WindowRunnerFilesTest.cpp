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

// The driver and the window each run the script in a copy of the same
// files; the folder is written <run> in what they print.
struct BothRuns {
    test::CliResult driver, window;
};

BothRuns RunBoth(const std::string &script, const test::TempFolder &driverFolder,
                 const test::TempFolder &windowFolder)
{
    const auto unfolded = [](test::CliResult r, const std::string &folder) {
        r.out = test::WithRunFolder(std::move(r.out), folder);
        return r;
    };
    const std::string args = "-c " + test::Quoted(script);
    return {unfolded(test::RunCli(args, driverFolder.path()), driverFolder.path()),
            unfolded(test::RunProgram(FRETSCAPE_WINDOW, args, windowFolder.path()),
                     windowFolder.path())};
}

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
    const test::TempFolder driverFolder("-driver"), windowFolder("-window");
    for (const test::TempFolder *folder : {&driverFolder, &windowFolder})
        CopyGolden(*folder, "my files");
    const std::string script = "load my files/small.cho; chords; "
                               "buttons load my files/buttons/shifted.ini; pressxy left 30 144; "
                               "dump; load my files/gone.cho";
    const BothRuns runs = RunBoth(script, driverFolder, windowFolder);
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
        const test::TempFolder driverFolder("-driver"), windowFolder("-window");
        for (const test::TempFolder *folder : {&driverFolder, &windowFolder})
            fs::create_directories(folder->file("my sounds"));
        const BothRuns runs
            = RunBoth("press left E; press left A; exportsound " + std::string(name), driverFolder,
                      windowFolder);
        ASSERT_EQ(runs.driver.status, 0) << runs.driver.out;
        EXPECT_EQ(runs.window.out, runs.driver.out);
        // Without a synthesizer the export is refused alike and writes nothing.
        if (!fs::exists(driverFolder.file(name)))
            GTEST_SKIP() << "no sound could be exported here: " << runs.driver.out;
        ASSERT_TRUE(fs::exists(windowFolder.file(name))) << runs.window.out;
        EXPECT_TRUE(test::TempFolder::read(windowFolder.file(name))
                    == test::TempFolder::read(driverFolder.file(name)));
    }
}

TEST(WindowRunnerFiles, ReplacingAnExportedSoundIsAskedAlike)
{
    const test::TempFolder driverFolder("-driver"), windowFolder("-window");
    for (const test::TempFolder *folder : {&driverFolder, &windowFolder})
        folder->write("take.wav", "an older take");
    // Unanswered or refused the file is kept; then the user agrees.
    const BothRuns kept
        = RunBoth("press left E; exportsound take.wav; answer no; exportsound take.wav",
                  driverFolder, windowFolder);
    EXPECT_EQ(kept.driver.out,
              "question: take.wav already exists.\\nDo you want to replace "
              "it?\n"
              "question: take.wav already exists.\\nDo you want to replace "
              "it?\n");
    EXPECT_EQ(kept.window.out, kept.driver.out);
    EXPECT_EQ(test::TempFolder::read(windowFolder.file("take.wav")), "an older take");
    const BothRuns replaced
        = RunBoth("press left E; answer yes; exportsound take.wav", driverFolder, windowFolder);
    EXPECT_EQ(replaced.window.out, replaced.driver.out);
    if (test::TempFolder::read(driverFolder.file("take.wav")) == "an older take")
        GTEST_SKIP() << "no sound could be exported here: " << replaced.driver.out;
    EXPECT_TRUE(test::TempFolder::read(windowFolder.file("take.wav"))
                == test::TempFolder::read(driverFolder.file("take.wav")));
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
        const test::TempFolder driverFolder("-driver"), windowFolder("-window");
        for (const test::TempFolder *folder : {&driverFolder, &windowFolder}) {
            fs::create_directories(folder->file("my boxes"));
            fs::create_directories(folder->file("dotted.folder"));
        }
        const BothRuns runs = RunBoth("voicings Cmaj7 3; diagram 2 " + std::string(c.typed),
                                      driverFolder, windowFolder);
        ASSERT_EQ(runs.driver.status, 0) << runs.driver.out;
        EXPECT_EQ(runs.window.out, runs.driver.out);
        const std::string drawing = test::TempFolder::read(driverFolder.file(c.written));
        EXPECT_NE(drawing.find("<svg"), std::string::npos);
        EXPECT_EQ(test::TempFolder::read(windowFolder.file(c.written)), drawing);
    }
}

TEST(WindowRunnerFiles, ReplacingAChordBoxIsAskedAndAFailureSaidAlike)
{
    const test::TempFolder driverFolder("-driver"), windowFolder("-window");
    for (const test::TempFolder *folder : {&driverFolder, &windowFolder})
        folder->write("box.svg", "an older drawing");
    const BothRuns runs
        = RunBoth("voicings C 1; answer no; diagram 1 box.svg; diagram 1 gone/box.svg",
                  driverFolder, windowFolder);
    EXPECT_EQ(runs.driver.out,
              "x32010\tx32010\tC\n"
              "question: box.svg already exists.\\nDo you want to replace it?\n"
              "message: Could not write <run>/gone/box.svg.\n");
    EXPECT_EQ(runs.window.out, runs.driver.out);
    EXPECT_EQ(test::TempFolder::read(windowFolder.file("box.svg")), "an older drawing");
}

} // namespace
} // namespace fretscape
