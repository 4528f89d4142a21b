/*
 * Tests SearchHelp on three pages. A page is a hit only if its title and text together hold every
 * query word, matched in any letter case, even inside longer words. Each hit is a page index and a
 * count of matches, with the most matches first.
 */
#include "help/HelpSearch.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

const std::vector<HelpPage> Pages = {
    {"index.html", "Fretscape help", "Start here. Chords and scales."},
    {"searching.html", "Finding chords", "Chords, polychords, chords again. The Stop button."},
    {"playing.html", "Hearing the notes", "Play strums the chord. Stop ends it."},
};

TEST(HelpSearch, FindsPagesHoldingEveryWordMostHitsFirst)
{
    struct Case {
        const char *query;
        std::vector<HelpHit> hits;
    };
    // For "CHORD", page 1 has 4 matches: one in its title and three in its text. Pages 0 and 2 tie
    // at 1 each and keep page order.
    const Case cases[] = {
        // "chord" is inside "Chords" and "polychords"; letter case does not matter.
        {"CHORD", {{1, 4}, {0, 1}, {2, 1}}},
        {"polychord", {{1, 1}}},
        {"  stop   chord ", {{1, 5}, {2, 2}}},
        {"stop scales", {}},
        {"help", {{0, 1}}}, // the title counts
        {"", {}},
        {" \t ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(SearchHelp(Pages, c.query), c.hits);
    }
}

} // namespace
} // namespace fretscape
