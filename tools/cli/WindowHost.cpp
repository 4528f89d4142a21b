// fretscape --script / -c: the driver's language carried out on the real
// main window. Every command reaches the widgets as input events through
// the window system layer, at the place the user would press, and every
// observation is read back from what the window shows.

#include "Driver.h"
#include "WindowClicks.h"
#include "WindowMenus.h"

#include "ui/AboutWindow.h"
#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/EditorWindow.h"
#include "ui/FileDialogs.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/SecondaryWindow.h"
#include "ui/SettingsWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <iostream>

namespace fretscape::cli {

namespace {

// How long the pointer rests for the help bar, which looks every 100 ms.
constexpr int PointerRestMilliseconds = 250;

// Maps the driver's button to the toolkit's. Left and Right map one to one; Other, and any value
// outside the three cases, falls through the switch to the middle button.
Qt::MouseButton qtButtonOf(MouseButton button)
{
    switch (button) {
    case MouseButton::Left: return Qt::LeftButton;
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Other: break;
    }
    return Qt::MiddleButton;
}

// Answers the message boxes the window opens: prints what each says, as
// the driver does, and clicks the button the script chose.
class BoxAnswerer : public QObject
{
public:
    // The frontend is held by reference, so it must outlive the filter. RunDriver makes it before
    // this object and removes the filter before its locals go.
    explicit BoxAnswerer(TextFrontend &text) : text_(text) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees every object's Show event, but only
        // message boxes are answered. The answer is posted with a zero-delay timer so it runs from
        // the event loop once the box is up, not inside its showing. With the box as the timer's
        // context, a box deleted first is never answered.
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QTimer::singleShot(0, box, [this, box] { answer(box); });
        }
        // Returning false passes every event, Show included, on to its receiver unchanged.
        return false;
    }

private:
    void answer(QMessageBox *box)
    {
        // The program's own text, its line breaks as given.
        const QByteArray given = box->property("messageText").toByteArray();
        // An unset property gives a null array, and then the box's shown text is used instead.
        const std::string text = given.isNull() ? box->text().toStdString() : given.toStdString();
        // Any box whose buttons are not exactly Ok counts as a question and is offered Yes, No and
        // Cancel. For example, a box with Yes and No is a question, and a box with Ok alone is
        // not.
        const bool question = box->standardButtons() != QMessageBox::Ok;
        const MessageAnswer answer = text_.message(
            text, MessageIcon::None, question ? MessageButtons::YesNoCancel : MessageButtons::Ok);
        // Ok is kept for any answer other than Yes, No or Cancel.
        QMessageBox::StandardButton which = QMessageBox::Ok;
        if (answer == MessageAnswer::Yes)
            which = QMessageBox::Yes;
        else if (answer == MessageAnswer::No)
            which = QMessageBox::No;
        else if (answer == MessageAnswer::Cancel)
            which = QMessageBox::Cancel;
        // When the box lacks the chosen button, Escape is sent instead, as a user would press it.
        // For example, Cancel chosen on a Yes/No box sends Escape.
        if (QAbstractButton *button = box->button(which))
            clickMiddle(button);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    }

    TextFrontend &text_;
};

// Opens the list and picks the entry with the arrow keys and Enter.
void chooseEntry(QComboBox *combo, int index)
{
    // The click opens the popup. The arrows then step from the view's current row, or from row 0
    // when none is current. For example, from row 2 to index 5 takes three Down presses, and to
    // index 0 takes two Up presses. Return takes the row.
    clickMiddle(combo);
    QAbstractItemView *view = combo->view();
    const int from = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    for (int k = from; k < index; ++k)
        QTest::keyClick(view, Qt::Key_Down);
    for (int k = from; k > index; --k)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

// Picks PATH in the open window as a user who types it; a refused file
// leaves the window open.
void pickInOpenWindow(OpenFileDialog *dialog, const std::string &path)
{
    // The path goes through ShownInLists before typing, the same form saveIn checks its folder in.
    typePath(dialog, ShownInLists(path));
}

// The window manager's close box: a close request that the window system
// delivers, and that the window may refuse.
void closeByWindowSystem(QWidget *window)
{
    // A window with no native handle gets no close request at all. Synchronous delivery means the
    // window's own close handling has run, and may have refused, by the time this returns.
    if (QWindow *handle = window->windowHandle())
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle);
}

// The chord file editor window, opened from the main window's menu, and the
// save-as and open windows it opens.
class WindowEditorInput : public EditorInput
{
public:
    // Only the main window is kept. The editor window is looked up anew on every call through
    // editor(), so nothing stale survives the editor closing and opening again.
    explicit WindowEditorInput(MainWindow &main) : main_(main) { }

    // Open means a shown EditorWindow exists.
    bool isOpen() override { return editor() != nullptr; }
    void open() override
    {
        // The exposure wait is capped at one second and its result is ignored. If no editor window
        // appears, open simply returns.
        chooseMenuItem(main_, "VelgAkkFil");
        if (EditorWindow *window = editor())
            (void)QTest::qWaitForWindowExposed(window, 1000);
    }
    void press(Control control) override
    {
        // Precondition: the editor is open, since the pointer is dereferenced at once. Menu
        // commands go through the editor's own menus, and the buttons are clicked by place.
        EditorWindow &window = *editor();
        const auto item = [&window](const char *name) { chooseMenuItem(window, name); };
        switch (control) {
        case Control::New: item("JeppNyAkkord"); break;
        case Control::Open: item("OpenCHO"); break;
        case Control::SaveAs: item("LagreAkkord"); break;
        case Control::DeleteFile: item("SletteAkkordFil"); break;
        case Control::CloseItem: item("ExitMeny"); break;
        // The inactive arrows lie on the same place: the click goes to what is shown.
        case Control::Previous: clickShown(window, "Bakover"); break;
        case Control::Next: clickShown(window, "Fremover"); break;
        case Control::Enter: clickShown(window, "Ny"); break;
        case Control::Save: clickShown(window, "Lagre"); break;
        case Control::Delete: clickShown(window, "Slette"); break;
        }
    }
    void typeName(const std::string &text) override
    {
        // The name goes into the Text1 field on the editor's surface, typed as a user would.
        typeInto(editor()->surface()->findChild<QLineEdit *>(QStringLiteral("Text1")), text);
    }
    void pressKey(int key) override
    {
        const FormSwitch &sw = editor()->editor().key(key);
        // The key's switch is clicked at its centre, X + Size/2 and Y + Height/2. For example, a
        // switch at (100, 40) with Size 20 and Height 10 is clicked at (110, 45) on the surface.
        click(editor()->surface(), QPoint(sw.X + sw.Size / 2, sw.Y + sw.Height / 2));
    }
    void pressKind(bool chord) override
    {
        const ChordFileEditor &e = editor()->editor();
        const FormSwitch &sw = chord ? e.chordSwitch() : e.scaleSwitch();
        // Unlike the keys, the chord/scale switch is clicked at its X, Y corner, not its centre.
        click(editor()->surface(), QPoint(sw.X, sw.Y));
    }
    // Uses the AkkordBox list on the editor's surface, with the same arrow-key walk as the main
    // window's lists.
    void chooseEntry(int index) override { fretscape::cli::chooseEntry(list(), index); }
    // This is the window system's close request, so the editor may still refuse to close.
    void pressCloseBox() override { closeByWindowSystem(editor()); }
    // Every field is read from what is painted or from widget state, never from the editor's
    // model.
    EditorShown shown() override
    {
        EditorWindow &window = *editor();
        EditorShown shown;
        // The texts, keys and kind pair as last painted on the surface.
        shown.file = window.paintedValue(EditorValue::File).toStdString();
        shown.number = window.paintedValue(EditorValue::Number).toStdString();
        shown.count = window.paintedValue(EditorValue::Count).toStdString();
        // Keys 1 to EditorKeyCount - 1 are checked; key 0 is never listed.
        for (int k = 1; k < EditorKeyCount; ++k) {
            if (keyShownOn(k))
                shown.keysOn.push_back(k);
        }
        // Key 1's drawing stands for whether all keys are enabled. The chord switch's drawing
        // gives both its on state and whether the kind pair is enabled.
        const auto keys = drawn(window.editor().key(1));
        shown.keys = keys.enabled;
        const auto kind = drawn(window.editor().chordSwitch());
        shown.chord = kind.on;
        shown.kind = kind.enabled;
        const auto *field = window.surface()->findChild<QLineEdit *>(QStringLiteral("Text1"));
        shown.name = field->text().toStdString();
        shown.nameField = field->isEnabled();
        // Arrows count as shown when Bakover alone is visible relative to the editor window.
        shown.arrows = widget(window, "Bakover")->isVisibleTo(&window);
        shown.enter = widget(window, "Ny")->isEnabled();
        shown.save = widget(window, "Lagre")->isEnabled();
        shown.remove = widget(window, "Slette")->isEnabled();
        shown.saveAs = window.menuAction(QStringLiteral("LagreAkkord"))->isEnabled();
        shown.deleteFile = window.menuAction(QStringLiteral("SletteAkkordFil"))->isEnabled();
        return shown;
    }
    // A key never painted counts as off.
    bool keyShownOn(int key) override { return drawn(editor()->editor().key(key)).on; }
    int entryCount() override { return list()->count(); }
    bool saveAsShown() override { return ShownWindow<SaveAsDialog>() != nullptr; }
    // Precondition: a save-as window is shown. Three cases follow. A missing folder with a
    // non-blank name types JoinFolder of the two as one path, and nothing is clicked. An existing
    // folder is typed first, then the name goes into Text1 and Command1 is clicked. A missing
    // folder with a blank name only types the name and clicks Command1.
    void saveIn(const std::string &folder, const std::string &name) override
    {
        SaveAsDialog *dialog = ShownWindow<SaveAsDialog>();
        const std::string shown = ShownInLists(folder);
        // The folder is tested in the form ShownInLists gives, the same form that is typed.
        const bool folderThere = QFileInfo(QString::fromStdString(shown)).isDir();
        if (!folderThere && !QString::fromStdString(name).trimmed().isEmpty()) {
            // A folder the list cannot show: the whole path typed.
            typePath(dialog, JoinFolder(shown, name));
            return;
        }
        // The folder shown in the folder list, the name typed, OK.
        if (folderThere)
            typePath(dialog, shown);
        typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("Text1")), name);
        clickMiddle(dialog->findChild<QPushButton *>(QStringLiteral("Command1")));
    }
    bool openShown() override { return ShownWindow<OpenFileDialog>() != nullptr; }
    void pickInOpen(const std::string &path) override
    {
        pickInOpenWindow(ShownWindow<OpenFileDialog>(), path);
    }
    // Both cancels assume their window is shown.
    void cancelSaveAs() override { clickCancel(ShownWindow<SaveAsDialog>()); }
    void cancelOpen() override { clickCancel(ShownWindow<OpenFileDialog>()); }

private:
    // This is null when no editor window is shown.
    static EditorWindow *editor() { return ShownWindow<EditorWindow>(); }
    // A switch as last painted; one never painted shows nothing.
    static EditorWindow::DrawnSwitch drawn(const FormSwitch &sw)
    {
        // A switch never painted reads as off and disabled.
        return editor()->drawnSwitch(sw).value_or(EditorWindow::DrawnSwitch{false, false});
    }
    QComboBox *list()
    {
        return editor()->surface()->findChild<QComboBox *>(QStringLiteral("AkkordBox"));
    }
    static QWidget *widget(EditorWindow &window, const char *name)
    {
        return window.surface()->findChild<QWidget *>(QString::fromLatin1(name));
    }
    // A click at the middle of a control's place, on whatever the window shows there.
    static void clickShown(EditorWindow &window, const char *name)
    {
        QWidget *control = widget(window, name);
        // The control's centre is mapped into window coordinates and the click is sent to the
        // window handle. The press therefore lands on whatever is on top there, not on the named
        // widget. Without a handle, no click is sent.
        const QPoint at = control->mapTo(&window, control->rect().center());
        waitSettled(&window);
        if (window.windowHandle() != nullptr)
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    MainWindow &main_;
};

// Takes the handle and lets it go at the value: one move, as a drag
// that ends there; the arrow keys place it exactly meanwhile.
void drag(QSlider *slider, int value)
{
    // The option is filled as the slider fills its own, so the slider's style reports the handle
    // rectangle where the slider paints it.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // A vertical slider that is not inverted has its minimum at the bottom, so upside-down is the
    // inverse of invertedAppearance for vertical sliders only.
    option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance()
                                                              : slider->invertedAppearance();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // With tracking off, the value changes once, on release, to the final position rather than at
    // every step of the drag. The earlier tracking setting is put back afterwards.
    const bool tracking = slider->hasTracking();
    slider->setTracking(false);
    QWidget *top = slider->window();
    waitSettled(top);
    // The press is at the handle's centre, mapped into the top window, and the release is at the
    // same point.
    const QPoint at = slider->mapTo(top, handle.center());
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // The handle moves while held; a 91-pixel slider cannot reach each of
    // 2001 amounts by pixel, so its place is set where the drag ends.
    slider->setSliderPosition(value);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    slider->setTracking(tracking);
}

// The settings window, opened from the main window's menu, with its colour
// chooser and the open window for its picture.
class WindowSettingsInput : public SettingsInput
{
public:
    // Only the main window is kept; the settings window is looked up on each call.
    explicit WindowSettingsInput(MainWindow &main) : main_(main) { }

    bool isOpen() override { return settings() != nullptr; }
    void open() override
    {
        // A second open is a no-op, so the menu item is not chosen again while the window shows.
        if (isOpen())
            return;
        chooseMenuItem(main_, "Oppsettmeny");
        if (SettingsWindow *window = settings())
            (void)QTest::qWaitForWindowExposed(window, 1000);
    }
    // The window system's close request, which the settings window may refuse.
    void close() override { closeByWindowSystem(settings()); }
    // x and y are in the settings window's own coordinates.
    void press(int x, int y) override { click(settings(), QPoint(x, y)); }
    void chooseColour(bool text, const std::array<int, 3> &parts) override
    {
        SettingsWindow &window = *settings();
        // The text colour uses Command1 and the background uses VelgBakFarge.
        clickMiddle(window.findChild<QPushButton *>(
            QString::fromLatin1(text ? "Command1" : "VelgBakFarge")));
        // If no chooser opened, nothing is dragged and nothing is closed.
        ColourChooser *chooser = window.colourChooser();
        if (chooser == nullptr)
            return;
        (void)QTest::qWaitForWindowExposed(chooser, 1000);
        // Red, green and blue, in the order the chooser makes them.
        const QList<QSlider *> sliders = chooser->findChildren<QSlider *>();
        // At most three sliders are dragged, slider i to parts[i]. With fewer sliders, the rest of
        // parts is unused.
        for (qsizetype i = 0; i < sliders.size() && i < 3; ++i)
            drag(sliders[i], parts[static_cast<std::size_t>(i)]);
        chooser->close();
    }
    void choosePicture(const std::string &path) override
    {
        clickMiddle(settings()->findChild<QPushButton *>(QStringLiteral("FinnSplashBilde")));
        // QPointer turns to null if the dialog deletes itself while the path is picked, so the
        // later check does not touch a deleted window.
        if (QPointer<OpenFileDialog> dialog = ShownWindow<OpenFileDialog>()) {
            pickInOpenWindow(dialog, path);
            // Refused: the window stays until the user cancels it.
            if (dialog && dialog->isVisible())
                clickCancel(dialog);
        }
    }
    SettingsShown shown() override
    {
        using S = SettingsDialog;
        const SettingsWindow &window = *settings();
        // Switches never drawn read as off and disabled.
        const auto drawn = [&window](S::SwitchIndex i) {
            return window.drawnSwitch(i).value_or(SettingsWindow::DrawnSwitch{false, false});
        };
        // Only red, green and blue are kept; alpha is dropped.
        const auto value = [](const QColor &c) { return Rgb(c.red(), c.green(), c.blue()); };
        SettingsShown shown;
        shown.picture = drawn(S::ActivatePicture).on;
        shown.pictureEnabled = drawn(S::ActivatePicture).enabled;
        shown.colour = drawn(S::ActivateColour).on;
        shown.helpText = drawn(S::ShowHelpText).on;
        shown.pendingText = value(window.paintedTextColour());
        shown.pendingBack = value(window.paintedBackColour());
        return shown;
    }

private:
    static SettingsWindow *settings() { return ShownWindow<SettingsWindow>(); }

    MainWindow &main_;
};

// Carries out the driver's window input on the main window. Presses go to the widgets through the
// click helpers, menu work goes through WindowMenus, and the editor and settings windows go
// through the two inputs this class owns.
class WindowScriptInput : public WindowInput
{
public:
    // Members are built in declaration order: window_, editor_, settings_, menus_. So menus_'s
    // default initializer reads window_ after it is set.
    explicit WindowScriptInput(MainWindow &window)
        : window_(window), editor_(window), settings_(window)
    {
    }
    EditorInput *editorWindow() override { return &editor_; }
    SettingsInput *settingsWindow() override { return &settings_; }

    void pressNeck(MouseButton button, int x, int y) override
    {
        // x and y are in the neck view's pixels, pressed with the mapped button.
        click(window_.neckView(), QPoint(x, y), qtButtonOf(button));
    }
    void pressSurface(int x, int y) override { click(window_.surface(), QPoint(x, y)); }
    void pressModeButton(EntryMode mode) override
    {
        // Modes are numbered from 1: mode 1 presses ModeButtons[0], SSCommand2, and mode 5 presses
        // SSCommand3.
        clickMiddle(named(ModeButtons[static_cast<std::size_t>(mode) - 1].objectName));
    }
    void pressButton(Control button) override
    {
        // window_.control gives the button's widget; a hidden List button is swapped for
        // ListActiveButton.
        QWidget *w = window_.control(button);
        // While the chord set is listed the List button wears its other look.
        if (button == Control::ListButton && !w->isVisible())
            w = window_.control(Control::ListActiveButton);
        clickMiddle(w);
    }
    void pressKey(MouseButton button, int key) override
    {
        // The layout is in twips and is divided by 15 to give the view's pixels. x is the key's
        // middle; for example, left 300 and width 360 give (300 + 180) / 15 = 32. A white key is
        // hit midway between the black keys' bottom and its own bottom, and a black key halfway
        // down.
        const PianoLayout keys = window_.keyboardView()->pressLayout();
        const int left = keys.keyLeft(key);
        const bool white = IsWhiteKey(key);
        const int width = white ? keys.whiteWidth() : keys.blackWidth();
        // Below the black keys on a white one.
        const int y
            = white ? (BlackKeyHeightTwips + WhiteKeyHeightTwips) / 2 : BlackKeyHeightTwips / 2;
        click(window_.keyboardView(), QPoint((left + width / 2) / 15, y / 15), qtButtonOf(button));
    }
    // Each list is chosen with the arrow-key walk of chooseEntry.
    void chooseDeviation(int index) override { choose(named("Avvik"), index); }
    void chooseChord(int index) override { choose(window_.control(Control::ChordList), index); }
    void chooseOctave(int index) override { choose(window_.control(Control::OctaveList), index); }
    void slide(Control slider, int value) override
    {
        // The control for the slider is taken to be a QSlider.
        drag(static_cast<QSlider *>(window_.control(slider)), value);
    }
    void chooseResult(int line) override
    {
        // The row is scrolled into view first, so its visual rectangle lies in the viewport before
        // the click at its centre.
        auto *list = named<QListView>("List1");
        const QModelIndex index = list->model()->index(line, 0);
        list->scrollTo(index);
        click(list->viewport(), list->visualRect(index).center());
    }
    std::vector<std::string> resultLines() override
    {
        // Column 0's display text of every model row is read, in model order.
        const QAbstractItemModel *lines = named<QListView>("List1")->model();
        std::vector<std::string> shown;
        for (int k = 0; k < lines->rowCount(); ++k)
            shown.push_back(lines->data(lines->index(k, 0)).toString().toStdString());
        return shown;
    }
    void useBuiltInChordSet() override { chooseMenuItem(window_, "VelgInnebyget"); }
    void useBuiltInButtons() override { chooseMenuItem(window_, "ButtonChoose"); }
    // The argument is not read: each call chooses the LeftHandedNeck item once.
    void setLeftHanded(bool) override { chooseMenuItem(window_, "LeftHandedNeck"); }
    void pointerOnSurface(int x, int y) override { rest(window_.surface(), QPoint(x, y)); }
    void pointerOnControl(const std::string &objectName) override
    {
        // The pointer rests on the widget's centre.
        QWidget *w = named(objectName.c_str());
        rest(w, w->rect().center());
    }
    std::string helpText() override { return window_.helpBarText().toStdString(); }
    // The order is deviation index, octave index, volume, rest, duration, and whether the
    // list-active button is visible relative to the surface.
    ShownValues shownValues() override
    {
        const auto slider
            = [this](Control c) { return static_cast<QSlider *>(window_.control(c))->value(); };
        return {named<QComboBox>("Avvik")->currentIndex(),
                static_cast<QComboBox *>(window_.control(Control::OctaveList))->currentIndex(),
                slider(Control::VolumeSlider),
                slider(Control::RestSlider),
                slider(Control::DurationSlider),
                window_.control(Control::ListActiveButton)->isVisibleTo(window_.surface())};
    }

    // This host always has a neck to show.
    bool showsNeck() override { return true; }
    std::optional<Role> shownButton(int x, int y) override
    {
        // No note button at that place gives no role.
        const std::optional<NotePicture> picture = window_.neckView()->noteButtonAt(x, y);
        if (!picture)
            return std::nullopt;
        return RoleShownBy(*picture);
    }
    // The button whose picture is its pressed one.
    std::optional<EntryMode> shownMode() override
    {
        // Each button's icon is rendered at its icon size and compared with its active art, pixel
        // for pixel. The first match gives mode i + 1; with no match the command fails.
        for (std::size_t i = 0; i < ModeButtons.size(); ++i) {
            const auto *button = named<QPushButton>(ModeButtons[i].objectName);
            const QIcon pressed = ArtIcon(
                QStringLiteral("mode-%1-active.png").arg(QLatin1String(ModeButtons[i].art)));
            const QSize size = button->iconSize();
            if (button->icon().pixmap(size).toImage() == pressed.pixmap(size).toImage())
                return static_cast<EntryMode>(i + 1);
        }
        throw BadCommand("state: no mode button looks pressed");
    }
    std::optional<ShownSwitch> shownSwitch(SwitchId id) override
    {
        // A switch never drawn reports off, enabled and not shown.
        const auto drawn = window_.drawnSwitch(window_.model().switches()[id]);
        if (!drawn)
            return ShownSwitch{false, true, false};
        return ShownSwitch{drawn->on, drawn->enabled, drawn->shown};
    }
    std::optional<naming::NameLineText> shownNameLine() override
    {
        const NameLine *line = window_.nameLine();
        return naming::NameLineText{line->best().toStdString(), line->others().toStdString()};
    }
    // An About window already open is reused; otherwise the About item is chosen. False means no
    // About window appeared; otherwise the result is startPuzzle's.
    std::optional<bool> openPuzzle(const SlidingPuzzle::Squares &squares) override
    {
        AboutWindow *about = ShownWindow<AboutWindow>();
        if (!about) {
            chooseMenuItem(window_, "About");
            about = ShownWindow<AboutWindow>();
        }
        if (!about)
            return false;
        // The window deals a shuffle of its own; the script's order is set
        // up on it, as a test sets up a fixture.
        return about->startPuzzle(squares);
    }
    bool pressPuzzle(int slot) override
    {
        AboutWindow *about = ShownWindow<AboutWindow>();
        // A press with no About window open fails the command.
        if (!about)
            throw BadCommand("puzzle press: the About window is not open");
        clickMiddle(about->slot(slot));
        return true;
    }
    std::optional<std::optional<SlidingPuzzle::Squares>> shownPuzzle() override
    {
        const AboutWindow *about = ShownWindow<AboutWindow>();
        // No window gives an outer value holding an empty inner one, which tells "not open" apart.
        // The outer value is never empty here.
        if (!about)
            return std::optional<std::optional<SlidingPuzzle::Squares>>(std::in_place);
        SlidingPuzzle::Squares squares{};
        // Every slot from 0 to SlotCount - 1 is read from the window.
        for (int slot = 0; slot < SlidingPuzzle::SlotCount; ++slot)
            squares[static_cast<std::size_t>(slot)] = about->shownSquare(slot);
        return squares;
    }
    std::optional<bool> shownLeftHanded() override { return window_.neckView()->mirrored(); }
    // These menu commands report true once WindowMenus has carried them out. Failures surface
    // there as thrown commands or dialogs answered and closed.
    bool chooseChordFile(const std::string &folder, const std::string &name) override
    {
        menus_.chooseChordFile(folder, name);
        return true;
    }
    // False only when the path is not an existing file, and then no menu is touched.
    bool loadNoteButtons(const std::string &path) override { return menus_.loadNoteButtons(path); }
    bool chooseTuning(const std::string &key) override
    {
        menus_.chooseTuning(key);
        return true;
    }
    bool typeTuning(const std::string &notes) override
    {
        menus_.typeTuning(notes);
        return true;
    }
    bool chooseCapo(int fret) override
    {
        menus_.chooseCapo(fret);
        return true;
    }
    bool exportSound(const std::string &path) override
    {
        menus_.exportSound(path);
        return true;
    }
    std::optional<ShownVoicings> showVoicings(const std::string &symbol) override
    {
        return menus_.showVoicings(symbol);
    }
    bool chooseVoicing(const std::string &symbol, int k, const voicings::Voicing &expected) override
    {
        menus_.chooseVoicing(symbol, k, expected);
        return true;
    }
    SavedDiagram saveDiagram(const std::string &symbol, int k, const voicings::Voicing &expected,
                             const std::string &path) override
    {
        // The first part is true; the second is the message the Voicings window showed, if it
        // changed.
        return {true, menus_.saveDiagram(symbol, k, expected, path)};
    }

private:
    // Pairs a button's object name with the art name in its icon file, mode-ART-active.png.
    struct ModeButton {
        const char *objectName;
        const char *art;
    };
    // In the order of the entry modes.
    static constexpr std::array<ModeButton, 5> ModeButtons = {{{"SSCommand2", "pencil"},
                                                               {"LogiskFlytt", "logical"},
                                                               {"AlleNoter", "allnotes"},
                                                               {"IntervallerButt", "intervals"},
                                                               {"SSCommand3", "chord"}}};

    // The role a note-button picture's colour stands for.
    static Role RoleShownBy(NotePicture picture)
    {
        // Plain pictures are numbered and clamped to 1..6, so 0 reads as 1 (Ordinary) and 9 as 6
        // (Tonic); numbers 2 and 6 are both Tonic. The candidate lists, and any value outside the
        // cases, give Candidate.
        switch (picture.list) {
        case PictureList::Plain: {
            static constexpr std::array<Role, 6> plain = {
                Role::Ordinary, Role::Tonic, Role::Bass, Role::Drone, Role::Candidate, Role::Tonic};
            return plain[static_cast<std::size_t>(std::clamp(picture.number, 1, 6) - 1)];
        }
        case PictureList::OrdinaryNames:
        case PictureList::OrdinaryIntervals: return Role::Ordinary;
        case PictureList::TonicNames: return Role::Tonic;
        case PictureList::BassNames:
        case PictureList::BassIntervals: return Role::Bass;
        case PictureList::DroneNames:
        case PictureList::DroneIntervals: return Role::Drone;
        case PictureList::CandidateNames:
        case PictureList::CandidateIntervals: break;
        }
        return Role::Candidate;
    }

    // findChild searches the surface's children recursively and gives null when none has that name
    // and type.
    template<typename Widget = QWidget> Widget *named(const char *objectName) const
    {
        return window_.surface()->findChild<Widget *>(QString::fromLatin1(objectName));
    }

    // The widget is taken to be a QComboBox without a check.
    static void choose(QWidget *widget, int index)
    {
        chooseEntry(static_cast<QComboBox *>(widget), index);
    }

    // The pointer moved there and left to rest while the timers run, until
    // the help bar has polled it at rest however busy the machine is.
    void rest(QWidget *widget, QPoint at)
    {
        // Timeouts of Timer2 are counted from before the move. After the fixed rest, the wait goes
        // on for up to 2 seconds until two ticks are seen or the timer is missing or stopped.
        auto *poll = window_.findChild<QTimer *>(QStringLiteral("Timer2"));
        int ticks = 0;
        QMetaObject::Connection counting;
        if (poll != nullptr)
            counting = QObject::connect(poll, &QTimer::timeout, [&ticks] { ++ticks; });
        QWidget *top = widget->window();
        const QPoint inTop = widget->mapTo(top, at);
        // The global cursor and a move event to the top window are both set, each at the same
        // point.
        QCursor::setPos(top->mapToGlobal(inTop));
        QTest::mouseMove(top->windowHandle(), inTop);
        QTest::qWait(PointerRestMilliseconds);
        (void)QTest::qWaitFor(
            [poll, &ticks] { return poll == nullptr || !poll->isActive() || ticks >= 2; }, 2000);
        // The lambda holds a reference to the local ticks, so it is disconnected before ticks goes
        // out of scope.
        QObject::disconnect(counting);
    }

    // Declaration order matters: window_ must come before menus_, whose initializer uses it.
    MainWindow &window_;
    WindowEditorInput editor_;
    WindowSettingsInput settings_;
    WindowMenus menus_{window_};
};

} // namespace

int RunDriver(int argc, char **argv, const Driver::Options &given, const std::string &script)
{
    // What the script prints is the window's alone: the toolkit's own notes
    // (about the platform, missing features) would mix into it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The toolkit's own file dialogs, whose fields the runner types into.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The attribute is set before the application object exists, as the toolkit reads some
    // attributes at construction.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretscape"));
    RegisterLayoutFonts();

    // A program folder of the run's own, so that a script never touches the
    // user's settings.
    Driver::Options options = given;
    // The temporary folder lives until return. The window, made later, is destroyed first, so it
    // is gone before the folder is removed. A folder given in the options is used as is.
    QTemporaryDir temporary;
    if (!options.folder) {
        if (!temporary.isValid()) {
            std::cerr << options.programName << ": cannot make a temporary program folder\n";
            // Exit status 2 marks a failure to start, before any script runs.
            return 2;
        }
        options.folder = temporary.path().toStdString();
    }

    TextFrontend text(std::cout);
    RecordingMidiOutput midi;
    MainWindowOptions windowOptions;
    windowOptions.infoPanelMilliseconds = 0;
    windowOptions.programFolder = QString::fromStdString(*options.folder);
    // Window beeps are printed through the text frontend.
    windowOptions.beeps = [&text] { text.beep(); };
    MainWindow window(&midi, windowOptions);
    BoxAnswerer boxes(text);
    // The filter is installed before startUp, so message boxes shown during start-up are answered
    // too.
    app.installEventFilter(&boxes);
    WindowScriptInput input(window);
    // The driver reads the window's model, the recorded MIDI and the printed text, and it acts
    // through input.
    Driver driver({window.model(), midi, text, &input}, std::cout, std::cerr, options);
    window.startUp(Driver::StartUpOptionsOf(options));
    window.show();
    window.activateWindow();
    // The wait uses QTest's default timeout; a window never exposed gives status 2 without running
    // the script.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::cerr << options.programName << ": the window did not appear\n";
        return 2;
    }
    // Output is flushed and the filter removed before the locals are destroyed, so tearing down
    // the window opens no answered boxes.
    const int status = driver.run(script);
    std::cout.flush();
    app.removeEventFilter(&boxes);
    return status;
}

std::string HostCommandsUsage()
{
    // The window host adds no commands of its own to the usage text.
    return {};
}

} // namespace fretscape::cli
