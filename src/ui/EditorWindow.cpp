/*
 * Builds the chord file editor window and connects it to a ChordFileEditor, which it serves as
 * EditorFrontend. Each widget and menu item passes one user action to one editor call. The editor
 * answers through the frontend overrides, which paint value strips and switches on the surface's
 * backing picture, enable controls, and keep the list and name field in step. The window remembers
 * what it last painted so that paintedValue and drawnSwitch can report it. Load runs in the
 * constructor, after every control exists and before the window is shown.
 */
#include "ui/EditorWindow.h"

#include "chordfiles/EditorTexts.h"
#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtValues.h"
#include "ui/SecondaryWindows.h"
#include "ui/SwitchPainter.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>

namespace fretscape {

namespace {

// The texts on the surface, each a strip 22 pixels high; the captions are
// painted before the values, which may reach over their strips.
struct TextStrip {
    QRect place;
    std::string_view caption;
};
constexpr int StripHeight = 22;
const std::array<TextStrip, 4> CaptionStrips = {{
    {{9, 6, 100, StripHeight}, texts::editor::ChordFileLabel},
    {{9, 48, 100, StripHeight}, texts::editor::NumberLabel},
    {{183, 48, 100, StripHeight}, texts::editor::CountLabel},
    {{9, 81, 100, StripHeight}, texts::editor::NameLabel},
}};
const TextStrip IntervalsStrip{{9, 117, 100, StripHeight}, texts::editor::IntervalsLabel};
// In the order of EditorValue: the file, the number, the count.
const std::array<QRect, 3> ValueStrips = {{
    {79, 6, 400, StripHeight},
    {54, 48, 100, StripHeight},
    {333, 48, 100, StripHeight},
}};

} // namespace

EditorSurface::EditorSurface(QWidget *parent, QSize size) : DrawnSurface(parent, size)
{
    // The surface is pinned to the logical size of its backing picture.
    setFixedSize(size);
}

// ---------------------------------------------------------------------------

void ShowChordFileEditor(MainWindow &main)
{
    if (!main.model().WindowMayOpen())
        return;
    DisableOpener(main);
    // main is the parent, and the window deletes itself on close.
    auto *window = new EditorWindow(main);
    window->show();
}

EditorWindow::EditorWindow(MainWindow &main)
    : QMainWindow(&main,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main), editor_(*this, main.programFolder().toStdString())
{
    setObjectName(QStringLiteral("EgneAkkorder"));
    setWindowTitle(qs(texts::editor::Caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // Controls and the menu are built before Load because any frontend call that Load makes
    // reaches surface_, name_, list_ and controls_, which are null or empty until then.
    buildControls();
    buildMenu();
    adjustSize();
    // The menu bar sits above the central surface, so its height is added to the client height.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    editor_.Load();
    repaintSurface();
    CentreOver(*this, main);
}

void EditorWindow::buildControls()
{
    surface_ = new EditorSurface(this, {ClientWidth, ClientHeight});
    surface_->setObjectName(QStringLiteral("EgneAkkorderSurface"));
    surface_->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Presses on the surface reach the editor in surface coordinates, the same ones the keys and
    // switches are drawn in.
    surface_->onPress = [this](int x, int y) { editor_.MouseDown(x, y); };
    setCentralWidget(surface_);

    name_ = new QLineEdit(surface_);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(69, 78, 208, 28);
    name_->setFont(LayoutFont(QStringLiteral("Courier New"), 12));
    name_->setMaxLength(EditorNameLength);
    // textEdited fires only when the user types, not on setName's setText, so a name set by the
    // editor does not echo back into it.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString &text) { editor_.NameEdited(text.toStdString()); });
    // controls_ holds only what setControlEnabled may be asked for; the menu adds SaveAsItem and
    // DeleteFileItem.
    controls_[EditorControl::NameField] = name_;

    list_ = new QComboBox(surface_);
    list_->setObjectName(QStringLiteral("AkkordBox"));
    list_->setGeometry(6, 264, 217, 21);
    list_->setMaxVisibleItems(16);
    // activated fires only on a user choice, and the list's own changes are also silenced with
    // QSignalBlocker.
    connect(list_, &QComboBox::activated, this, [this](int index) { editor_.ListChosen(index); });

    const auto arrow = [this](const char *name, const char *art, int x, bool active) {
        auto *b = new QPushButton(surface_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 222, 43, 31);
        b->setIcon(ArtIcon(QString::fromLatin1(art)));
        b->setIconSize({21, 21});
        b->setFocusPolicy(Qt::NoFocus);
        // The inactive twins look like the arrows but take nothing.
        b->setEnabled(active);
        return b;
    };
    // Each active arrow has an inactive twin one pixel off at the same height; showArrows shows
    // exactly one of each pair, and only the active arrows are connected.
    arrows_ = {arrow("Bakover", "arrow-left.png", 9, true),
               arrow("Fremover", "arrow-right.png", 63, true)};
    inactiveArrows_ = {arrow("TilbakeNot", "arrow-left.png", 8, false),
                       arrow("FremoverNot", "arrow-right.png", 64, false)};
    connect(arrows_[0], &QPushButton::clicked, this, [this] { editor_.PreviousRecord(); });
    connect(arrows_[1], &QPushButton::clicked, this, [this] { editor_.NextRecord(); });

    const auto button = [this](const char *name, std::string_view caption, QRect place) {
        auto *b = new QPushButton(qs(caption), surface_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    auto *enter = button("Ny", texts::editor::EnterButton, {117, 225, 148, 28});
    auto *save = button("Lagre", texts::editor::SaveButton, {276, 225, 148, 28});
    auto *remove = button("Slette", texts::editor::DeleteButton, {276, 264, 148, 28});
    connect(enter, &QPushButton::clicked, this, [this] { editor_.EnterNewChord(); });
    connect(save, &QPushButton::clicked, this, [this] { editor_.SaveThisChord(); });
    connect(remove, &QPushButton::clicked, this, [this] { editor_.DeleteThisChord(); });
    controls_[EditorControl::EnterButton] = enter;
    controls_[EditorControl::SaveButton] = save;
    controls_[EditorControl::DeleteButton] = remove;
}

void EditorWindow::buildMenu()
{
    const auto item = [](QMenu *menu, const char *name, std::string_view caption) {
        QAction *a = menu->addAction(qs(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *file = menuBar()->addMenu(qs(texts::editor::FileMenu));
    file->setObjectName(QStringLiteral("FileMeny"));
    connect(item(file, "JeppNyAkkord", texts::editor::NewItem), &QAction::triggered, this,
            [this] { editor_.NewChordFile(); });
    connect(item(file, "OpenCHO", texts::editor::OpenItem), &QAction::triggered, this,
            [this] { editor_.OpenChordFile(); });
    file->addSeparator();
    QAction *saveAs = item(file, "LagreAkkord", texts::editor::SaveAsItem);
    connect(saveAs, &QAction::triggered, this, [this] { editor_.SaveAs(); });
    file->addSeparator();
    QAction *deleteFile = item(file, "SletteAkkordFil", texts::editor::DeleteFileItem);
    connect(deleteFile, &QAction::triggered, this, [this] { editor_.DeleteWorkingFile(); });
    file->addSeparator();
    connect(item(file, "ExitMeny", texts::editor::CloseItem), &QAction::triggered, this,
            [this] { editor_.CloseFromMenu(); });
    controls_[EditorControl::SaveAsItem] = saveAs;
    controls_[EditorControl::DeleteFileItem] = deleteFile;

    QMenu *help = menuBar()->addMenu(qs(texts::editor::HelpMenu));
    help->setObjectName(QStringLiteral("Hjelp"));
    QAction *contents = item(help, "Innhold", texts::editor::ContentsItem);
    contents->setShortcut(Qt::Key_F1);
    connect(contents, &QAction::triggered, this, [] {
        ShowHelp(QStringLiteral("chordfiles.html"))
            ->browser()
            ->scrollToAnchor(QStringLiteral("editor"));
    });
}

QAction *EditorWindow::menuAction(const QString &objectName) const
{
    // Searches every QAction under the menu bar by object name and gives null when none matches.
    return menuBar()->findChild<QAction *>(objectName);
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // A refused close keeps the window open and never reaches ReturnToOpener.
    if (!editor_.CloseBoxAllowed()) {
        event->ignore();
        return;
    }
    event->accept();
    ReturnToOpener(&main_);
}

// ---------------------------------------------------------------------------
// Painting

void EditorWindow::repaintSurface()
{
    const BackgroundSurfaces &backgrounds = main_.backgrounds();
    QImage &image = surface_->image();
    // The whole backing picture is restored first, which wipes every earlier switch and text.
    backgrounds.restore(image, LogicalRect(image));
    {
        // The painter lives in its own block so that it has ended before paintStrip opens another
        // painter on the same image, because a QImage takes one active painter at a time.
        QPainter p(&image);
        for (int k = 0; k < EditorKeyCount; ++k)
            drawSwitch(p, editor_.key(k), SwitchKind::Check);
        drawSwitch(p, editor_.chordSwitch(), SwitchKind::Option);
        drawSwitch(p, editor_.scaleSwitch(), SwitchKind::Option);
    }
    // For example, the file value strip (x 79 to 479) covers the end of the chord file caption
    // strip (x 9 to 109).
    for (const TextStrip &strip : CaptionStrips)
        paintStrip(strip.place, strip.caption);
    paintStrip(IntervalsStrip.place, IntervalsStrip.caption);
    for (std::size_t i = 0; i < ValueStrips.size(); ++i)
        paintValue(static_cast<EditorValue>(i), editor_.value(static_cast<EditorValue>(i)));
    // One update covers the whole surface once every part is drawn.
    surface_->update();
}

void EditorWindow::drawSwitch(QPainter &p, const FormSwitch &sw, SwitchKind kind)
{
    // Switch captions use the background's text colour and the surface's font, the same font
    // SwitchArea measures with in paintSwitch.
    const SwitchLook look{main_.backgrounds().textColour(), surface_->font()};
    PaintSwitch(p, sw, kind, SwitchDrawMode::Draw, look);
    // Recording each drawing lets drawnSwitch report what the surface shows.
    drawnSwitches_.painted(sw, SwitchDrawMode::Draw);
}

void EditorWindow::paintStrip(const QRect &strip, std::string_view text)
{
    main_.backgrounds().paintTextPatch(surface_->image(), strip, qs(text));
    surface_->update(strip);
}

void EditorWindow::paintValue(EditorValue which, std::string_view text)
{
    paintStrip(ValueStrips[static_cast<std::size_t>(which)], text);
    // The text is kept as painted so that paintedValue can report it.
    paintedValues_[static_cast<std::size_t>(which)] = qs(text);
}

void EditorWindow::paintSwitch(const FormSwitch &sw, SwitchKind kind)
{
    QImage &image = surface_->image();
    const QRect area = SwitchArea(sw, kind, surface_->font());
    // Only the switch's own area is restored and updated; the rest of the surface stays as it was.
    main_.backgrounds().restore(image, area);
    QPainter p(&image);
    drawSwitch(p, sw, kind);
    surface_->update(area);
}

// ---------------------------------------------------------------------------
// Controls

void EditorWindow::setControlEnabled(EditorControl control, bool enabled)
{
    // at throws std::out_of_range for a control that was never stored, and an entry may be either
    // a widget or a menu action.
    QObject *c = controls_.at(control);
    if (auto *widget = qobject_cast<QWidget *>(c))
        widget->setEnabled(enabled);
    else if (auto *action = qobject_cast<QAction *>(c))
        action->setEnabled(enabled);
}

void EditorWindow::showArrows(bool active)
{
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i]->setVisible(active);
        inactiveArrows_[i]->setVisible(!active);
    }
}

void EditorWindow::setName(std::string_view text)
{
    name_->setText(qs(text));
}

void EditorWindow::focusName()
{
    name_->setFocus();
}

void EditorWindow::listRefilled()
{
    // The blocker keeps the list from emitting any signal while it is rebuilt.
    const QSignalBlocker quiet(list_);
    list_->clear();
    QStringList names;
    names.reserve(static_cast<qsizetype>(editor_.listEntries().size()));
    for (const std::string &entry : editor_.listEntries())
        names << QString::fromStdString(entry);
    list_->addItems(names);
    // After a refill no entry is chosen.
    list_->setCurrentIndex(-1);
}

void EditorWindow::listEntryInserted(int index)
{
    const QSignalBlocker quiet(list_);
    // listEntries must already hold the new entry at index, or at throws.
    list_->insertItem(
        index, QString::fromStdString(editor_.listEntries().at(static_cast<std::size_t>(index))));
}

void EditorWindow::listEntryRemoved(int index)
{
    const QSignalBlocker quiet(list_);
    list_->removeItem(index);
}

void EditorWindow::listEntryChanged(int index)
{
    list_->setItemText(
        index, QString::fromStdString(editor_.listEntries().at(static_cast<std::size_t>(index))));
}

void EditorWindow::listSelected(int index)
{
    const QSignalBlocker quiet(list_);
    list_->setCurrentIndex(index);
}

// ---------------------------------------------------------------------------
// Messages and the other windows

MessageAnswer EditorWindow::message(std::string_view text, MessageIcon icon, MessageButtons buttons)
{
    // While the window is hidden, as during Load in the constructor, messages get no parent
    // window.
    return main_.messageOver(isVisible() ? this : nullptr, text, icon, buttons);
}

void EditorWindow::showSaveAsWindow()
{
    SaveAsDialog::Show(*this, main_, editor_);
}

void EditorWindow::showOpenWindow()
{
    // The chosen path goes to LoadIntoEditor and its result goes back to the dialog; the picture
    // argument is ignored.
    OpenFileDialog::Show(
        *this, main_, OpenPurpose::EditorChordFile,
        [this](const std::string &path, const QImage &) { return editor_.LoadIntoEditor(path); });
}

void EditorWindow::closeWindow()
{
    // close runs closeEvent, so the editor's CloseBoxAllowed still decides whether the window
    // closes.
    close();
}

} // namespace fretscape
