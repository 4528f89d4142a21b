#pragma once
// The neck picture on the main window with the note buttons drawn on it. It
// keeps the clean neck (the neck picture in use, without buttons) so that a
// button can always be drawn over, or erased back to, the bare neck.

#include "core/Frontend.h"
#include "ui/BackedWidget.h"

#include <QImage>

#include <functional>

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
    QImage clean_;
};

} // namespace fretscape
