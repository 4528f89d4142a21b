// The main window's menu commands that open other windows: the note-button
// file dialog, printing, saving a picture, the About window. ("&Contents"
// opens the help.)

#include "ui/MainWindow.h"

#include "core/MainTexts.h"
#include "midi/backends/WavRenderer.h"

#include "naming/Spelling.h"
#include "ui/AboutWindow.h"
#include "ui/KeyboardView.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/PictureSaving.h"
#include "ui/Printing.h"
#include "ui/ProgramFolder.h"
#include "ui/SecondaryWindow.h"
#include "ui/SoundExport.h"
#include "ui/SoundIndicator.h"
#include "ui/VoicingsWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QPrinter>

namespace fretscape {

// Opens a read-only file dialog for a note-button .ini file and hands the chosen path to the
// model; cancelling the dialog changes nothing.
void MainWindow::chooseNoteButtons()
{
    // Start where the set in use lives, else at the example sets beside the program.
    const std::string &current = model_.pictures().buttonSetPath();
    // The built-in set has no file, so its folder can't be taken from a path; the shipped
    // "buttons" folder is offered instead.
    const QString folder = current != BuiltInName
        ? QFileInfo(QString::fromStdString(current)).absolutePath()
        : ShippedDataFolder(QStringLiteral("buttons"));
    // A start folder that is not an existing directory becomes an empty string, which leaves the
    // start folder to the dialog itself.
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QFileInfo(folder).isDir() ? folder : QString(),
        QStringLiteral("Note button configuration file (*.ini)"), nullptr, QFileDialog::ReadOnly);
    if (!path.isEmpty())
        model_.LoadNoteButtonSet(path.toStdString());
}

// Runs the options window, then the printer dialog, then the printing; closing either window
// without a choice returns without printing.
void MainWindow::printPictures()
{
    // WindowMayOpen gates each command here that opens a window; when it is false the command does
    // nothing at all.
    if (!model_.WindowMayOpen())
        return;
    // Enabled and focused again however the printing ends.
    const DisabledWhileUp disabled(this);
    PrintOptionsWindow options(this);
    ExecOver(this, options);
    // An empty choice means the options window was closed without a choice.
    if (!options.choice())
        return;
    // The dialog edits the same long-lived printer that printTo then prints on, so the settings
    // chosen here are the ones used.
    if (!AskForPrinter(printer(), this))
        return;
    printTo(printer(), *options.choice());
}

QPrinter &MainWindow::printer()
{
    // Made at high resolution on first use and kept in printer_ for every later call.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void MainWindow::printTo(QPrinter &printer, PrintChoice choice)
{
    // The keyboard shows the current notes even while it is hidden.
    if (choice != PrintChoice::Neck)
        model_.RedrawPiano();
    // A false result from PrintPicture gives one OK message box and nothing more.
    if (!PrintPicture(printer, PrintSurface(choice, neck_->view(), keyboard_->view())))
        messages_.message(PrintFailedMessage, MessageIcon::None, MessageButtons::Ok);
}

void MainWindow::savePicture()
{
    if (!model_.WindowMayOpen())
        return;
    const DisabledWhileUp disabled(this);
    PrintOptionsWindow options(this, OptionsFor::Picture);
    ExecOver(this, options);
    if (!options.choice())
        return;
    // folder refers into the model's file places, so assigning it below makes the next picture
    // dialog start in this folder.
    std::string &folder = model_.filePlaces().savedPictures;
    const QString path = AskForPictureFile(this, QString::fromStdString(folder));
    if (path.isEmpty())
        return;
    // Stored before the save is attempted, so the folder is remembered even when the save then
    // fails.
    folder = QFileInfo(path).absolutePath().toStdString();
    savePictureTo(path, *options.choice(), options.doubleSize());
}

bool MainWindow::savePictureTo(const QString &path, PrintChoice choice, bool doubleSize)
{
    // The keyboard shows the current notes even while it is hidden.
    if (choice != PrintChoice::Neck)
        model_.RedrawPiano();
    // PaintPicture gets one painter callback for the neck and one for the keyboard and draws what
    // the choice asks for; the scale is 2 for double size, else 1.
    const FileError failed
        = SavePicture(path, PictureSize(choice), doubleSize ? 2 : 1, [&](QPainter &p) {
              PaintPicture(
                  p, choice, [this](QPainter &q) { neck_->render(q); },
                  [this](QPainter &q) { keyboard_->paint(q); });
          });
    if (failed)
        messages_.message(*failed, MessageIcon::Information, MessageButtons::Ok);
    // An empty FileError means success, so the result is true exactly when no error came back.
    return !failed;
}

void MainWindow::exportSound()
{
    if (!model_.WindowMayOpen())
        return;
    // Checked before the file dialog so that no file is asked for when there is nothing to write.
    if (!model_.playback().SoundToExport()) {
        messages_.message(texts::NothingToExport, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const DisabledWhileUp disabled(this);
    std::string &folder = model_.filePlaces().savedSounds;
    const QString path = AskForSoundFile(this, QString::fromStdString(folder));
    if (path.isEmpty())
        return;
    folder = QFileInfo(path).absolutePath().toStdString();
    exportSoundTo(path);
}

bool MainWindow::exportSoundTo(const QString &path)
{
    // Checked again because the driver calls this directly, without exportSound's check.
    const auto sound = model_.playback().SoundToExport();
    if (!sound) {
        messages_.message(texts::NothingToExport, MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    // A returned value is the error text, shown after the ExportFailed text in one message.
    if (const auto failed = ExportSound(path.toStdString(), *sound)) {
        messages_.message(std::string(texts::ExportFailed) + *failed, MessageIcon::Information,
                          MessageButtons::Ok);
        return false;
    }
    return true;
}

void MainWindow::showAbout()
{
    if (!model_.WindowMayOpen())
        return;
    // startPuzzle is called before the window is shown over this one.
    auto *about = new AboutWindow(model_.puzzle(), messages_, this);
    about->startPuzzle();
    ShowOver(this, about);
}

namespace {

// A result line as a chord symbol: "Cmaj7 / E" is Cmaj7 over E.
QString SymbolOfLine(QString line)
{
    // For example, " Cmaj7 / E " becomes "Cmaj7/E": the spaces around the slash and at the ends
    // are dropped.
    return line.replace(QStringLiteral(" / "), QStringLiteral("/")).trimmed();
}

} // namespace

VoicingsWindow *MainWindow::openVoicings(const QString &symbol)
{
    if (!model_.WindowMayOpen())
        return nullptr;
    // The chord falls back from the given symbol to the name line's best name and then to "C", so
    // the window never gets an empty chord.
    QString chord = symbol.isEmpty() ? nameLine_->best() : symbol;
    if (chord.isEmpty())
        chord = QStringLiteral("C");
    // WA_DeleteOnClose deletes a closed window and the QPointer then turns null, so a new window
    // is built only when none is open.
    if (!voicingsWindow_) {
        auto *window = new VoicingsWindow(
            naming::ChordDictionary::LibraryWith(model_.chordSets().table()),
            [this](const naming::Shape &shape, int root) { placeVoicing(shape, root); }, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        voicingsWindow_ = window;
        ShowOver(this, window);
    }
    // Set on each call, not only at creation, so an open window follows tuning changes made since.
    voicingsWindow_->setTuning(model_.board().tuning());
    voicingsWindow_->showChord(chord);
    return voicingsWindow_;
}

void MainWindow::connectVoicings()
{
    // A right-click on a result line or on the chord list shows its voicings.
    resultList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(resultList_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = resultList_->indexAt(at);
        if (!index.isValid())
            return;
        const QString line = index.data().toString();
        // Row 0 outside chord-list mode passes an empty symbol, so openVoicings falls back to the
        // name line's best name; other rows pass the line as a symbol.
        openVoicings(index.row() == 0 && !model_.session().chordListMode() ? QString()
                                                                           : SymbolOfLine(line));
    });
    chordCombo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chordCombo_, &QWidget::customContextMenuRequested, this, [this](const QPoint &) {
        const Fretboard &b = model_.board();
        // Without a tonic the root is pitch 0; the symbol is the root's note name followed by the
        // chosen chord's name.
        const int root = b.TonicSet ? b.tuning().Pitch(b.TonicString, b.TonicFret) : 0;
        const std::string name = model_.chordSets().ChosenChord().Name;
        openVoicings(QString::fromStdString(naming::NoteName(root) + name));
    });
}

// Called by the voicings window for the voicing the user picks.
void MainWindow::placeVoicing(const naming::Shape &shape, int root)
{
    model_.PlaceVoicing(shape, root);
    // Runs after the model has placed the notes, so the names come from the updated board.
    nameLine_->showNamesOf(model_.board());
}

} // namespace fretscape
