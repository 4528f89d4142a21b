#pragma once
// A Qt mouse button as the model names it.

#include "core/Frontend.h"

#include <Qt>

namespace fretscape {

inline MouseButton ModelButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? MouseButton::Left
        : button == Qt::RightButton ? MouseButton::Right
                                    : MouseButton::Other;
}

} // namespace fretscape
