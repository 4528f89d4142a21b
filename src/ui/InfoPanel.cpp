/*
 * A frameless, always-on-top start-up panel, centred on the primary screen, that paints three
 * texts in a row over its background picture.
 */
#include "ui/InfoPanel.h"

#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace fretscape {

InfoPanel::InfoPanel(const std::array<std::string, 3> &texts)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      background_(ArtImage(QStringLiteral("infopanel.png"), devicePixelRatio()))
{
    setObjectName(QStringLiteral("Form2"));
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts_[i] = QString::fromStdString(texts[i]);
    setFixedSize(385, 94);
    // Disabled, so the panel takes no clicks or keys; it shows the wait cursor while it is up.
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres on the whole screen, taskbars included; with no primary screen the panel keeps
        // its default position.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void InfoPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, background_);
    p.setPen(QColor(255, 255, 230));
    p.setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    // At 950 twips down and 300, 2000 and 4350 twips across.
    static constexpr std::array<int, 3> xs = {20, 133, 290};
    // Text i goes at xs[i] in a 200 by 20 box at y 63, aligned left and top.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        p.drawText(QRect(xs[i], 63, 200, 20), Qt::AlignLeft | Qt::AlignTop, texts_[i]);
}

} // namespace fretscape
