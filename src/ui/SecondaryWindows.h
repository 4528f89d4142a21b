#pragma once
// What the editor, the open window and the save-as window share: their
// place over the main window, their background, and the drive and folder
// lists.

#include "core/Frontend.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace fretscape {

class BackgroundSurfaces;

// A window opened over another: the opener is disabled while it is up and
// enabled and focused again when it closes, whichever way. The opener must
// be disabled before the window is made, so that the window (its child)
// stays enabled.
void DisableOpener(QWidget &opener);
void ReturnToOpener(QWidget *opener);

// Closes the windows opened over this one (and those over them, first),
// each as its close box would; false when one of them stays open.
bool CloseWindowsOver(QWidget &opener);

// Left = main left + whole part of (main width / 2 - own width / 2); top likewise.
void CentreOver(QWidget &window, const QWidget &main);

// How the small windows ask: through the main window, which tests can answer.
using MessageFunction = std::function<MessageAnswer(QWidget *parent, std::string_view text,
                                                    MessageIcon icon, MessageButtons buttons)>;

// A window's client area painted from the active background.
class BackgroundPane : public QWidget
{
public:
    BackgroundPane(const BackgroundSurfaces &backgrounds, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const BackgroundSurfaces &backgrounds_;
};

// A label in the text colour, with nothing behind it but the background.
QLabel *BackgroundLabel(const QString &text, const BackgroundSurfaces &backgrounds,
                        QWidget *parent);

// The drive list (the root and the mounted volumes) with the folder list of
// the chosen drive. A drive that cannot be read is refused with the
// system's words, and the list goes back to the last drive that could.
class FolderBrowser : public QObject
{
    Q_OBJECT
public:
    FolderBrowser(QComboBox *drives, QTreeView *folders, MessageFunction messages);

    // Starts in the folder, on its drive (the current folder when empty).
    void setFolder(const QString &folder);
    // The highlighted folder, else the open one.
    QString folder() const;
    QString drive() const;

signals:
    void folderChanged(const QString &folder);

private:
    void driveChosen(int index);
    void showDrive(const QString &root);

    QComboBox *drives_;
    QTreeView *folders_;
    QFileSystemModel *model_;
    MessageFunction messages_;
    int lastGoodDrive_ = 0;
};

} // namespace fretscape
