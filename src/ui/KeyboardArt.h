#pragma once
// The clean keyboard of a range wider than the standard one: the built-in
// keyboard's look, drawn with the narrower keys of the layout.

#include "fretboard/Piano.h"

#include <QImage>
#include <QSize>

namespace fretscape {

// The picture at size (view pixels) and ratio device pixels to each.
QImage CleanKeyboard(const PianoLayout &layout, QSize size, int ratio);

} // namespace fretscape
