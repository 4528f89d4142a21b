/*
 * Builds the About dialog: a fixed white window with the about picture as its background, a grid
 * of tool buttons that are the slots of a sliding puzzle, and an invisible strip that opens the
 * home page. The constructor cuts the puzzle picture into numbered piece icons, one for each
 * square below the blank, and wires each slot button to AboutPuzzle::Press with its slot index.
 * AboutPuzzle answers through the PuzzleFrontend overrides: showSquare sets a slot's icon and
 * shownSquare reads it back. Beeps and messages go to Messages, and closing goes to the dialog.
 * Slots exist only once the constructor has run, so startPuzzle has to come after it.
 */
#include "ui/AboutWindow.h"

#include "core/Frontend.h"
#include "ui/Artwork.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace fretscape {

namespace {

// Pieces are square, measured in logical pixels; square n is cut from column n % 4 and row n / 4,
// so square 5 at scale 2 starts at (66, 66) and is 66 pixels wide.
constexpr int PieceSize = 33;

// Squares of the even sky look alike: each carries its number in a corner,
// outlined so that it reads on any part of the picture.
void numberPiece(QImage &piece, int number, int scale)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(13 * scale);
    // The number's baseline sits 3 by 13 logical pixels into the piece; the outline is stroked
    // before the white fill so that the fill lies on top of it.
    QPainterPath text;
    text.addText(3 * scale, 13 * scale, font, QString::number(number));
    QPainter p(&piece);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(text, QPen(QColor(40, 20, 0), 3 * scale));
    p.fillPath(text, Qt::white);
}
// Slots step by PieceSize but are 2 pixels larger, so neighbouring buttons overlap; slot 6 is
// column 2, row 1, which puts it at (72, 44).
constexpr int SlotSize = 35;
constexpr std::array<int, 4> SlotEdges = {6, 39, 72, 105};
constexpr std::array<int, 4> SlotTops = {11, 44, 77, 110};

// The invisible strip over the picture's last line.
class LinkStrip : public QLabel
{
public:
    explicit LinkStrip(QWidget *parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("Label7"));
        setGeometry(176, 160, 316, 8);
        setCursor(Qt::PointingHandCursor);
        // Translucent so the picture below shows through; only the pointing cursor reveals the
        // strip.
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            QDesktopServices::openUrl(HomePageUrl());
    }
};

} // namespace

QUrl HomePageUrl()
{
    return QUrl(QStringLiteral(FRETSCAPE_HOME_PAGE));
}

AboutWindow::AboutWindow(SlidingPuzzle &puzzle, Messages &main, QWidget *parent)
    : QDialog(parent), main_(main), about_(puzzle, *this)
{
    setObjectName(QStringLiteral("Aboutfrm"));
    setWindowTitle(QStringLiteral("About Fretscape"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the dialog, so closeWindow also ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Picture"));
    background->setPixmap(
        QPixmap::fromImage(ArtImage(QStringLiteral("about.png"), devicePixelRatio())));
    background->setGeometry(QRect(QPoint(0, 0), ClientSize));

    const QImage picture = ArtImage(QStringLiteral("puzzle.png"), devicePixelRatio());
    // ArtImage gives ratio 2 above ratio 1 and ratio 1 otherwise, so scale is 1 or 2 and
    // multiplies every pixel measure of the cut.
    const int scale = static_cast<int>(picture.devicePixelRatio());
    for (int square = 0; square < SlidingPuzzle::BlankSquare; ++square) {
        QImage piece = picture.copy(square % 4 * PieceSize * scale, square / 4 * PieceSize * scale,
                                    PieceSize * scale, PieceSize * scale);
        numberPiece(piece, square + 1, scale);
        // pieces_ is indexed by square; the blank square gets no icon.
        pieces_[static_cast<std::size_t>(square)] = QIcon(QPixmap::fromImage(piece));
    }
    for (int i = 0; i < SlidingPuzzle::SlotCount; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setGeometry(SlotEdges[static_cast<std::size_t>(i % 4)],
                       SlotTops[static_cast<std::size_t>(i / 4)], SlotSize, SlotSize);
        b->setIconSize(QSize(PieceSize, PieceSize));
        b->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button presses its own slot.
        connect(b, &QToolButton::clicked, this, [this, i] { about_.Press(i); });
        slots_[static_cast<std::size_t>(i)] = b;
    }
    // Created last, so as the youngest sibling it lies above the background label and takes the
    // presses.
    new LinkStrip(this);
}

void AboutWindow::startPuzzle()
{
    about_.Open();
}

bool AboutWindow::startPuzzle(const SlidingPuzzle::Squares &squares)
{
    return about_.Open(squares);
}

void AboutWindow::showSquare(int slot, int square)
{
    // The blank shows a null icon, which shownSquare reads back as BlankSquare.
    slots_[static_cast<std::size_t>(slot)]->setIcon(
        square == SlidingPuzzle::BlankSquare ? QIcon() : pieces_[static_cast<std::size_t>(square)]);
}

int AboutWindow::shownSquare(int slot) const
{
    const QIcon shown = slots_[static_cast<std::size_t>(slot)]->icon();
    if (shown.isNull())
        return SlidingPuzzle::BlankSquare;
    // The slot's icon shares the piece's cache key, so a slot that shows pieces_[4] yields 4.
    for (std::size_t square = 0; square < pieces_.size(); ++square) {
        if (pieces_[square].cacheKey() == shown.cacheKey())
            return static_cast<int>(square);
    }
    return -1;
}

void AboutWindow::beep()
{
    main_.beep();
}

void AboutWindow::message(std::string_view text)
{
    // Every message is shown plain with an OK button, and its answer is dropped.
    main_.message(text, MessageIcon::None, MessageButtons::Ok);
}

void AboutWindow::closeWindow()
{
    close();
}

} // namespace fretscape
