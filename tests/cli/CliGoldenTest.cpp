// Every script in tests/cli/golden is run through the driver from a fresh
// copy of that folder (scripts may write files), and what it prints
// (standard error folded in, then its exit status) must match the recorded
// .out file byte for byte. The folder it runs in is written "<run>" there,
// as paths the program shows in full start with it.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fretscape {
namespace {

namespace fs = std::filesystem;

TEST(CliGolden, EveryScriptPrintsItsRecordedOutput)
{
    const fs::path folder = FRETSCAPE_GOLDEN_DIR;
    int scripts = 0;
    for (const auto &entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++scripts;
        const test::TempFolder copy("-" + entry.path().stem().string());
        fs::copy(folder, copy.path(), fs::copy_options::recursive);
        const fs::path expected = fs::path(entry.path()).replace_extension(".out");
        const auto r = test::RunCli("--script " + test::Quoted(entry.path().filename().string()),
                                    copy.path());
        EXPECT_EQ(test::WithRunFolder(r.out, copy.path()) + "status " + std::to_string(r.status)
                      + "\n",
                  test::TempFolder::read(expected.string()))
            << entry.path().filename();
    }
    EXPECT_GT(scripts, 0);
}

} // namespace
} // namespace fretscape
