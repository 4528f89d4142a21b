#pragma once
// The chord file editor window "EgneAkkorder": the name field, the chord
// list, the arrows and buttons, the interval keys and the Chord/Scale pair
// drawn on its surface. It shows what ChordFileEditor tells it and turns
// input into one call of it.

#include "chordfiles/ChordFileEditor.h"
#include "ui/BackedWidget.h"
#include "ui/SwitchPainter.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace fretscape {

class MainWindow;

// The editor's surface: a backing picture of the background, the switches
// and the texts.
class EditorSurface : public DrawnSurface
{
public:
    EditorSurface(QWidget *parent, QSize size);
};

class EditorWindow : public QMainWindow, private EditorFrontend
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 433;
    static constexpr int ClientHeight = 300;

    ChordFileEditor &editor() { return editor_; }
    EditorSurface *surface() const { return surface_; }
    QAction *menuAction(const QString &objectName) const;
    // Paints the whole surface: background, keys, the kind pair and the texts.
    void repaintSurface();
    // What the surface shows as last painted: a value strip's text, and a
    // switch's mark and caption (black or grey).
    const QString &paintedValue(EditorValue which) const
    {
        return paintedValues_[static_cast<std::size_t>(which)];
    }
    using DrawnSwitch = fretscape::DrawnSwitch;
    std::optional<DrawnSwitch> drawnSwitch(const FormSwitch &sw) const
    {
        return drawnSwitches_.find(sw);
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void ShowChordFileEditor(MainWindow &main);
    explicit EditorWindow(MainWindow &main);
    void buildControls();
    void buildMenu();
    void paintStrip(const QRect &strip, std::string_view text);
    void drawSwitch(QPainter &p, const FormSwitch &sw, SwitchKind kind);

    // EditorFrontend
    void paintValue(EditorValue which, std::string_view text) override;
    void paintSwitch(const FormSwitch &sw, SwitchKind kind) override;
    void setControlEnabled(EditorControl control, bool enabled) override;
    void showArrows(bool active) override;
    void setName(std::string_view text) override;
    void focusName() override;
    void listRefilled() override;
    void listEntryInserted(int index) override;
    void listEntryRemoved(int index) override;
    void listEntryChanged(int index) override;
    void listSelected(int index) override;
    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    void showSaveAsWindow() override;
    void showOpenWindow() override;
    void closeWindow() override;

    MainWindow &main_;
    ChordFileEditor editor_;
    EditorSurface *surface_ = nullptr;
    QLineEdit *name_ = nullptr;
    QComboBox *list_ = nullptr;
    std::array<QPushButton *, 2> arrows_{};
    std::array<QPushButton *, 2> inactiveArrows_{};
    std::map<EditorControl, QObject *> controls_;
    std::array<QString, 3> paintedValues_;
    DrawnSwitches drawnSwitches_;
};

// "C&hord file editor...": beeps while a search runs; otherwise disables the
// main window and shows the editor over it.
void ShowChordFileEditor(MainWindow &main);

} // namespace fretscape
