// How chord files and the settings file are written where it is hard: through
// symbolic links, in folders the user may not write, on a full disk, and
// after a save that was killed half-way.

#include "app/Model.h"
#include "chordfiles/ChordFile.h"
#include "chordfiles/ChordFileEditor.h"
#include "support/FullDisk.h"
#include "support/RecordingEditorFrontend.h"
#include "support/RecordingFrontend.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace fretscape {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr uid_t Nobody = 65534;

std::string record(const std::string &name)
{
    const ChordFileRecord r = EncodeChordRecord(name, "135", 'Y');
    return std::string(r.data(), r.size());
}

std::string records(std::initializer_list<const char *> names)
{
    std::string bytes;
    for (const char *name : names)
        bytes += record(name);
    return bytes;
}

std::size_t filesIn(const std::string &folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Root may write anything: the checks that need a refusal run as "nobody",
// who then must own what it is allowed to write.
void handToNobody(const std::string &path)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0) << path;
    }
}

struct Change {
    const char *what;
    std::function<FileError(const std::string &)> apply;
    std::string after;
};

const Change Changes[] = {
    {"overwrite",
     [](const std::string &p) {
         return ChordFileStorage::Overwrite(p, 2, EncodeChordRecord("new", "135", 'Y'));
     },
     records({"one", "new", "three"})},
    {"insert",
     [](const std::string &p) {
         return ChordFileStorage::InsertAfter(p, 2, EncodeChordRecord("new", "135", 'Y'));
     },
     records({"one", "two", "new", "three"})},
    {"remove", [](const std::string &p) { return ChordFileStorage::Remove(p, 2); },
     records({"one", "three"})},
};

TEST(ChordFileSafety, AFileReachedThroughALinkKeepsItsLink)
{
    for (const Change &c : Changes) {
        TempFolder folder(c.what);
        fs::create_directory(folder.file("real"));
        const std::string target
            = folder.write("real/chords.cho", records({"one", "two", "three"}));
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const std::string link = folder.file("link.cho");
        fs::create_symlink("real/chords.cho", link);

        ASSERT_FALSE(c.apply(link)) << c.what;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(fs::read_symlink(link), "real/chords.cho") << c.what;
        EXPECT_EQ(TempFolder::read(target), c.after) << c.what;
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
            << c.what;
        // Nothing was left beside the link or the file.
        EXPECT_EQ(filesIn(folder.path()), 2u) << c.what;
        EXPECT_EQ(filesIn(folder.file("real")), 1u) << c.what;
    }
}

// A folder the user may not write, holding a file he may: a record is
// changed in place, while inserting and removing need a new file there and
// are refused, saying why, with the file untouched.
TEST(ChordFileSafety, AWritableFileInAReadOnlyFolderTakesChangesInPlaceOnly)
{
    TempFolder folder;
    const std::string path = folder.write("chords.cho", records({"one", "two", "three"}));
    handToNobody(path);
    fs::permissions(folder.path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                        | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const Change &c : Changes) {
        const std::string before = TempFolder::read(path);
        const bool held = test::RunUnprivileged([&] {
            const FileError error = c.apply(path);
            if (std::string(c.what) == "overwrite")
                return !error && TempFolder::read(path) == c.after;
            return error
                && *error
                == "Could not change the chord file " + path
                    + ": Permission denied (no new file can be made in " + folder.path() + ")"
                && TempFolder::read(path) == before;
        });
        EXPECT_TRUE(held) << c.what;
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(TempFolder::read(path), records({"one", "new", "three"}));
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

// A real file system of 64 KiB filled to its last byte: a record still
// changes in place; a new record needs a new copy of the file, which fails
// and leaves the file and the folder as they were.
TEST(ChordFileSafety, OnAFullDiskOverwritingWorksAndInsertingFailsWhole)
{
    TempFolder folder;
    const std::string mount = folder.file("disk");
    fs::create_directory(mount);
    const int status = test::RunOnFullTmpfs(mount, 64 * 1024, [&] {
        const std::string path = mount + "/chords.cho";
        {
            std::ofstream(path, std::ios::binary) << records({"one", "two", "three"});
        }
        if (!test::FillToTheLastByte(mount))
            return false;
        const FileError overwrite
            = ChordFileStorage::Overwrite(path, 2, EncodeChordRecord("new", "135", 'Y'));
        const FileError insert
            = ChordFileStorage::InsertAfter(path, 1, EncodeChordRecord("more", "135", 'Y'));
        return !overwrite && insert
            && *insert == "Could not change the chord file " + path + ": No space left on device"
            && TempFolder::read(path) == records({"one", "new", "three"}) && filesIn(mount) == 2;
    });
    if (status == test::CannotMount)
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root and mount namespaces)";
    EXPECT_EQ(status, 0);
}

// What a save killed half-way leaves: ".NAME." and six letters or digits.
// Only those of the opened file that are older than the program go.
TEST(ChordFileSafety, OpeningAFileInTheEditorRemovesItsStaleTemporaries)
{
    TempFolder folder;
    const std::string path = folder.write("mine.cho", records({"one", "two"}));
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        const char *name;
        bool old;
        bool kept;
    };
    const Case cases[] = {
        {".mine.cho.Ab3dE9", true, false}, {".mine.cho.zzzzzz", true, false},
        {".mine.cho.Ab3dE9x", true, true}, {".mine.cho.Ab-dE9", true, true},
        {".mine.cho.Fresh1", false, true}, // written while this program runs
        {".other.cho.Ab3dE9", true, true}, {"mine.cho.Ab3dE9", true, true},
    };
    for (const Case &c : cases) {
        folder.write(c.name, "half a file");
        if (c.old)
            fs::last_write_time(folder.file(c.name), old);
    }
    test::RecordingEditorFrontend frontend;
    ChordFileEditor editor(frontend, folder.path());
    frontend.editor = &editor;
    editor.Load();
    ASSERT_TRUE(editor.LoadIntoEditor(path));
    for (const Case &c : cases)
        EXPECT_EQ(fs::exists(folder.file(c.name)), c.kept) << c.name;
    EXPECT_EQ(editor.count(), 2);
}

class SettingsFileSafety : public ::testing::Test
{
protected:
    std::unique_ptr<Model> start()
    {
        auto model = std::make_unique<Model>(frontend);
        Model::StartUpOptions options;
        options.programFolder = folder.path();
        model->StartUp(options);
        return model;
    }

    TempFolder folder;
    test::RecordingFrontend frontend;
};

TEST_F(SettingsFileSafety, ALinkedSettingsFileStaysALink)
{
    fs::create_directory(folder.file("real"));
    const std::string target = folder.write("real/settings.ini", "[General]\nVolume=-5\n");
    fs::create_symlink("real/settings.ini", folder.file("Fretscape.ini"));
    auto model = start();
    EXPECT_EQ(model->playback().volumeSlider(), -5);
    model->playback().SetSliders(-12, -30, -400);
    model->ShutDown();
    EXPECT_TRUE(fs::is_symlink(folder.file("Fretscape.ini")));
    EXPECT_NE(TempFolder::read(target).find("Volume=-12\n"), std::string::npos);
}

// Its owner made it read-only: closing leaves it as it is, without a word.
TEST_F(SettingsFileSafety, AReadOnlySettingsFileIsNotReplaced)
{
    const std::string text = "[General]\nVolume=-5\n";
    const std::string path = folder.write("Fretscape.ini", text);
    handToNobody(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder itself lets the owner make and rename files.
    fs::permissions(folder.path(), fs::perms::all);
    auto model = start();
    model->playback().SetSliders(-12, -30, -400);
    frontend.messages.clear();
    const bool kept = test::RunUnprivileged([&] {
        model->ShutDown();
        return TempFolder::read(path) == text && frontend.messages.empty();
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(TempFolder::read(path), text);
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

} // namespace
} // namespace fretscape
