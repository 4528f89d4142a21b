#include "ui/KeyboardView.h"

#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MouseButtons.h"

#include <QMouseEvent>
#include <QPainter>

namespace fretscape {

namespace {

constexpr double TwipsPerPixel = 15.0;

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
    explicit TwipsPainter(QPainter &p) : p_(p)
    {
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
    QPainter p(&backing_);
    paint(p);
    update();
}

void KeyboardView::paint(QPainter &painter) const
{
    // A picture at a finer ratio than the screen's (a saved picture at twice
    // the size) takes the keyboard's finer artwork too.
    const int ratio = painter.device() != nullptr ? DrawingRatio(*painter.device()) : 1;
    painter.drawImage(QPoint(0, 0),
                      ratio == DrawingRatio(clean_.devicePixelRatio())
                          ? clean_
                          : ArtImage(QStringLiteral("keyboard.png"), ratio));
    TwipsPainter p(painter);
    const PianoKeys &keys = keys_;
    const auto at = [&keys](int key) -> const PianoKey & {
        return keys[static_cast<std::size_t>(key - FirstKey)];
    };
    const auto shown = [&](int key) {
        return key >= FirstKey && key <= LastKey && (at(key).marked || at(key).candidate);
    };

    // White keys: a coloured box inside the key with a line on its left edge
    // unless the key to its left is coloured too; a candidate is pale grey.
    constexpr int W = WhiteKeyWidthTwips - 35, H = WhiteKeyHeightTwips;
    for (std::size_t i = 0; i < WhiteKeyTable.size(); ++i) {
        const int key = WhiteKeyTable[i];
        const PianoKey &k = at(key);
        const int x = KeyLeftTwips(key);
        if (k.marked && k.colour) {
            p.box(x + 10, 0, x + W - 10, H, roleColour(*k.colour));
            if (key == FirstKey)
                p.line(x + 5, 0, x + 5, H, Qt::black, 3);
            else if (!at(WhiteKeyTable[i - 1]).marked)
                p.line(x + 10, 0, x + 10, H, Qt::black, 3);
            p.outline(x, 0, x + W, H, Qt::black);
        } else if (k.candidate) {
            p.box(x, 0, x + W, H - 100, QColor(230, 230, 230));
            p.outline(x, 0, x + W, H - 100, Qt::black);
        }
    }
    // Black keys, painted again where a neighbour's box covered them.
    constexpr int BW = BlackKeyWidthTwips, BH = BlackKeyHeightTwips - 50;
    const auto blackLook = [&](int x, const QColor &face) {
        p.box(x, 0, x + BW, BH, Qt::black);
        if (face != Qt::black)
            p.box(x + 30, 0, x + BW - 30, BH - 30, face);
        p.outline(x, 0, x + BW, BH, Qt::black);
        p.line(x + 30, 10, x + 30, BH - 30, Qt::white);
        p.line(x + 30, BH - 30, x + BW - 30, BH - 30, Qt::white);
        p.line(x + BW - 30, 10, x + BW - 30, BH - 30, QColor(150, 150, 150));
    };
    for (const int key : BlackKeyTable) {
        const PianoKey &k = at(key);
        const int x = KeyLeftTwips(key);
        if (k.marked && k.colour) {
            p.box(x, 0, x + BW, BH, roleColour(*k.colour));
            p.outline(x, 0, x + BW, BH, Qt::black);
        } else if (k.candidate) {
            blackLook(x, QColor(100, 100, 100));
        } else if (shown(key - 1) || shown(key + 1)) {
            blackLook(x, Qt::black);
        }
    }
    // Labels, a little higher on candidate-only keys.
    for (int key = FirstKey; key <= LastKey; ++key) {
        const PianoKey &k = at(key);
        if (!shown(key) || k.label.empty())
            continue;
        const int height = IsWhiteKey(key) ? WhiteKeyHeightTwips : BlackKeyHeightTwips;
        const int y = height - (k.marked ? 300 : 350);
        const int length = static_cast<int>(k.label.size());
        const int x = KeyLeftTwips(key)
            + (k.labelIsNoteName ? 120 - 75 * (length - 1) : 110 - 50 * (length - 1));
        p.text(x, y, QString::fromStdString(k.label));
    }
}

void KeyboardView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    // The keys' hit areas are given in twips.
    if (const auto key = PianoKeyAt(static_cast<int>(pos.x() * TwipsPerPixel),
                                    static_cast<int>(pos.y() * TwipsPerPixel)))
        onPress(ModelButton(event->button()), *key);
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
