#include "ui/Printing.h"

#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/PixelRatio.h"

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
constexpr int KeyboardTopWithNeck = 150;
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPixel = 15.0;
constexpr double PageOffsetTwips = 50.0;

} // namespace

QImage PrintSurface(PrintChoice choice, const QImage &neck, const QImage &keyboard)
{
    const QSize size = choice == PrintChoice::Neck ? NeckSize
        : choice == PrintChoice::Piano             ? KeyboardSize
                                                   : QSize(795, 228);
    // Views drawn for a dense screen keep their detail on paper.
    QImage surface = RatioImage(
        size, DrawingRatio(std::max(neck.devicePixelRatio(), keyboard.devicePixelRatio())));
    surface.fill(Qt::white);
    QPainter p(&surface);
    const auto put = [&p](int top, const QImage &view, QSize part) {
        const QRect area(QPoint(0, 0), part);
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
    const double dotsPerTwip = printer.resolution() / TwipsPerInch;
    const double offset = PageOffsetTwips * dotsPerTwip;
    // At its size on the screen the neck is wider than the printable part
    // of an A4 page: a picture that would be cut off is made to fit.
    const QSizeF size = picture.deviceIndependentSize();
    const double width = size.width() * TwipsPerPixel * dotsPerTwip;
    const double room = p.viewport().width() - offset;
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
    dialog.setMinMax(1, 1);
    printer.setFromTo(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

PrintOptionsWindow::PrintOptionsWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinterValg"));
    setWindowTitle(QStringLiteral("Print options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(251, 164);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    const auto place = [](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(x, y, width, height);
    };
    auto *question = new QLabel(QStringLiteral("What do you want to print?"), this);
    question->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    place(question, "Label1", 24, 9, 210, 20);
    neck_ = new QRadioButton(QStringLiteral("Guitar neck"), this);
    place(neck_, "Option1", 24, 42, 130, 20);
    neck_->setChecked(true);
    piano_ = new QRadioButton(QStringLiteral("Piano keys"), this);
    place(piano_, "Option2", 24, 66, 130, 20);
    both_ = new QRadioButton(QStringLiteral("Both"), this);
    place(both_, "Option3", 24, 93, 130, 20);
    auto *picture = new QLabel(this);
    picture->setPixmap(
        QPixmap::fromImage(ArtImage(QStringLiteral("print-options.png"), devicePixelRatio())));
    place(picture, "Image1", 165, 51, 61, 52);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    place(ok, "Command1", 30, 132, 73, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(cancel, "Command2", 150, 132, 73, 25);
    connect(ok, &QPushButton::clicked, this, [this] {
        choice_ = piano_->isChecked() ? PrintChoice::Piano
            : both_->isChecked()      ? PrintChoice::Both
                                      : PrintChoice::Neck;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace fretscape
