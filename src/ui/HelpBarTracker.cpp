#include "ui/HelpBarTracker.h"

#include "app/Model.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <algorithm>

namespace fretscape {

namespace {

bool isList(HelpTarget target)
{
    return target >= HelpTarget::DeviationList;
}

} // namespace

HelpBarTracker::HelpBarTracker(Model &model, QWidget *window, QWidget *surface)
    : QObject(window), model_(model), window_(window), surface_(surface)
{
    for (QWidget *w : surface->findChildren<QWidget *>()) {
        if (const auto target = HelpTargetNamed(w->objectName().toStdString()))
            (isList(*target) ? lists_ : controls_).emplace_back(w, *target);
    }
    const auto byTarget = [](const auto &a, const auto &b) { return a.second < b.second; };
    std::sort(controls_.begin(), controls_.end(), byTarget);
    std::sort(lists_.begin(), lists_.end(), byTarget);
    // Found by name among the window's timers, as a script that waits for a poll looks for it.
    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("Timer2"));
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &HelpBarTracker::poll);
}

void HelpBarTracker::setPolling(bool on)
{
    lastPointer_.reset();
    if (on)
        timer_.start();
    else
        timer_.stop();
}

// Inside: strictly between the rectangle's edges, as the pointer is tested.
std::optional<HelpTarget>
HelpBarTracker::targetAt(const std::vector<std::pair<QWidget *, HelpTarget>> &controls,
                         QPoint pointer)
{
    for (const auto &[w, target] : controls) {
        if (!w->isVisible())
            continue;
        const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
        if (topLeft.x() < pointer.x() && pointer.x() < topLeft.x() + w->width()
            && topLeft.y() < pointer.y() && pointer.y() < topLeft.y() + w->height())
            return target;
    }
    return std::nullopt;
}

// Only while the program has the focus and no other window of it is open:
// a disabled window's texts stay as they are.
void HelpBarTracker::poll()
{
    if (QApplication::activeWindow() == nullptr || !window_->isEnabled()
        || !model_.appearance().helpText())
        return;
    const QPoint pointer = QCursor::pos();
    HelpBar &bar = model_.helpBar();
    if (const auto list = targetAt(lists_, pointer)) {
        bar.PointerOn(*list);
        lastPointer_ = pointer;
        return;
    }
    // The pointer resting where it was reports no move.
    if (lastPointer_ == pointer)
        return;
    lastPointer_ = pointer;
    if (const auto control = targetAt(controls_, pointer)) {
        bar.PointerOn(*control);
        return;
    }
    const QPoint onSurface = surface_->mapFromGlobal(pointer);
    if (surface_->rect().contains(onSurface))
        bar.PointerOnSurface(onSurface.x(), onSurface.y());
}

} // namespace fretscape
