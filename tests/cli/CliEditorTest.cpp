// The driver's chord file editor: its program folder, the windows a
// refusal leaves open, and the commands it refuses.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
    EXPECT_NE(r.out.find("file \"./kept.cho \""), std::string::npos) << r.out;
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
    EXPECT_NE(r.out.find("file \"other.cho \"\nnumber \" 1 \"\ncount \" 1 \"\nname other"),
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

} // namespace
} // namespace fretscape
