#pragma once
// How numbers are written into the program's messages and window texts.

#include <string>

namespace fretscape {

// A number that is not negative carries one leading blank (" 61"); a
// negative one only its minus sign ("-100").
inline std::string NumberText(long long n)
{
    return n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

} // namespace fretscape
