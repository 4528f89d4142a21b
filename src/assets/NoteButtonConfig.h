#pragma once
// Note-button configuration files: a text file naming the bitmap strip of a
// button set, the button size, the mask colour and the button's place on
// every string and fret. Four sections, each found by its exact header line
// wherever it stands in the file:
//
//   [Button source file]  1 line: the strip's file name, relative to the file's folder
//   [Size]                2 lines: button width, button height (1..255)
//   [Mask Colour]         3 lines: red, green, blue
//   [Positions]           276 lines: fret 0..22, string 6 down to 1, x then y
//
// A value line is "key=value" (the key is ignored) or a bare value.

#include "assets/PictureSize.h"
#include "core/Fretboard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fretscape {

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RgbColour &) const = default;
};

// Everything a configuration file says about a note-button set.
struct NoteButtonConfig {
    std::string BitmapPath; // the configuration file's folder followed by the strip's name
    int ButtonWidth = 0; // 1..255
    int ButtonHeight = 0; // 1..255
    RgbColour MaskColour;
    NeckGrid<ButtonPlace> Places; // top-left pixel of the button, by string and fret
};

enum class NoteButtonConfigFault {
    BadPath, // missing, empty, unreadable or too large file, or a path without "/"
    NoSourceSection,
    BitmapMissing,
    NoSizeSection,
    ZeroSize,
    NoMaskSection,
    ShortMask,
    NoPositionsSection,
    ShortPositions,
};

struct NoteButtonConfigError {
    NoteButtonConfigFault Fault;
    std::string Message;
};

// A whole set, or why the file cannot give one.
using NoteButtonConfigResult = std::variant<NoteButtonConfig, NoteButtonConfigError>;

// Larger files are refused unread: no real configuration comes near it.
inline constexpr std::uintmax_t MaxNoteButtonConfigBytes = 64u * 1024 * 1024;

// Whether the named strip exists and is not empty.
using BitmapCheck = std::function<bool(const std::string &path)>;

// Reads the text of a configuration file whose folder (ending in "/") is
// given; the strip's existence is asked of bitmapExists. The checks run in
// the order the user is told about them: source section, strip, size, mask
// colour, positions.
NoteButtonConfigResult ParseNoteButtonConfig(std::string_view text, const std::string &folder,
                                             const BitmapCheck &bitmapExists);

// Reads the configuration file at path, checking the strip on disk.
NoteButtonConfigResult ReadNoteButtonConfig(const std::string &path);

// Whether a strip of that many pixels holds every picture of the set:
// 12 buttons across and 10 rows down.
bool StripFits(int buttonWidth, int buttonHeight, int stripWidth, int stripHeight);

// What the user is told when the strip at path is too small for the
// buttons: its size message, then that the built-in buttons are used. Empty
// when it fits.
std::vector<std::string> StripSizeMessages(std::string_view path, int buttonWidth, int buttonHeight,
                                           int stripWidth, int stripHeight);

// Shown also when the strip cannot be loaded as a picture.
inline constexpr std::string_view BuiltInButtonsChosenMessage
    = "Error! Could not load all graphics, built-in buttons choosen.";

// Strips with more pixels (4096 x 4096) are refused unread: decoding one
// would take far more memory than any set needs (the largest, 255 x 255
// buttons, uses 3060 x 2550 pixels).
inline constexpr long long MaxStripSide = 4096;
inline constexpr long long MaxStripPixels = MaxStripSide * MaxStripSide;

// What the user is told about a set's strip from the size its header
// declares (nothing: it is not a picture): empty when the set can be cut
// from it.
std::vector<std::string> StripMessages(std::string_view path, int buttonWidth, int buttonHeight,
                                       std::optional<PictureSize> strip);

} // namespace fretscape
