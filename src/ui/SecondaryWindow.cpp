/*
 * Centres secondary windows over their opener and keeps the opener disabled while they show.
 * ShowOver disables the opener itself and installs an OpenerReturn that re-enables it on a hide.
 * ExecOver leaves the disabling to a DisabledWhileUp that the caller holds around its dialogs.
 */
#include "ui/SecondaryWindow.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace fretscape {

namespace {

void centreOver(QWidget *opener, QWidget *window)
{
    // Sizing first lets the centring use the window's final width and height.
    window->adjustSize();
    const QPoint centre = opener->frameGeometry().center();
    window->move(centre.x() - window->width() / 2, centre.y() - window->height() / 2);
}

// Gives the opener back when its window is hidden or goes away.
class OpenerReturn : public QObject
{
public:
    // Parented to the window, so it is deleted with it, and its destructor gives the opener back
    // even without a hide.
    OpenerReturn(QWidget *opener, QWidget *window) : QObject(window), opener_(opener) { }
    ~OpenerReturn() override { giveBack(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            giveBack();
        return QObject::eventFilter(watched, event);
    }

private:
    void giveBack()
    {
        // The QPointer skips an opener that has been destroyed.
        if (opener_ && !opener_->isEnabled()) {
            opener_->setEnabled(true);
            opener_->activateWindow();
        }
    }

    QPointer<QWidget> opener_;
};

} // namespace

DisabledWhileUp::DisabledWhileUp(QWidget *window) : window_(window)
{
    window_->setEnabled(false);
}

DisabledWhileUp::~DisabledWhileUp()
{
    window_->setEnabled(true);
    window_->activateWindow();
}

void ShowOver(QWidget *opener, QWidget *window)
{
    centreOver(opener, window);
    opener->setEnabled(false);
    // A window whose parent is disabled must be enabled on its own.
    window->setEnabled(true);
    window->installEventFilter(new OpenerReturn(opener, window));
    window->show();
    window->activateWindow();
}

int ExecOver(QWidget *opener, QDialog &dialog)
{
    centreOver(opener, &dialog);
    dialog.setEnabled(true);
    return dialog.exec();
}

} // namespace fretscape
