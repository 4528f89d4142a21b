/*
 * Runs the Voicings dialog. The chord field's text is parsed against the chord dictionary, and the
 * voicings found for it under the current tuning each become a ChordBoxView, laid out six to a row
 * in a scrolling grid. typed() rebuilds everything from the field's text, so showChord, setTuning
 * and each user edit all go through it; voicings_, name_, root_ and chosen_ keep what it found for
 * the other methods. A press on a box calls choose, which highlights that box and hands its frets
 * and root to the place callback, while a right-click offers to save that one box. The whole set
 * or one box can be written as SVG or PNG through a file dialog, and the chosen voicing copied as
 * a ChordPro line.
 */
#include "ui/VoicingsWindow.h"

#include "ui/QtValues.h"
#include "voicings/ChordBox.h"
#include "voicings/ChordSymbol.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace fretscape {

namespace {

// Columns of both the on-screen grid and the saved drawing: voicing k sits at row k / 6, column k
// % 6, so the eighth voicing (k = 7) lands at row 1, column 1.
constexpr int BoxesPerRow = 6;

} // namespace

ChordBoxView::ChordBoxView(const QByteArray &svg, QWidget *parent) : QWidget(parent), svg_(svg)
{
    // Fixed at one box's drawing size, so the SVG is rendered at its own scale and every box in
    // the grid is the same size.
    setFixedSize(voicings::ChordBoxWidth, voicings::ChordBoxHeight);
    setCursor(Qt::PointingHandCursor);
}

void ChordBoxView::setChosen(bool chosen)
{
    chosen_ = chosen;
    // Schedules a repaint so the highlight frame appears or disappears.
    update();
}

void ChordBoxView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A renderer is built from the stored bytes on every paint and draws the box over the widget's
    // whole rect.
    QSvgRenderer renderer(svg_);
    renderer.render(&p, QRectF(rect()));
    if (chosen_) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // The 3-wide frame is inset so its stroke stays inside the widget instead of being clipped
        // at the edges.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ChordBoxView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button chooses; with no onPress set, the press does nothing.
    if (event->button() == Qt::LeftButton && onPress)
        onPress();
}

void ChordBoxView::contextMenuEvent(QContextMenuEvent *event)
{
    // The global position is passed on so that the menu opens where the user clicked.
    if (onMenu)
        onMenu(event->globalPos());
}

VoicingsWindow::VoicingsWindow(naming::ChordDictionary dictionary,
                               std::function<void(const naming::Shape &, int)> place,
                               QWidget *parent)
    : QDialog(parent), dictionary_(std::move(dictionary)), place_(std::move(place))
{
    setObjectName(QStringLiteral("Voicings"));
    setWindowTitle(QStringLiteral("Voicings"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Chord:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("ChordName"));
    field_->setPlaceholderText(QStringLiteral("F#m7b5, Cmaj7, D/F#"));
    label->setBuddy(field_);
    top->addWidget(label);
    top->addWidget(field_, 1);
    auto *svg = new QPushButton(QStringLiteral("Save &drawing..."), this);
    svg->setObjectName(QStringLiteral("SaveBoxes"));
    auto *chordPro = new QPushButton(QStringLiteral("Copy Chord&Pro"), this);
    chordPro->setObjectName(QStringLiteral("CopyChordPro"));
    top->addWidget(svg);
    top->addWidget(chordPro);
    layout->addLayout(top);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto *scroll = new QScrollArea(this);
    boxArea_ = new QWidget(scroll);
    grid_ = new QGridLayout(boxArea_);
    grid_->setSpacing(4);
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(boxArea_);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    // Room for two rows of boxes at least, however the window is placed.
    setMinimumSize(BoxesPerRow * (voicings::ChordBoxWidth + 4) + 80,
                   2 * voicings::ChordBoxHeight + 110);

    // textEdited fires only on user edits and not on setText, which is why showChord and setTuning
    // call typed themselves.
    connect(field_, &QLineEdit::returnPressed, this, &VoicingsWindow::typed);
    connect(field_, &QLineEdit::textEdited, this, &VoicingsWindow::typed);
    connect(svg, &QPushButton::clicked, this, &VoicingsWindow::exportBoxes);
    // The returned line is dropped here; the clipboard already holds it.
    connect(chordPro, &QPushButton::clicked, this, [this] { copyChordPro(); });
}

void VoicingsWindow::showChord(const QString &symbol)
{
    // setText emits no textEdited, so the listing is rebuilt by the explicit typed call below.
    field_->setText(symbol);
    // Typing replaces the chord shown.
    field_->selectAll();
    field_->setFocus();
    typed();
}

QString VoicingsWindow::message() const
{
    return message_->text();
}

QList<ChordBoxView *> VoicingsWindow::boxes() const
{
    // Boxes are found as children of the box area instead of being kept in a list, so deleting
    // them in typed leaves nothing stale behind.
    return boxArea_->findChildren<ChordBoxView *>();
}

void VoicingsWindow::setTuning(const Tuning &tuning)
{
    // An unchanged tuning skips the rebuild, which would otherwise reset the chosen box to the
    // first one.
    if (tuning == tuning_)
        return;
    tuning_ = tuning;
    typed();
}

void VoicingsWindow::typed()
{
    // Deleting a widget also takes it out of the grid layout, so the grid starts empty for the new
    // boxes.
    for (ChordBoxView *box : boxes())
        delete box;
    voicings_.clear();
    // chosen_ returns to 0 so that it never indexes past the end of a shorter new list.
    chosen_ = 0;
    const auto parsed = voicings::ParseChordSymbol(field_->text().toStdString(), dictionary_);
    // A string result is the parse error: it becomes the message, name_ is cleared and no boxes
    // are shown, so exportBoxes and copyChordPro find voicings_ empty.
    if (const auto *text = std::get_if<std::string>(&parsed)) {
        message_->setText(qs(*text));
        name_.clear();
        return;
    }
    const auto &symbol = std::get<voicings::ChordSymbol>(parsed);
    name_ = qs(symbol.Text);
    root_ = symbol.Root;
    voicings_ = voicings::FindVoicings(symbol.Root, symbol.Mask, symbol.Bass, tuning_);
    message_->setText(voicings_.empty()
                          ? QStringLiteral("No playable voicing of %1.").arg(name_)
                          : QStringLiteral("%1: %2 voicings, best first. Press one to place it "
                                           "on the neck.")
                                .arg(name_)
                                .arg(voicings_.size()));
    for (std::size_t i = 0; i < voicings_.size(); ++i) {
        // Each box gets a one-box SVG document (perRow 1), so its widget draws just that voicing
        // at box size.
        const std::string svg = voicings::ChordBoxesSvg({voicings_[i]}, symbol.Text, 1);
        auto *box = new ChordBoxView(QByteArray::fromStdString(svg), boxArea_);
        // Boxes are numbered from 1 while k counts from 0: voicing 0 is ChordBox1, and choose
        // finds the chosen box by this name.
        box->setObjectName(QStringLiteral("ChordBox%1").arg(i + 1));
        box->setToolTip(qs(naming::ShapeText(voicings_[i].frets)));
        // The index is captured by value, so each box's callbacks keep their own position in
        // voicings_.
        const int k = static_cast<int>(i);
        box->onPress = [this, k] { choose(k); };
        box->onMenu = [this, k](const QPoint &at) { boxMenu(k, at); };
        grid_->addWidget(box, k / BoxesPerRow, k % BoxesPerRow);
    }
    // The first box is highlighted to match chosen_ = 0, but nothing is placed on the neck until a
    // box is pressed.
    if (!voicings_.empty())
        boxes().front()->setChosen(true);
}

void VoicingsWindow::choose(int k)
{
    // Any out-of-range k, including every k while the list is empty, changes nothing.
    if (k < 0 || static_cast<std::size_t>(k) >= voicings_.size())
        return;
    chosen_ = k;
    const auto shown = boxes();
    // Every box is compared against the chosen name, so the old highlight is cleared in the same
    // pass.
    for (ChordBoxView *box : shown)
        box->setChosen(box->objectName() == QStringLiteral("ChordBox%1").arg(k + 1));
    // With no place callback the choice is still recorded, so copyChordPro uses it.
    if (place_)
        place_(voicings_[static_cast<std::size_t>(k)].frets, root_);
}

QByteArray VoicingsWindow::drawing() const
{
    // All listed voicings in rows of six, each titled with name_.
    return QByteArray::fromStdString(
        voicings::ChordBoxesSvg(voicings_, name_.toStdString(), BoxesPerRow));
}

bool VoicingsWindow::saveSvg(const QByteArray &drawing, const QString &path)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any file already there untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(drawing);
    return file.commit();
}

bool VoicingsWindow::savePng(const QByteArray &drawing, const QString &path)
{
    QSvgRenderer renderer(drawing);
    // Twice the drawing's size, sharp enough to print.
    QImage image(renderer.defaultSize() * 2, QImage::Format_ARGB32);
    // A QImage's memory is not cleared when it is made, so it is filled before drawing; the PNG
    // gets a white background.
    image.fill(Qt::white);
    QPainter painter(&image);
    // With no target rect the drawing fills the painter's viewport, so it is scaled up to the
    // doubled image.
    renderer.render(&painter);
    // The painter is ended before the image is saved, so all of the drawing is in it.
    painter.end();
    QSaveFile file(path);
    // If open or encoding fails, commit is skipped and the uncommitted temporary file is
    // discarded.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

QString VoicingsWindow::copyChordPro() const
{
    // With no voicings, an empty string is returned and the clipboard is left alone.
    if (voicings_.empty())
        return {};
    const QString line = qs(voicings::ChordProDefine(voicings_[static_cast<std::size_t>(chosen_)],
                                                     name_.toStdString()));
    QApplication::clipboard()->setText(line);
    return line;
}

void VoicingsWindow::exportBoxes()
{
    // Nothing is offered when the list is empty, as after a failed parse.
    if (!voicings_.empty())
        saveDrawingAs(drawing(), name_);
}

void VoicingsWindow::boxMenu(int k, const QPoint &at)
{
    // Drawn before the menu runs its own event loop, which may bring other voicings.
    const QString name = name_;
    const QByteArray box = QByteArray::fromStdString(
        voicings::ChordBoxesSvg({voicings_[static_cast<std::size_t>(k)]}, name.toStdString()));
    QMenu menu(this);
    QAction *save = menu.addAction(QStringLiteral("&Save this box..."));
    save->setObjectName(QStringLiteral("SaveBox"));
    // Any other result, including a menu closed without a choice, returns without saving.
    if (menu.exec(at) != save)
        return;
    saveDrawingAs(box, name);
}

void VoicingsWindow::saveDrawingAs(const QByteArray &drawing, const QString &suggested)
{
    // The suggestion is the chord name plus .svg; an empty name leaves the file name blank.
    QFileDialog dialog(this, QStringLiteral("Save chord boxes"),
                       suggested.isEmpty() ? QString() : suggested + ".svg",
                       QStringLiteral("SVG drawing (*.svg);;PNG picture (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name without an extension gets the kind chosen before the window asks
    // about replacing a file, so that the file asked about is the one written.
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    // Choosing the PNG filter switches the default suffix, so a typed "Am" is saved as Am.png.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("png")) ? QStringLiteral("png")
                                                                       : QStringLiteral("svg"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The extension decides first, whatever the filter: "a.png" is written as PNG and "a.svg" as
    // SVG. A name with neither follows the selected filter.
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
        || (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
            && dialog.selectedNameFilter().contains(QStringLiteral("png")));
    // A failure is reported only in the message line.
    if (!(png ? savePng(drawing, path) : saveSvg(drawing, path)))
        message_->setText(QStringLiteral("Could not write %1.").arg(path));
}

} // namespace fretscape
