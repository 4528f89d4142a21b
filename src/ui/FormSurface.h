#pragma once
// The main window's surface: its background, the switches, texts and
// help-text bar the model paints on it, kept in its backing picture.

#include "core/Frontend.h"
#include "ui/BackedWidget.h"
#include "ui/SwitchPainter.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace fretscape {

class Appearance;
class BackgroundSurfaces;

class FormSurface : public DrawnSurface, public SurfaceDisplay
{
    Q_OBJECT
public:
    // The picture is large enough for the window with the keyboard shown.
    FormSurface(QWidget *parent, BackgroundSurfaces &backgrounds);

    // The colours and picture the surface is painted with.
    void showAppearanceOf(const Appearance &appearance) { appearance_ = &appearance; }
    // The text colour changed: the other widgets on the surface follow it.
    std::function<void(const QColor &)> onTextColour;

    // A switch as last painted; nothing for a switch never painted.
    using DrawnSwitch = fretscape::DrawnSwitch;
    std::optional<DrawnSwitch> drawnSwitch(const FormSwitch &sw) const
    {
        return drawnSwitches_.find(sw);
    }
    // The text the help bar shows now; empty when it is clear.
    const QString &helpBarText() const { return helpBarText_; }

    // SurfaceDisplay
    void appearanceChanged() override;
    void paintSwitch(const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode) override;
    void repaintBackground(Rect area) override;
    void paintTextPatch(Rect area, std::string_view text) override;
    void refreshWindow() override;
    void paintHelpBar(std::string_view text) override;

private:
    QRect helpBarArea() const;

    BackgroundSurfaces &backgrounds_;
    const Appearance *appearance_ = nullptr;
    QString helpBarText_;
    DrawnSwitches drawnSwitches_;
};

} // namespace fretscape
