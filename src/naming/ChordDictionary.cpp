/*
 * Reads the chord lines of a library table into chord types, can append chord-set records whose
 * interval sets the library lacks, and indexes the finished list by 12-bit mask with a counting
 * sort. The constructor runs Index once, so every dictionary has its index built; TypesWithMask
 * then returns one contiguous slice of type numbers per mask, in list order.
 */
#include "naming/ChordDictionary.h"

#include "core/Text.h"

#include <algorithm>
#include <set>

namespace fretscape::naming {

std::vector<ChordType> ReadLibraryChords(std::string_view table)
{
    std::vector<ChordType> types;
    for (std::size_t at = 0; at < table.size();) {
        // A last line without '\n' ends at the table's end; at then passes the size and the loop
        // stops.
        const auto end = std::min(table.find('\n', at), table.size());
        std::string_view line = table.substr(at, end - at);
        at = end + 1;
        if (const auto comment = line.find("//"); comment != std::string_view::npos)
            line = line.substr(0, comment);
        const auto fields = BarFields(line);
        // Lines of four fields, or whose third field is not "chord", are skipped.
        if ((fields.size() != 3 && fields.size() != 5) || fields[2] != "chord")
            continue;
        ChordType type;
        type.Name = std::string(fields[0]);
        // Cut to 12 bits so every mask indexes the 4096 groups of Index.
        type.Mask = MaskOf(fields[1]) & 0xfff;
        type.Symbol = fields.size() == 5 ? std::string(fields[3]) : type.Name;
        // A "rare" fifth field, like a three-field line, leaves Common false.
        type.Common = fields.size() == 5 && fields[4] == "common";
        types.push_back(std::move(type));
    }
    return types;
}

ChordDictionary::ChordDictionary(std::vector<ChordType> types) : types_(std::move(types))
{
    Index();
}

ChordDictionary ChordDictionary::Library()
{
    return ChordDictionary(ReadLibraryChords(LibraryTableText()));
}

ChordDictionary ChordDictionary::LibraryWith(const ChordTable &chordSet)
{
    std::vector<ChordType> types = ReadLibraryChords(LibraryTableText());
    std::set<int> known;
    for (const ChordType &type : types)
        known.insert(type.Mask);
    for (const ChordRecord &record : chordSet.records()) {
        const int mask = MaskOf(record.Intervals) & 0xfff;
        // A set the library names is named as the library names it.
        if (record.ChordFlag != 'Y' || (mask & 1) == 0 || !known.insert(mask).second)
            continue;
        // Fields in order: Name, Symbol, Mask, Common, Library.
        types.push_back({record.Name, record.Name, mask, false, false});
    }
    return ChordDictionary(std::move(types));
}

void ChordDictionary::Index()
{
    // Counting sort: after the prefix sums, maskStart_[m] is where mask m's group begins. Masks
    // {145, 137, 145} give start[137]=0, start[145]=1, start[146]=3, and byMask_ = [1, 0, 2], ties
    // kept in list order.
    maskStart_.fill(0);
    for (const ChordType &type : types_)
        ++maskStart_[static_cast<std::size_t>(type.Mask) + 1];
    for (std::size_t m = 1; m < maskStart_.size(); ++m)
        maskStart_[m] += maskStart_[m - 1];
    byMask_.assign(types_.size(), 0);
    std::array<int, 4096> next{};
    std::copy(maskStart_.begin(), maskStart_.end() - 1, next.begin());
    for (std::size_t i = 0; i < types_.size(); ++i)
        byMask_[static_cast<std::size_t>(next[static_cast<std::size_t>(types_[i].Mask)]++)]
            = static_cast<int>(i);
}

std::span<const int> ChordDictionary::TypesWithMask(int mask) const
{
    // Any mask outside 0..0xfff gets an empty span.
    if (mask < 0 || mask > 0xfff)
        return {};
    const auto m = static_cast<std::size_t>(mask);
    return {byMask_.data() + maskStart_[m], byMask_.data() + maskStart_[m + 1]};
}

int ChordDictionary::TypeWithSymbol(std::string_view symbol) const
{
    // Linear scan; with a repeated symbol the first type wins.
    for (std::size_t i = 0; i < types_.size(); ++i) {
        if (types_[i].Symbol == symbol)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace fretscape::naming
