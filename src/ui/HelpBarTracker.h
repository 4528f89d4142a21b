#pragma once
// Tells the help-text bar where the pointer rests. The pointer's place is
// polled every 100 ms and tested against the controls' rectangles, so that
// what the pointer is over decides, whichever widget got the pointer's
// events; the drop-down lists are tested on every tick, the other controls
// and the window's surface when the pointer has moved.

#include "app/HelpBar.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace fretscape {

class Model;

class HelpBarTracker : public QObject
{
    Q_OBJECT
public:
    HelpBarTracker(Model &model, QWidget *window, QWidget *surface);

    // The pointer is followed exactly while the bar is in use.
    void setPolling(bool on);
    bool polling() const { return timer_.isActive(); }

private:
    void poll();
    // The control under a point of the screen, among those given.
    static std::optional<HelpTarget>
    targetAt(const std::vector<std::pair<QWidget *, HelpTarget>> &controls, QPoint pointer);

    Model &model_;
    QWidget *window_;
    QWidget *surface_;
    QTimer timer_;
    // The controls and the drop-down lists, each in the order they are tested.
    std::vector<std::pair<QWidget *, HelpTarget>> controls_;
    std::vector<std::pair<QWidget *, HelpTarget>> lists_;
    std::optional<QPoint> lastPointer_;
};

} // namespace fretscape
