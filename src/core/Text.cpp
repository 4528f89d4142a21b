/*
 * Converts between the Windows-1252 bytes of the chord files and UTF-8, and holds the small
 * helpers for trimming, splitting and reading numbers. Reading maps bytes 0x80–0x9F through the
 * 32-entry table and keeps every other byte's value as its code point, then encodes it with
 * appendUtf8. Writing decodes one UTF-8 character at a time with nextCharacter and maps it back
 * with cp1252Byte, which inverts the same table, unused slots included, so every byte read comes
 * back unchanged. The trimming and splitting helpers return views into the caller's text, which
 * must outlive them.
 */
#include "core/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace fretscape {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 where the code page has no character.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Writes at most three bytes, which covers every char16_t the table yields and every single byte.
// Example: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of a UTF-8 text and its length in bytes; nothing for
// a byte sequence that is not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> nextCharacter(std::string_view utf8)
{
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t(1)};
    // Leads 0xF0–0xF4 give four bytes, 0xE0 and up three, 0xC2–0xDF two; 0x80–0xC1 give 0 and are
    // refused. Leads from 0xF5 fall into the three-byte branch, and the test below refuses them
    // because any lead from 0xF0 must give length 4.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4
        : lead >= 0xE0                                     ? 3
        : lead >= 0xC2 && lead < 0xE0                      ? 2
                                                           : 0;
    if (length == 0 || length > utf8.size() || (lead >= 0xF0 && length != 4))
        return std::nullopt;
    // The lead keeps its low 7 - length bits. Example: 0xC3 0xA9 gives 0xC3 & 0x1F = 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    return std::pair{c, length};
}

std::optional<char> cp1252Byte(char32_t c)
{
    // ASCII and 0xA0–0xFF have the same number in the code page and in Unicode; only 0x80–0x9F
    // need the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < 32; ++i) {
        if (Cp1252High[i] != 0 && Cp1252High[i] == c)
            return static_cast<char>(0x80 + i);
        // The unused bytes, as Cp1252ToUtf8 reads them.
        if (Cp1252High[i] == 0 && c == 0x80 + i)
            return static_cast<char>(c);
    }
    return std::nullopt;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (const char ch : cp1252) {
        const auto c = static_cast<unsigned char>(ch);
        // An unused slot holds 0, so that byte, like every byte outside 0x80–0x9F, is encoded as
        // the code point of its own number.
        const char16_t high = c >= 0x80 && c < 0xA0 ? Cp1252High[c - 0x80] : 0;
        appendUtf8(out, high != 0 ? high : c);
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto next = nextCharacter(utf8);
        const auto byte = next ? cp1252Byte(next->first) : std::nullopt;
        if (!byte)
            return std::nullopt;
        out += *byte;
        utf8.remove_prefix(next->second);
    }
    return out;
}

std::optional<std::string> FirstCharacterOutsideCp1252(std::string_view utf8)
{
    while (!utf8.empty()) {
        const auto next = nextCharacter(utf8);
        // A byte that starts no valid sequence is reported alone, as a one-byte text.
        if (!next)
            return std::string(utf8.substr(0, 1));
        if (!cp1252Byte(next->first))
            return std::string(utf8.substr(0, next->second));
        utf8.remove_prefix(next->second);
    }
    return std::nullopt;
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

long long LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Keep the value within a range any caller can clamp from.
    constexpr double limit = 1e15;
    double value = 0;
    bool fraction = false;
    double scale = 1;
    // Blanks after the sign and between digits are skipped, a second point ends the number, and
    // once the whole part reaches the limit further whole digits are dropped. Example: " 12 3.5x"
    // reads 123.5, which rounds to 124; "2.5" rounds to 2.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t')
            continue;
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (fraction) {
            scale /= 10;
            value += (c - '0') * scale;
        } else if (value < limit) {
            value = value * 10 + (c - '0');
        }
    }
    const double rounded = std::nearbyint(value); // the default rounding is half to even
    // A lone sign gives -0.0, which converts to 0.
    return static_cast<long long>(negative ? -rounded : rounded);
}

std::string_view TrimSpace(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                   == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string_view> BarFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const auto bar = line.find('|', at);
        // A line with no bar gives one field; a trailing bar gives a last, empty one: "a | b |"
        // gives "a", "b" and "".
        fields.push_back(TrimSpace(line.substr(at, bar - at)));
        if (bar == std::string_view::npos)
            return fields;
        at = bar + 1;
    }
}

std::vector<std::string_view> Words(std::string_view text, std::string_view blanks)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const auto start = text.find_first_not_of(blanks, at);
        if (start == std::string_view::npos)
            break;
        // find_first_of gives npos for the last word; min turns it into the end of the text.
        const auto end = std::min(text.find_first_of(blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

} // namespace fretscape
