#pragma once
// The clean keyboard of a layout: the built-in keyboard picture is drawn by
// it at build time, and a range widened by a tuning at run time, with the
// narrower keys of its layout.

#include "fretboard/Piano.h"

#include <QImage>
#include <QSize>

namespace fretscape {

// The picture at size (view pixels) and ratio device pixels to each.
QImage CleanKeyboard(const PianoLayout &layout, QSize size, int ratio);

} // namespace fretscape
