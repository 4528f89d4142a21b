// The driver's chord file editor: its program folder, the windows a
// refusal leaves open, and the commands it refuses.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fretscape {
namespace {

namespace fs = std::filesystem;
using test::Quoted;
using test::RunCli;
using test::TempFolder;

const std::string OneChord
    = "editor open; editor new; editor enter; editor name fifth; editor key 7 on; editor save";

TEST(CliEditor, NewFilesLiveInTheProgramFolder)
{
    const TempFolder folder;
    const auto r = RunCli("--folder " + Quoted(folder.path()) + " -c " + Quoted(OneChord));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(TempFolder::read(folder.file("New.cho")), "fifth               15          Y");
}

TEST(CliEditor, WithoutAFolderATemporaryOneIsUsedAndRemoved)
{
    const TempFolder temporary;
    const char *old = std::getenv("TMPDIR");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    const auto r = RunCli("-c " + Quoted(OneChord + "; editor state"));
    if (old != nullptr)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("count \" 1 \""), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST(CliEditor, TheNextEditorCommandCancelsASaveAsLeftOpen)
{
    const TempFolder folder;
    // "Yes" opens the save-as window for closing; its refusal leaves it up,
    // "editor next" cancels it and with it the closing.
    const auto r = RunCli(
        "--folder " + Quoted(folder.path()) + " -c "
            + Quoted(OneChord
                     + "; answer yes; editor close menu; editor saveas . new; editor next; "
                       "editor saveas . kept; editor state"),
        folder.path());
    ASSERT_EQ(r.status, 0) << r.out;
    // Saved in the folder the list shows, in full.
    const std::string kept = (fs::canonical(folder.path()) / "kept.cho").string();
    EXPECT_NE(r.out.find("file \"" + kept + " \""), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(folder.file("kept.cho")));
    EXPECT_FALSE(fs::exists(folder.file("New.cho")));
}

TEST(CliEditor, AFileToOpenWaitsForTheSaveBeforeIt)
{
    const TempFolder folder;
    folder.write("other.cho", "other               135         Y");
    const auto r = RunCli("--folder " + Quoted(folder.path()) + " -c "
                              + Quoted(OneChord
                                       + "; answer yes; editor openfile other.cho; "
                                         "editor saveas . mine; editor state"),
                          folder.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("question: Do you want to save your new file before you open another?"),
              std::string::npos);
    const std::string other = (fs::canonical(folder.path()) / "other.cho").string();
    EXPECT_NE(r.out.find("file \"" + other + " \"\nnumber \" 1 \"\ncount \" 1 \"\nname other"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(fs::exists(folder.file("mine.cho")));
}

TEST(CliEditor, BadEditorCommandsEndTheRun)
{
    const std::pair<std::string, std::string> cases[] = {
        {"editor new", "editor new: the chord file editor is not open"},
        {"editor open; editor open", "editor open: the chord file editor is open already"},
        {"editor open; editor key 12 on", "editor key: expected K (1..11) on|off"},
        {"editor open; editor key 0 on", "editor key: expected K (1..11) on|off"},
        {"editor open; editor show 1", "editor show: the chord list has no entry '1'"},
        {"editor open; editor kind both", "editor kind: expected chord|scale"},
        {"editor open; editor close", "editor close: expected menu|box"},
        {"editor open; editor saveas", "editor saveas: expected FOLDER NAME"},
        {"editor open; editor openfile", "editor openfile: expected a path"},
        {"editor open; editor prev 2", "editor prev: takes no argument"},
        {"editor open; editor fly", "editor: unknown command 'fly'"},
        {"editor open; load x.cho",
         "load: the main window is disabled while the chord file "
         "editor is open"},
    };
    for (const auto &[script, error] : cases) {
        const auto r = RunCli("-c " + Quoted(script));
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.out.find("fretscape-cli: " + error + "\n"), std::string::npos) << script << "\n"
                                                                                   << r.out;
    }
    // Reading the main window's state is fine while the editor is open.
    EXPECT_EQ(RunCli("-c " + Quoted("editor open; state; dump; chords; results")).status, 0);
}

// "&Delete file..." is disabled while the working file is the unnamed new
// file: the driver's command does nothing then either.
TEST(CliEditor, DeleteFileDoesNothingWhileItsMenuItemIsDisabled)
{
    const TempFolder folder;
    const auto r = RunCli("--folder " + Quoted(folder.path()) + " -c "
                              + Quoted(OneChord + "; answer yes; editor deletefile; editor state"),
                          folder.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("question:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("file \" New file\""), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(folder.file("New.cho")));
}

// Names go to the file in Windows-1252 and come back from it in the chord
// set; a character the code page lacks is refused as it is typed.
TEST(CliEditor, NamesAreWindows1252InTheFileAndTheChordSet)
{
    const TempFolder folder;
    const auto r = RunCli(
        "--folder " + Quoted(folder.path()) + " -c "
            + Quoted("editor open; editor new; editor enter; editor name \u20acuro \u2713; "
                     "editor name \u20acuro \u2013 \u0153; editor key 7 on; editor save; "
                     "editor saveas . euro; editor close menu; load ./euro.cho; chords"),
        folder.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("message: The character \"\u2713\" cannot be stored in a chord file.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(TempFolder::read(folder.file("euro.cho")).substr(0, 20),
              "\x80uro \x96 \x9c" + std::string(12, ' '));
    EXPECT_NE(r.out.find("1\t15\t\u20acuro \u2013 \u0153\tY\t"), std::string::npos) << r.out;
}

// The driver killed at random moments while it overwrites, inserts and
// removes records: every time the file holds the records before or after
// one whole change, never a mix; the editor then opens it without the
// temporaries the kills left.
TEST(CliEditor, KillsAtAnyMomentLeaveTheOldOrTheNewRecords)
{
    const TempFolder folder;
    const auto rec = [](const std::string &name, const std::string &intervals) {
        std::string r = name + std::string(20 - name.size(), ' ') + intervals;
        return r + std::string(32 - r.size(), ' ') + "Y";
    };
    const std::string tail = rec("base2", "1m5") + rec("base3", "1357") + rec("base4", "1m5x");
    const std::string path = folder.write("chords.cho", rec("alpha", "135") + tail);
    std::string script = "editor open\neditor openfile " + path + "\n";
    for (int i = 0; i < 400; ++i)
        script += std::string("editor show 1\neditor name ") + (i % 2 ? "alpha" : "beta")
            + "\neditor save\neditor enter\neditor name extra\neditor key 7 on\neditor save\n"
              "editor delete\n";
    const std::string scriptFile = folder.write("script.txt", script);

    // Whole records only: the first as overwritten, any number of "extra"
    // records a killed run inserted but did not remove yet, the others.
    const auto whole = [&](const std::string &bytes) {
        if (bytes.size() % 33 != 0 || bytes.size() < 33 + tail.size())
            return false;
        const std::string first = bytes.substr(0, 33);
        if (first != rec("alpha", "135") && first != rec("beta", "135"))
            return false;
        for (std::size_t at = 33; at < bytes.size() - tail.size(); at += 33) {
            if (bytes.compare(at, 33, rec("extra", "15")) != 0)
                return false;
        }
        return bytes.ends_with(tail);
    };
    std::mt19937 random(20);
    std::uniform_int_distribution<int> delayMs(1, 120);
    std::set<std::string> states;
    const auto started = std::chrono::steady_clock::now();
    int kills = 0;
    for (; kills < 200 && std::chrono::steady_clock::now() - started < std::chrono::seconds(60);
         ++kills) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execl(FRETSCAPE_CLI, FRETSCAPE_CLI, "--folder", folder.path().c_str(), "--script",
                    scriptFile.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string bytes = TempFolder::read(path);
        ASSERT_TRUE(whole(bytes)) << "after kill " << kills << ": " << bytes.size() << " bytes";
        states.insert(bytes);
    }
    EXPECT_EQ(kills, 200);
    // The kills came while the records were changing, not before or after.
    EXPECT_GE(states.size(), 3u);
    int leftovers = 0;
    for (const auto &entry : fs::directory_iterator(folder.path()))
        leftovers += entry.path().filename().string().starts_with(".chords.cho.") ? 1 : 0;
    std::cout << "kills that left a temporary: " << leftovers << '\n';

    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto r = RunCli("--folder " + Quoted(folder.path()) + " -c "
                          + Quoted("editor open; editor openfile " + path + "; editor state"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("file \"" + path + " \""), std::string::npos) << r.out;
    for (const auto &entry : fs::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".chords.cho.")) << entry.path();
}

} // namespace
} // namespace fretscape
