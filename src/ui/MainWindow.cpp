/*
 * Builds the program's main window: a fixed-size surface holding the neck, the hidden piano
 * keyboard, the picture and text buttons, the lists, the sound sliders and drop-downs, and a menu
 * bar. The constructor builds the controls and the menu, then connectControls wires each of them
 * to model_. The model calls back through the window's roles (showModeButtons, setControlVisible,
 * controlValuesChanged and the rest) to change what is shown. Most controls are kept in controls_
 * under their Control key and found with control(); the mode buttons are kept in modeButtons_.
 * startUp must follow construction: it sizes and centres the window, starts the model and creates
 * the help bar tracker that closing the settings window relies on.
 */
#include "ui/MainWindow.h"

#include "assets/NeckPictures.h"
#include "core/MainTexts.h"
#include "ui/Artwork.h"
#include "ui/EditorWindow.h"
#include "ui/FileDialogs.h"
#include "ui/FretNumbers.h"
#include "ui/HelpBarTracker.h"
#include "ui/HelpWindow.h"
#include "ui/InfoPanel.h"
#include "ui/KeyboardView.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/PictureFiles.h"
#include "ui/ProgramFolder.h"
#include "ui/QtValues.h"
#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"
#include "ui/SecondaryWindows.h"
#include "ui/SettingsWindow.h"
#include "ui/SoundIndicator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QListView>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace fretscape {

namespace {

// One mode button: its object name, the stem of its artwork names (mode-<art>-active.png and
// mode-<art>-inactive.png) and its x on the button row at y 171.
struct ModeButtonInfo {
    const char *objectName;
    const char *art;
    int x;
};
// In the order of EntryMode: pencil, logical move, all notes, intervals, chord.
constexpr std::array<ModeButtonInfo, 5> ModeButtonTable = {{
    {"SSCommand2", "pencil", 57},
    {"LogiskFlytt", "logical", 105},
    {"AlleNoter", "allnotes", 234},
    {"IntervallerButt", "intervals", 282},
    {"SSCommand3", "chord", 330},
}};

// Sets the object name and the geometry together; every control here is placed absolutely, in
// surface pixels.
void place(QWidget *w, const char *name, int x, int y, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
}

// A button showing a picture; size 0 fits the button to the picture.
QPushButton *pictureButton(QWidget *parent, const char *name, const QString &art, int x, int y,
                           int size, QSize iconSize)
{
    auto *b = new QPushButton(parent);
    // With size 0, each side is the icon's plus 4: the two list buttons, with 27 by 14 icons, come
    // out 31 by 18.
    place(b, name, x, y, size == 0 ? iconSize.width() + 4 : size,
          size == 0 ? iconSize.height() + 4 : size);
    b->setIcon(ArtIcon(art));
    b->setIconSize(iconSize);
    // A click on a picture button leaves keyboard focus where it was, so the result list keeps the
    // focus its arrow-key choices need.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton *textButton(QWidget *parent, const char *name, const char *caption, int x, int y, int w,
                        int h)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    place(b, name, x, y, w, h);
    b->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, true));
    return b;
}

QComboBox *dropDownList(QWidget *parent, const char *name, int x, int y, int w)
{
    auto *c = new QComboBox(parent);
    // Every drop-down is 21 pixels high and shows up to 16 entries before its popup scrolls.
    place(c, name, x, y, w, 21);
    c->setMaxVisibleItems(16);
    return c;
}

QSlider *amountSlider(QWidget *parent, const char *name, int x, int minimum, int value)
{
    auto *s = new QSlider(Qt::Vertical, parent);
    place(s, name, x, 183, 37, 91);
    // The largest amount (the minimum) sits at the top.
    s->setRange(minimum, 0);
    s->setInvertedAppearance(true);
    s->setValue(value);
    return s;
}

} // namespace

// ---------------------------------------------------------------------------

MainWindow::MainWindow(MidiOutput *midi, MainWindowOptions options)
    : options_(options), surface_(new FormSurface(this, backgrounds_)),
      neck_(new NeckView(surface_)), keyboard_(new KeyboardView(surface_)),
      messages_(*this, options_.messages, options_.beeps),
      model_(
          WindowRoles{*neck_, *surface_, *this, lists_, *keyboard_, *this, *this, messages_, *this},
          midi)
{
    setObjectName(QStringLiteral("Guitar"));
    setWindowTitle(QStringLiteral("Fretscape"));
    // No maximise button, and the size is fixed: startUp fixes it, and the keyboard's onShown
    // fixes it again when the keyboard shows or hides.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // Order matters: buildControls makes the widgets that connectControls wires, and buildMenu
    // makes the LeftHandedNeck and FretNumbers actions that later lambdas and startUp look up by
    // name.
    useBuiltInButtonStrip();
    buildControls();
    buildMenu();
    connectControls();
    InstallHelpLinks(this);
}

MainWindow::~MainWindow()
{
    // Deleted in the body because child widgets are otherwise deleted only by the base class
    // destructor, after model_ and backgrounds_, which the settings window was given, are already
    // destroyed.
    delete settingsWindow_;
    // The help window belongs to the program's main window.
    CloseHelp();
}

void MainWindow::buildControls()
{
    surface_->setObjectName(QStringLiteral("GuitarSurface"));
    surface_->setFixedSize(ClientWidth, ClientHeight);
    surface_->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    surface_->onPress = [this](int x, int y) { model_.FormMouseDown(x, y); };
    setCentralWidget(surface_);

    neck_->move(0, 0);
    useBuiltInNeckPicture();
    neck_->resetView();

    buildButtons();
    buildLists();
    buildSoundControls();

    // Hidden until the model shows it; showing it goes through onShown, which makes room by
    // growing the surface.
    keyboard_->move(57, 420);
    keyboard_->hide();

    // In the free corner under Stop and Play, clear of the original controls.
    nameLine_ = new NameLine(surface_);
    nameLine_->setGeometry(9, 292, 152, 72);

    // The thin strip between the neck and the chord file's name.
    fretNumbers_ = new FretNumbers(model_, surface_);
    // Spans the neck's width, 10 pixels high at y 145, and stays hidden until startUp or the Fret
    // numbers item turns it on.
    fretNumbers_->setGeometry(0, 145, NeckView::ViewSize.width(), 10);
    fretNumbers_->hide();
    // This comes last because connectRoles hands nameLine_, chordCombo_ and resultLines_ to
    // lists_, and its lambdas use fretNumbers_ and soundIndicator_, all built above.
    connectRoles();
}

void MainWindow::connectRoles()
{
    neck_->useNoteButtons(buttons_, model_.pictures());
    // Every change of the marks ends in a reset or a refresh: the name line follows.
    neck_->onMarksShown = [this] { nameLine_->showNamesOf(model_.board()); };
    neck_->onMirrored = [this](bool mirrored) {
        if (QAction *choice = menuAction(QStringLiteral("LeftHandedNeck")))
            choice->setChecked(mirrored);
    };
    keyboard_->showKeysOf(model_.piano());
    // The window grows by the keyboard's height and a margin below it.
    keyboard_->onShown = [this](bool shown) {
        // The window is the surface plus the menu bar: with the keyboard shown, the height is
        // ClientHeight + KeyboardExtra + the menu bar's height, and the width stays.
        surface_->setFixedHeight(ClientHeight + (shown ? KeyboardExtra : 0));
        setFixedSize(QSize(width(), surface_->height() + menuBar()->height()));
        surface_->update();
    };
    surface_->showAppearanceOf(model_.appearance());
    surface_->onTextColour = [this](const QColor &colour) {
        soundIndicator_->setTextColour(colour);
        nameLine_->setTextColour(colour);
        fretNumbers_->setTextColour(colour);
    };
    lists_.show(model_, *chordCombo_, *resultLines_, *nameLine_);
}

void MainWindow::buildButtons()
{
    QWidget *s = surface_;
    controls_[Control::ClearButton]
        = pictureButton(s, "SSCommand1", QStringLiteral("clear.png"), 9, 171, 40, {36, 36});
    // The mode buttons go into modeButtons_, not controls_, so setControlVisible and
    // setControlEnabled cannot reach them; all start inactive, and showModeButtons swaps their
    // icons.
    for (std::size_t i = 0; i < ModeButtonTable.size(); ++i) {
        const ModeButtonInfo &m = ModeButtonTable[i];
        // The mode buttons are 48 pixels apart; the room between 105 + 40 and 234 holds the arrow
        // cross.
        modeButtons_[i] = pictureButton(
            s, m.objectName, QStringLiteral("mode-%1-inactive.png").arg(QLatin1String(m.art)), m.x,
            171, 40, {36, 36});
    }
    // The four arrows form a cross: left and right at x 153 and 201, up and down at x 177 with y
    // 165 and 189.
    controls_[Control::LeftArrow]
        = pictureButton(s, "GoingLeft", QStringLiteral("arrow-left.png"), 153, 177, 25, {21, 21});
    controls_[Control::RightArrow]
        = pictureButton(s, "GoingRight", QStringLiteral("arrow-right.png"), 201, 177, 25, {21, 21});
    controls_[Control::UpArrow]
        = pictureButton(s, "GoingUp", QStringLiteral("arrow-up.png"), 177, 165, 25, {21, 21});
    controls_[Control::DownArrow]
        = pictureButton(s, "GoingDown", QStringLiteral("arrow-down.png"), 177, 189, 25, {21, 21});

    controls_[Control::PolychordsButton] = textButton(s, "Command3", "Polychords", 9, 216, 82, 31);
    controls_[Control::ChordsButton] = textButton(s, "Sok", "Chords", 96, 216, 63, 31);
    controls_[Control::StopButton] = textButton(s, "Command2", "Stop", 9, 252, 58, 31);
    controls_[Control::PlayButton] = textButton(s, "Command1", "Play", 72, 252, 55, 31);
}

void MainWindow::buildLists()
{
    // Filled from DeviationEntries with the exact-intervals entry chosen; controlValuesChanged
    // later sets it from the session's deviation index.
    auto *avvik = deviationCombo_ = dropDownList(surface_, "Avvik", 165, 288, 139);
    for (const std::string_view entry : DeviationEntries)
        avvik->addItem(qs(entry));
    avvik->setCurrentIndex(ExactIntervalsIndex);

    auto *list1 = resultList_ = new ResultListView(surface_);
    place(list1, "List1", 336, 216, 292, 158);
    list1->setFont(LayoutFont(QStringLiteral("Courier New"), 8.25));
    resultLines_ = new ResultListModel(model_, list1);
    list1->setModel(resultLines_);
    // Every line has the same height: the view need not measure millions of them.
    list1->setUniformItemSizes(true);
    list1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QWidget *s = surface_;
    // Kept both in controls_, for the model's roles, and in chordCombo_, for the connections and
    // for lists_.
    controls_[Control::ChordList] = chordCombo_ = dropDownList(s, "AkkordListe", 351, 381, 211);
    controls_[Control::ListButton]
        = pictureButton(s, "SSCommand5", QStringLiteral("list.png"), 567, 384, 0, {27, 14});
    controls_[Control::ListActiveButton]
        = pictureButton(s, "SSCommand4", QStringLiteral("list-active.png"), 567, 384, 0, {27, 14});
    // The list and list-active buttons share one spot; the active one starts hidden, and
    // setControlVisible can show either one.
    controls_[Control::ListActiveButton]->hide();
}

void MainWindow::buildSoundControls()
{
    QWidget *s = surface_;
    // Each slider starts at the playback's value; the three sit 51 pixels apart at x 633, 684 and
    // 735, and rest and duration go down to -2000.
    controls_[Control::VolumeSlider]
        = amountSlider(s, "VSlider1", 633, -127, model_.playback().volumeSlider());
    controls_[Control::RestSlider]
        = amountSlider(s, "PauseInterv", 684, -2000, model_.playback().restSlider());
    controls_[Control::DurationSlider]
        = amountSlider(s, "NoteLengde", 735, -2000, model_.playback().durationSlider());

    controls_[Control::DeviceList] = dropDownList(s, "Combo1", 633, 291, 152);
    auto *patch = dropDownList(s, "ComboPatch", 633, 315, 152);
    for (const std::string_view name : InstrumentNames)
        patch->addItem(qs(name));
    controls_[Control::InstrumentList] = patch;
    auto *octave = dropDownList(s, "OktavVelger", 702, 339, 82);
    for (const std::string_view entry : OctaveEntries)
        octave->addItem(qs(entry));
    octave->setCurrentIndex(OctaveZeroIndex);
    controls_[Control::OctaveList] = octave;
    // The indicator asks the model for the current sound through this lambda; callers update() it
    // after each change that may alter the sound.
    soundIndicator_ = new SoundIndicator(s, [this] { return model_.playback().Sound(); });
    soundIndicator_->setGeometry(633, 339, 66, 40);
    auto *bank = dropDownList(s, "Combo2", 702, 363, 82);
    // Bank n is entry n, so the index that SelectBank receives is the bank number, from 0 to 127.
    for (int n = 0; n < 128; ++n)
        bank->addItem(QStringLiteral("Bank %1").arg(n));
    controls_[Control::BankList] = bank;
    controls_[Control::PianoButton]
        = pictureButton(s, "Piano", QStringLiteral("piano.png"), 744, 390, 40, {36, 36});
}

void MainWindow::buildMenu()
{
    // Menus and items get object names so that menuAction can find an action later; an & in a
    // caption marks its mnemonic letter.
    const auto menu = [this](const char *name, const char *title) {
        QMenu *m = menuBar()->addMenu(QString::fromLatin1(title));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    const auto item = [](QMenu *m, const char *name, const char *caption) {
        QAction *a = m->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    QMenu *file = menu("File", "&File");
    connect(item(file, "Oppsettmeny", "&Settings..."), &QAction::triggered, this,
            &MainWindow::openSettings);
    file->addSeparator();
    connect(item(file, "Print", "&Print..."), &QAction::triggered, this,
            &MainWindow::printPictures);
    connect(item(file, "SavePicture", "Sa&ve picture..."), &QAction::triggered, this,
            &MainWindow::savePicture);
    connect(item(file, "ExportSound", "Expo&rt sound..."), &QAction::triggered, this,
            &MainWindow::exportSound);
    file->addSeparator();
    connect(item(file, "Avslutte", "&Exit"), &QAction::triggered, this, &MainWindow::exitProgram);

    QMenu *chords = menu("HovedAkk", "&Chord file");
    connect(item(chords, "VelgAkkFil", "C&hord file editor..."), &QAction::triggered, this,
            [this] { ShowChordFileEditor(*this); });
    connect(item(chords, "EditAkkFil", "Ch&oose chord file..."), &QAction::triggered, this,
            [this] { ShowChordFileChooser(*this); });
    connect(item(chords, "VelgInnebyget", "Choose &built-in chord file"), &QAction::triggered, this,
            [this] { model_.UseBuiltInChordSet(); });
    chords->addSeparator();
    connect(item(chords, "ShowVoicings", "&Voicings..."), &QAction::triggered, this,
            [this] { openVoicings(); });

    QMenu *neck = menu("GuitarNeck", "&Guitar neck");
    connect(item(neck, "ChooseGuitarNeck", "&Load new guitar neck..."), &QAction::triggered, this,
            &MainWindow::chooseNeckPicture);
    connect(item(neck, "BuiltInGuitarNeck", "&Choose built-in guitar neck"), &QAction::triggered,
            this, &MainWindow::useBuiltInNeck);
    neck->addSeparator();
    connect(item(neck, "LoadButtonsFrom", "L&oad new note buttons..."), &QAction::triggered, this,
            &MainWindow::chooseNoteButtons);
    connect(item(neck, "ButtonChoose", "Choose &built-in note buttons"), &QAction::triggered, this,
            &MainWindow::useBuiltInButtons);
    neck->addSeparator();
    QAction *leftHanded = item(neck, "LeftHandedNeck", "Left-&handed neck");
    leftHanded->setCheckable(true);
    // triggered carries the new check state; the fret number strip repaints for the mirrored or
    // plain neck.
    connect(leftHanded, &QAction::triggered, this, [this](bool on) {
        model_.SetLeftHanded(on);
        fretNumbers_->update();
    });
    QAction *numbers = item(neck, "FretNumbers", "&Fret numbers");
    numbers->setCheckable(true);
    connect(numbers, &QAction::triggered, this, [this](bool on) {
        model_.appearance().SetFretNumbers(on);
        fretNumbers_->setVisible(on);
    });
    neck->addSeparator();
    buildTuningMenus(neck);

    QMenu *help = menu("Help", "&Help");
    QAction *contents = item(help, "Contents", "&Contents");
    contents->setShortcut(Qt::Key_F1);
    connect(contents, &QAction::triggered, this, [] { ShowHelp(); });
    help->addSeparator();
    connect(item(help, "About", "&About..."), &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::connectControls()
{
    neck_->onPress = [this](MouseButton button, int x, int y) { model_.NeckClick(button, x, y); };
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        // Button i selects EntryMode i + 1: the pencil is mode 1 and the chord is mode 5;
        // showModeButtons uses the same mapping.
        const auto mode = static_cast<EntryMode>(i + 1);
        connect(modeButtons_[i], &QPushButton::clicked, this, [this, mode] {
            model_.SelectEntryMode(mode);
            nameLine_->showNamesOf(model_.board());
        });
    }
    // Only the user's choices: refills and programmatic selections are not reported.
    connect(chordCombo_, &QComboBox::activated, this,
            [this](int index) { model_.ChordComboChosen(index); });
    connect(deviationCombo_, &QComboBox::activated, this,
            [this](int index) { model_.DeviationChanged(index); });
    // Only for controls built as push buttons: control(c) is cast to QPushButton without a check.
    const auto onClick = [this](Control c, auto action) {
        connect(static_cast<QPushButton *>(control(c)), &QPushButton::clicked, this, action);
    };
    // Clear takes the marks away after it last redrew the neck.
    onClick(Control::ClearButton, [this] {
        model_.ClearNeck();
        nameLine_->showNamesOf(model_.board());
    });
    onClick(Control::ChordsButton, [this] { model_.ChordSearch(); });
    onClick(Control::PolychordsButton, [this] { model_.PolychordSearch(); });
    onClick(Control::StopButton, [this] { model_.StopPressed(); });
    onClick(Control::ListButton, [this] { model_.ListButtonPressed(); });
    onClick(Control::PlayButton, [this] {
        model_.PlayNeck();
        soundIndicator_->update();
    });
    onClick(Control::PianoButton, [this] { model_.PianoButtonPressed(); });
    keyboard_->onPress = [this](MouseButton button, int key) { model_.PianoKeyClick(button, key); };
    onClick(Control::LeftArrow, [this] { model_.Move(MoveDirection::Left); });
    onClick(Control::RightArrow, [this] { model_.Move(MoveDirection::Right); });
    onClick(Control::UpArrow, [this] { model_.Move(MoveDirection::Up); });
    onClick(Control::DownArrow, [this] { model_.Move(MoveDirection::Down); });

    // Drop-downs report only the user's picks (activated); the pointer to member calls the chosen
    // Playback handler with the entry's index.
    const auto onChoice = [this](Control c, void (Playback::*handler)(int)) {
        connect(static_cast<QComboBox *>(control(c)), &QComboBox::activated, this,
                [this, handler](int index) {
                    (model_.playback().*handler)(index);
                    soundIndicator_->update();
                });
    };
    onChoice(Control::DeviceList, &Playback::SelectDevice);
    onChoice(Control::InstrumentList, &Playback::SelectInstrument);
    onChoice(Control::BankList, &Playback::SelectBank);
    onChoice(Control::OctaveList, &Playback::SelectOctave);
    // Sliders use valueChanged, which fires on drags, keys and setValue alike;
    // controlValuesChanged blocks it when it sets them. While a handler runs, messages_.sliding is
    // true, and the rollback restores its old value when the lambda ends.
    const auto onSlide = [this](Control c, void (Playback::*handler)(int)) {
        connect(static_cast<QSlider *>(control(c)), &QSlider::valueChanged, this,
                [this, handler](int value) {
                    const QScopedValueRollback sliding(messages_.sliding, true);
                    (model_.playback().*handler)(value);
                });
    };
    onSlide(Control::VolumeSlider, &Playback::VolumeChanged);
    onSlide(Control::RestSlider, &Playback::RestChanged);
    onSlide(Control::DurationSlider, &Playback::DurationChanged);

    // The timer is not single-shot: once started, it turns the preview note off every interval
    // until stopPreviewTimer or startPreviewTimer(0) stops it.
    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName(QStringLiteral("Timer3"));
    connect(previewTimer_, &QTimer::timeout, this, [this] { model_.playback().PreviewNoteOff(); });
    connectResultList();
    connectVoicings();
}

void MainWindow::connectResultList()
{
    // A press on a line chooses it, also the line already chosen; the arrow
    // keys choose the line they move to.
    connect(resultList_, &QListView::pressed, this,
            [this](const QModelIndex &index) { model_.ResultChosen(index.row()); });
    // For arrow-key moves, the row change counts only with no mouse button held and focus in the
    // list. A press, already chosen through pressed, is therefore not chosen twice, and a row
    // change made while the list lacks focus goes unreported; the line already chosen is skipped.
    connect(resultList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != model_.session().chosenLine()
                    && QApplication::mouseButtons() == Qt::NoButton && resultList_->hasFocus())
                    model_.ResultChosen(current.row());
            });
}

QWidget *MainWindow::control(Control c) const
{
    // Returns nullptr for a key never filled, which setControlVisible and setControlEnabled then
    // ignore.
    const auto it = controls_.find(c);
    return it == controls_.end() ? nullptr : it->second;
}

QAction *MainWindow::menuAction(const QString &objectName) const
{
    // Returns the first action below the menu bar with that object name, or nullptr if there is
    // none; startUp assumes FretNumbers exists.
    return menuBar()->findChild<QAction *>(objectName);
}

QString MainWindow::programFolder() const
{
    return options_.programFolder.isEmpty() ? ProgramFolder().own : options_.programFolder;
}

void MainWindow::startUp()
{
    startUp(StartUpFolders(options_.programFolder));
}

void MainWindow::startUp(const Model::StartUpOptions &options)
{
    // Place the window centred on the screen before anything is drawn on it.
    adjustSize();
    // adjustSize lets the surface and menu bar settle first; centring on the available area leaves
    // out taskbars, so a 1920 by 1040 area at 0,0 and an 800 by 500 window put the window at
    // 560,270.
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // After StartUp, the strip's visibility and the menu check are both set from the appearance it
    // left.
    model_.StartUp(options);
    fretNumbers_->setVisible(model_.appearance().fretNumbers());
    menuAction(QStringLiteral("FretNumbers"))->setChecked(model_.appearance().fretNumbers());
    tuningChanged();
    // Made only here; the settings window's onClosed uses it, so startUp must run before settings
    // can close.
    helpBarTracker_ = new HelpBarTracker(model_, this, surface_);
    helpBarTracker_->setPolling(model_.appearance().helpText());
}

// ---------------------------------------------------------------------------
// Menu commands

SettingsWindow *MainWindow::settingsWindow() const
{
    return settingsWindow_;
}

void MainWindow::openSettings()
{
    if (!model_.WindowMayOpen())
        return;
    auto *settings = new SettingsWindow(model_, backgrounds_, this);
    settingsWindow_ = settings;
    if (options_.messages) {
        // With a messages callback in the options, the settings window's messages go through it
        // with an Ok button only.
        settings->messages = [this](const QString &text, MessageIcon icon) {
            options_.messages(text.toStdString(), icon, MessageButtons::Ok);
        };
    }
    settings->onGetPicture = [this, settings] {
        // The chosen picture goes to the settings window, and this callback always returns true.
        ShowPictureChooser(*settings, *this, [settings](const QString &path, const QImage &image) {
            settings->TakeBackgroundPicture(path, image);
            return true;
        });
    };
    // On close, the choice is applied, help-bar polling is set again from the possibly changed
    // help-text setting, and the main window is enabled and activated.
    settings->onClosed = [this](const SettingsChoice &choice) {
        model_.ApplySettings(choice);
        helpBarTracker_->setPolling(model_.appearance().helpText());
        setEnabled(true);
        activateWindow();
    };
    // The main window stays disabled while settings are open; in this file only onClosed enables
    // it again.
    setEnabled(false);
    settings->show();
}

void MainWindow::useBuiltInButtons()
{
    model_.UseBuiltInButtons(true);
}

void MainWindow::exitProgram()
{
    // Unlike closeEvent, this asks only the model, not the windows over this one, before quitting.
    if (!model_.ShutDownAllowed())
        return;
    model_.ShutDown(true);
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The windows over this one go first, each through its own close path
    // and questions; one that stays keeps the program open.
    if (!model_.ShutDownAllowed() || !CloseWindowsOver(*this)) {
        event->ignore();
        return;
    }
    model_.ShutDown();
    event->accept();
    // Only an accepted close takes the help window down, so a refused close leaves help open.
    CloseHelp();
}

// ---------------------------------------------------------------------------
// The roles the window shows itself

void MainWindow::showModeButtons(EntryMode active)
{
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        // A button is lit when active is i + 1, as in connectControls; an EntryMode of 0 lights
        // none.
        const bool on = static_cast<int>(i) + 1 == static_cast<int>(active);
        modeButtons_[i]->setIcon(
            ArtIcon(QStringLiteral("mode-%1-%2.png")
                        .arg(QLatin1String(ModeButtonTable[i].art),
                             on ? QStringLiteral("active") : QStringLiteral("inactive"))));
    }
}

void MainWindow::setControlVisible(Control c, bool visible)
{
    if (QWidget *w = control(c))
        w->setVisible(visible);
}

void MainWindow::setControlEnabled(Control c, bool enabled)
{
    if (QWidget *w = control(c))
        w->setEnabled(enabled);
}

DisplayFacts MainWindow::displayFacts()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // Width, height and depth come from the whole screen, not its available area; the last fact is
    // always 1.
    return {screen->geometry().width(), screen->geometry().height(), screen->depth(), 1};
}

void MainWindow::showInfoPanel(const std::array<std::string, 3> &texts)
{
    infoPanel_ = std::make_unique<InfoPanel>(texts);
    // messages_ is told of the panel while it is up; closeInfoPanel clears this before the panel
    // is destroyed.
    messages_.setStartUpPanel(infoPanel_.get());
    infoPanel_->show();
    // Lets the panel paint before start-up work continues on this thread.
    QCoreApplication::processEvents();
}

void MainWindow::closeInfoPanel()
{
    // A nested event loop holds the panel up for the configured time while events keep being
    // handled; 0 or less closes it at once.
    if (options_.infoPanelMilliseconds > 0) {
        QEventLoop wait;
        QTimer::singleShot(options_.infoPanelMilliseconds, &wait, &QEventLoop::quit);
        wait.exec();
    }
    messages_.setStartUpPanel(nullptr);
    infoPanel_.reset();
}

bool MainWindow::loadBackgroundPicture(const std::string &path)
{
    const LoadedPicture picture = ReadPicturePart(QString::fromStdString(path), PictureSurfaceSize);
    // A picture that cannot be read leaves the backgrounds unchanged.
    if (picture.image.isNull())
        return false;
    // A palette or greyscale picture is made plain RGB once, here.
    backgrounds_.setPicture(
        TilePicture(picture.image.convertToFormat(QImage::Format_RGB32), PictureSurfaceSize));
    return true;
}

// start restarts a running timer, so each preview gets its full time.
void MainWindow::startPreviewTimer(int milliseconds)
{
    // A duration of 0 never ends the preview: the next preview or Stop does.
    if (milliseconds > 0)
        previewTimer_->start(milliseconds);
    else
        previewTimer_->stop();
}

void MainWindow::stopPreviewTimer()
{
    previewTimer_->stop();
}

void MainWindow::midiDevicesListed()
{
    auto *devices = static_cast<QComboBox *>(control(Control::DeviceList));
    // The refill runs under a signal blocker; entry i is device i of devices(), the index
    // SelectDevice receives.
    const QSignalBlocker quiet(devices);
    devices->clear();
    for (const MidiDevice &device : model_.playback().devices())
        devices->addItem(QString::fromStdString(device.name));
}

void MainWindow::controlValuesChanged()
{
    // Each control is set with its signals blocked, so the sliders' valueChanged does not call
    // back into Playback.
    const auto choose = [this](Control c, int index) {
        auto *box = static_cast<QComboBox *>(control(c));
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    };
    const Playback &playback = model_.playback();
    // With no chosen device, the first entry shows.
    choose(Control::DeviceList, playback.chosenDevice().value_or(0));
    soundIndicator_->update();
    choose(Control::InstrumentList, playback.instrument());
    choose(Control::BankList, playback.bank());
    choose(Control::OctaveList, playback.octaveIndex());
    const QSignalBlocker quietDeviation(deviationCombo_);
    deviationCombo_->setCurrentIndex(model_.session().deviationIndex());
    const auto slide = [this](Control c, int value) {
        auto *slider = static_cast<QSlider *>(control(c));
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    };
    slide(Control::VolumeSlider, playback.volumeSlider());
    slide(Control::RestSlider, playback.restSlider());
    slide(Control::DurationSlider, playback.durationSlider());
}

} // namespace fretscape
