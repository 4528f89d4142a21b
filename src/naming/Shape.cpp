/*
 * Reads a shape from text as six fret fields, either separated by blanks or one six-character word
 * taken a character per string, and checks each field with Fret. ShapeText writes the blank form
 * only when some fret has two digits, so its output parses back; ShapePitches asks the tuning for
 * each unmuted string.
 */
#include "naming/Shape.h"

#include "core/Text.h"

#include <charconv>

namespace fretscape::naming {

namespace {

std::optional<int> Fret(std::string_view field, int highestFret)
{
    if (field == "x" || field == "X")
        return Muted;
    int fret = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), fret);
    // The whole field must be a number in 0..highestFret: "", "3a" and "+3" are rejected.
    if (field.empty() || ec != std::errc{} || end != field.data() + field.size() || fret < 0
        || fret > highestFret)
        return std::nullopt;
    return fret;
}

} // namespace

std::optional<Shape> ParseShape(std::string_view text, int highestFret)
{
    std::vector<std::string_view> fields = Words(text, " \t");
    // Only a six-character word is split, so "x x 10 9 8 8" needs its blanks and "xx10988" fails.
    if (fields.size() == 1 && fields[0].size() == 6) {
        const std::string_view word = fields[0];
        fields.clear();
        for (std::size_t i = 0; i < 6; ++i)
            fields.push_back(word.substr(i, 1));
    }
    if (fields.size() != 6)
        return std::nullopt;
    Shape shape{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto fret = Fret(fields[i], highestFret);
        if (!fret)
            return std::nullopt;
        shape[i] = *fret;
    }
    return shape;
}

std::string ShapeText(const Shape &shape)
{
    bool wide = false;
    // Any fret of 10 or more puts a blank between every field.
    for (const int fret : shape)
        wide = wide || fret >= 10;
    std::string text;
    for (const int fret : shape) {
        if (wide && !text.empty())
            text += ' ';
        text += fret == Muted ? std::string("x") : std::to_string(fret);
    }
    return text;
}

std::vector<int> ShapePitches(const Shape &shape, const Tuning &tuning)
{
    std::vector<int> pitches;
    // Strings are numbered from 1, the array from 0.
    for (int s = 1; s <= 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s - 1)];
        if (fret != Muted)
            pitches.push_back(tuning.Pitch(s, fret));
    }
    return pitches;
}

} // namespace fretscape::naming
