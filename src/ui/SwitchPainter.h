#pragma once
// Paints the form-drawn switches: a sunken square box with a cross, or a flat
// round option with a dot, and the caption to the right.

#include "core/Switches.h"

#include <QColor>
#include <QFont>

#include <map>
#include <optional>
#include <utility>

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

// A switch as last painted: its mark, its caption black or grey, and
// whether it is there at all (painted over by the background since).
struct DrawnSwitch {
    bool on = false;
    bool enabled = true;
    bool shown = false;
};

// The switches a surface shows as last painted, by their place (box corner
// or centre), for whoever reads the surface back.
class DrawnSwitches
{
public:
    // A toggle repaints only the mark.
    void painted(const FormSwitch &sw, SwitchDrawMode mode);
    // The background was painted again over the area.
    void paintedOver(const QRect &area);
    // Nothing for a switch never painted.
    std::optional<DrawnSwitch> find(const FormSwitch &sw) const;

private:
    std::map<std::pair<int, int>, DrawnSwitch> switches_;
};

} // namespace fretscape
