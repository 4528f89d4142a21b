#pragma once
// The model's texts, colours and rectangles as Qt takes them.

#include "core/Layout.h"
#include "settings/SettingsFile.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

namespace fretscape {

// The model's texts are UTF-8.
inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor qColour(ColourValue c)
{
    return {RedOf(c), GreenOf(c), BlueOf(c)};
}

inline QRect qRect(Rect r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace fretscape
