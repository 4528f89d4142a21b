/*
 * Parses the chord library's table text into accepted entries and numbered problems, and encodes
 * the entries of one kind as chord file bytes. ReadTable splits the text into lines and strips
 * comments. It checks each line's fields through the fault helpers, then rejects repeats using
 * three maps kept per kind. FileBytes turns the entries of one kind into records in table order.
 */
#include "ChordLibrary.h"

#include "chordfiles/ChordFile.h"
#include "core/ChordTable.h"
#include "core/Notes.h"
#include "core/Text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace fretscape::chordlib {

namespace {

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// What is wrong with the intervals, or nothing.
std::string IntervalFault(std::string_view intervals)
{
    if (intervals.empty())
        return "no intervals";
    int previous = 0;
    for (const char letter : intervals) {
        // IntervalRank gives 0 for a letter that is not an interval. Each rank must be strictly
        // above the one before, so a repeat such as "1335" fails on the second 3.
        const int rank = IntervalRank(letter);
        if (rank == 0)
            return Quoted(std::string(1, letter)) + " in " + Quoted(intervals)
                + " is not an interval letter";
        // Rising order keeps one spelling per set, as the program's own records have it.
        if (rank <= previous)
            return "the letters of " + Quoted(intervals) + " are not in rising order or repeat";
        previous = rank;
    }
    // The root is checked last, so a set with a stray letter or a bad order reports that fault
    // instead of the missing root.
    if (intervals.front() != '1')
        return Quoted(intervals) + " has no root \"1\"";
    return {};
}

std::string NameFault(std::string_view name)
{
    if (name.empty())
        return "no name";
    if (name.size() > MaxNameLength)
        return "the name " + Quoted(name) + " has " + std::to_string(name.size())
            + " characters, more than " + std::to_string(MaxNameLength);
    for (const char c : name) {
        // Blanks are allowed in a name. Whether char is signed or not, a byte of 0x80 or more
        // falls outside ' '..'~', so UTF-8 letters are refused.
        if (c < ' ' || c > '~')
            return "the name " + Quoted(name) + " is not printable ASCII";
    }
    return {};
}

// A symbol may be empty (the major chord) but holds no blank: it is typed after a root.
std::string SymbolFault(std::string_view symbol)
{
    if (symbol.size() > MaxNameLength)
        return "the symbol " + Quoted(symbol) + " is longer than " + std::to_string(MaxNameLength)
            + " characters";
    for (const char c : symbol) {
        // Unlike a name, a symbol also refuses the blank itself (c <= ' ').
        if (c <= ' ' || c > '~')
            return "the symbol " + Quoted(symbol) + " is not printable ASCII without blanks";
    }
    return {};
}

} // namespace

Table ReadTable(std::string_view text)
{
    Table table;
    // Per file (chords, scales): the entry holding each mask and each name.
    std::map<std::pair<bool, IntervalMask>, std::size_t> byMask;
    std::map<std::pair<bool, std::string>, std::size_t> byName;
    std::map<std::string, std::size_t> bySymbol;
    int lineNumber = 0;
    // Running up to text.size() inclusive reads a last line that has no newline. Text ending in a
    // newline yields one more empty line, which is skipped. lineNumber also counts skipped lines,
    // so problems point at the real file line.
    for (std::size_t at = 0; at <= text.size();) {
        const auto end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Anything after "//" is dropped, even inside a name.
        if (const auto comment = line.find("//"); comment != std::string_view::npos)
            line = line.substr(0, comment);
        if (TrimSpace(line).empty())
            continue;
        const auto fail = [&](std::string why) {
            table.Problems.push_back({lineNumber, std::move(why)});
        };
        const auto fields = BarFields(line);
        // Five fields count only when the kind is "chord": a scale line with the optional columns
        // fails the field-count check.
        const bool symbolColumns = fields.size() == 5 && fields[2] == "chord";
        if (fields.size() != 3 && !symbolColumns) {
            fail("expected \"name | intervals | chord\" or \"... | scale\"");
            continue;
        }
        const std::string_view name = fields[0];
        const std::string_view intervals = fields[1];
        const std::string_view kind = fields[2];
        const std::string_view symbol = symbolColumns ? fields[3] : name;
        // All faults of a line are collected before any is reported, so one line can yield several
        // problems.
        std::vector<std::string> faults = {NameFault(name), IntervalFault(intervals)};
        if (kind != "chord" && kind != "scale")
            faults.push_back(Quoted(kind) + " is neither \"chord\" nor \"scale\"");
        if (symbolColumns) {
            faults.push_back(SymbolFault(symbol));
            if (fields[4] != "common" && fields[4] != "rare")
                faults.push_back(Quoted(fields[4]) + " is neither \"common\" nor \"rare\"");
        }
        bool faulty = false;
        for (std::string &fault : faults) {
            if (!fault.empty()) {
                fail(std::move(fault));
                faulty = true;
            }
        }
        if (faulty)
            continue;

        const bool chord = kind == "chord";
        const std::size_t index = table.Entries.size();
        // try_emplace inserts only when the key is new. The bool says which, and the iterator
        // leads to the earlier entry that the message names.
        const auto [maskAt, newMask] = byMask.try_emplace({chord, MaskOf(intervals)}, index);
        if (!newMask) {
            const Entry &first = table.Entries[maskAt->second];
            fail(Quoted(name) + " " + Quoted(intervals) + " repeats the intervals of "
                 + Quoted(first.Name) + " on line " + std::to_string(first.Line));
            continue;
        }
        const auto [nameAt, newName] = byName.try_emplace({chord, std::string(name)}, index);
        if (!newName) {
            // The keys this line already inserted are removed. They map to the index the next
            // accepted entry will take, so leaving them would make a later repeat blame the wrong
            // line.
            byMask.erase(maskAt);
            fail("the name " + Quoted(name) + " is on line "
                 + std::to_string(table.Entries[nameAt->second].Line) + " already");
            continue;
        }
        if (chord) {
            // A chord symbol names one set of intervals, or a typed symbol would be ambiguous.
            const auto [symbolAt, newSymbol] = bySymbol.try_emplace(std::string(symbol), index);
            if (!newSymbol) {
                byMask.erase(maskAt);
                byName.erase(nameAt);
                fail("the symbol " + Quoted(symbol) + " is on line "
                     + std::to_string(table.Entries[symbolAt->second].Line) + " already");
                continue;
            }
        }
        // Only lines that passed every check reach here, so each entry's intervals, name and (for
        // chords) symbol are unique within its kind.
        table.Entries.push_back({std::string(name), std::string(intervals), chord, lineNumber,
                                 std::string(symbol), symbolColumns && fields[4] == "common"});
    }
    return table;
}

std::string FileBytes(const std::vector<Entry> &entries, bool chords)
{
    std::string bytes;
    for (const Entry &entry : entries) {
        if (entry.Chord != chords)
            continue;
        // The chord file's records get 'Y' and the scale file's get 'N'. Entries of the other kind
        // are skipped, so two calls split one table into the two files.
        const ChordFileRecord record
            = EncodeChordRecord(entry.Name, entry.Intervals, chords ? 'Y' : 'N');
        bytes.append(record.data(), record.size());
    }
    return bytes;
}

} // namespace fretscape::chordlib
