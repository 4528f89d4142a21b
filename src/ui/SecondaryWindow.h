#pragma once
// Windows opened from the main window's menu: each is centred over its
// opener, which is disabled while the window is up and enabled and focused
// again when it closes, whichever way it was closed.

#include <QApplication>
#include <QWidget>

class QDialog;

namespace fretscape {

// Shows the window and returns at once.
void ShowOver(QWidget *opener, QWidget *window);
// Shows the dialog modally while the opener is held disabled by a
// DisabledWhileUp (one may span several dialogs); returns its result.
int ExecOver(QWidget *opener, QDialog &dialog);

// Disables a window for its own lifetime, then enables and focuses it again.
class DisabledWhileUp
{
public:
    explicit DisabledWhileUp(QWidget *window);
    ~DisabledWhileUp();
    DisabledWhileUp(const DisabledWhileUp &) = delete;
    DisabledWhileUp &operator=(const DisabledWhileUp &) = delete;

private:
    QWidget *window_;
};

// The open window of that kind, if one shows.
template<typename Window> Window *ShownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace fretscape
