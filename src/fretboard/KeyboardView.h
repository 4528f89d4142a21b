#pragma once
// The piano keyboard below the neck: the clean keyboard picture with every
// marked key coloured by role and labelled, repainted from a backing image.

#include "fretboard/Piano.h"

#include "app/BackedWidget.h"

#include <QImage>

#include <functional>

namespace fretscape {

class KeyboardView : public BackedWidget
{
    Q_OBJECT
public:
    static constexpr QSize ViewSize{677, 82};

    explicit KeyboardView(QWidget *parent = nullptr);

    // Draws the keys over a fresh copy of the clean keyboard.
    void paintKeys(const PianoKeys &keys);
    const QImage &view() const { return backing_; }

    // Mouse presses in twips from the keyboard's top-left corner; 1 left, 2 right.
    std::function<void(int button, int xTwips, int yTwips)> onPress;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage clean_;
};

} // namespace fretscape
