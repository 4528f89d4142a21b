#pragma once
// A chord symbol as a guitarist types it ("F#m7b5", "D/F#", "Bb13", "C6/9")
// read into a root, the chord's interval set and a bass.

#include "naming/ChordDictionary.h"

#include <string>
#include <string_view>
#include <variant>

namespace fretscape::voicings {

struct ChordSymbol {
    // Pitch classes, C = 0; the bass is the root unless a slash names another.
    int Root = 0;
    int Bass = 0;
    int Mask = 0;
    // The dictionary's type.
    int Type = -1;
    // As the symbol is written back: root, the type's symbol, "/bass".
    std::string Text;
    std::string RootName;
    std::string BassName;
};

// The symbol, or a message naming what was not understood. The usual
// aliases are read too: "M7", "Maj7", "-7", "min", "mi", "ø", "°", "o",
// "+", "sus", "dom7".
std::variant<ChordSymbol, std::string> ParseChordSymbol(std::string_view text,
                                                        const naming::ChordDictionary &dictionary);

} // namespace fretscape::voicings
