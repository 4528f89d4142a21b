#pragma once
// The places on the main window that the model itself must know: where it
// paints texts and values, and how far down the neck takes presses. Every
// other place belongs to the window.

#include <algorithm>
#include <climits>

namespace fretscape {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

namespace layout {

// Presses at or below this line are under the neck picture, not on it.
inline constexpr int NeckPressLimit = 200;
// The neck view's width: a left-handed neck is shown mirrored across it.
inline constexpr int NeckViewWidth = 795;
// The largest the main window's surface gets.
inline constexpr Rect WholeWindow{0, 0, 800, 600};
inline constexpr Rect ChordFileText{9, 152, 800, 15};
inline constexpr Rect SliderCaptions{627, 167, 160, 15};
// The values painted under the volume, rest and duration sliders.
inline constexpr Rect VolumeValue{639, 276, 30, 12};
inline constexpr Rect RestValue{690, 276, 30, 12};
inline constexpr Rect DurationValue{740, 276, 30, 12};

} // namespace layout

// The column of the mirrored neck view that shows column x of the neck, and
// back. Columns far off the view stay off it (and within int).
constexpr int MirroredX(int x)
{
    return static_cast<int>(
        std::clamp<long long>(layout::NeckViewWidth - 1LL - x, INT_MIN, INT_MAX));
}
// The left edge of a width pixels wide area at x, mirrored.
constexpr int MirroredLeft(int x, int width)
{
    return MirroredX(x + width - 1);
}

} // namespace fretscape
