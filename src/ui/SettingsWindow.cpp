/*
 * Shows the settings as one picture painted into the backing image. Whenever the dialog reports
 * settingsChanged, paintWindow repaints the preview background, the two samples, three switches
 * and the sample texts, and update() asks for the result to be shown. Clicks go straight to the
 * dialog through Press, and the dialog sends its messages back through message. A newly chosen
 * picture is held tiled in staging_ and reaches the shared background surfaces only when the
 * window closes with pictureChanged set. The colour chooser is a parentless window; while it is
 * up, this window is disabled and refuses to close.
 */
#include "ui/SettingsWindow.h"

#include "app/Model.h"
#include "settings/Appearance.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/QtValues.h"
#include "ui/SwitchPainter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace fretscape {

namespace {

// Title bar, system menu and close box, with no minimise or maximise box; the last hint keeps the
// frame from being resized on Windows.
constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Converted once from the dialog's own sample rectangles, so the painting uses the places the
// dialog defines.
const QRect PictureSample = qRect(SettingsDialog::PictureSample);
const QRect ColourSample = qRect(SettingsDialog::ColourSample);
// Drawn one per line by paintSampleTexts; paintedTextColour relies on their glyphs to find a pixel
// in the text colour.
constexpr std::array<const char *, 3> SampleTexts
    = {"A B C a b c", "1 2 3 4 5", "This is a colour sample"};

} // namespace

// The two halves are truncated separately: a frame at x 100 that is 500 wide, with a window 315
// wide, gives 100 + (250 - 157) = 193.
void CentreOver(QWidget *window, const QWidget *over)
{
    const QRect frame = over->frameGeometry();
    window->move(frame.x() + (frame.width() / 2 - window->width() / 2),
                 frame.y() + (frame.height() / 2 - window->height() / 2));
}

// The dialog is made with this window as its frontend, so its settingsChanged and message calls
// land here. dialog_.Open() comes last, after the size, font and buttons are set, so any painting
// it causes finds them in place.
SettingsWindow::SettingsWindow(Model &model, BackgroundSurfaces &backgrounds, QWidget *opener)
    // Not a child of its opener: the opener is disabled while this is open.
    : BackedWidget(nullptr), model_(model), dialog_(model.NewSettingsDialog(*this)),
      backgrounds_(backgrounds), opener_(opener)
{
    setObjectName(QStringLiteral("OppsettForm"));
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlags(FixedWindow);
    // The window deletes itself after an accepted close, which runs the destructor and tells the
    // model; no pointer to it may be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize);
    // font() is what the switch captions and the sample texts are painted with.
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    const auto button = [this](const char *name, const char *caption, QRect place) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    // Does nothing while onGetPicture is unset; the picture comes back later through
    // TakeBackgroundPicture.
    connect(button("FinnSplashBilde", "Get background picture", {6, 102, 133, 28}),
            &QPushButton::clicked, this, [this] {
                if (onGetPicture)
                    onGetPicture();
            });
    // false picks the background colour and true the text colour, both in openChooser and in the
    // dialog's ChooserStart and ColourChosen.
    connect(button("VelgBakFarge", "Get background colour", {174, 102, 133, 28}),
            &QPushButton::clicked, this, [this] { openChooser(false); });
    connect(button("Command1", "Get text colour", {6, 288, 133, 28}), &QPushButton::clicked, this,
            [this] { openChooser(true); });
    CentreOver(this, opener);
    dialog_.Open();
}

void SettingsWindow::settingsChanged()
{
    paintWindow();
}

void SettingsWindow::message(std::string_view text, MessageIcon icon)
{
    // Carriage returns become line feeds, so "a\r\nb" shows as a, an empty line, then b.
    QString shown = qs(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An answerer, when set, gets the converted text instead of a box being shown.
    if (messages) {
        messages(shown, icon);
        return;
    }
    // Only Information gets an icon; every other MessageIcon shows none.
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                    QStringLiteral("Fretscape"), shown, QMessageBox::Ok, this);
    // The text as the program gave it, line breaks and all, as the main window's boxes keep it.
    box.setProperty("messageText", QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    box.exec();
}

// The background the window previews, the two samples, the switches and
// the sample texts in the text colour chosen.
void SettingsWindow::paintWindow()
{
    // While a new picture waits, the preview uses the staged one instead of the surface's current
    // picture.
    const QImage &picture = dialog_.pictureChanged() ? staging_ : backgrounds_.picture();
    // Rebuilt from scratch on each call at the current pixel ratio, and filled with the pending
    // background colour, which stays visible wherever no picture covers it.
    backing_ = RatioImage(ClientSize, backingRatio());
    backing_.fill(qColour(dialog_.pendingBack()));
    QPainter p(&backing_);
    if (dialog_.preview() == SettingsPreview::Picture && !picture.isNull())
        p.drawImage(0, 0, picture);
    // The picture sample shows the picture's top-left corner, cut to the sample's size. It is
    // light grey when the picture switch is disabled or there is no picture.
    if (dialog_[SettingsDialog::ActivatePicture].Enabled && !picture.isNull())
        p.drawImage(PictureSample.topLeft(), picture, QRect(QPoint(0, 0), PictureSample.size()));
    else
        p.fillRect(PictureSample, Qt::lightGray);
    p.fillRect(ColourSample, qColour(dialog_.pendingBack()));
    for (const QRect &sample : {PictureSample, ColourSample}) {
        p.setPen(Qt::black);
        // Shrunk by one so that the one-pixel outline falls inside the sample rather than one
        // pixel past its right and bottom edges.
        p.drawRect(sample.adjusted(0, 0, -1, -1));
    }
    const SwitchLook look{qColour(dialog_.pendingText()), font()};
    for (const auto i : {SettingsDialog::ActivatePicture, SettingsDialog::ActivateColour,
                         SettingsDialog::ShowHelpText}) {
        // Each switch is painted whole and then recorded, so drawnSwitch reports what was really
        // drawn.
        PaintSwitch(p, dialog_[i], SettingsDialog::KindOf(i), SwitchDrawMode::Draw, look);
        drawnSwitches_.painted(dialog_[i], SwitchDrawMode::Draw);
    }
    p.setPen(look.textColour);
    paintSampleTexts(p);
    p.end();
    update();
}

void SettingsWindow::paintSampleTexts(QPainter &p) const
{
    p.setFont(font());
    // The lines start at y 183, 203 and 223, each in a 200 by 20 box at x 99.
    for (std::size_t line = 0; line < SampleTexts.size(); ++line)
        p.drawText(QRect(99, 183 + 20 * static_cast<int>(line), 200, 20),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(SampleTexts[line]));
}

QColor SettingsWindow::paintedBackColour() const
{
    // The centre in device pixels, since pixelColor reads physical pixels: at ratio 2, a centre at
    // (50, 60) reads pixel (100, 120).
    const QPoint middle = ColourSample.center() * backing_.devicePixelRatio();
    return backing_.pixelColor(middle);
}

// A pixel that the glyphs of the sample texts cover wholly shows their colour
// unmixed; the glyphs are painted once more, alone, to find one.
QColor SettingsWindow::paintedTextColour() const
{
    // Same size and pixel ratio as the backing, so a pixel here is the same pixel there. The
    // transparent fill means only pixels the text touches get any alpha.
    QImage glyphs(backing_.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.setDevicePixelRatio(backing_.devicePixelRatio());
    glyphs.fill(Qt::transparent);
    QPainter p(&glyphs);
    p.setPen(Qt::white);
    paintSampleTexts(p);
    p.end();
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(glyphs.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x) {
            // Antialiased edges have partial alpha. The first fully covered pixel, in row order,
            // is read from the backing; when there is none, the result is an invalid QColor.
            if (qAlpha(line[x]) == 255)
                return backing_.pixelColor(x, y);
        }
    }
    return {};
}

void SettingsWindow::mousePressEvent(QMouseEvent *event)
{
    // Widget coordinates rounded to whole pixels; the dialog decides what was hit.
    const QPoint at = event->position().toPoint();
    dialog_.Press(at.x(), at.y());
}

void SettingsWindow::TakeBackgroundPicture(const QString &path, const QImage &picture)
{
    // Staged before PictureTaken, so a repaint that the dialog causes already finds the new
    // picture.
    staging_ = StagePicture(picture);
    dialog_.PictureTaken(path.toStdString());
}

QImage StagePicture(const QImage &picture)
{
    // The RGB32 conversion drops alpha before the picture is tiled to StagingSize.
    return TilePicture(picture.convertToFormat(QImage::Format_RGB32), SettingsWindow::StagingSize);
}

void PlaceStagedPicture(BackgroundSurfaces &backgrounds, const QImage &staged)
{
    // The new picture takes the place of the old in the picture surface.
    QImage surface = backgrounds.picture();
    // With no picture yet, a black surface of the full size is made to draw onto.
    if (surface.isNull()) {
        surface = QImage(PictureSurfaceSize, QImage::Format_RGB32);
        surface.fill(Qt::black);
    }
    QPainter p(&surface);
    // StagingSize equals PictureSurfaceSize, so the staged picture covers the whole surface.
    p.drawImage(0, 0, staged, 0, 0, SettingsWindow::StagingSize.width(),
                SettingsWindow::StagingSize.height());
    p.end();
    // surface is a copy that detached when painted, so the change reaches the backgrounds only
    // through setPicture.
    backgrounds.setPicture(surface);
}

SettingsWindow::~SettingsWindow()
{
    // The chooser has no parent, so it is deleted here if it is still open.
    delete chooser_;
    model_.SettingsWindowGone(*this);
}

void SettingsWindow::openChooser(bool forText)
{
    chooser_ = new ColourChooser(dialog_.ChooserStart(forText), this);
    // chooser_ is cleared first so that closeEvent accepts again; then this window is enabled and
    // focused before the dialog gets the colour.
    chooser_->onClosed = [this, forText](ColourValue colour) {
        chooser_ = nullptr;
        setEnabled(true);
        activateWindow();
        dialog_.ColourChosen(forText, colour);
    };
    // Disabled only after the chooser exists; since the chooser is not a child, it stays enabled.
    setEnabled(false);
    chooser_->show();
}

void SettingsWindow::closeEvent(QCloseEvent *event)
{
    // While the chooser is open, the window stays open until the chooser closes.
    if (chooser_ != nullptr) {
        event->ignore();
        return;
    }
    // The dialog decides what the close applies; the staged picture is placed only when the
    // picture changed.
    const SettingsChoice choice = dialog_.Close();
    if (choice.pictureChanged)
        PlaceStagedPicture(backgrounds_, staging_);
    // Accepted before onClosed, which still runs while the window exists; the deletion on close
    // comes afterwards.
    event->accept();
    if (onClosed)
        onClosed(choice);
}

// ---------------------------------------------------------------------------

ColourChooser::ColourChooser(ColourValue start, QWidget *opener) : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Bakfarge"));
    setWindowTitle(QStringLiteral("Chose colour"));
    setWindowFlags(FixedWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize);
    // The palette's Window colour fills the client area, and that fill is the colour preview.
    setAutoFillBackground(true);
    static constexpr std::array<std::pair<const char *, Qt::GlobalColor>, 3> parts
        = {{{"Red", Qt::red}, {"Green", Qt::green}, {"Blue", Qt::blue}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Columns at x 30, 87 and 144, each 42 wide.
        const int x = 30 + 57 * static_cast<int>(i);
        auto *label = new QLabel(QString::fromLatin1(parts[i].first), this);
        label->setGeometry(x, 6, 42, 16);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, true));
        QPalette labelColours = label->palette();
        labelColours.setColor(QPalette::WindowText, parts[i].second);
        label->setPalette(labelColours);
        auto *slider = new QSlider(Qt::Vertical, this);
        slider->setObjectName(QString::fromLatin1(parts[i].first));
        slider->setGeometry(x, 24, 42, 82);
        // The largest amount at the top, as vertical sliders have it.
        slider->setRange(0, 255);
        // A click in the groove moves the slider 16 steps.
        slider->setPageStep(16);
        connect(slider, &QSlider::valueChanged, this, &ColourChooser::showColour);
        sliders_[i] = slider;
    }
    setColour(start);
    CentreOver(this, opener);
}

ColourValue ColourChooser::colour() const
{
    return Rgb(sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value());
}

void ColourChooser::setColour(ColourValue colour)
{
    sliders_[0]->setValue(RedOf(colour));
    sliders_[1]->setValue(GreenOf(colour));
    sliders_[2]->setValue(BlueOf(colour));
    // Called even when no slider value changed, because setValue then emits no signal.
    showColour();
}

void ColourChooser::showColour()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, qColour(colour()));
    setPalette(colours);
}

void ColourChooser::closeEvent(QCloseEvent *event)
{
    // Any close applies the colour, including a close through the close box.
    event->accept();
    if (onClosed)
        onClosed(colour());
}

} // namespace fretscape
