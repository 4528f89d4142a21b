#pragma once
// Input as the window runner gives it: clicks and typing delivered through
// the window system layer to whatever the window shows at that place, and
// the menu bar worked down to an item.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <string>

class QAction;
class QDialog;
class QLineEdit;
class QMenuBar;
class QPoint;
class QWidget;

namespace fretscape::cli {

// Until a window that has just opened shows at its size. Under a window
// manager the size its layout asks for comes back a moment after it shows,
// and until then its buttons lie elsewhere (or nowhere).
void waitSettled(QWidget *window);

// A click at a place of a widget, delivered to its window as the window
// system delivers it: whatever is shown there gets it. A widget that the
// user cannot reach there (hidden, or the place lies outside it) gets the
// click itself.
void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void clickMiddle(QWidget *widget);

// Through the menu bar: the menu opened, each submenu on the way opened by
// a click on its item, then the item clicked.
void chooseFromMenuBar(QMenuBar *bar, QAction *action);

// The item named OBJECTNAME of a window's own menu bar, chosen through it.
template<typename Window> void chooseMenuItem(Window &window, const char *objectName)
{
    chooseFromMenuBar(window.menuBar(), window.menuAction(QString::fromLatin1(objectName)));
}

// A click into the field, everything in it selected and replaced by TEXT typed.
void typeInto(QLineEdit *field, const std::string &text);

// The program's own open and save-as windows: a path typed in full into
// the path field above their lists, then Enter (a folder is shown, a file
// taken); their Cancel button.
void typePath(QDialog *dialog, const std::string &path);
void clickCancel(QDialog *dialog);

// Works a window of kind W as soon as it shows. A modal window runs an
// event loop of its own until it closes, so the work is done from there;
// it is given up when this object goes.
template<typename W> class WhenShown : public QObject
{
public:
    explicit WhenShown(std::function<void(W &)> work) : work_(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WhenShown() override { QCoreApplication::instance()->removeEventFilter(this); }
    WhenShown(const WhenShown &) = delete;
    WhenShown &operator=(const WhenShown &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<W *>(watched)) {
                seen_ = true;
                QTimer::singleShot(0, this, [this, shown = QPointer<W>(window)] {
                    if (shown)
                        work_(*shown);
                });
            }
        }
        return false;
    }

private:
    std::function<void(W &)> work_;
    bool seen_ = false;
};

} // namespace fretscape::cli
