#pragma once
// The program's own open window "FinnFil" and save-as window "LagreSom":
// drive, folder and file lists over the rules of FilePicker and
// ChordFileSaver.

#include "chordfiles/FileWindows.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;

namespace fretscape {

class ChordFileEditor;
class FolderBrowser;
class MainWindow;

// The strip above the lists of both windows: the full path of the folder
// shown, which the user may also type.
inline constexpr int PathStripHeight = 28;

class OpenFileDialog : public QDialog, private OpenWindowFrontend
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 404;
    static constexpr int ClientHeight = 270;

    // Takes the checked path (and for the picture use the loaded picture);
    // false keeps the window open.
    using Handover = std::function<bool(const std::string &path, const QImage &picture)>;
    // Disables the opener and shows the window over the main window.
    static OpenFileDialog *Show(QWidget &opener, MainWindow &main, OpenPurpose purpose,
                                Handover handover);

    // The picture use: the picture the pick loaded.
    const QImage &picture() const { return picture_; }
    // "OK": the selected file of the file list, or none.
    void pick();
    // The window's rules: what its file list and fields feed.
    FilePicker &picker() { return picker_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override { close(); }

private:
    OpenFileDialog(QWidget &opener, MainWindow &main, OpenPurpose purpose, Handover handover);
    void build();
    void showFolder(const QString &folder);
    void filterChosen(int index);
    // Enter in the path field: a folder is shown, a file picked.
    void pathTyped();
    void hideFolders();

    // OpenWindowFrontend
    void message(std::string_view text, MessageIcon icon) override;
    void closeWindow() override;
    bool loadPicture(const std::string &path) override;

    QWidget *opener_;
    MainWindow &main_;
    Handover handover_;
    FilePicker picker_;
    FolderBrowser *browser_ = nullptr;
    QFileSystemModel *files_ = nullptr;
    QListView *fileList_ = nullptr;
    QComboBox *filter_ = nullptr;
    QLineEdit *path_ = nullptr;
    QString folder_;
    QImage picture_;
    bool closed_ = false;
};

class SaveAsDialog : public QDialog, private FileWindowFrontend
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 257;
    static constexpr int ClientHeight = 280;

    // Disables the editor window and shows the window over the main window.
    static SaveAsDialog *Show(QWidget &editorWindow, MainWindow &main, ChordFileEditor &editor);

    // "OK" or Enter in the name field.
    void save();
    // The window's rules: what its folder list and name field feed.
    ChordFileSaver &saver() { return saver_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override { close(); }

private:
    SaveAsDialog(QWidget &editorWindow, MainWindow &main, ChordFileEditor &editor);
    void build();
    // Enter in the path field: a folder is highlighted, a file saved to.
    void pathTyped();

    // FileWindowFrontend
    void message(std::string_view text, MessageIcon icon) override;
    void closeWindow() override;

    QWidget *opener_;
    MainWindow &main_;
    ChordFileSaver saver_;
    FolderBrowser *browser_ = nullptr;
    QLineEdit *name_ = nullptr;
    QLineEdit *path_ = nullptr;
    // Saved or cancelled: the editor has been told.
    bool finished_ = false;
    bool closed_ = false;
};

// The main window's "Ch&oose chord file...": beeps while a search runs.
void ShowChordFileChooser(MainWindow &main);
// "Get background picture" of the settings window: take gets the picked
// path and the loaded picture; false keeps the window open.
OpenFileDialog *ShowPictureChooser(QWidget &opener, MainWindow &main,
                                   std::function<bool(const QString &, const QImage &)> take);

} // namespace fretscape
