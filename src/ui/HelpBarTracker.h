#pragma once
// Tells the help-text bar where the pointer rests: on a control, on the
// window's surface, or (polled, since they report no movement) on one of
// the drop-down lists.

#include "app/HelpBar.h"

#include <QObject>
#include <QTimer>

#include <utility>
#include <vector>

class QWidget;

namespace fretscape {

class Model;

class HelpBarTracker : public QObject
{
    Q_OBJECT
public:
    // Follows the pointer over the controls and the surface of the window.
    HelpBarTracker(Model &model, QWidget *window, QWidget *surface);

    // The lists are polled exactly while the bar is in use.
    void setPolling(bool on);
    bool polling() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    Model &model_;
    QWidget *window_;
    QWidget *surface_;
    QTimer timer_;
    // The drop-down lists, in the order they are tested.
    std::vector<std::pair<QWidget *, HelpTarget>> lists_;
};

} // namespace fretscape
