#pragma once
// The places on the main window that the model itself must know: where it
// paints texts and values, and how far down the neck takes presses. Every
// other place belongs to the window.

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
// The largest the main window's surface gets.
inline constexpr Rect WholeWindow{0, 0, 800, 600};
inline constexpr Rect ChordFileText{9, 152, 800, 15};
inline constexpr Rect SliderCaptions{627, 167, 160, 15};
// The values painted under the volume, rest and duration sliders.
inline constexpr Rect VolumeValue{639, 276, 30, 12};
inline constexpr Rect RestValue{690, 276, 30, 12};
inline constexpr Rect DurationValue{740, 276, 30, 12};

} // namespace layout
} // namespace fretscape
