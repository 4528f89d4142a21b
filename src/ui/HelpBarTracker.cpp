#include "ui/HelpBarTracker.h"

#include "app/Model.h"

#include <QAbstractScrollArea>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace fretscape {

namespace {

const char *const TargetProperty = "helpTarget";

bool isList(HelpTarget target)
{
    return target >= HelpTarget::DeviationList;
}

} // namespace

HelpBarTracker::HelpBarTracker(Model &model, QWidget *window, QWidget *surface)
    : QObject(window), model_(model), window_(window), surface_(surface)
{
    const auto follow = [this](QWidget *w, HelpTarget target) {
        w->setProperty(TargetProperty, static_cast<int>(target));
        w->setMouseTracking(true);
        w->installEventFilter(this);
    };
    for (QWidget *w : surface->findChildren<QWidget *>()) {
        const auto target = HelpTargetNamed(w->objectName().toStdString());
        if (!target)
            continue;
        if (isList(*target)) {
            lists_.emplace_back(w, *target);
            continue;
        }
        follow(w, *target);
        // A list view's pointer moves go to its viewport.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            follow(area->viewport(), *target);
    }
    std::sort(lists_.begin(), lists_.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    timer_.setObjectName(QStringLiteral("Timer2"));
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &HelpBarTracker::poll);
}

void HelpBarTracker::setPolling(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}

bool HelpBarTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return false;
    if (watched == surface_) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            model_.helpBar().PointerOnSurface(at.x(), at.y());
        }
        return false;
    }
    const QVariant target = watched->property(TargetProperty);
    if (target.isValid())
        model_.helpBar().PointerOn(static_cast<HelpTarget>(target.toInt()));
    return false;
}

// Only while the program has the focus and no other window of it is open.
void HelpBarTracker::poll()
{
    if (QApplication::activeWindow() == nullptr || !window_->isEnabled()
        || !model_.appearance().helpText())
        return;
    const QPoint pointer = QCursor::pos();
    for (const auto &[list, target] : lists_) {
        if (!list->isVisible())
            continue;
        const QPoint topLeft = list->mapToGlobal(QPoint(0, 0));
        const bool inside = topLeft.x() < pointer.x() && pointer.x() < topLeft.x() + list->width()
            && topLeft.y() < pointer.y() && pointer.y() < topLeft.y() + list->height();
        if (inside) {
            model_.helpBar().PointerOn(target);
            return;
        }
    }
}

} // namespace fretscape
