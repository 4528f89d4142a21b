/*
 * Finds the help pages that hold every query word. The query is split into words, and both the
 * words and each page's title and text are folded to lower case. Each word's occurrences on a page
 * are counted and added to the page's total. A page that lacks any word is left out. The hits are
 * stably sorted by their totals, highest first.
 */
#include "help/HelpSearch.h"

#include "core/Text.h"

#include <algorithm>

namespace fretscape {

namespace {

// Letter case is folded for ASCII only: the pages are written in English.
std::string folded(std::string_view text)
{
    // Only the bytes 'A' to 'Z' change; every other byte, including each byte of a multibyte UTF-8
    // letter, is copied as it is.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

std::vector<std::string> wordsOf(std::string_view query)
{
    std::vector<std::string> words;
    for (const std::string_view word : Words(query))
        words.push_back(folded(word));
    return words;
}

int occurrences(const std::string &text, const std::string &word)
{
    int n = 0;
    // The next search starts after the end of the last match, so overlapping matches are not
    // counted: "aa" occurs twice in "aaaa", not three times.
    for (std::size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + word.size()))
        ++n;
    return n;
}

} // namespace

std::vector<HelpHit> SearchHelp(const std::vector<HelpPage> &pages, std::string_view query)
{
    const std::vector<std::string> words = wordsOf(query);
    std::vector<HelpHit> found;
    if (words.empty())
        return found;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The title and the text are searched as one string, so a word counts whether it is in the
        // title or in the body.
        const std::string text = folded(pages[i].title + "\n" + pages[i].text);
        HelpHit hit{static_cast<int>(i), 0};
        bool every = true;
        for (const std::string &word : words) {
            const int n = occurrences(text, word);
            // Once a word is missing, `every` stays false, but the loop still runs over the
            // remaining words.
            every = every && n > 0;
            hit.hits += n;
        }
        if (every)
            found.push_back(hit);
    }
    // Pages were added in ascending index order, so the stable sort keeps equal totals in page
    // order.
    std::stable_sort(found.begin(), found.end(),
                     [](const HelpHit &a, const HelpHit &b) { return a.hits > b.hits; });
    return found;
}

} // namespace fretscape
