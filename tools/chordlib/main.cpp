// Builds the chord library's two chord files from its table:
//   fretscape-chordlib TABLE FOLDER
// Any fault in the table is reported and no file is written.

#include "ChordLibrary.h"

#include "chordfiles/ChordFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace fretscape::chordlib;

bool WriteFile(const fs::path &path, const std::string &bytes)
{
    // trunc empties an existing file. Closing before the check lets a failed final flush show in
    // the stream state.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "fretscape-chordlib: could not write " << path.string() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: fretscape-chordlib TABLE FOLDER\n";
        return 2;
    }
    const std::string tablePath = argv[1];
    const fs::path folder = argv[2];
    // The table is read in binary, so its text reaches ReadTable byte for byte, newline characters
    // included.
    std::ifstream in(tablePath, std::ios::binary);
    if (!in) {
        std::cerr << "fretscape-chordlib: could not read " << tablePath << '\n';
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const Table table = ReadTable(text.str());
    // Every problem is printed as TABLE:LINE: text. Any problem stops the run before a folder or
    // file is touched.
    for (const Problem &problem : table.Problems)
        std::cerr << tablePath << ':' << problem.Line << ": " << problem.Text << '\n';
    if (!table.Problems.empty()) {
        std::cerr << "fretscape-chordlib: " << table.Problems.size()
                  << " problems in the table; no chord file written\n";
        return 1;
    }

    std::error_code error;
    // The error_code form reports failure instead of throwing, and a folder that already exists is
    // not an error.
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "fretscape-chordlib: could not make " << folder.string() << ": "
                  << error.message() << '\n';
        return 1;
    }
    const std::string chords = FileBytes(table.Entries, true);
    const std::string scales = FileBytes(table.Entries, false);
    // If the chord file cannot be written, || skips the scale file.
    if (!WriteFile(folder / ChordFileName, chords) || !WriteFile(folder / ScaleFileName, scales))
        return 1;
    // Each file is whole records, so its size divided by the record size gives the number of
    // entries written.
    std::cout << ChordFileName << ": " << chords.size() / fretscape::ChordRecordSize << " chords, "
              << ScaleFileName << ": " << scales.size() / fretscape::ChordRecordSize << " scales\n";
    return 0;
}
