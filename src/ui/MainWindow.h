#pragma once
// The main window "Guitar": the neck, the mode and move buttons, the drawn
// switches, the search and MIDI controls and the menu. It turns input into
// model calls and shows what the model tells it through the Frontend.

#include "about/SlidingPuzzle.h"
#include "app/Model.h"
#include "core/Frontend.h"
#include "naming/Shape.h"
#include "ui/BackedWidget.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/NoteButtonSet.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class QAction;
class QPrinter;
class QComboBox;
class QListView;
class QMenu;
class QPushButton;
class QSlider;
class QTimer;

namespace fretscape {

class HelpBarTracker;
class InfoPanel;
class SoundIndicator;
class SettingsWindow;
class KeyboardView;
class NameLine;
class FretNumbers;
class VoicingsWindow;
class NeckView;
class ResultListModel;
class FormSurface;
enum class PrintChoice;

struct MainWindowOptions {
    // How long the information panel stays up at the end of start-up.
    int infoPanelMilliseconds = 1000;
    // Where the settings file lives; empty: the program's folder.
    QString programFolder;
    // Answers message boxes instead of showing them (for tests).
    std::function<MessageAnswer(const std::string &text, MessageIcon, MessageButtons)> messages;
    // Sounds the beep another way (for the driver).
    std::function<void()> beeps;
};

class MainWindow : public QMainWindow, public Frontend
{
    Q_OBJECT
public:
    // Client area without the piano keyboard; showing it adds KeyboardExtra.
    static constexpr int ClientWidth = 795;
    static constexpr int ClientHeight = 450;
    static constexpr int KeyboardExtra = 84;

    explicit MainWindow(MidiOutput *midi = nullptr, MainWindowOptions options = {});
    ~MainWindow() override;

    // Runs the start-up steps; the window is shown afterwards.
    void startUp();
    // The same with the model's start-up options given (for the driver).
    void startUp(const Model::StartUpOptions &options);

    // Prints the choice on the printer as "Print..." does once it is chosen:
    // the keyboard is redrawn first, a fault is told to the user.
    void printTo(QPrinter &printer, PrintChoice choice);
    // Saves the choice as "Save picture..." does once the file is chosen: a
    // PNG (twice the size when asked) or an SVG by the name's extension; a
    // failure is told to the user. True when the file was written.
    bool savePictureTo(const QString &path, PrintChoice choice, bool doubleSize = false);
    // "Export sound..." with the file chosen: false (after its message) when
    // nothing was written.
    bool exportSoundTo(const QString &path);
    SoundIndicator *soundIndicator() const { return soundIndicator_; }
    // The printer "Print..." offers; one for the program's life, so that the
    // print dialog remembers the user's last choices.
    QPrinter &printer();
    // "Voicings...": the voicings of a chord symbol (empty: of what is marked).
    VoicingsWindow *openVoicings(const QString &symbol = {});

    Model &model() { return model_; }
    NeckView *neckView() const { return neck_; }
    KeyboardView *keyboardView() const { return keyboard_; }
    NameLine *nameLine() const { return nameLine_; }
    HelpBarTracker *helpBarTracker() const { return helpBarTracker_; }
    FormSurface *surface() const { return surface_; }
    const NoteButtonSet &noteButtons() const { return buttons_; }
    BackgroundSurfaces &backgrounds() { return backgrounds_; }
    QWidget *control(Control c) const;
    // A switch as last painted on the surface: its mark, its caption black
    // or grey, and whether it is there at all (painted over by the
    // background since). Nothing for a switch never painted.
    struct DrawnSwitch {
        bool on = false;
        bool enabled = true;
        bool shown = false;
    };
    std::optional<DrawnSwitch> drawnSwitch(const FormSwitch &sw) const;
    // The text the help bar shows now; empty when it is clear.
    const QString &helpBarText() const { return helpBarText_; }
    QAction *menuAction(const QString &objectName) const;
    SettingsWindow *settingsWindow() const;
    // Where "Fretscape.ini", "New.cho" and "Background.bmp" live.
    QString programFolder() const;
    // A message box over another window of the program, answered by the
    // options' hook when one is given.
    MessageAnswer messageOver(QWidget *parent, std::string_view text, MessageIcon icon,
                              MessageButtons buttons);

    // Frontend
    void drawNotePicture(int x, int y, NotePicture picture) override;
    void eraseNoteButton(int x, int y) override;
    void resetNeckView() override;
    void refreshNeck() override;
    void mirrorNeck(bool mirrored) override;
    void paintSwitch(const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode) override;
    void appearanceChanged() override;
    void repaintBackground(Rect area) override;
    void paintTextPatch(Rect area, std::string_view text) override;
    void refreshWindow() override;
    void paintHelpBar(std::string_view text) override;
    void showModeButtons(EntryMode active) override;
    void setControlVisible(Control c, bool visible) override;
    void setControlEnabled(Control c, bool enabled) override;
    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    void beep() override;
    void processEvents() override;
    void paintPending() override;
    DisplayFacts displayFacts() override;
    void showInfoPanel(const std::array<std::string, 3> &texts) override;
    void closeInfoPanel() override;
    void chordComboChanged() override;
    void resultListChanged() override;
    void resultLinesAdded() override;
    void redrawPiano() override;
    bool loadBackgroundPicture(const std::string &path) override;
    bool loadNeckPicture(const std::string &path) override;
    void useBuiltInNeckPicture() override;
    bool cutButtonStrip(const ButtonStrip &strip) override;
    void useBuiltInButtonStrip() override;
    void startPreviewTimer(int milliseconds) override;
    void stopPreviewTimer() override;
    void midiDevicesListed() override;
    void controlValuesChanged() override;
    void showKeyboard(bool shown) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildButtons();
    void buildLists();
    void buildSoundControls();
    void buildMenu();
    void openSettings();
    void useBuiltInButtons();
    void chooseNoteButtons();
    void printPictures();
    void savePicture();
    void exportSound();
    void showAbout();
    void chooseNeckPicture();
    void useBuiltInNeck();
    void exitProgram();
    void connectControls();
    void connectResultList();
    void connectVoicings();
    void buildTuningMenus(QMenu *neck);
    void chooseCustomTuning();
    void applyTuning(const Tuning &tuning);
    void showTuning();
    // As choosing a chord box does: the voicing's notes marked, its lowest root the tonic.
    void placeVoicing(const naming::Shape &shape, int root);
    QRect helpBarArea() const;

    MainWindowOptions options_;
    BackgroundSurfaces backgrounds_;
    NoteButtonSet buttons_;
    FormSurface *surface_ = nullptr;
    NeckView *neck_ = nullptr;
    KeyboardView *keyboard_ = nullptr;
    NameLine *nameLine_ = nullptr;
    FretNumbers *fretNumbers_ = nullptr;
    std::array<QPushButton *, 5> modeButtons_{};
    QComboBox *chordCombo_ = nullptr;
    QComboBox *deviationCombo_ = nullptr;
    QTimer *previewTimer_ = nullptr;
    QListView *resultList_ = nullptr;
    ResultListModel *resultLines_ = nullptr;
    std::map<Control, QWidget *> controls_;
    std::unique_ptr<InfoPanel> infoPanel_;
    HelpBarTracker *helpBarTracker_ = nullptr;
    QString helpBarText_;
    // By the switch's place (box corner or centre).
    std::map<std::pair<int, int>, DrawnSwitch> drawnSwitches_;
    SoundIndicator *soundIndicator_ = nullptr;
    // Open secondary windows are not children: this window is disabled meanwhile.
    QPointer<SettingsWindow> settingsWindow_;
    QPointer<VoicingsWindow> voicingsWindow_;
    // A slider is reporting a change of its value.
    bool sliding_ = false;
    std::unique_ptr<QPrinter> printer_;
    Model model_;
};

// The main window's surface, its picture large enough for the keyboard.
class FormSurface : public DrawnSurface
{
    Q_OBJECT
public:
    explicit FormSurface(QWidget *parent);
};

} // namespace fretscape
