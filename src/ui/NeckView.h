#pragma once
// The neck picture on the main window with the note buttons drawn on it. It
// keeps the clean neck (the neck picture in use, without buttons) so that a
// button can always be drawn over, or erased back to, the bare neck.

#include "core/Frontend.h"
#include "ui/BackedWidget.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace fretscape {

class NeckView : public BackedWidget
{
    Q_OBJECT
public:
    static constexpr QSize ViewSize{795, 146};
    static constexpr QSize CleanSize{799, 150};

    explicit NeckView(QWidget *parent = nullptr);

    // Puts a neck picture into the clean neck, from its top-left corner; a
    // smaller picture leaves the rest empty, a larger one is cut off.
    void setCleanNeck(const QImage &picture);
    const QImage &cleanNeck() const { return clean_; }
    const QImage &view() const { return backing_; }
    // Paints what the view shows anew, in view pixels, on any surface: a
    // picture at another resolution, or a drawing.
    void paint(QPainter &p) const;

    // Copies the clean neck into the view: every drawn button disappears.
    void resetView();
    // Draws a button picture over the clean neck at (x, y); transparent
    // pixels show the clean neck.
    void drawButton(int x, int y, const QImage &picture);
    // Restores the clean neck in a width x height rectangle at (x, y).
    void eraseButton(int x, int y, int width, int height);

    // Mouse presses, in view pixels.
    std::function<void(MouseButton button, int x, int y)> onPress;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // One drawing over the clean neck: its area restored, then the picture
    // (none for an erase) drawn there.
    struct Stroke {
        QRect area;
        QImage picture;
        // When it was drawn: later strokes go over earlier ones.
        std::uint64_t order = 0;
    };
    void addStroke(Stroke stroke);
    void paintStroke(QPainter &p, const Stroke &stroke, bool restore) const;

    QImage clean_;
    // The last stroke of each area since the last reset: it went over
    // everything drawn there before, so that is all there is to paint.
    std::map<std::tuple<int, int, int, int>, Stroke> strokes_;
    std::uint64_t strokeCount_ = 0;
};

} // namespace fretscape
