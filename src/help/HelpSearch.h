#pragma once
// Finding help pages by the words a user types: a page is found when it
// holds every word, in any letter case; pages with more hits come first.

#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

struct HelpPage {
    std::string name; // the page's file, e.g. "modes.html"
    std::string title;
    std::string text; // the page as plain text
};

struct HelpHit {
    int page = 0; // index into the pages searched
    int hits = 0; // how often the words occur on the page, all together
    bool operator==(const HelpHit &) const = default;
};

// The pages holding every word of the query, most hits first and in the
// pages' order among equals. A word is any run of characters between
// blanks; it is found inside longer words too ("chord" in "polychords").
// No words find nothing.
std::vector<HelpHit> SearchHelp(const std::vector<HelpPage> &pages, std::string_view query);

} // namespace fretscape
