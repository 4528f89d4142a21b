#pragma once
// How numbers are written into the program's messages and window texts, and
// the 8-bit text of the program's files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

// A number that is not negative carries one leading blank (" 61"); a
// negative one only its minus sign ("-100").
inline std::string NumberText(long long n)
{
    std::string text = std::to_string(n);
    return n >= 0 ? text.insert(0, 1, ' ') : text;
}

// Chord files hold one byte per character in Windows-1252 (the code page
// they were first written in); the program works in UTF-8. The five bytes
// that code page leaves unused are read as the control characters of the
// same number, so that nothing read is lost.
std::string Cp1252ToUtf8(std::string_view cp1252);
// Nothing when the text holds a character the code page cannot hold, or
// is not UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
// The first character of a UTF-8 text that the code page cannot hold, or
// nothing when it holds them all.
std::optional<std::string> FirstCharacterOutsideCp1252(std::string_view utf8);

// Without leading and trailing blanks (spaces only, as the files pad with them).
std::string_view TrimBlanks(std::string_view text);
// Without leading and trailing spaces, tabs and carriage returns.
std::string_view TrimSpace(std::string_view text);
// Whether the texts are equal but for the case of ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// The fields of a table line written "a | b | c", each trimmed of space.
std::vector<std::string_view> BarFields(std::string_view line);
// The words of a text, split at runs of the given blank characters.
std::vector<std::string_view> Words(std::string_view text, std::string_view blanks = " \t\r\n");

// Reads the number at the start of a text: an optional sign and digits, with
// blanks between digits ignored and a fraction rounded (half to even);
// reading stops at the first other character; no digits give 0.
long long LeadingNumber(std::string_view text);

} // namespace fretscape
