#pragma once
// The neck picture on the main window with the note buttons drawn on it. It
// keeps the clean neck (the neck picture in use, without buttons) so that a
// button can always be drawn over, or erased back to, the bare neck, and the
// buttons drawn since the view was last reset, so that it can show them all
// again mirrored, or draw the whole view at another pixel density.

#include "core/Frontend.h"
#include "ui/Artwork.h"
#include "ui/BackedWidget.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

namespace fretscape {

class NeckPictures;
class NoteButtonSet;

class NeckView : public BackedWidget, public NeckDisplay
{
    Q_OBJECT
public:
    static constexpr QSize ViewSize{layout::NeckViewWidth, 146};
    static constexpr QSize CleanSize{799, 150};

    explicit NeckView(QWidget *parent = nullptr);

    // Puts a neck picture into the clean neck, from its top-left corner; a
    // smaller picture leaves the rest empty, a larger one is cut off. The
    // doubled picture, when there is one, serves dense screens; without it
    // the picture is scaled up there.
    void setCleanNeck(const QImage &picture, const QImage &doubled = {});
    const QImage &cleanNeck() const { return clean_.normal; }
    // What the view shows, at the screen's pixel ratio.
    const QImage &view() const { return backing_; }

    // A mirrored view shows the nut at the right, for a left-handed player.
    // Places given to the view stay places on the neck: the view mirrors
    // them, and the clean neck, but not the button pictures, whose labels
    // stay readable.
    void setMirrored(bool mirrored);
    bool mirrored() const { return mirrored_; }

    // Greys the neck from the nut up to column x of the neck picture (frets
    // below a capo); 0 for none.
    void setShade(int x);
    int shade() const { return shade_; }

    // Copies the clean neck into the view: every drawn button disappears.
    void resetView();
    // Draws a button picture over the clean neck at (x, y); transparent
    // pixels show the clean neck.
    void drawButton(int x, int y, const DualPicture &picture);
    // The same, remembering which note-button picture it is, so that the
    // view can tell what it shows at each place.
    void drawNoteButton(int x, int y, const DualPicture &picture, NotePicture which);
    // The note-button picture the view shows with its top-left corner at
    // (x, y); nothing where no button is shown there.
    std::optional<NotePicture> noteButtonAt(int x, int y) const;
    // Restores the clean neck in a width x height rectangle at (x, y).
    void eraseButton(int x, int y, int width, int height);

    // What the view shows, with ratio device pixels to each of its pixels.
    QImage picture(int ratio) const;
    // What the view shows, painted in its 795 x 146 pixels at the pixel
    // ratio of the painter's device: a picture of ratio 2 gets the @2x artwork.
    void render(QPainter &painter) const;

    // Mouse presses, in view pixels (the model mirrors them when it must).
    std::function<void(MouseButton button, int x, int y)> onPress;

    // What the model's drawings are made of: the note-button pictures, and
    // the size of a button as the model places them.
    void useNoteButtons(const NoteButtonSet &pictures, const NeckPictures &sizes)
    {
        buttons_ = &pictures;
        sizes_ = &sizes;
    }
    // The view was reset or refreshed by the model: the marks it shows changed.
    std::function<void()> onMarksShown;
    // The model mirrored the view, or turned it back.
    std::function<void(bool mirrored)> onMirrored;

    // NeckDisplay
    void drawNotePicture(int x, int y, NotePicture picture) override;
    void eraseNoteButton(int x, int y) override;
    void resetNeckView() override;
    void refreshNeck() override;
    void mirrorNeck(bool mirrored) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // A button drawn at an area of the neck, or the area erased (no picture).
    struct Mark {
        QRect area;
        DualPicture picture;
        std::optional<NotePicture> which;
    };
    void addMark(Mark mark);
    QRect shownArea(const QRect &area) const;
    // The clean neck as the view shows it, at a ratio.
    QImage shownClean(int ratio) const;
    void paintMark(QPainter &p, const Mark &mark, const QImage &shownClean) const;
    void paintView();
    void repaintClean();

    const NoteButtonSet *buttons_ = nullptr;
    const NeckPictures *sizes_ = nullptr;
    DualPicture clean_;
    bool mirrored_ = false;
    int shade_ = 0;
    int ratio_ = 1;
    QImage shownClean_;
    // Since the last reset, in order; a mark that a later one covers is dropped.
    std::vector<Mark> marks_;
};

} // namespace fretscape
