#include "ui/KeyboardView.h"

#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/KeyboardArt.h"
#include "ui/MouseButtons.h"
#include "ui/PixelRatio.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace fretscape {

namespace {

QColor roleColour(Role role)
{
    switch (role) {
    case Role::Drone: return {100, 100, 255};
    case Role::Tonic: return {0, 255, 0};
    case Role::Bass: return {255, 0, 0};
    default: return {255, 255, 0};
    }
}

// Draws in twips, as the keyboard's geometry is given; pens are pixels wide.
class TwipsPainter
{
public:
    // Labels on narrower keys take a smaller font, scaled as the keys are.
    TwipsPainter(QPainter &p, double fontScale) : p_(p)
    {
        if (fontScale != 1.0)
            font_.setPixelSize(static_cast<int>(std::lround(font_.pixelSize() * fontScale)));
        p_.save();
        p_.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    }
    ~TwipsPainter() { p_.restore(); }
    TwipsPainter(const TwipsPainter &) = delete;
    TwipsPainter &operator=(const TwipsPainter &) = delete;

    void box(int x1, int y1, int x2, int y2, const QColor &fill)
    {
        p_.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), fill);
    }
    void fill(const QPainterPath &area, const QColor &colour) { p_.fillPath(area, colour); }
    void outline(int x1, int y1, int x2, int y2, const QColor &colour, int width = 1)
    {
        p_.setPen(pen(colour, width));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    }
    void line(int x1, int y1, int x2, int y2, const QColor &colour, int width = 1)
    {
        p_.setPen(pen(colour, width));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void text(int x, int y, const QString &label)
    {
        p_.setPen(Qt::black);
        p_.setFont(font_);
        p_.drawText(QRectF(x, y, 2000, 400), Qt::AlignLeft | Qt::AlignTop, label);
    }

private:
    static QPen pen(const QColor &colour, int width)
    {
        QPen pen(colour, width);
        pen.setCosmetic(true);
        return pen;
    }

    QPainter &p_;
    // The labels' font in twips: 8.25 points is 165 twips.
    QFont font_ = [] {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(static_cast<int>(8.25 * 96 / 72 * TwipsPerPixel));
        f.setBold(true);
        return f;
    }();
};

} // namespace

KeyboardView::KeyboardView(QWidget *parent) : BackedWidget(parent)
{
    setObjectName(QStringLiteral("TangenterBilde"));
    setFixedSize(ViewSize);
    clean_ = ArtImage(QStringLiteral("keyboard.png"), backingRatio())
                 .convertToFormat(QImage::Format_RGB32);
    backing_ = clean_;
}

void KeyboardView::paintKeys(const PianoKeys &keys)
{
    keys_ = keys;
    const PianoLayout &layout = keys_.layout();
    if (!layout.standardRange()) {
        const int ratio = DrawingRatio(clean_.devicePixelRatio());
        wideClean_ = {layout, ratio, cleanPicture(ratio)};
    }
    QPainter p(&backing_);
    paint(p);
    update();
}

void KeyboardView::paint(QPainter &painter) const
{
    const PianoLayout &layout = keys_.layout();
    // A picture at a finer ratio than the screen's (a saved picture at twice
    // the size) takes the keyboard's finer artwork too.
    const int ratio = painter.device() != nullptr ? DrawingRatio(*painter.device()) : 1;
    painter.drawImage(QPoint(0, 0), cleanPicture(ratio));
    TwipsPainter p(painter, layout.scaled(1000) / 1000.0);
    const PianoKeys &keys = keys_;
    const auto at = [&keys](int key) -> const PianoKey & { return keys.at(key); };
    const auto shown
        = [&](int key) { return layout.contains(key) && (at(key).marked || at(key).candidate); };
    const auto greyed = [&](int key) { return layout.contains(key) && !at(key).playable; };
    const auto &whites = layout.whiteKeys();

    // Keys the neck cannot sound are greyed as the neck is under a capo: the
    // white keys around the black ones here, the black keys once they are
    // painted (a coloured neighbour has them painted again).
    const QColor shade(96, 96, 96, 160);
    const int step = layout.scaled(WhiteKeyStepTwips);
    for (const int key : whites) {
        if (!greyed(key))
            continue;
        const int x = layout.keyLeft(key);
        QPainterPath face;
        face.addRect(QRectF(x, 0, step, WhiteKeyHeightTwips));
        for (const int black : {key - 1, key + 1}) {
            if (layout.contains(black) && !IsWhiteKey(black)) {
                QPainterPath blackKey;
                blackKey.addRect(
                    QRectF(layout.keyLeft(black), 0, layout.blackWidth(), BlackKeyHeightTwips));
                face = face.subtracted(blackKey);
            }
        }
        p.fill(face, shade);
    }

    // White keys: a coloured box inside the key with a line on its left edge
    // unless the key to its left is coloured too; a candidate is pale grey.
    const int W = layout.scaled(WhiteKeyWidthTwips - 35), H = WhiteKeyHeightTwips;
    const int inset = layout.scaled(10);
    for (std::size_t i = 0; i < whites.size(); ++i) {
        const int key = whites[i];
        const PianoKey &k = at(key);
        const int x = layout.keyLeft(key);
        if (k.marked && k.colour) {
            p.box(x + inset, 0, x + W - inset, H, roleColour(*k.colour));
            if (i == 0)
                p.line(x + layout.scaled(5), 0, x + layout.scaled(5), H, Qt::black, 3);
            else if (!at(whites[i - 1]).marked)
                p.line(x + inset, 0, x + inset, H, Qt::black, 3);
            p.outline(x, 0, x + W, H, Qt::black);
        } else if (k.candidate) {
            p.box(x, 0, x + W, H - 100, QColor(230, 230, 230));
            p.outline(x, 0, x + W, H - 100, Qt::black);
        }
    }
    // Black keys, painted again where a neighbour's box covered them.
    const int BW = layout.blackWidth(), BH = BlackKeyHeightTwips - 50;
    const int rim = layout.scaled(30);
    const auto blackLook = [&](int x, const QColor &face) {
        p.box(x, 0, x + BW, BH, Qt::black);
        if (face != Qt::black)
            p.box(x + rim, 0, x + BW - rim, BH - 30, face);
        p.outline(x, 0, x + BW, BH, Qt::black);
        p.line(x + rim, 10, x + rim, BH - 30, Qt::white);
        p.line(x + rim, BH - 30, x + BW - rim, BH - 30, Qt::white);
        p.line(x + BW - rim, 10, x + BW - rim, BH - 30, QColor(150, 150, 150));
    };
    for (const int key : layout.blackKeys()) {
        const PianoKey &k = at(key);
        const int x = layout.keyLeft(key);
        if (k.marked && k.colour) {
            p.box(x, 0, x + BW, BH, roleColour(*k.colour));
            p.outline(x, 0, x + BW, BH, Qt::black);
        } else if (k.candidate) {
            blackLook(x, QColor(100, 100, 100));
        } else if (shown(key - 1) || shown(key + 1)) {
            blackLook(x, Qt::black);
        }
    }
    for (const int key : layout.blackKeys()) {
        if (greyed(key))
            p.box(layout.keyLeft(key), 0, layout.keyLeft(key) + BW, BlackKeyHeightTwips, shade);
    }
    // Labels, a little higher on candidate-only keys.
    for (int key = layout.firstKey(); key <= layout.lastKey(); ++key) {
        const PianoKey &k = at(key);
        if (!shown(key) || k.label.empty())
            continue;
        const int height = IsWhiteKey(key) ? WhiteKeyHeightTwips : BlackKeyHeightTwips;
        const int y = height - (k.marked ? 300 : 350);
        const int length = static_cast<int>(k.label.size());
        const int x = layout.keyLeft(key)
            + layout.scaled(k.labelIsNoteName ? 120 - 75 * (length - 1) : 110 - 50 * (length - 1));
        p.text(x, y, QString::fromStdString(k.label));
    }
}

void KeyboardView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    // The keys' hit areas are given in twips.
    if (const auto key = pressLayout().keyAt(static_cast<int>(pos.x() * TwipsPerPixel),
                                             static_cast<int>(pos.y() * TwipsPerPixel)))
        onPress(ModelButton(event->button()), *key);
}

// The clean keyboard of the painted keys' range: the built-in picture for
// the standard range, a drawn one (kept while the range stays) for a wider one.
QImage KeyboardView::cleanPicture(int ratio) const
{
    const PianoLayout &layout = keys_.layout();
    if (layout.standardRange())
        return ratio == DrawingRatio(clean_.devicePixelRatio())
            ? clean_
            : ArtImage(QStringLiteral("keyboard.png"), ratio);
    if (wideClean_.layout == layout && wideClean_.ratio == ratio)
        return wideClean_.picture;
    return CleanKeyboard(layout, ViewSize, ratio);
}

PianoLayout KeyboardView::pressLayout() const
{
    // The tuning's keys, which the keyboard shows from its next redraw on.
    return piano_ != nullptr ? piano_->layout() : keys_.layout();
}

void KeyboardView::redrawPiano()
{
    if (piano_ != nullptr)
        paintKeys(piano_->keys());
}

void KeyboardView::showKeyboard(bool shown)
{
    setVisible(shown);
    if (onShown)
        onShown(shown);
}

} // namespace fretscape
