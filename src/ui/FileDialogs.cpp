/*
 * Builds the program's open window and save-as window as fixed-size Qt dialogs that share one
 * layout: a path field on top and, below it, a drive list, a folder tree and each window's own
 * controls. Every choice is handed to a rule object, FilePicker for opening and ChordFileSaver for
 * saving, and those objects answer through message, closeWindow and loadPicture. A FolderBrowser
 * runs the drive and folder lists, and its folderChanged signal updates the path field and, in the
 * open window, the file list's root. Show disables the opener before the window appears, and
 * closeEvent re-enables it exactly once before scheduling the window's deletion.
 */
#include "ui/FileDialogs.h"

#include "ui/PictureFiles.h"
#include "ui/SettingsWindow.h"

#include "chordfiles/FileWindowTexts.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MainWindow.h"
#include "ui/QtValues.h"
#include "ui/SecondaryWindows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include <utility>

namespace fretscape {

namespace {

// A fixed-size dialog with a title, a system menu and a close box; no minimise or maximise hint is
// set.
constexpr Qt::WindowFlags SmallWindowFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// "*.bmp;*.jpg" lists two patterns; "*.*" means every file, as it does where
// the patterns come from.
QStringList namePatterns(const QString &entry)
{
    if (entry == qs(texts::files::AnyFilePattern))
        return {QStringLiteral("*")};
    // Any other entry is split at each semicolon, so an entry with no semicolon gives exactly one
    // pattern.
    return entry.split(u';');
}

// Places the button at fixed coordinates inside parent, which owns it.
QPushButton *button(std::string_view caption, const char *name, QRect place, QWidget *parent)
{
    auto *b = new QPushButton(qs(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // Enter belongs to the name field, which saves by itself.
    b->setAutoDefault(false);
    return b;
}

// adjustSize runs after move, so only the top-left corner is fixed and the label is sized to its
// text.
QLabel *label(std::string_view text, const char *name, QPoint at,
              const BackgroundSurfaces &backgrounds, QWidget *parent)
{
    QLabel *l = BackgroundLabel(qs(text), backgrounds, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(at);
    l->adjustSize();
    return l;
}

// The callback handed to FolderBrowser forwards to main's messageOver; main is captured by
// reference, so it must outlive the browser that holds the callback.
MessageFunction messagesOf(MainWindow &main)
{
    return
        [&main](QWidget *parent, std::string_view text, MessageIcon icon, MessageButtons buttons) {
            return main.messageOver(parent, text, icon, buttons);
        };
}

// The name, caption, size and font both windows are made with.
void setUpWindow(QDialog &window, const char *name, std::string_view caption, QSize size)
{
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(qs(caption));
    window.setFixedSize(size);
    window.setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QComboBox *driveList(QRect place, QWidget *parent)
{
    auto *drives = new QComboBox(parent);
    drives->setObjectName(QStringLiteral("Drive1"));
    drives->setGeometry(place);
    return drives;
}

// The window's background with the path field on top and, below it, the
// pane that holds the window's own controls at their usual places.
QWidget *paneBelowPath(QDialog &window, const BackgroundSurfaces &backgrounds, QSize client,
                       QLineEdit *&path)
{
    // The backing pane is as tall as the client area plus the strip, and the path field is inset
    // by 3 px on each side: for the open window, width 404 gives a field 398 wide and 22 high (28
    // - 6). The pane starts at y = 28, so the coordinates used in build are measured from below
    // the strip.
    auto *back = new BackgroundPane(backgrounds, &window);
    back->setGeometry(0, 0, client.width(), client.height() + PathStripHeight);
    path = new QLineEdit(back);
    path->setObjectName(QStringLiteral("PathText"));
    path->setGeometry(3, 3, client.width() - 6, PathStripHeight - 6);
    auto *pane = new QWidget(back);
    pane->setGeometry(0, PathStripHeight, client.width(), client.height());
    return pane;
}

// The typed path, relative to the folder shown.
std::optional<TypedPlace> typedPlace(const QLineEdit &path, const QString &shown)
{
    // PlaceOfTypedPath is given the shown folder, the typed text and the home folder. An empty
    // result means the text names no place, and Enter then does nothing.
    return PlaceOfTypedPath(shown.toStdString(), path.text().toStdString(),
                            QDir::homePath().toStdString());
}

// The lists move to the typed path's folder. A folder that is not there
// stays unshown: the pick or save refuses it with its message, and the lists
// and the typed text stay as they were, to be mended.
void showTypedFolder(FolderBrowser &browser, const TypedPlace &place)
{
    const QString folder = QString::fromStdString(place.folder);
    if (QFileInfo(folder).isDir())
        browser.setFolder(folder);
}

// A folder tree showing only the names.
QTreeView *folderTree(QRect place, QWidget *parent)
{
    auto *tree = new QTreeView(parent);
    tree->setObjectName(QStringLiteral("Dir1"));
    tree->setGeometry(place);
    // Folder names cannot be edited in place.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return tree;
}

} // namespace

// ---------------------------------------------------------------------------
// The open window

OpenFileDialog *OpenFileDialog::Show(QWidget &opener, MainWindow &main, OpenPurpose purpose,
                                     Handover handover)
{
    // ReturnToOpener in closeEvent undoes this.
    DisableOpener(opener);
    // The window deletes itself through deleteLater once closed, so the returned pointer is valid
    // only until then.
    auto *dialog = new OpenFileDialog(opener, main, purpose, std::move(handover));
    dialog->show();
    return dialog;
}

// The picker's callback pairs the checked path with picture_ as it stands when the picker calls
// it, so the background-picture use receives what loadPicture read.
OpenFileDialog::OpenFileDialog(QWidget &opener, MainWindow &main, OpenPurpose purpose,
                               Handover handover)
    : QDialog(&opener, SmallWindowFlags), opener_(&opener), main_(main),
      handover_(std::move(handover)),
      picker_(*this, main.model().filePlaces(), purpose,
              [this](const std::string &path) { return handover_(path, picture_); })
{
    setUpWindow(*this, "FinnFil", texts::files::OpenCaption,
                {ClientWidth, ClientHeight + PathStripHeight});
    // build must run before setFolder, because browser_ is created in build. The folderChanged
    // signal it causes then fills the path field and the file list.
    build();
    const auto start = picker_.startPlace();
    browser_->setFolder(start ? QString::fromStdString(start->folder) : QString());
    CentreOver(*this, main);
}

void OpenFileDialog::build()
{
    const BackgroundSurfaces &backgrounds = main_.backgrounds();
    // Every control coordinate below is relative to this pane, which sits under the path strip.
    QWidget *pane = paneBelowPath(*this, backgrounds, {ClientWidth, ClientHeight}, path_);
    connect(path_, &QLineEdit::returnPressed, this, &OpenFileDialog::pathTyped);

    QLabel *title = BackgroundLabel(qs(picker_.title()), backgrounds, pane);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(16, 0, 367, 25);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13.5));
    label(texts::files::DriveLabel, "Label2", {6, 30}, backgrounds, pane);
    QComboBox *drives = driveList({3, 51, 190, 21}, pane);
    label(texts::files::FolderLabel, "Label3", {6, 84}, backgrounds, pane);
    QTreeView *folders = folderTree({3, 105, 190, 122}, pane);
    label(texts::files::FileLabel, "Label4", {210, 33}, backgrounds, pane);

    files_ = new QFileSystemModel(this);
    // Files only: a folder is chosen in the folder list, even one named like a file.
    files_->setFilter(QDir::Files);
    // With disabling turned off, files that match no pattern are removed from the list instead of
    // being shown greyed.
    files_->setNameFilterDisables(false);
    fileList_ = new QListView(pane);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setGeometry(207, 54, 187, 110);
    fileList_->setModel(files_);
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click picks through the selection, which the click has just set.
    connect(fileList_, &QListView::doubleClicked, this, [this] { pick(); });
    // The model lists a folder the user has been in even with the files-only
    // filter (it keeps the folders of every path it was asked for): the
    // list hides them.
    connect(files_, &QFileSystemModel::rowsInserted, this, &OpenFileDialog::hideFolders);
    connect(files_, &QFileSystemModel::layoutChanged, this, &OpenFileDialog::hideFolders);
    connect(files_, &QFileSystemModel::directoryLoaded, this, &OpenFileDialog::hideFolders);

    label(texts::files::FileTypeLabel, "Label5", {210, 186}, backgrounds, pane);
    filter_ = new QComboBox(pane);
    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setGeometry(288, 186, 109, 21);
    for (const std::string_view entry : picker_.filterEntries())
        filter_->addItem(qs(entry));
    connect(filter_, &QComboBox::activated, this, &OpenFileDialog::filterChosen);
    // Applies the first entry's patterns before any folder is shown.
    filterChosen(0);

    connect(button(texts::files::Ok, "Command1", {210, 237, 79, 25}, pane), &QPushButton::clicked,
            this, &OpenFileDialog::pick);
    connect(button(texts::files::Cancel, "Command2", {318, 237, 79, 25}, pane),
            &QPushButton::clicked, this, &QDialog::close);

    browser_ = new FolderBrowser(drives, folders, messagesOf(main_));
    // Every folder change, whether from the drive list, the tree or a typed path, goes through
    // showFolder.
    connect(browser_, &FolderBrowser::folderChanged, this, &OpenFileDialog::showFolder);
}

void OpenFileDialog::showFolder(const QString &folder)
{
    // folder_ is the folder whose files are listed; pick and pathTyped both read it.
    folder_ = folder;
    path_->setText(folder);
    // The model may load the folder's rows later, which is why hideFolders is also connected to
    // the model's signals.
    files_->setRootPath(folder);
    fileList_->setRootIndex(files_->index(folder));
    // Clearing the selection means OK after a folder change sends an empty name until a file is
    // chosen again.
    fileList_->selectionModel()->clear();
    hideFolders();
}

void OpenFileDialog::hideFolders()
{
    const QModelIndex root = fileList_->rootIndex();
    // Only the rows present now are checked; rows that arrive later are hidden by the signal
    // connections in build.
    for (int row = 0; row < files_->rowCount(root); ++row)
        fileList_->setRowHidden(row, files_->isDir(files_->index(row, 0, root)));
}

void OpenFileDialog::pathTyped()
{
    const auto place = typedPlace(*path_, folder_);
    if (!place)
        return;
    showTypedFolder(*browser_, *place);
    // Only a folder was typed: it is shown and nothing is picked.
    if (place->name.empty())
        return;
    picker_.Pick(place->folder, browser_->drive().toStdString(), place->name);
}

void OpenFileDialog::filterChosen(int index)
{
    // Reads the text of the chosen index, not the current index, because activated reports the row
    // just picked.
    files_->setNameFilters(namePatterns(filter_->itemText(index)));
    hideFolders();
}

void OpenFileDialog::pick()
{
    const QModelIndexList selected = fileList_->selectionModel()->selectedIndexes();
    // With nothing selected the picker receives an empty name.
    const QString name = selected.isEmpty() ? QString() : files_->fileName(selected.first());
    picker_.Pick(folder_.toStdString(), browser_->drive().toStdString(), name.toStdString());
}

void OpenFileDialog::message(std::string_view text, MessageIcon icon)
{
    main_.messageOver(this, text, icon, MessageButtons::Ok);
}

void OpenFileDialog::closeWindow()
{
    // Once closeEvent has run, closed_ stops a second close().
    if (!closed_)
        close();
}

bool OpenFileDialog::loadPicture(const std::string &path)
{
    // Only what the windows can show of it is read.
    picture_ = ReadPicturePart(QString::fromStdString(path), SettingsWindow::StagingSize).image;
    // A picture that cannot be read gives a null image, and false then keeps the window open.
    return !picture_.isNull();
}

void OpenFileDialog::closeEvent(QCloseEvent *event)
{
    // Every close event is accepted, so a repeated one still closes the window while the work
    // below is skipped.
    event->accept();
    // std::exchange sets closed_ and returns its old value, so the opener is re-enabled and
    // deletion scheduled only the first time.
    if (std::exchange(closed_, true))
        return;
    ReturnToOpener(opener_);
    // deleteLater is used because the window is still handling this event.
    deleteLater();
}

// ---------------------------------------------------------------------------
// The save-as window

SaveAsDialog *SaveAsDialog::Show(QWidget &editorWindow, MainWindow &main, ChordFileEditor &editor)
{
    DisableOpener(editorWindow);
    // Like the open window, it deletes itself after closing.
    auto *dialog = new SaveAsDialog(editorWindow, main, editor);
    dialog->show();
    return dialog;
}

SaveAsDialog::SaveAsDialog(QWidget &editorWindow, MainWindow &main, ChordFileEditor &editor)
    : QDialog(&editorWindow, SmallWindowFlags), opener_(&editorWindow), main_(main),
      saver_(*this, editor)
{
    setUpWindow(*this, "LagreSom", texts::files::SaveAsCaption,
                {ClientWidth, ClientHeight + PathStripHeight});
    build();
    // Where chord files were last picked, else the current folder.
    const FilePlace &place = main.model().filePlaces().chordFiles;
    browser_->setFolder(place.known ? QString::fromStdString(place.folder) : QString());
    CentreOver(*this, main);
    // Focus starts in the name field, so typing goes straight into the file name and Enter saves.
    name_->setFocus();
}

void SaveAsDialog::build()
{
    const BackgroundSurfaces &backgrounds = main_.backgrounds();
    QWidget *pane = paneBelowPath(*this, backgrounds, {ClientWidth, ClientHeight}, path_);
    connect(path_, &QLineEdit::returnPressed, this, &SaveAsDialog::pathTyped);

    label(texts::files::DriveLabel, "Label2", {3, 9}, backgrounds, pane);
    QComboBox *drives = driveList({3, 30, 250, 21}, pane);
    label(texts::files::FolderLabel, "Label3", {3, 60}, backgrounds, pane);
    QTreeView *folders = folderTree({3, 81, 250, 77}, pane);

    QLabel *hint = BackgroundLabel(qs(texts::files::SaveAsHint), backgrounds, pane);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setGeometry(3, 171, 247, 37);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    name_ = new QLineEdit(pane);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(3, 210, 250, 24);
    name_->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    connect(name_, &QLineEdit::returnPressed, this, &SaveAsDialog::save);

    connect(button(texts::files::Ok, "Command1", {3, 249, 79, 25}, pane), &QPushButton::clicked,
            this, &SaveAsDialog::save);
    connect(button(texts::files::Cancel, "Command2", {174, 249, 79, 25}, pane),
            &QPushButton::clicked, this, &QDialog::close);

    browser_ = new FolderBrowser(drives, folders, messagesOf(main_));
    // This window has no file list, so a folder change only updates the path field.
    connect(browser_, &FolderBrowser::folderChanged, path_, &QLineEdit::setText);
}

void SaveAsDialog::pathTyped()
{
    // The typed path is resolved against the browser's folder, whereas the open window uses its
    // own folder_.
    const auto place = typedPlace(*path_, browser_->folder());
    if (!place)
        return;
    showTypedFolder(*browser_, *place);
    // A typed file name is saved into the typed folder, not into the folder the tree had before.
    if (!place->name.empty())
        saver_.Save(place->folder, place->name);
}

void SaveAsDialog::save()
{
    // The tree's current folder and the raw text of the name field go to the saver unchanged.
    saver_.Save(browser_->folder().toStdString(), name_->text().toStdString());
}

void SaveAsDialog::message(std::string_view text, MessageIcon icon)
{
    main_.messageOver(this, text, icon, MessageButtons::Ok);
}

void SaveAsDialog::closeWindow()
{
    // finished_ is set before close, so closeEvent does not tell the saver of a cancel.
    finished_ = true;
    if (!closed_)
        close();
}

void SaveAsDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (std::exchange(closed_, true))
        return;
    ReturnToOpener(opener_);
    // Closed by the user (Cancel, Escape, the close box): nothing is saved.
    if (!finished_)
        saver_.Cancel();
    deleteLater();
}

// ---------------------------------------------------------------------------

void ShowChordFileChooser(MainWindow &main)
{
    // When the model refuses a new window, nothing is opened.
    if (!main.model().WindowMayOpen())
        return;
    // The main window is both the opener and the owner; the handover ignores the picture and
    // returns PickChordFile's result, which decides whether the window stays open.
    OpenFileDialog::Show(main, main, OpenPurpose::MainWindowChordFile,
                         [&main](const std::string &path, const QImage &) {
                             return main.model().PickChordFile(path);
                         });
}

OpenFileDialog *ShowPictureChooser(QWidget &opener, MainWindow &main,
                                   std::function<bool(const QString &, const QImage &)> take)
{
    return OpenFileDialog::Show(
        opener, main, OpenPurpose::BackgroundPicture,
        [take = std::move(take)](const std::string &path, const QImage &picture) {
            return take(QString::fromStdString(path), picture);
        });
}

} // namespace fretscape
