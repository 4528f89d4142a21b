/*
 * Helpers for secondary windows, plus a folder picker. The free functions disable and re-enable an
 * opener and centre a window over the main one. CloseWindowsOver closes the visible windows
 * parented to an opener, deepest first, and stops at the first one that refuses. BackgroundPane
 * and BackgroundLabel draw over the shared background surfaces. FolderBrowser ties a drive combo
 * box to a folder tree over a QFileSystemModel. It emits folderChanged when the drive or the
 * current folder changes, and it returns to the last drive that FolderProblem accepted.
 */
#include "ui/SecondaryWindows.h"

#include "chordfiles/FileWindows.h"
#include "ui/BackgroundSurfaces.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

namespace fretscape {

void DisableOpener(QWidget &opener)
{
    opener.setEnabled(false);
}

void ReturnToOpener(QWidget *opener)
{
    if (opener == nullptr)
        return;
    opener->setEnabled(true);
    opener->activateWindow();
    opener->raise();
}

void CentreOver(QWidget &window, const QWidget &main)
{
    const QRect over = main.geometry();
    // The offset is divided as a double, then truncated: a 300-wide window over a 1001-wide main
    // window sits (1001 - 300) / 2.0 = 350.5, so 350 pixels in.
    window.move(over.x() + static_cast<int>((over.width() - window.width()) / 2.0),
                over.y() + static_cast<int>((over.height() - window.height()) / 2.0));
}

BackgroundPane::BackgroundPane(const BackgroundSurfaces &backgrounds, QWidget *parent)
    : QWidget(parent), backgrounds_(backgrounds)
{
    // The pane paints every pixel itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundPane::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the exposed rectangle of the background is copied, drawn at the same place.
    p.drawImage(event->rect().topLeft(), backgrounds_.region(event->rect()));
}

QLabel *BackgroundLabel(const QString &text, const BackgroundSurfaces &backgrounds, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, backgrounds.textColour());
    label->setPalette(palette);
    // With no fill of its own, the label lets whatever is painted behind it show through around
    // the text.
    label->setAutoFillBackground(false);
    return label;
}

bool CloseWindowsOver(QWidget &opener)
{
    const QList<QWidget *> children = opener.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A window may go while another closes.
        const QPointer<QWidget> over = child;
        if (over.isNull() || !over->isWindow() || !over->isVisible())
            continue;
        // Windows over this child close first; a refusal at any depth stops the walk and returns
        // false, and the pointer check covers a child deleted while closing.
        if (!CloseWindowsOver(*over) || (over && !over->close()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

namespace {

// The root first, then every other mounted volume that can be used.
QStringList driveRoots()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // Sorting starts at index 1, so "/" stays first.
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

} // namespace

FolderBrowser::FolderBrowser(QComboBox *drives, QTreeView *folders, MessageFunction messages)
    : QObject(folders), drives_(drives), folders_(folders), model_(new QFileSystemModel(this)),
      messages_(std::move(messages))
{
    drives_->addItems(driveRoots());
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model watches from "/"; the view's root index chooses which drive shows.
    model_->setRootPath(QStringLiteral("/"));
    folders_->setModel(model_);
    folders_->setHeaderHidden(true);
    // Only the name column stays visible.
    for (int column = 1; column < model_->columnCount(); ++column)
        folders_->hideColumn(column);
    connect(drives_, &QComboBox::activated, this, &FolderBrowser::driveChosen);
    // Folders are listed as they are read: keep the open one in sight.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
        if (folders_->currentIndex().isValid())
            folders_->scrollTo(folders_->currentIndex());
    });
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    emit folderChanged(model_->filePath(current));
            });
}

void FolderBrowser::setFolder(const QString &folder)
{
    // A relative path is resolved against the current folder, and an empty one means the current
    // folder.
    const QString path
        = QDir::cleanPath(QDir(QDir::currentPath())
                              .absoluteFilePath(folder.isEmpty() ? QStringLiteral(".") : folder));
    // The drive whose root is the longest start of the path.
    int best = 0;
    // With drives "/" and "/media/usb", the path "/media/usb/songs" picks the second;
    // "/media/usbstick" does not, since a root must be followed by "/".
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemText(i);
        const bool holds
            = path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (holds && root.size() > drives_->itemText(best).size())
            best = i;
    }
    drives_->setCurrentIndex(best);
    lastGoodDrive_ = best;
    showDrive(drives_->itemText(best));
    const QModelIndex index = model_->index(path);
    // When the path is the drive root itself, or is not known to the model, the drive root is
    // reported as the folder.
    if (path != drives_->itemText(best) && index.isValid()) {
        folders_->setCurrentIndex(index);
        folders_->scrollTo(index);
    } else {
        emit folderChanged(drives_->itemText(best));
    }
}

QString FolderBrowser::folder() const
{
    const QModelIndex current = folders_->currentIndex();
    // With no folder selected in the tree, the drive root counts as the folder.
    return current.isValid() ? model_->filePath(current) : drives_->currentText();
}

QString FolderBrowser::drive() const
{
    return drives_->currentText();
}

void FolderBrowser::driveChosen(int index)
{
    const QString root = drives_->itemText(index);
    // A drive that FolderProblem objects to is reported through messages_, and the combo box goes
    // back to the last good drive.
    if (const auto problem = FolderProblem(root.toStdString())) {
        messages_(drives_->window(), *problem, MessageIcon::None, MessageButtons::Ok);
        drives_->setCurrentIndex(lastGoodDrive_);
        return;
    }
    lastGoodDrive_ = index;
    showDrive(root);
    emit folderChanged(root);
}

void FolderBrowser::showDrive(const QString &root)
{
    folders_->setRootIndex(model_->index(root));
    // Clearing the current index makes folder() return the drive until a folder is picked; the
    // currentChanged handler ignores the invalid index.
    folders_->setCurrentIndex({});
    folders_->clearSelection();
}

} // namespace fretscape
