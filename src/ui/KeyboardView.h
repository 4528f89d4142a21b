#pragma once
// The piano keyboard below the neck: the clean keyboard picture with every
// marked key coloured by role and labelled, repainted from a backing image.

#include "fretboard/Piano.h"

#include "ui/BackedWidget.h"

#include <QImage>

#include <functional>

namespace fretscape {

class KeyboardView : public BackedWidget, public KeyboardDisplay
{
    Q_OBJECT
public:
    static constexpr QSize ViewSize{677, 82};

    explicit KeyboardView(QWidget *parent = nullptr);

    // Draws the keys over a fresh copy of the clean keyboard.
    void paintKeys(const PianoKeys &keys);
    const QImage &view() const { return backing_; }
    // Paints what the view shows anew, in view pixels, on any surface: a
    // picture at another resolution, or a drawing.
    void paint(QPainter &p) const;

    const PianoKeys &keys() const { return keys_; }
    // The keys a press finds.
    PianoLayout pressLayout() const;

    // Mouse presses on a key.
    std::function<void(MouseButton button, int key)> onPress;

    // The keyboard whose keys the view paints when the model redraws it.
    void showKeysOf(const PianoKeyboard &piano) { piano_ = &piano; }
    // The model showed or hid the view: the window makes room for it.
    std::function<void(bool shown)> onShown;

    // KeyboardDisplay
    void redrawPiano() override;
    void showKeyboard(bool shown) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage cleanPicture(int ratio) const;

    const PianoKeyboard *piano_ = nullptr;
    QImage clean_;
    // The clean keyboard of the last wider range, kept for repaints.
    struct WideClean {
        PianoLayout layout;
        int ratio = 0;
        QImage picture;
    } wideClean_;
    PianoKeys keys_{};
};

} // namespace fretscape
