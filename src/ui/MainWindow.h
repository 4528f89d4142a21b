#pragma once
// The main window "Guitar": the neck, the mode and move buttons, the drawn
// switches, the search and MIDI controls and the menu. It turns input into
// model calls. What spans the window (its controls, the sound controls, the
// pictures, start-up) it shows itself; the neck, the keyboard, the surface,
// the lists and the message boxes show their own roles.

#include "about/SlidingPuzzle.h"
#include "app/Model.h"
#include "core/Frontend.h"
#include "naming/Shape.h"
#include "ui/BackedWidget.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/FormSurface.h"
#include "ui/NoteButtonSet.h"
#include "ui/WindowLists.h"
#include "ui/WindowMessages.h"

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

class MainWindow : public QMainWindow,
                   public ControlDisplay,
                   public SoundControls,
                   public PictureLoader,
                   public StartUpDisplay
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
    // A switch as last painted on the surface.
    using DrawnSwitch = FormSurface::DrawnSwitch;
    std::optional<DrawnSwitch> drawnSwitch(const FormSwitch &sw) const
    {
        return surface_->drawnSwitch(sw);
    }
    // The text the help bar shows now; empty when it is clear.
    const QString &helpBarText() const { return surface_->helpBarText(); }
    QAction *menuAction(const QString &objectName) const;
    SettingsWindow *settingsWindow() const;
    // Where "Fretscape.ini", "New.cho" and "Background.bmp" live.
    QString programFolder() const;
    // The window's message boxes and beep.
    Messages &messages() { return messages_; }
    // A message box over another window of the program, answered by the
    // options' hook when one is given.
    MessageAnswer messageOver(QWidget *parent, std::string_view text, MessageIcon icon,
                              MessageButtons buttons)
    {
        return messages_.messageOver(parent, text, icon, buttons);
    }

    // ControlDisplay
    void showModeButtons(EntryMode active) override;
    void setControlVisible(Control c, bool visible) override;
    void setControlEnabled(Control c, bool enabled) override;
    // The title names a tuning that is not standard and the capo; the frets
    // below the capo are greyed; the menus tick what is in use.
    void tuningChanged() override;
    // StartUpDisplay
    DisplayFacts displayFacts() override;
    void showInfoPanel(const std::array<std::string, 3> &texts) override;
    void closeInfoPanel() override;
    // PictureLoader
    bool loadBackgroundPicture(const std::string &path) override;
    bool loadNeckPicture(const std::string &path) override;
    void useBuiltInNeckPicture() override;
    bool cutButtonStrip(const ButtonStrip &strip) override;
    void useBuiltInButtonStrip() override;
    // SoundControls
    void startPreviewTimer(int milliseconds) override;
    void stopPreviewTimer() override;
    void midiDevicesListed() override;
    void controlValuesChanged() override;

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
    // As choosing a chord box does: the voicing's notes marked, its lowest root the tonic.
    void placeVoicing(const naming::Shape &shape, int root);
    // The roles' widgets told what they show of the model, once it is made.
    void connectRoles();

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
    SoundIndicator *soundIndicator_ = nullptr;
    // Open secondary windows are not children: this window is disabled meanwhile.
    QPointer<SettingsWindow> settingsWindow_;
    QPointer<VoicingsWindow> voicingsWindow_;
    std::unique_ptr<QPrinter> printer_;
    WindowMessages messages_;
    WindowLists lists_;
    Model model_;
};

} // namespace fretscape
