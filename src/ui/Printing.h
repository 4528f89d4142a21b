#pragma once
// Printing what the user sees: the neck view, the piano keyboard or both,
// as one picture on one page, and the "Print options" window that asks
// which. Saving a picture paints and asks the same way.

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QCheckBox;
class QPainter;
class QPrinter;
class QRadioButton;

namespace fretscape {

enum class PrintChoice { Neck, Piano, Both };

inline constexpr char PrintFailedMessage[] = "Could not print.\rThe printer did not take the page.";

// Paints a view of the window at (0, 0) in its own pixels.
using ViewPainter = std::function<void(QPainter &)>;

// The picture of a choice, in screen pixels: the neck view (795 x 146), the
// keyboard's 677 x 78 pixels, or both with the keyboard 150 pixels below the
// top of the neck.
QSize PictureSize(PrintChoice choice);
// Paints that picture on white, each view cut to its part.
void PaintPicture(QPainter &p, PrintChoice choice, const ViewPainter &neck,
                  const ViewPainter &keyboard);
// The picture printed for a choice, made of the views' images.
QImage PrintSurface(PrintChoice choice, const QImage &neck, const QImage &keyboard);

// Prints the picture alone on one page, 50 twips in from the corner of the
// printable area, in its own size on the screen (15 twips per pixel), or
// smaller where the page is too narrow for that. False when the printer
// cannot take it.
bool PrintPicture(QPrinter &printer, const QImage &picture);

// Asks for the page range 1 to 1 on the printer the user picks (printing
// to a PDF file stays offered); false when the user cancels.
bool AskForPrinter(QPrinter &printer, QWidget *parent);

// The options window asks what to print, or what to save as a picture and
// at which size.
enum class OptionsFor { Printing, Picture };

class PrintOptionsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PrintOptionsWindow(QWidget *parent = nullptr,
                                OptionsFor purpose = OptionsFor::Printing);

    // What "OK" chose; nothing after "Cancel" or the close box.
    std::optional<PrintChoice> choice() const { return choice_; }
    // A picture twice the size was asked for.
    bool doubleSize() const;

private:
    std::optional<PrintChoice> choice_;
    QCheckBox *doubleSize_ = nullptr;
    QRadioButton *neck_ = nullptr;
    QRadioButton *piano_ = nullptr;
    QRadioButton *both_ = nullptr;
};

} // namespace fretscape
