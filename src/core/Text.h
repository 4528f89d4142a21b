#pragma once
// How numbers are written into the program's messages and window texts, and
// the 8-bit text of the program's files.

#include <string>
#include <string_view>

namespace fretscape {

// A number that is not negative carries one leading blank (" 61"); a
// negative one only its minus sign ("-100").
inline std::string NumberText(long long n)
{
    std::string text = std::to_string(n);
    return n >= 0 ? text.insert(0, 1, ' ') : text;
}

// Chord files hold one byte per character (Latin-1); the program works in UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
// Characters outside Latin-1 become "?".
std::string Utf8ToLatin1(std::string_view utf8);

// Without leading and trailing blanks (spaces only, as the files pad with them).
std::string_view TrimBlanks(std::string_view text);

// Reads the number at the start of a text: an optional sign and digits, with
// blanks between digits ignored and a fraction rounded (half to even);
// reading stops at the first other character; no digits give 0.
long long LeadingNumber(std::string_view text);

} // namespace fretscape
