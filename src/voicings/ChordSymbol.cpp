/*
 * Turns a typed chord symbol into a ChordSymbol, or into a sentence explaining why it can't. The
 * root note is read first, a note name after a final slash becomes the bass, and what is left is
 * looked up as a chord type. TypeOf tries the dictionary's own symbols, then whole aliases, then
 * aliases at the start of the quality, and then the types' record names. Errors come back as a
 * string in the same variant, ready to show.
 */
#include "voicings/ChordSymbol.h"

#include "naming/Spelling.h"

#include <array>
#include <utility>

namespace fretscape::voicings {

namespace {

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The type the written quality names, trying the aliases guitarists use.
int TypeOf(std::string_view quality, const naming::ChordDictionary &dictionary)
{
    // An exact dictionary symbol wins over every alias.
    if (const int t = dictionary.TypeWithSymbol(quality); t >= 0)
        return t;
    // Whole spellings first, then the start of the symbol.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> Whole = {{
        {"M", ""},
        {"maj", ""},
        {"Maj", ""},
        {"major", ""},
        {"minor", "m"},
        {"+", "aug"},
        {"+7", "7#5"},
        {"7+", "7#5"},
        {"sus", "sus4"},
        {"7sus", "7sus4"},
        {"9sus", "9sus4"},
        {"dom7", "7"},
    }};
    for (const auto &[alias, symbol] : Whole) {
        // A whole alias returns its lookup directly, without falling through to the later tables.
        if (quality == alias)
            return dictionary.TypeWithSymbol(symbol);
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> Starts = {{
        {"\xc3\xb8"
         "7",
         "m7b5"}, // ø7
        {"\xc3\xb8", "m7b5"}, // ø
        {"\xc2\xb0"
         "7",
         "dim7"}, // °7
        {"\xc2\xb0", "dim"}, // °
        {"o7", "dim7"},
        {"o", "dim"},
        {"Maj", "maj"},
        {"ma", "maj"},
        {"M", "maj"},
        {"\xce\x94", "maj"}, // Δ
        {"min", "m"},
        {"mi", "m"},
        {"-", "m"},
        {"+", "aug"},
    }};
    // Longer aliases come before their prefixes, so "Maj9" becomes "maj9" rather than "maj" +
    // "aj9".
    for (const auto &[alias, symbol] : Starts) {
        if (!quality.starts_with(alias))
            continue;
        // The alias is replaced by its symbol and the rest kept: "-7" becomes "m7", and "mi7" also
        // becomes "m7".
        std::string spelled = std::string(symbol) + std::string(quality.substr(alias.size()));
        if (const int t = dictionary.TypeWithSymbol(spelled); t >= 0)
            return t;
        // "ø7" and "m7b5", "°7" and "dim7": the alias may hold the whole type.
        if (symbol.size() > 1 && quality.size() == alias.size())
            return dictionary.TypeWithSymbol(symbol);
    }
    // A type named by its record name ("major", "minor").
    for (std::size_t i = 0; i < dictionary.types().size(); ++i) {
        // The last fallback matches a type's record name exactly.
        if (dictionary.types()[i].Name == quality)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::variant<ChordSymbol, std::string> ParseChordSymbol(std::string_view text,
                                                        const naming::ChordDictionary &dictionary)
{
    // Leading and trailing spaces and tabs are trimmed; blank input gets a prompt instead of an
    // error.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string("Type a chord symbol, such as F#m7b5, Cmaj7 or D/F#.");
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const auto root = naming::ParseNoteName(text);
    if (!root)
        return Quoted(text.substr(0, 1))
            + " is not a note name: a chord symbol starts with its "
              "root, C D E F G A or B, and # or b.";
    std::string_view quality = text.substr(root->length);

    ChordSymbol symbol;
    // Bass starts as the root and changes only when a slash note is found.
    symbol.Root = symbol.Bass = root->pitchClass;
    // A slash bass is a note name at the end ("D/F#"); "6/9" is a type.
    std::string_view bassName;
    if (const auto slash = quality.rfind('/'); slash != std::string_view::npos) {
        const std::string_view after = quality.substr(slash + 1);
        const auto bass = naming::ParseNoteName(after);
        // The bass counts only when the note name uses up all the text after the slash; for "D/F#"
        // the quality becomes empty and the bass F#.
        if (bass && bass->length == after.size()) {
            symbol.Bass = bass->pitchClass;
            bassName = after;
            quality = quality.substr(0, slash);
        }
    }
    symbol.Type = TypeOf(quality, dictionary);
    // A slash still in an unknown quality means the part after it was not a note; 6/9 qualities
    // get the unknown-type message instead.
    if (const auto slash = quality.rfind('/');
        symbol.Type < 0 && slash != std::string_view::npos && quality != "6/9" && quality != "m6/9")
        return Quoted(quality.substr(slash + 1)) + " after the slash in " + Quoted(text)
            + " is not a note name.";
    if (symbol.Type < 0)
        return Quoted(quality) + " in " + Quoted(text) + " is not a chord type Fretscape knows.";
    const naming::ChordType &type = dictionary.type(symbol.Type);
    symbol.Mask = type.Mask;
    // The notes as typed: "Gb" stays Gb.
    symbol.RootName = std::string(text.substr(0, root->length));
    symbol.BassName = bassName.empty() ? symbol.RootName : std::string(bassName);
    // The name joins the root as typed with the dictionary symbol for library types, or with the
    // record name for others.
    symbol.Text = symbol.RootName + (type.Library ? type.Symbol : type.Name);
    if (!bassName.empty())
        symbol.Text += "/" + symbol.BassName;
    return symbol;
}

} // namespace fretscape::voicings
