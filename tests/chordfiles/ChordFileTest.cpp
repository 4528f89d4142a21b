/*
 * Tests the chord file format and its storage. A record is 33 bytes: a 20-byte name, 12 bytes of
 * intervals and one flag byte. Names are Windows-1252 on disk and UTF-8 in the program, and
 * records are numbered from 1. Each ChordFiles test gets a fresh folder from the fixture, builds
 * files with write or five, changes them through ChordFileStorage and compares the raw bytes with
 * read. Read-only folders or files under RunUnprivileged, and a size limit under RunWithFullDisk,
 * make writes fail; those tests check both the error text and that the old bytes survived.
 */
#include "chordfiles/ChordFile.h"
#include "core/Text.h"
#include "support/FullDisk.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fretscape {
namespace {

namespace fs = std::filesystem;

// Returns the encoded record as a plain string, so whole files can be built by concatenation and
// compared byte for byte.
std::string record(const std::string &name, const std::string &intervals, char flag)
{
    const ChordFileRecord r = EncodeChordRecord(name, intervals, flag);
    return std::string(r.data(), r.size());
}

class ChordFiles : public ::testing::Test
{
protected:
    ChordFiles()
    {
        // Naming the folder after the process id and the test keeps concurrent runs and separate
        // tests apart; removing it first clears what an earlier killed run left.
        dir = fs::temp_directory_path()
            / ("chordfiles-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ChordFiles() override
    {
        // Some tests take write permission away from the folder, and remove_all could not delete
        // its entries without it.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::string path = (dir / name).string();
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before the path is returned; binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Five records "c1" .. "c5".
    std::string five()
    {
        std::string bytes;
        for (int i = 1; i <= 5; ++i)
            bytes += record("c" + std::to_string(i), "135", 'Y');
        // 5 × 33 = 165 bytes, the size that several tests check against.
        return write("five.cho", bytes);
    }

    fs::path dir;
};

TEST_F(ChordFiles, RecordsArePaddedWithBlanksAndCutToTheirFields)
{
    // "maj7" is padded to 20 bytes and "1357" to 12, and the flag makes 33; longer fields are cut
    // to 20 and 12 bytes.
    EXPECT_EQ(record("maj7", "1357", 'Y'), "maj7                1357        Y");
    EXPECT_EQ(record("a name that is far too long", "1p2m34l5s6x7extra", 'N'),
              "a name that is far t1p2m34l5s6x7N");
    // Latin-1 on disk, UTF-8 in the program.
    EXPECT_EQ(record("d\xc3\xa9j\xc3\xa0", "15", 'Y').substr(0, 5), "d\xe9j\xe0 ");
}

TEST_F(ChordFiles, DecodingTrimsBlanksAndKeepsTheFlagByte)
{
    // Blanks before the name are trimmed too, not only the padding after it.
    const ChordRecord r = DecodeChordRecord("  maj7              1357        Y");
    EXPECT_EQ(r.Name, "maj7");
    EXPECT_EQ(r.Intervals, "1357");
    EXPECT_EQ(r.IntervalCount, 3);
    EXPECT_EQ(r.ChordFlag, 'Y');

    const ChordRecord one = DecodeChordRecord("root                1           ?");
    EXPECT_EQ(one.IntervalCount, 1);
    EXPECT_EQ(one.ChordFlag, '?');

    // 3 name bytes plus 17 blanks fill the 20-byte name field, and 3 interval bytes plus 9 blanks
    // fill the 12-byte field. The embedded NUL survives because only blanks are trimmed, and each
    // Latin-1 byte of the name becomes two UTF-8 bytes.
    const ChordRecord latin = DecodeChordRecord(std::string("\xe9t\xe9", 3) + std::string(17, ' ')
                                                + std::string("1\0"
                                                              "5",
                                                              3)
                                                + std::string(9, ' ') + "N");
    EXPECT_EQ(latin.Name, "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(latin.Intervals,
              std::string("1\0"
                          "5",
                          3));

    // A record cut short by the end of the file reads as if padded.
    const ChordRecord shortOne = DecodeChordRecord("tail                13");
    EXPECT_EQ(shortOne.Name, "tail");
    EXPECT_EQ(shortOne.Intervals, "13");
    // The 22-byte record has no flag byte, and the missing flag reads as a blank.
    EXPECT_EQ(shortOne.ChordFlag, ' ');
}

TEST_F(ChordFiles, CountRoundsToTheNearestRecord)
{
    struct Case {
        std::uintmax_t length;
        long long count;
    };
    // A count is the length divided by 33, rounded to the nearest whole number: 16/33 ≈ 0.48 gives
    // 0 and 17/33 ≈ 0.52 gives 1; 49 gives 1 and 50 gives 2; 990033 is exactly 30001 records.
    const Case cases[] = {{0, 0},  {16, 0}, {17, 1},         {33, 1},        {49, 1},
                          {50, 2}, {66, 2}, {990000, 30000}, {990033, 30001}};
    for (const Case &c : cases)
        EXPECT_EQ(RecordCountOf(c.length), c.count) << c.length;
}

TEST_F(ChordFiles, ReadingGivesEveryRecordInOrder)
{
    // The third record is only 22 bytes, with no padding or flag, yet it still reads as a record.
    const std::string path = write(
        "x.cho", record("one", "135", 'Y') + record("two", "1m5", 'N') + "three               15");
    const auto records = ReadChordFile(path);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[1].Name, "two");
    EXPECT_EQ((*records)[1].ChordFlag, 'N');
    EXPECT_EQ((*records)[2].Intervals, "15");

    EXPECT_FALSE(ReadChordFile((dir / "missing.cho").string()));
    // A folder with a chord file's name must be refused both by the reader and by the length
    // query.
    fs::create_directory(dir / "folder.cho");
    EXPECT_FALSE(ReadChordFile((dir / "folder.cho").string()));
    EXPECT_FALSE(ReadableFileLength((dir / "folder.cho").string()));
}

TEST_F(ChordFiles, InsertAfterPutsTheRecordInPlaceAndKeepsTheOthers)
{
    const std::string path = five();
    const std::string before = read(path);
    ASSERT_FALSE(ChordFileStorage::InsertAfter(path, 3, EncodeChordRecord("new", "1m5x", 'Y')));
    const std::string after = read(path);
    // Inserting after record 3 puts the new bytes at offset 99 (3 × 33) and moves records 4 and 5
    // to start at 132, so the new record becomes number 4.
    ASSERT_EQ(after.size(), 6u * 33);
    EXPECT_EQ(after.substr(0, 99), before.substr(0, 99));
    EXPECT_EQ(after.substr(99, 33), record("new", "1m5x", 'Y'));
    EXPECT_EQ(after.substr(132), before.substr(99));
    EXPECT_EQ(ChordFileStorage::Count(path), 6);
    EXPECT_EQ(ChordFileStorage::Read(path, 4), EncodeChordRecord("new", "1m5x", 'Y'));
}

TEST_F(ChordFiles, InsertIntoAFileOfNoOrOneRecordAppends)
{
    struct Case {
        std::string before;
        long long after;
    };
    const std::string one = record("one", "15", 'Y');
    // On an empty file both after 0 and after 1 append, so an index past the end is accepted here
    // for files of at most one record.
    const Case cases[] = {{"", 0}, {"", 1}, {one, 0}, {one, 1}};
    for (const Case &c : cases) {
        const std::string path = write("small.cho", c.before);
        ASSERT_FALSE(
            ChordFileStorage::InsertAfter(path, c.after, EncodeChordRecord("a", "13", 'Y')))
            << c.before.size() << " bytes, after " << c.after;
        EXPECT_EQ(read(path), c.before + record("a", "13", 'Y'));
    }
    const std::string path = write("two.cho", one + one);
    // With two records, after 3 points past the end and is refused, and the file stays as it was.
    EXPECT_TRUE(ChordFileStorage::InsertAfter(path, 3, EncodeChordRecord("a", "13", 'Y')));
    EXPECT_EQ(read(path), one + one);
}

TEST_F(ChordFiles, OverwriteReplacesOneRecord)
{
    const std::string path = five();
    const std::string before = read(path);
    ASSERT_FALSE(ChordFileStorage::Overwrite(path, 2, EncodeChordRecord("changed", "1m5", 'N')));
    EXPECT_EQ(read(path), before.substr(0, 33) + record("changed", "1m5", 'N') + before.substr(66));
    // Overwrite does not lengthen the file: index 6 of five records is an error, and the size
    // stays 165.
    EXPECT_TRUE(ChordFileStorage::Overwrite(path, 6, EncodeChordRecord("x", "15", 'Y')));
    EXPECT_EQ(read(path).size(), 5u * 33);
}

TEST_F(ChordFiles, RemoveTakesOutOneRecord)
{
    const std::string path = five();
    const std::string before = read(path);
    ASSERT_FALSE(ChordFileStorage::Remove(path, 5));
    EXPECT_EQ(read(path), before.substr(0, 4 * 33));
    // Removing record 1 of the four that remain leaves bytes 33 to 132 of the original.
    ASSERT_FALSE(ChordFileStorage::Remove(path, 1));
    EXPECT_EQ(read(path), before.substr(33, 3 * 33));

    const std::string single = write("single.cho", record("only", "15", 'Y'));
    // Removing the only record leaves an empty file, not a missing one.
    ASSERT_FALSE(ChordFileStorage::Remove(single, 1));
    EXPECT_TRUE(fs::exists(single));
    EXPECT_EQ(fs::file_size(single), 0u);
}

TEST_F(ChordFiles, WriteReplacesInPlaceOrAppends)
{
    const std::string path = five();
    const std::string before = read(path);
    ASSERT_FALSE(ChordFileStorage::Write(path, 2, EncodeChordRecord("changed", "1m5", 'N')));
    // Write replaces an existing index and appends at count + 1; here record 6 lands at offset
    // 165.
    ASSERT_FALSE(ChordFileStorage::Write(path, 6, EncodeChordRecord("sixth", "15", 'Y')));
    const std::string after = read(path);
    EXPECT_EQ(after.substr(0, 33), before.substr(0, 33));
    EXPECT_EQ(after.substr(33, 33), record("changed", "1m5", 'N'));
    EXPECT_EQ(after.substr(66, 99), before.substr(66));
    EXPECT_EQ(after.substr(165), record("sixth", "15", 'Y'));
    // With six records, index 8 would leave a gap at 7, so Write refuses it.
    EXPECT_TRUE(ChordFileStorage::Write(path, 8, EncodeChordRecord("gap", "15", 'Y')));
}

TEST_F(ChordFiles, AFailedRewriteLeavesTheOldFileWholeAndSaysWhy)
{
    const std::string path = five();
    const std::string before = read(path);
    // The folder loses its write bits, so no new file can be made beside the chord file.
    fs::permissions(dir,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                        | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const bool refused = test::RunUnprivileged([&] {
        const FileError insert
            = ChordFileStorage::InsertAfter(path, 2, EncodeChordRecord("x", "15", 'Y'));
        const FileError remove = ChordFileStorage::Remove(path, 2);
        const FileError overwrite
            = ChordFileStorage::Overwrite(path, 2, EncodeChordRecord("x", "15", 'Y'));
        // Overwrite is expected to fail here as well; only the insert message is checked for the
        // path and the reason.
        return insert && remove && overwrite && insert->find(path) != std::string::npos
            && insert->find("Permission denied") != std::string::npos && read(path) == before;
    });
    // Permission is restored before the checks, so a failed expectation still leaves the folder
    // removable. Exactly one entry remaining shows that no temporary file was left behind.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(refused);
    EXPECT_EQ(read(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A full disk, as a file size limit makes it: the record gets only partly
// written, and the file must not keep the part.
TEST_F(ChordFiles, AnAppendCutShortByAFullDiskLeavesTheOldLength)
{
    const std::string path = five();
    const std::string before = read(path);
    // The 175-byte limit lets the sixth record write only 10 of its 33 bytes beyond the existing
    // 165.
    const bool refused = test::RunWithFullDisk(165 + 10, [&] {
        const FileError error = ChordFileStorage::Write(path, 6, EncodeChordRecord("x", "15", 'Y'));
        return error && error->find(path) != std::string::npos;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(read(path), before);
}

TEST_F(ChordFiles, StaleTemporariesOfAFileAreRemovedYoungOnesAndOthersKept)
{
    const std::string path = five();
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    struct Case {
        const char *name;
        bool old;
        bool kept;
    };
    const Case cases[] = {
        {".five.cho.a1B2c3", true, false},
        {".five.cho.x9y8z7", false, true}, // another copy of the program may be writing it
        {".five.cho.bak", true, true},
        {".other.cho.a1B2c3", true, true},
        {"five.cho.a1B2c3", true, true},
    };
    for (const Case &c : cases) {
        write(c.name, "x");
        if (c.old)
            fs::last_write_time(dir / c.name, old);
    }
    // Only the old ".five.cho." name with six characters after it goes. ".bak" is too short, the
    // young one may belong to a save in progress, and the other name and the one without a leading
    // dot are not this file's temporaries.
    RemoveStaleTemporaries(path);
    for (const Case &c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), c.kept) << c.name;
    // The cleanup must leave the chord file itself untouched.
    EXPECT_EQ(read(path).size(), 165u);
}

TEST_F(ChordFiles, ARewriteOfAFileThatIsNoLongerOneSaysWhy)
{
    struct Case {
        const char *what;
        std::function<void(const std::string &)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"deleted", [](const std::string &p) { fs::remove(p); }, "No such file or directory"},
        {"replaced by a folder",
         [](const std::string &p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         "Is a directory"},
    };
    for (const Case &c : cases) {
        const std::string path = five();
        c.spoil(path);
        const FileError error = ChordFileStorage::Remove(path, 1);
        ASSERT_TRUE(error) << c.what;
        // The reason after the colon is the same text that UnreadableReason gives for the path.
        EXPECT_EQ(*error, "Could not change the chord file " + path + ": " + c.reason) << c.what;
        EXPECT_EQ(UnreadableReason(path), c.reason);
        // Clearing the path lets the next case's five() write the file again, which would fail
        // where a folder now stands.
        fs::remove_all(path);
    }
}

TEST_F(ChordFiles, AReadOnlyFileIsNotReplaced)
{
    const std::string path = five();
    const std::string before = read(path);
    // Only the file is read-only; Remove must fail with exactly this message and leave the bytes
    // as they were.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool refused = test::RunUnprivileged([&] {
        const FileError error = ChordFileStorage::Remove(path, 1);
        return error && *error == "Could not change the chord file " + path + ": Permission denied"
            && read(path) == before;
    });
    EXPECT_TRUE(refused);
}

TEST_F(ChordFiles, CopyDuplicatesTheBytes)
{
    const std::string path = five();
    const std::string target = (dir / "copy.cho").string();
    ASSERT_FALSE(ChordFileStorage::Copy(path, target));
    EXPECT_EQ(read(target), read(path));
    // Copying from a file that does not exist returns an error.
    EXPECT_TRUE(ChordFileStorage::Copy((dir / "none.cho").string(), target));
}

// Names are Windows-1252 bytes: every byte reads back as it was stored, the
// bytes 0x80 to 0x9F as that code page's signs (its five unused ones as the
// control characters of the same number).
TEST(ChordFileText, NamesAreWindows1252BytesReadAndWrittenWhole)
{
    struct Case {
        unsigned char byte;
        const char *utf8;
    };
    const Case cases[] = {
        {0x41, "A"},      {0x80, "\u20ac"}, {0x81, "\u0081"}, {0x8a, "\u0160"}, {0x96, "\u2013"},
        {0x99, "\u2122"}, {0x9f, "\u0178"}, {0xa0, "\u00a0"}, {0xe9, "\u00e9"}, {0xff, "\u00ff"},
    };
    for (const Case &c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        // Each byte converts to its UTF-8 form and back to the same single byte.
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
    // All 256 byte values must survive the round trip, including the five unused ones between 0x80
    // and 0x9F.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
    // A character with no byte in the code page, an invalid lone byte or a cut multi-byte sequence
    // makes the whole conversion fail.
    for (const char *outside : {"\u0101", "\u2713", "\U0001F3B8", "\xff", "\xe2\x82"}) {
        EXPECT_EQ(Utf8ToCp1252(std::string("ok") + outside), std::nullopt) << outside;
        // FirstCharacterOutsideCp1252 returns the offending character whole, except for the cut
        // sequence, where it returns only its first byte.
        EXPECT_EQ(FirstCharacterOutsideCp1252(std::string("ok") + outside),
                  std::string(outside).substr(
                      0, std::string(outside) == "\xe2\x82" ? 1 : std::string::npos))
            << outside;
    }
    // A text in which every character has a byte in the code page yields nullopt.
    EXPECT_EQ(FirstCharacterOutsideCp1252("\u20ac \u0152"), std::nullopt);
    // A byte from 0x80 to 0x9F in a stored name decodes to that code page's character, not to a
    // control character.
    EXPECT_EQ(DecodeChordRecord("\x80uro" + std::string(16, ' ') + "135         Y").Name,
              "\u20acuro");
}

} // namespace
} // namespace fretscape
