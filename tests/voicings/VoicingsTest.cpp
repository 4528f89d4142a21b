/*
 * Checks the voicing finder, the fingering, the chord-symbol parser and the chord-box output
 * against chord-book shapes and against rules recomputed here. Symbols are parsed with the shipped
 * chord dictionary, built once; their root, interval mask and bass feed FindVoicings. Each Voicing
 * holds six frets, string 1 first, and a Fingering. ExpectPlayable re-derives the playing rules
 * from frets and standard-tuning pitches alone, not from the finder's own fields. The ChordPro and
 * SVG tests then read the text output back into frets and symbols.
 */
#include "voicings/Voicings.h"
#include "naming/ChordNamer.h"
#include "naming/Spelling.h"
#include "voicings/ChordBox.h"
#include "voicings/ChordSymbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <sstream>

namespace fretscape::voicings {
namespace {

using naming::Muted;
using naming::ParseShape;
using naming::ShapeText;

// Built on first call and kept for the whole run, so every test parses against the same dictionary
// without rebuilding it.
const naming::ChordDictionary &Library()
{
    static const naming::ChordDictionary library = naming::ChordDictionary::Library();
    return library;
}

// A failed parse records a test failure that names the text, yet still returns an empty
// ChordSymbol, so the calling test carries on.
ChordSymbol Parsed(const std::string &text)
{
    const auto parsed = ParseChordSymbol(text, Library());
    EXPECT_TRUE(std::holds_alternative<ChordSymbol>(parsed)) << text;
    return std::holds_alternative<ChordSymbol>(parsed) ? std::get<ChordSymbol>(parsed)
                                                       : ChordSymbol{};
}

// Passes the symbol's own bass, so slash chords are searched with their bass.
std::vector<Voicing> VoicingsOf(const std::string &text)
{
    const ChordSymbol symbol = Parsed(text);
    return FindVoicings(symbol.Root, symbol.Mask, symbol.Bass);
}

// The shape chord books print first for each chord.
struct BookShape {
    const char *chord;
    const char *shape;
};
// Each shape has six characters, string 1 (low E) first, with 'x' for muted; E5, for example,
// mutes its top three strings.
const BookShape BookShapes[] = {
    {"C", "x32010"},     {"A", "x02220"},     {"G", "320003"},     {"E", "022100"},
    {"D", "xx0232"},     {"F", "133211"},     {"Am", "x02210"},    {"Em", "022000"},
    {"Dm", "xx0231"},    {"C7", "x32310"},    {"A7", "x02020"},    {"D7", "xx0212"},
    {"E7", "020100"},    {"G7", "320001"},    {"B7", "x21202"},    {"Cmaj7", "x32000"},
    {"Am7", "x02010"},   {"Em7", "022030"},   {"Dm7", "xx0211"},   {"Asus4", "x02230"},
    {"Dsus2", "xx0230"}, {"Cadd9", "x32030"}, {"Bm", "x24432"},    {"F#m", "244222"},
    {"Fadd9", "xx3213"}, {"Gm", "355333"},    {"Cm", "x35543"},    {"Bb", "x13331"},
    {"Dmaj7", "xx0222"}, {"Fm", "133111"},    {"Esus4", "022200"}, {"Emaj7", "021100"},
    {"Amaj7", "x02120"}, {"Dm6", "xx0201"},   {"Am6", "x02212"},   {"C6", "x32210"},
    {"A6", "x02222"},    {"E9", "020102"},    {"Bm7", "x20202"},   {"A7sus4", "x02030"},
    {"Caug", "x32110"},  {"Edim7", "012020"}, {"Bm7b5", "x20201"}, {"C#m", "x46654"},
    {"Gsus4", "330033"}, {"E5", "022xxx"},    {"Bb7", "x13131"},   {"G6", "320000"},
};

// A book shape need only appear among the first eight listed, not necessarily first.
TEST(Voicings, TheChordBooksFirstShapeIsAmongTheFirstEight)
{
    for (const BookShape &book : BookShapes) {
        const auto voicings = VoicingsOf(book.chord);
        std::vector<std::string> first;
        // The min keeps chords with fewer than eight voicings in range.
        for (std::size_t i = 0; i < std::min<std::size_t>(8, voicings.size()); ++i)
            first.push_back(ShapeText(voicings[i].frets));
        EXPECT_NE(std::find(first.begin(), first.end(), book.shape), first.end())
            << book.chord << " " << book.shape << " not in the first eight";
    }
}

TEST(Voicings, ChordBookFingerings)
{
    // Each pair is a shape and its expected fingers text, with 0 for open strings and x kept for
    // muted ones. For example, 133211 becomes 134211: finger 1 bars fret 1, and fingers 3, 4 and 2
    // take frets 3, 3 and 2.
    const std::pair<const char *, const char *> cases[] = {
        {"x32010", "x32010"}, {"x32000", "x32000"}, {"xx0232", "xx0132"}, {"022100", "023100"},
        {"x02210", "x02310"}, {"x32310", "x32410"}, {"320001", "320001"}, {"x21202", "x21304"},
        {"133211", "134211"}, {"x24432", "x13421"}, {"244222", "134111"}, {"320003", "320004"},
        {"022000", "023000"}, {"x32030", "x32040"},
    };
    for (const auto &[shape, fingers] : cases) {
        Voicing v;
        v.frets = *ParseShape(shape);
        const auto fingering = FingeringOf(v.frets);
        ASSERT_TRUE(fingering) << shape;
        v.fingering = *fingering;
        EXPECT_EQ(FingersText(v), fingers) << shape;
    }
    // F as a full barre: finger 1 across fret 1 from string 1 to 6, four fingers in all.
    const auto f = FingeringOf(*ParseShape("133211"));
    EXPECT_EQ(f->barre, (Barre{1, 1, 6}));
    EXPECT_EQ(f->fingerCount, 4);
    // Five fretted strings and no barre at the lowest fret (a single string
    // there, or a muted string inside it): not playable.
    EXPECT_FALSE(FingeringOf(*ParseShape("x13242")));
    EXPECT_FALSE(FingeringOf(*ParseShape("1234x1")));
}

// An independent check of the playing rules on one listed voicing.
void ExpectPlayable(const Voicing &v, int root, int mask, int bass, const std::string &chord)
{
    const std::string shape = ShapeText(v.frets);
    // The lowest fret and pitch start high and the highest fret starts at 0, so the first sounding
    // string sets them. Open strings count toward pitch but not toward the fret span.
    int lowest = 99, highest = 0, sounding = 0, lowestPitch = 999, pitchClasses = 0;
    for (int s = 0; s < 6; ++s) {
        const int fret = v.frets[static_cast<std::size_t>(s)];
        ASSERT_GE(fret, Muted);
        ASSERT_LE(fret, HighestVoicingFret);
        if (fret == Muted)
            continue;
        ++sounding;
        const int pitch = StandardTuning.Pitch(s + 1, fret);
        lowestPitch = std::min(lowestPitch, pitch);
        // pitchClasses is a 12-bit set of the pitch classes that sound, with bit 0 for C.
        pitchClasses |= 1 << (pitch % 12);
        if (fret > 0) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    EXPECT_GE(sounding, 3) << chord << " " << shape;
    if (highest > 0) {
        // Fretted notes must fit in a span of 3, so lowest fret 1 with highest 4 passes and
        // highest 5 fails. Open strings are excluded from the span.
        EXPECT_LE(highest - lowest, 3) << chord << " " << shape;
    }
    // The lowest sounding pitch must be the requested bass.
    EXPECT_EQ(lowestPitch % 12, bass) << chord << " " << shape;
    int tones = 0;
    // Rotates the interval mask by the root into absolute pitch classes. For example, root 2 with
    // bits 0, 4 and 7 gives bits 2, 6 and 9.
    for (int n = 0; n < 12; ++n) {
        if ((mask & (1 << n)) != 0)
            tones |= 1 << ((root + n) % 12);
    }
    // No pitch class may sound unless it is a chord tone or the bass.
    EXPECT_EQ(pitchClasses & ~(tones | (1 << bass)), 0) << chord << " " << shape;
    for (int n = 0; n < 12; ++n) {
        const bool sounds = (pitchClasses & (1 << ((root + n) % 12))) != 0;
        // A chord tone may be missing only when OmittableTones allows leaving out that interval.
        if ((mask & (1 << n)) != 0 && !sounds) {
            EXPECT_NE(naming::OmittableTones(mask) & (1 << n), 0)
                << chord << " " << shape << " leaves out " << n;
        }
    }
    // Fingers: 1..4 on every fretted string, at most four, rising with the fret;
    // a finger on several strings only as the barre.
    const Fingering &f = v.fingering;
    EXPECT_LE(f.fingerCount, 4);
    for (int a = 0; a < 6; ++a) {
        const int fa = v.frets[static_cast<std::size_t>(a)];
        const int ga = f.fingers[static_cast<std::size_t>(a)];
        // Open and muted strings take finger 0.
        if (fa <= 0) {
            EXPECT_EQ(ga, 0);
            continue;
        }
        EXPECT_TRUE(ga >= 1 && ga <= 4) << chord << " " << shape;
        for (int b = 0; b < 6; ++b) {
            const int fb = v.frets[static_cast<std::size_t>(b)];
            const int gb = f.fingers[static_cast<std::size_t>(b)];
            if (b == a || fb <= 0)
                continue;
            // Fingers rise strictly with the fret, so strings at different frets never share a
            // finger.
            if (fa < fb) {
                EXPECT_LT(ga, gb) << chord << " " << shape;
            }
            // Two strings sharing a finger must lie on the barre's fret and inside its string
            // range; the pair is checked from both sides.
            if (ga == gb) {
                ASSERT_TRUE(f.barre) << chord << " " << shape;
                EXPECT_EQ(fa, f.barre->fret);
                EXPECT_TRUE(a + 1 >= f.barre->fromString && a + 1 <= f.barre->toString);
            }
        }
    }
    // Every string under the barre must be fretted at or above it, so an open or muted string
    // inside the span fails.
    if (f.barre) {
        for (int s = f.barre->fromString; s <= f.barre->toString; ++s)
            EXPECT_GE(v.frets[static_cast<std::size_t>(s - 1)], f.barre->fret)
                << chord << " " << shape;
    }
}

TEST(Voicings, EveryListedVoicingIsPlayableForEveryRootAndShippedChord)
{
    // Every shipped chord type at all 12 roots, in root position with the bass equal to the root.
    for (const naming::ChordType &type : Library().types()) {
        for (int root = 0; root < 12; ++root) {
            const auto voicings = FindVoicings(root, type.Mask, root);
            const std::string chord = naming::NoteName(root) + type.Symbol;
            for (const Voicing &v : voicings)
                ExpectPlayable(v, root, type.Mask, root, chord);
            // Listed in chord-book order.
            for (std::size_t i = 1; i < voicings.size(); ++i) {
                const Voicing &a = voicings[i - 1];
                const Voicing &b = voicings[i];
                // The tuple compares field by field: a smaller innerMute first, then lower
                // position, then smaller reach, more sounding strings (hence the minus), fewer
                // left-out tones counted with popcount, and finally fewer fingers.
                const auto key = [](const Voicing &v) {
                    return std::make_tuple(v.innerMute, v.position, v.reach, -v.sounding,
                                           std::popcount(static_cast<unsigned>(v.leftOut)),
                                           v.fingering.fingerCount);
                };
                EXPECT_LE(key(a), key(b)) << chord;
            }
        }
    }
}

TEST(Voicings, SlashChordsHaveTheirBassLowest)
{
    // Each slash chord must list voicings, and all of them must pass the playing checks with the
    // slash bass.
    for (const char *chord : {"D/F#", "C/G", "Am/G", "C/D"}) {
        const ChordSymbol s = Parsed(chord);
        const auto voicings = FindVoicings(s.Root, s.Mask, s.Bass);
        ASSERT_FALSE(voicings.empty()) << chord;
        for (const Voicing &v : voicings)
            ExpectPlayable(v, s.Root, s.Mask, s.Bass, chord);
    }
    const auto names = [](const char *chord) {
        std::vector<std::string> shapes;
        for (const Voicing &v : VoicingsOf(chord))
            shapes.push_back(ShapeText(v.frets));
        return shapes;
    };
    const auto dfs = names("D/F#");
    // 2x0232 puts F# at fret 2 of string 1 under a D shape.
    EXPECT_NE(std::find(dfs.begin(), dfs.end(), "2x0232"), dfs.end());
    const auto cg = names("C/G");
    EXPECT_NE(std::find(cg.begin(), cg.end(), "332010"), cg.end());
}

TEST(ChordSymbol, ReadsSymbolsAndTheUsualAliases)
{
    struct Case {
        const char *text;
        int root;
        std::vector<int> intervals;
        int bass;
    };
    // Intervals are semitones above the root, folded into a bit mask for the comparison. Root and
    // bass are pitch classes with C as 0, and they differ only for the slash symbols.
    const Case cases[] = {
        {"F#m7b5", 6, {0, 3, 6, 10}, 6},
        {"Cmaj7", 0, {0, 4, 7, 11}, 0},
        {"D/F#", 2, {0, 4, 7}, 6},
        {"Bb13", 10, {0, 2, 4, 7, 9, 10}, 10},
        {"Esus4", 4, {0, 5, 7}, 4},
        {"A7#9", 9, {0, 3, 4, 7, 10}, 9},
        {"C6/9", 0, {0, 2, 4, 7, 9}, 0},
        {"C6/9/E", 0, {0, 2, 4, 7, 9}, 4},
        {"CM7", 0, {0, 4, 7, 11}, 0},
        {"C-7", 0, {0, 3, 7, 10}, 0},
        {"Cmin", 0, {0, 3, 7}, 0},
        {"Cmin7", 0, {0, 3, 7, 10}, 0},
        {"C\xc3\xb8", 0, {0, 3, 6, 10}, 0},
        {"C\xc3\xb8"
         "7",
         0,
         {0, 3, 6, 10},
         0},
        {"C\xc2\xb0", 0, {0, 3, 6}, 0},
        {"C\xc2\xb0"
         "7",
         0,
         {0, 3, 6, 9},
         0},
        {"C+", 0, {0, 4, 8}, 0},
        {"Gb", 6, {0, 4, 7}, 6},
        {"C", 0, {0, 4, 7}, 0},
        {"Am", 9, {0, 3, 7}, 9},
        {"Ebm", 3, {0, 3, 7}, 3},
        {"Csus", 0, {0, 5, 7}, 0},
        {" C7 ", 0, {0, 4, 7, 10}, 0},
    };
    for (const Case &c : cases) {
        const ChordSymbol s = Parsed(c.text);
        int mask = 0;
        for (const int n : c.intervals)
            mask |= 1 << n;
        EXPECT_EQ(s.Root, c.root) << c.text;
        EXPECT_EQ(s.Mask, mask) << c.text;
        EXPECT_EQ(s.Bass, c.bass) << c.text;
    }
    // Text keeps the symbol as typed when it is already in the usual spelling, while CM7 is
    // written back as Cmaj7.
    EXPECT_EQ(Parsed("D/F#").Text, "D/F#");
    EXPECT_EQ(Parsed("CM7").Text, "Cmaj7");
}

TEST(ChordSymbol, SaysWhatWasNotUnderstood)
{
    // Every refusal must quote the part that was not understood; an empty symbol instead mentions
    // a chord symbol.
    const std::pair<const char *, const char *> cases[] = {
        {"H7", "\"H\""},      {"Cxyz", "\"xyz\""},       {"C/Q", "\"Q\""},
        {"", "chord symbol"}, {"Cm7b5b5", "\"m7b5b5\""},
    };
    for (const auto &[text, named] : cases) {
        const auto parsed = ParseChordSymbol(text, Library());
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_NE(std::get<std::string>(parsed).find(named), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

TEST(ChordBox, ChordProLineRoundTripsThroughTheSymbolAndTheListing)
{
    const auto voicings = VoicingsOf("Cmaj7");
    const auto it = std::find_if(voicings.begin(), voicings.end(),
                                 [](const Voicing &v) { return ShapeText(v.frets) == "x32000"; });
    ASSERT_NE(it, voicings.end());
    EXPECT_EQ(ChordProDefine(*it, "Cmaj7"),
              "{define: Cmaj7 base-fret 1 frets x 3 2 0 0 0 fingers 0 3 2 0 0 0}");

    // Every voicing of a chord high on the neck: read the line back, name and frets.
    for (const Voicing &v : VoicingsOf("F#m7b5")) {
        std::istringstream line(ChordProDefine(v, "F#m7b5"));
        std::string word, name, baseWord, fretsWord;
        int base = 0;
        // The line is read as whitespace-separated words: "{define:", the name, base-fret and its
        // value, "frets", and then six fret fields.
        line >> word >> name >> baseWord >> base >> fretsWord;
        ASSERT_EQ(word, "{define:");
        ASSERT_EQ(baseWord, "base-fret");
        naming::Shape frets{};
        for (int &fret : frets) {
            std::string field;
            line >> field;
            // Fret fields are relative to base-fret, so the absolute fret is field + base - 1,
            // while x and 0 stay muted and open. For example, base 8 with field 3 gives fret 10.
            fret = field == "x" ? Muted : field == "0" ? 0 : std::stoi(field) + base - 1;
        }
        EXPECT_EQ(frets, v.frets) << ShapeText(v.frets);
        // The name read back must parse again and must list these same frets.
        const ChordSymbol s = Parsed(name);
        const auto again = FindVoicings(s.Root, s.Mask, s.Bass);
        EXPECT_NE(std::find_if(again.begin(), again.end(),
                               [&](const Voicing &w) { return w.frets == frets; }),
                  again.end());
    }
}

TEST(ChordBox, TheSvgDrawsVectorShapesAndTheName)
{
    const auto voicings = VoicingsOf("F");
    // The first two F voicings are drawn into one document.
    const std::string svg = ChordBoxesSvg({voicings.begin(), voicings.begin() + 2}, "F");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<line"), std::string::npos);
    EXPECT_NE(svg.find("<circle"), std::string::npos);
    EXPECT_NE(svg.find(">F</text>"), std::string::npos);
    // The boxes must be drawn as vector elements only, with no embedded image.
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    // The barre of 133211, and a base-fret number on a box high on the neck.
    EXPECT_NE(svg.find("<rect x="), std::string::npos);
    Voicing high;
    high.frets = *ParseShape("x x 10 9 8 8");
    high.fingering = *FingeringOf(high.frets);
    // The lowest fret in x x 10 9 8 8 is 8, so the box is labelled 8fr, and the & in the name is
    // escaped for XML.
    EXPECT_NE(ChordBoxSvgElements(high, "C&D", 0, 0).find("8fr"), std::string::npos);
    EXPECT_NE(ChordBoxSvgElements(high, "C&D", 0, 0).find("C&amp;D"), std::string::npos);
    // A shape whose lowest fretted note is at fret 1 gets base fret 1; x35553 starts at fret 3 and
    // gets 3.
    EXPECT_EQ(BaseFret(*ParseShape("x32010")), 1);
    EXPECT_EQ(BaseFret(*ParseShape("x35553")), 3);
}

} // namespace
} // namespace fretscape::voicings
