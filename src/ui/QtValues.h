#pragma once
// The model's texts and colours as Qt takes them.

#include "settings/SettingsFile.h"

#include <QColor>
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

} // namespace fretscape
