#pragma once
// Mouse buttons as the model numbers them: 1 left, 2 right, 4 any other.

#include <Qt>

namespace fretscape {

inline int MouseButtonNumber(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
}

} // namespace fretscape
