#include "WindowMenus.h"

#include "WindowClicks.h"

#include "naming/Shape.h"
#include "ui/FileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/SecondaryWindow.h"
#include "ui/VoicingsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace fretscape::cli {

namespace {

// How long a file list may take to show a folder's files.
constexpr int ListingMilliseconds = 3000;

template<typename Widget> Widget *child(QWidget &window, const char *objectName)
{
    return window.findChild<Widget *>(QString::fromLatin1(objectName));
}

// The file list's row of NAME, once the list shows it.
QModelIndex shownFile(QListView &list, const QString &name)
{
    QModelIndex found;
    (void)QTest::qWaitFor(
        [&] {
            const QModelIndex root = list.rootIndex();
            const QAbstractItemModel *files = list.model();
            for (int row = 0; row < files->rowCount(root); ++row) {
                const QModelIndex index = files->index(row, 0, root);
                if (!list.isRowHidden(row) && index.data().toString() == name) {
                    found = index;
                    return true;
                }
            }
            return false;
        },
        ListingMilliseconds);
    return found;
}

// A click on the row of NAME in a file list, as a user picks a file there,
// until PICKED says it took; BEFORE runs ahead of each click. The list may
// still be sorting itself as its folder is read: a row that moved before
// the click is looked up again.
bool clickFileRow(QListView &list, const QString &name, const std::function<bool()> &picked,
                  const std::function<void()> &before = {})
{
    for (int tries = 0; tries < 3; ++tries) {
        if (before)
            before();
        const QModelIndex row = shownFile(list, name);
        if (!row.isValid())
            return false;
        list.scrollTo(row);
        click(list.viewport(), list.visualRect(row).center());
        if (picked())
            return true;
    }
    return false;
}

// A press on a button of a file dialog of the toolkit's. Its name field
// offers completions in a list of its own, which may open a moment after
// the typing, once the folder is read, and which takes the next click:
// Escape closes it first, leaving the text as typed.
void closeCompletions()
{
    QTest::qWait(20);
    for (int tries = 0; tries < 3; ++tries) {
        if (QWidget *completions = QApplication::activePopupWidget())
            QTest::keyClick(completions, Qt::Key_Escape);
    }
}

void pressInFileDialog(QPushButton *button)
{
    closeCompletions();
    clickMiddle(button);
}

// A file picked in a file dialog of the toolkit's: its folder typed into
// the name field and entered, then its name typed and the dialog's Open or
// Save button pressed. A refused name leaves the dialog open, and it is
// cancelled as a user would.
void typeInFileDialog(QFileDialog &dialog, const QString &path)
{
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *accept
        = buttons->button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                         : QDialogButtonBox::Open);
    const auto enter = [&](const QString &text) {
        // Pasted whole: typed letter by letter, every folder on the way
        // would be selected in the file list and taken with the name.
        clickMiddle(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        pressInFileDialog(accept);
    };
    // The field follows what is typed only while it has the keyboard focus.
    dialog.activateWindow();
    (void)QTest::qWaitForWindowActive(&dialog, 1000);
    const QFileInfo file(path);
    // A folder that is not there cannot be moved to: the path goes whole.
    if (file.dir().exists()) {
        enter(file.absolutePath());
        // A file that is there is picked in the list: a click selects it
        // alone and shows its name in the field.
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        const auto named = [field, &file] { return field->text() == file.fileName(); };
        const bool picked = list != nullptr && file.isFile()
            && clickFileRow(*list, file.fileName(), named, closeCompletions);
        if (picked)
            pressInFileDialog(accept);
        else
            enter(file.fileName());
    } else {
        enter(path);
    }
    for (int tries = 0; tries < 5 && dialog.isVisible(); ++tries)
        pressInFileDialog(buttons->button(QDialogButtonBox::Cancel));
    // The dialog holds the program in a loop of its own until it closes:
    // never left open, whatever took the clicks.
    if (dialog.isVisible())
        dialog.reject();
}

} // namespace

void WindowMenus::chooseChordFile(const std::string &folder, const std::string &name)
{
    chooseMenuItem(main_, "EditAkkFil");
    // The window deletes itself once closed, maybe while a message shows.
    const QPointer<OpenFileDialog> dialog = ShownWindow<OpenFileDialog>();
    if (dialog == nullptr)
        return;
    (void)QTest::qWaitForWindowExposed(dialog, 1000);
    // The folder typed above the lists, then the file picked in the file
    // list and OK pressed; a file the list does not show (missing, not of
    // the file type chosen, or in a folder that is not there) is typed in full.
    const bool folderThere = QFileInfo(QString::fromStdString(folder)).isDir();
    if (folderThere)
        typePath(dialog, folder);
    const QString fileName = QString::fromStdString(name);
    const QString full = QDir(QString::fromStdString(folder)).filePath(fileName);
    auto *files = child<QListView>(*dialog, "File1");
    const auto selected = [files, &fileName] {
        const QModelIndexList rows = files->selectionModel()->selectedIndexes();
        return rows.size() == 1 && rows.first().data().toString() == fileName;
    };
    const bool picked = folderThere && !name.empty() && QFileInfo(full).isFile()
        && clickFileRow(*files, fileName, selected);
    if (!picked && !name.empty())
        typePath(dialog, full.toStdString());
    else
        clickMiddle(child<QPushButton>(*dialog, "Command1"));
    // Refused: the window stays until the user cancels it.
    if (dialog != nullptr && dialog->isVisible())
        clickCancel(dialog);
}

bool WindowMenus::loadNoteButtons(const std::string &path)
{
    // The file window picks existing files only.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return false;
    const WhenShown<QFileDialog> picking(
        [&path](QFileDialog &dialog) { typeInFileDialog(dialog, QString::fromStdString(path)); });
    chooseMenuItem(main_, "LoadButtonsFrom");
    return true;
}

void WindowMenus::chooseTuning(const std::string &key)
{
    chooseMenuItem(main_, ("Tuning-" + key).c_str());
}

void WindowMenus::typeTuning(const std::string &notes)
{
    const WhenShown<QInputDialog> typing([&notes](QInputDialog &dialog) {
        typeInto(dialog.findChild<QLineEdit *>(), notes);
        clickMiddle(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
        // Never left open: it holds the program in a loop of its own.
        if (dialog.isVisible())
            dialog.reject();
    });
    chooseMenuItem(main_, "Tuning-custom");
}

void WindowMenus::chooseCapo(int fret)
{
    chooseMenuItem(main_, ("Capo-" + std::to_string(fret)).c_str());
}

void WindowMenus::exportSound(const std::string &path)
{
    const WhenShown<QFileDialog> saving(
        [&path](QFileDialog &dialog) { typeInFileDialog(dialog, QString::fromStdString(path)); });
    chooseMenuItem(main_, "ExportSound");
}

VoicingsWindow &WindowMenus::voicingsOf(const std::string &command, const std::string &symbol)
{
    chooseMenuItem(main_, "ShowVoicings");
    VoicingsWindow *window = ShownWindow<VoicingsWindow>();
    if (window == nullptr)
        throw BadCommand(command + ": the Voicings window did not open");
    (void)QTest::qWaitForWindowExposed(window, 1000);
    typeInto(child<QLineEdit>(*window, "ChordName"), symbol);
    return *window;
}

WindowInput::ShownVoicings WindowMenus::showVoicings(const std::string &symbol)
{
    VoicingsWindow &window = voicingsOf("voicings", symbol);
    WindowInput::ShownVoicings shown;
    // A symbol the window cannot read is named in its message line.
    if (window.chordName().isEmpty())
        shown.refusal = window.message().toStdString();
    shown.name = window.chordName().toStdString();
    // The boxes are drawn from this list, each with its frets as its tip.
    shown.voicings = window.voicings();
    const QList<ChordBoxView *> boxes = window.boxes();
    for (std::size_t i = 0; i < shown.voicings.size(); ++i) {
        const auto *box = child<ChordBoxView>(window, ("ChordBox" + std::to_string(i + 1)).c_str());
        if (box == nullptr
            || box->toolTip().toStdString() != naming::ShapeText(shown.voicings[i].frets))
            throw BadCommand("voicings: the Voicings window shows other boxes");
    }
    if (static_cast<std::size_t>(boxes.size()) != shown.voicings.size())
        throw BadCommand("voicings: the Voicings window shows other boxes");
    QTest::keyClick(&window, Qt::Key_Escape);
    return shown;
}

std::pair<VoicingsWindow *, ChordBoxView *>
WindowMenus::voicingBox(const char *command, const std::string &symbol, int k,
                        const voicings::Voicing &expected)
{
    VoicingsWindow &window = voicingsOf(command, symbol);
    auto *box = child<ChordBoxView>(window, ("ChordBox" + std::to_string(k + 1)).c_str());
    const auto &shown = window.voicings();
    if (box == nullptr || static_cast<std::size_t>(k) >= shown.size()
        || shown[static_cast<std::size_t>(k)].frets != expected.frets)
        throw BadCommand(std::string(command)
                         + ": the Voicings window shows another voicing in box "
                         + std::to_string(k + 1));
    // Boxes put into a shown window show, and take their places, a moment later.
    auto *scroll = window.findChild<QScrollArea *>();
    scroll->ensureWidgetVisible(box);
    (void)QTest::qWaitFor(
        [&window, box] {
            return box->isVisible()
                && window.childAt(box->mapTo(&window, box->rect().center())) == box;
        },
        1000);
    scroll->ensureWidgetVisible(box);
    return {&window, box};
}

void WindowMenus::chooseVoicing(const std::string &symbol, int k, const voicings::Voicing &expected)
{
    const auto [window, box] = voicingBox("voicing", symbol, k, expected);
    clickMiddle(box);
    QTest::keyClick(window, Qt::Key_Escape);
}

std::optional<std::string> WindowMenus::saveDiagram(const std::string &symbol, int k,
                                                    const voicings::Voicing &expected,
                                                    const std::string &path)
{
    const auto [window, box] = voicingBox("diagram", symbol, k, expected);
    const QString before = window->message();
    const WhenShown<QFileDialog> saving(
        [&path](QFileDialog &dialog) { typeInFileDialog(dialog, QString::fromStdString(path)); });
    const WhenShown<QMenu> menu([](QMenu &shown) {
        QAction *save = shown.findChild<QAction *>(QStringLiteral("SaveBox"));
        if (save == nullptr || !QTest::qWaitForWindowExposed(&shown, 1000)) {
            shown.close();
            return;
        }
        click(&shown, shown.actionGeometry(save).center());
    });
    // A right-click on the box, its press and release queued together: the
    // menu opens on the press, and the release must not hold the button
    // down through the menu and the save window.
    waitSettled(window);
    QWindow *handle = window->windowHandle();
    const QPointF at = box->mapTo(window, box->rect().center());
    const QPointF global = window->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::flushWindowSystemEvents();
    std::optional<std::string> said;
    if (window->message() != before)
        said = window->message().toStdString();
    QTest::keyClick(window, Qt::Key_Escape);
    return said;
}

} // namespace fretscape::cli
