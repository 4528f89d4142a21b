#pragma once
// Paints the form-drawn switches: a sunken square box with a cross, or a flat
// round option with a dot, and the caption to the right.

#include "core/Switches.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace fretscape {

struct SwitchLook {
    QColor textColour;
    QFont font;
};

// Draw mode paints the whole switch in its state; toggle mode only its mark,
// in black when on and in white (erasing it) when off.
void PaintCheckSwitch(QPainter &p, const FormSwitch &sw, SwitchDrawMode mode,
                      const SwitchLook &look);
void PaintOptionSwitch(QPainter &p, const FormSwitch &sw, SwitchDrawMode mode,
                       const SwitchLook &look);
void PaintSwitch(QPainter &p, const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode,
                 const SwitchLook &look);

// The rectangle a switch and its caption cover.
QRect SwitchArea(const FormSwitch &sw, SwitchKind kind, const QFont &font);

} // namespace fretscape
