#pragma once
// A small speaker beside the sound controls: with sound waves and the name
// of the output when notes sound, crossed out with "No sound" when they
// cannot. The help bar explains it when the pointer rests on it.

#include "midi/Playback.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace fretscape {

class SoundIndicator : public QWidget
{
public:
    // status: asked afresh at every paint; call update() when it may have changed.
    SoundIndicator(QWidget *parent, std::function<SoundStatus()> status);

    void setTextColour(const QColor &colour);
    // What it shows now (for tests and accessibility).
    SoundStatus status() const { return status_(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Kept from the window's surface, whose own help texts would clear the bar.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::function<SoundStatus()> status_;
    QColor textColour_ = Qt::black;
};

} // namespace fretscape
