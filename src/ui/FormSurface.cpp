#include "ui/FormSurface.h"

#include "settings/Appearance.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MainWindow.h"
#include "ui/QtValues.h"

#include <QPainter>

namespace fretscape {

FormSurface::FormSurface(QWidget *parent, BackgroundSurfaces &backgrounds)
    : DrawnSurface(
        parent,
        QSize(MainWindow::ClientWidth, MainWindow::ClientHeight + MainWindow::KeyboardExtra)),
      backgrounds_(backgrounds)
{
}

void FormSurface::paintSwitch(const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode)
{
    const SwitchLook look{backgrounds_.textColour(), font()};
    QImage &picture = image();
    // A whole switch is painted over a fresh piece of background, so that a
    // grey caption never shows the old black one through its edges.
    if (mode == SwitchDrawMode::Draw)
        backgrounds_.restore(picture, SwitchArea(sw, kind, look.font));
    QPainter p(&picture);
    PaintSwitch(p, sw, kind, mode, look);
    update();
    drawnSwitches_.painted(sw, mode);
}

void FormSurface::appearanceChanged()
{
    if (appearance_ == nullptr)
        return;
    const Appearance &look = *appearance_;
    backgrounds_.setColour(qColour(look.backgroundColour()));
    backgrounds_.setPictureActive(look.showsPicture());
    backgrounds_.setTextColour(qColour(look.textColour()));
    if (onTextColour)
        onTextColour(qColour(look.textColour()));
}

void FormSurface::repaintBackground(Rect area)
{
    const QRect rect = qRect(area);
    backgrounds_.restore(image(), rect);
    if (rect.intersects(helpBarArea()))
        helpBarText_.clear();
    drawnSwitches_.paintedOver(rect);
    update();
}

void FormSurface::paintTextPatch(Rect area, std::string_view text)
{
    const QRect rect = qRect(area);
    backgrounds_.paintTextPatch(image(), rect, qs(text));
    update(rect);
}

// The bar stands 26 pixels above the foot of the surface, whatever its
// height, across the whole width.
QRect FormSurface::helpBarArea() const
{
    return {-3, height() - 26, width() + 3, 22};
}

void FormSurface::paintHelpBar(std::string_view text)
{
    const QRect area = helpBarArea();
    helpBarText_ = qs(text);
    backgrounds_.paintTextPatch(image(), area, helpBarText_);
    update(area);
}

void FormSurface::refreshWindow()
{
    update();
}

} // namespace fretscape
