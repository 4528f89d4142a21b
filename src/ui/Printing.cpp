/*
 * Lays out the neck and piano keyboard views for printing or saving, and prints one page.
 * PictureSize gives the layout for a choice, with the keyboard 150 pixels down when both views are
 * wanted. PaintPicture paints the views into that layout through painter functions. PrintSurface
 * copies view images already drawn into one picture at the finer of their two pixel ratios.
 * PrintPicture puts a picture on the page at its screen size in twips, shrunk to the page width
 * when it is too wide. AskForPrinter and PrintOptionsWindow gather the printer and the choice
 * beforehand.
 */
#include "ui/Printing.h"

#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/PixelRatio.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace fretscape {

namespace {

constexpr QSize NeckSize(795, 146);
constexpr QSize KeyboardSize(677, 78);
// The neck is 146 rows high, so the keyboard starts 4 pixels below it.
constexpr int KeyboardTopWithNeck = 150;
constexpr double TwipsPerInch = 1440.0;
constexpr double PageOffsetTwips = 50.0;

} // namespace

QSize PictureSize(PrintChoice choice)
{
    switch (choice) {
    case PrintChoice::Neck: return NeckSize;
    case PrintChoice::Piano: return KeyboardSize;
    case PrintChoice::Both: break;
    }
    // Both views together: 795 wide and 150 + 78 = 228 high.
    return {NeckSize.width(), KeyboardTopWithNeck + KeyboardSize.height()};
}

void PaintPicture(QPainter &p, PrintChoice choice, const ViewPainter &neck,
                  const ViewPainter &keyboard)
{
    p.fillRect(QRect(QPoint(0, 0), PictureSize(choice)), Qt::white);
    const auto paintView = [&p](const ViewPainter &view, QPoint at, QSize size) {
        // Saving and restoring keeps one view's translation and clip from carrying over to the
        // next.
        p.save();
        p.translate(at);
        // The clip keeps each view inside its own rectangle, so it cannot paint over the other.
        p.setClipRect(QRect(QPoint(0, 0), size));
        view(p);
        p.restore();
    };
    // The neck is drawn for every choice but Piano, and the keyboard for every choice but Neck.
    if (choice != PrintChoice::Piano)
        paintView(neck, QPoint(0, 0), NeckSize);
    if (choice != PrintChoice::Neck)
        paintView(keyboard, QPoint(0, choice == PrintChoice::Both ? KeyboardTopWithNeck : 0),
                  KeyboardSize);
}

QImage PrintSurface(PrintChoice choice, const QImage &neck, const QImage &keyboard)
{
    // Views drawn for a dense screen keep their detail on paper.
    QImage surface
        = RatioImage(PictureSize(choice),
                     DrawingRatio(std::max(neck.devicePixelRatio(), keyboard.devicePixelRatio())));
    surface.fill(Qt::white);
    QPainter p(&surface);
    const auto put = [&p](int top, const QImage &view, QSize part) {
        const QRect area(QPoint(0, 0), part);
        // The source rectangle is in each view's own device pixels, so a view at ratio 2 gives all
        // its detail.
        p.drawImage(area.translated(0, top), view, DevicePixels(area, view.devicePixelRatio()));
    };
    if (choice != PrintChoice::Piano)
        put(0, neck, NeckSize);
    if (choice != PrintChoice::Neck)
        put(choice == PrintChoice::Both ? KeyboardTopWithNeck : 0, keyboard, KeyboardSize);
    return surface;
}

bool PrintPicture(QPrinter &printer, const QImage &picture)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // Printer dots per twip: at 600 dpi this is 600 / 1440, about 0.417, which makes the 50-twip
    // page offset about 21 dots.
    const double dotsPerTwip = printer.resolution() / TwipsPerInch;
    const double offset = PageOffsetTwips * dotsPerTwip;
    // At its size on the screen the neck is wider than the printable part
    // of an A4 page: a picture that would be cut off is made to fit.
    const QSizeF size = picture.deviceIndependentSize();
    // Each screen pixel is 15 twips: the 795-pixel neck is 11925 twips, about 8.3 inches, or about
    // 4969 dots at 600 dpi.
    const double width = size.width() * TwipsPerPixel * dotsPerTwip;
    const double room = p.viewport().width() - offset;
    // The picture is scaled down only when it is wider than the room and the room is positive. The
    // height is scaled by the same factor, so the proportions are kept.
    const double scale = width > room && room > 0 ? room / width : 1.0;
    const QRectF target(offset, offset, width * scale,
                        size.height() * TwipsPerPixel * dotsPerTwip * scale);
    p.drawImage(target, picture);
    // Ending the painter sends the one page.
    return p.end() && printer.printerState() != QPrinter::Error;
}

bool AskForPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The dialog and the printer both limit the range to page 1, the only page there is.
    dialog.setMinMax(1, 1);
    printer.setFromTo(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

PrintOptionsWindow::PrintOptionsWindow(QWidget *parent, OptionsFor purpose) : QDialog(parent)
{
    const bool picture = purpose == OptionsFor::Picture;
    setObjectName(QLatin1String(picture ? "PictureOptions" : "PrinterValg"));
    setWindowTitle(QLatin1String(picture ? "Save picture" : "Print options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The picture's size choice takes a row above the buttons.
    const int buttonsTop = picture ? 156 : 132;
    // The window ends 32 pixels below the top of the buttons, which gives room for their 25-pixel
    // height.
    setFixedSize(251, buttonsTop + 32);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    const auto place = [](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(x, y, width, height);
    };
    auto *question = new QLabel(
        QLatin1String(picture ? "What do you want to save?" : "What do you want to print?"), this);
    question->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    place(question, "Label1", 24, 9, 210, 20);
    neck_ = new QRadioButton(QStringLiteral("Guitar neck"), this);
    place(neck_, "Option1", 24, 42, 130, 20);
    // Guitar neck is selected at the start, and it is also what OK gives when neither other option
    // is selected.
    neck_->setChecked(true);
    piano_ = new QRadioButton(QStringLiteral("Piano keys"), this);
    place(piano_, "Option2", 24, 66, 130, 20);
    both_ = new QRadioButton(QStringLiteral("Both"), this);
    place(both_, "Option3", 24, 93, 130, 20);
    if (picture) {
        doubleSize_ = new QCheckBox(QStringLiteral("Twice the size (PNG)"), this);
        place(doubleSize_, "DoubleSize", 24, 123, 210, 20);
    } else {
        // A printer: no picture for saving a file.
        auto *printer = new QLabel(this);
        printer->setPixmap(
            QPixmap::fromImage(ArtImage(QStringLiteral("print-options.png"), devicePixelRatio())));
        place(printer, "Image1", 165, 51, 61, 52);
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    place(ok, "Command1", 30, buttonsTop, 73, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(cancel, "Command2", 150, buttonsTop, 73, 25);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The choice is read only on OK; Cancel leaves choice_ as it was.
        choice_ = piano_->isChecked() ? PrintChoice::Piano
            : both_->isChecked()      ? PrintChoice::Both
                                      : PrintChoice::Neck;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool PrintOptionsWindow::doubleSize() const
{
    // The check box exists only in the picture version, so the print options always give false.
    return doubleSize_ != nullptr && doubleSize_->isChecked();
}

} // namespace fretscape
