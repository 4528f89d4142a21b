#pragma once
// The settings window "Settings": the background (a colour or a tiled
// picture), the colour of printed texts and the help-text switch, chosen
// here and applied to every window when it closes. A thin shell over the
// settings' rules; the colour chooser is a window of its own.

#include "settings/SettingsDialog.h"
#include "ui/BackedWidget.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/SwitchPainter.h"

#include <QImage>
#include <QWidget>

class QSlider;

#include <array>
#include <functional>
#include <optional>

namespace fretscape {

class BackgroundSurfaces;
class ColourChooser;
class Model;

class SettingsWindow : public BackedWidget, public SettingsFrontend
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{314, 327};
    // The staging picture: a newly chosen picture tiled over the whole
    // picture surface, so that every pixel of the main window shows it, the
    // right edge and the rows beside the keyboard included.
    static constexpr QSize StagingSize = PictureSurfaceSize;

    // The window's logic is the model's, made afresh as the window opens.
    SettingsWindow(Model &model, BackgroundSurfaces &backgrounds, QWidget *opener);
    ~SettingsWindow() override;

    SettingsDialog &dialog() { return dialog_; }
    const QImage &staging() const { return staging_; }
    ColourChooser *colourChooser() const { return chooser_; }
    // What the window shows as last painted: a switch's mark and caption
    // (black or grey), the colour sample's colour and the colour the
    // sample texts are painted in, read from the painted pixels.
    using DrawnSwitch = fretscape::DrawnSwitch;
    std::optional<DrawnSwitch> drawnSwitch(SettingsDialog::SwitchIndex i) const
    {
        return drawnSwitches_.find(dialog_[i]);
    }
    QColor paintedBackColour() const;
    QColor paintedTextColour() const;

    // "Get background picture": the caller runs the open window and hands
    // the loaded picture back through TakeBackgroundPicture.
    std::function<void()> onGetPicture;
    void TakeBackgroundPicture(const QString &path, const QImage &picture);
    // How the window answers messages (tests give an answerer).
    std::function<void(const QString &text, MessageIcon icon)> messages;
    // Called once the window has closed, with what it applies.
    std::function<void(const SettingsChoice &)> onClosed;

    // SettingsFrontend
    void settingsChanged() override;
    void message(std::string_view text, MessageIcon icon) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void openChooser(bool forText);
    void paintWindow();
    void paintSampleTexts(QPainter &p) const;

    Model &model_;
    SettingsDialog &dialog_;
    BackgroundSurfaces &backgrounds_;
    QWidget *opener_;
    QImage staging_;
    ColourChooser *chooser_ = nullptr;
    QWidget *pictureSample_ = nullptr;
    QWidget *colourSample_ = nullptr;
    QWidget *textSample_ = nullptr;
    bool closing_ = false;
    DrawnSwitches drawnSwitches_;
};

// A newly chosen picture as the settings window holds it until it closes:
// plain RGB, tiled over the staging size.
QImage StagePicture(const QImage &picture);
// Closing with a new picture: it takes the place of the old one in the
// windows' picture surface.
void PlaceStagedPicture(BackgroundSurfaces &backgrounds, const QImage &staged);

// The colour chooser "Chose colour": three sliders for red, green and blue,
// 0 to 255 with 255 at the top, its background the colour being chosen.
// Closing it applies the colour; there is no cancel.
class ColourChooser : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{214, 163};

    ColourChooser(ColourValue start, QWidget *opener);
    ColourValue colour() const;
    void setColour(ColourValue colour);

    std::function<void(ColourValue)> onClosed;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showColour();

    std::array<QSlider *, 3> sliders_{};
};

// Places a window in the middle of another, as every secondary window opens.
void CentreOver(QWidget *window, const QWidget *over);

} // namespace fretscape
