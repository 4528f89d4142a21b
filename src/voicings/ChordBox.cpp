/*
 * Writes chord boxes as SVG text. ChordBoxSvgElements draws one voicing as a group of lines,
 * circles and text moved to a given corner, and ChordBoxesSvg wraps any number of these in a
 * white-backed document laid out in rows. Both draw from the shape FretsFromCapo gives and from
 * BaseFret, which picks the fret shown on the grid's top row; ChordProDefine uses the same two to
 * write one voicing as a ChordPro define line. Every coordinate follows from the grid constants
 * below.
 */
#include "voicings/ChordBox.h"

#include <algorithm>
#include <sstream>

namespace fretscape::voicings {

namespace {

using naming::Muted;

// Where the grid stands inside a box.
constexpr int GridLeft = 25;
constexpr int GridTop = 45;
// Six strings 16 apart span 5 × 16 = 80, so the grid runs from x 25 to 105 inside a 120-wide box.
constexpr int StringGap = 16;
constexpr int FretGap = 22;
// Four rows 22 apart put the bottom line at 45 + 88 = 133, leaving room for the capo line at y 153
// in a 160-high box.
constexpr int FretRows = 4;

// Replaces the four characters that would break SVG text or a quoted attribute; a name such as
// "D/F#" passes unchanged.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

int BaseFret(const naming::Shape &frets)
{
    // Frets of 0 or below are skipped, and lowest stays 0 until the first fretted string. For 0 3
    // 2 0 1 0, highest is 3 ≤ 4, so the base is 1; for 5 7 7 6 5 5, highest is 7, so the base is
    // the lowest, 5. A shape with no fretted string gives 1.
    int lowest = 0, highest = 0;
    for (const int fret : frets) {
        if (fret <= 0)
            continue;
        lowest = lowest == 0 ? fret : std::min(lowest, fret);
        highest = std::max(highest, fret);
    }
    return highest <= FretRows ? 1 : lowest;
}

std::string ChordBoxSvgElements(const Voicing &voicing, std::string_view name, int x, int y)
{
    std::ostringstream svg;
    const naming::Shape frets = FretsFromCapo(voicing);
    const int base = BaseFret(frets);
    // right is 25 + 80 = 105 and bottom is 45 + 88 = 133.
    const int right = GridLeft + 5 * StringGap;
    const int bottom = GridTop + FretRows * FretGap;
    svg << "<g transform=\"translate(" << x << ',' << y << ")\">\n";
    // The title is centred over the grid at x (25 + 105) / 2 = 65.
    svg << "<text x=\"" << (GridLeft + right) / 2 << "\" y=\"18\" text-anchor=\"middle\" "
        << "font-family=\"Liberation Sans, sans-serif\" font-size=\"16\" font-weight=\"bold\">"
        << Escaped(name) << "</text>\n";
    for (int s = 0; s < 6; ++s) {
        const int sx = GridLeft + s * StringGap;
        svg << "<line x1=\"" << sx << "\" y1=\"" << GridTop << "\" x2=\"" << sx << "\" y2=\""
            << bottom << "\" stroke=\"black\" stroke-width=\"1\"/>\n";
    }
    for (int r = 0; r <= FretRows; ++r) {
        const int fy = GridTop + r * FretGap;
        // The top line is drawn 4 wide as the nut only when the base is 1; higher boxes get a
        // plain line and an "Nfr" label instead.
        const bool nut = r == 0 && base == 1;
        svg << "<line x1=\"" << GridLeft << "\" y1=\"" << fy << "\" x2=\"" << right << "\" y2=\""
            << fy << "\" stroke=\"black\" stroke-width=\"" << (nut ? 4 : 1) << "\"/>\n";
    }
    if (base > 1)
        svg << "<text x=\"" << GridLeft - 6 << "\" y=\"" << GridTop + FretGap / 2 + 5
            << "\" text-anchor=\"end\" font-family=\"Liberation Sans, sans-serif\" "
            << "font-size=\"12\">" << base << "fr</text>\n";
    // x and o above the strings.
    for (int s = 0; s < 6; ++s) {
        const int fret = frets[static_cast<std::size_t>(s)];
        const int sx = GridLeft + s * StringGap;
        // A muted string gets an 8 × 8 cross above the grid; an open string gets a ring.
        if (fret == Muted)
            svg << "<path d=\"M" << sx - 4 << ' ' << GridTop - 14 << " l8 8 m0 -8 l-8 8\" "
                << "stroke=\"black\" stroke-width=\"1.5\" fill=\"none\"/>\n";
        else if (fret == 0)
            svg << "<circle cx=\"" << sx << "\" cy=\"" << GridTop - 10 << "\" r=\"4\" "
                << "stroke=\"black\" stroke-width=\"1.5\" fill=\"none\"/>\n";
    }
    const Fingering &f = voicing.fingering;
    if (f.barre) {
        // The barre sits mid-row across its strings, counted from 1 on the left; its rounded ends
        // reach 7 beyond the outer strings to cover their dots.
        const int fy = GridTop + (f.barre->fret - base) * FretGap + FretGap / 2;
        const int x1 = GridLeft + (f.barre->fromString - 1) * StringGap;
        const int x2 = GridLeft + (f.barre->toString - 1) * StringGap;
        svg << "<rect x=\"" << x1 - 7 << "\" y=\"" << fy - 7 << "\" width=\"" << x2 - x1 + 14
            << "\" height=\"14\" rx=\"7\" fill=\"black\"/>\n";
    }
    for (int s = 0; s < 6; ++s) {
        const int fret = frets[static_cast<std::size_t>(s)];
        if (fret <= 0)
            continue;
        const int sx = GridLeft + s * StringGap;
        // Dots are centred in their row: fret 3 on base 1 gives y 45 + 2 × 22 + 11 = 100.
        const int fy = GridTop + (fret - base) * FretGap + FretGap / 2;
        svg << "<circle cx=\"" << sx << "\" cy=\"" << fy << "\" r=\"7\" fill=\"black\"/>\n";
        // A finger of 0 or less writes no number; otherwise a white digit goes over the black dot.
        if (const int finger = f.fingers[static_cast<std::size_t>(s)]; finger > 0)
            svg << "<text x=\"" << sx << "\" y=\"" << fy + 4 << "\" text-anchor=\"middle\" "
                << "font-family=\"Liberation Sans, sans-serif\" font-size=\"11\" "
                << "fill=\"white\">" << finger << "</text>\n";
    }
    if (voicing.capo > 0)
        svg << "<text x=\"" << (GridLeft + right) / 2 << "\" y=\"" << bottom + 20
            << "\" text-anchor=\"middle\" font-family=\"Liberation Sans, sans-serif\" "
            << "font-size=\"12\">capo " << voicing.capo << "</text>\n";
    svg << "</g>\n";
    return svg.str();
}

std::string ChordBoxesSvg(const std::vector<Voicing> &voicings, std::string_view name, int perRow)
{
    // A perRow below 1 is taken as 1, so the row and column arithmetic never divides by zero.
    perRow = std::max(perRow, 1);
    const int count = static_cast<int>(voicings.size());
    // With 8 voicings and perRow 6, columns is 6 and rows (8 + 5) / 6 = 2, giving 720 × 320; an
    // empty list still gives one blank 120 × 160 page.
    const int columns = std::max(1, std::min(count, perRow));
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << columns * ChordBoxWidth
        << "\" height=\"" << rows * ChordBoxHeight << "\" viewBox=\"0 0 " << columns * ChordBoxWidth
        << ' ' << rows * ChordBoxHeight << "\">\n"
        << "<title>" << Escaped(name) << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // Voicing i goes to column i % perRow and row i / perRow.
    for (int i = 0; i < count; ++i)
        svg << ChordBoxSvgElements(voicings[static_cast<std::size_t>(i)], name,
                                   (i % perRow) * ChordBoxWidth, (i / perRow) * ChordBoxHeight);
    svg << "</svg>\n";
    return svg.str();
}

std::string ChordProDefine(const Voicing &voicing, std::string_view name)
{
    const naming::Shape shape = FretsFromCapo(voicing);
    const int base = BaseFret(shape);
    std::string frets, fingers;
    for (int s = 0; s < 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s)];
        frets += ' ';
        fingers += ' ';
        // Frets are written relative to the base, fret - base + 1, so fret 7 on base 5 becomes 3;
        // open strings stay 0 and muted ones x.
        frets += fret == Muted ? std::string("x")
            : fret == 0        ? std::string("0")
                               : std::to_string(fret - base + 1);
        // Open and muted strings always get finger 0, whatever the fingering holds.
        fingers += std::to_string(fret > 0 ? voicing.fingering.fingers[static_cast<std::size_t>(s)]
                                           : 0);
    }
    return "{define: " + std::string(name) + " base-fret " + std::to_string(base) + " frets" + frets
        + " fingers" + fingers + "}";
}

} // namespace fretscape::voicings
