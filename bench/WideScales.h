#pragma once
// Scales of 8 to 12 notes, as a user's large chord file may hold: the same
// names and intervals on every run, for the search and window benchmarks alike.

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape::bench {

struct WideScale {
    std::string name;
    std::string intervals;
};

inline std::vector<WideScale> WideScales(int count)
{
    static constexpr std::string_view letters = "p2m34l5s6x7";
    std::mt19937 random(15);
    std::vector<WideScale> scales;
    scales.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string chosen(letters);
        std::shuffle(chosen.begin(), chosen.end(), random);
        chosen.resize(std::uniform_int_distribution<std::size_t>(7, 11)(random));
        std::string intervals = "1";
        for (const char letter : letters) {
            if (chosen.find(letter) != std::string::npos)
                intervals += letter;
        }
        char name[21];
        std::snprintf(name, sizeof name, "mode%05d", i);
        scales.push_back({name, intervals});
    }
    return scales;
}

} // namespace fretscape::bench
