/*
 * Drives Qt widgets through QTest as a user would, sending each click through the top window's
 * native handle so that whatever is shown at that spot receives it. Before each click, the window
 * is given time to be exposed and to grow to its minimum size. A menu choice finds the chain of
 * menus down to the action and opens each one by clicking, waiting for it to show. Typing clicks
 * into a field, selects everything in it and replaces it.
 */
#include "WindowClicks.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <vector>

namespace fretscape::cli {

// The waits are bounded at one second for exposure and two for size; if they time out, the caller
// clicks anyway.
void waitSettled(QWidget *window)
{
    if (!window->isVisible())
        return;
    if (QWindow *handle = window->windowHandle())
        (void)QTest::qWaitForWindowExposed(handle, 1000);
    (void)QTest::qWaitFor(
        [window] {
            const QSize needed = window->minimumSize().expandedTo(window->minimumSizeHint());
            return window->width() >= needed.width() && window->height() >= needed.height();
        },
        2000);
}

void click(QWidget *widget, QPoint at, Qt::MouseButton button)
{
    QWidget *top = widget->window();
    waitSettled(top);
    QWindow *handle = top->windowHandle();
    const QPoint inTop = widget->mapTo(top, at);
    // The click goes through the window handle only when the widget itself is the topmost child at
    // that point; otherwise it is sent to the widget directly.
    const bool reachable = handle != nullptr && widget->isVisible() && widget->rect().contains(at)
        && top->childAt(inTop) == widget;
    if (reachable)
        QTest::mouseClick(handle, button, Qt::NoModifier, inTop);
    else
        QTest::mouseClick(widget, button, Qt::NoModifier, at);
}

void clickMiddle(QWidget *widget)
{
    click(widget, widget->rect().center());
}

namespace {

// The menus from a top menu down to the one that holds the action.
bool menusDownTo(QMenu *menu, QAction *action, std::vector<QMenu *> &path)
{
    // This is a depth-first search: each menu is pushed on entry and popped if the action is not
    // below it. PATH ends up running from the top menu to the one holding the action, and is left
    // unchanged when the action is not found.
    path.push_back(menu);
    for (QAction *item : menu->actions()) {
        if (item == action || (item->menu() && menusDownTo(item->menu(), action, path)))
            return true;
    }
    path.pop_back();
    return false;
}

// A submenu opens a moment after the press on its item.
void waitShown(QMenu *menu)
{
    if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
        (void)QTest::qWaitForWindowExposed(menu, 1000);
}

} // namespace

void chooseFromMenuBar(QMenuBar *bar, QAction *action)
{
    std::vector<QMenu *> path;
    for (QAction *top : bar->actions()) {
        if (top->menu() && menusDownTo(top->menu(), action, path))
            break;
    }
    // If the action is in none of the bar's menus, nothing is clicked.
    if (path.empty())
        return;
    click(bar, bar->actionGeometry(path.front()->menuAction()).center());
    waitShown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        click(path[i - 1], path[i - 1]->actionGeometry(path[i]->menuAction()).center());
        waitShown(path[i]);
    }
    click(path.back(), path.back()->actionGeometry(action).center());
}

void typeInto(QLineEdit *field, const std::string &text)
{
    clickMiddle(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Backspace is pressed only when the field has something selected; an empty field goes
    // straight to typing.
    if (!field->text().isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromStdString(text));
}

void typePath(QDialog *dialog, const std::string &path)
{
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("PathText"));
    typeInto(field, path);
    QTest::keyClick(field, Qt::Key_Return);
}

void clickCancel(QDialog *dialog)
{
    clickMiddle(dialog->findChild<QPushButton *>(QStringLiteral("Command2")));
}

} // namespace fretscape::cli
