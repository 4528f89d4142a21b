/*
 * Shows chord names for the notes marked on a fretboard in two labels: the best name in large bold
 * type, and the other names wrapped below it. The names come from a chord dictionary. At first it
 * is the library alone; after setChordSet it is the library with the chord set's own chords.
 * showNamesOf names the board's sounding pitches under its tuning and lays the labels out to the
 * widget's current size.
 */
#include "ui/NameLine.h"

#include "core/ChordTable.h"
#include "core/Fretboard.h"
#include "naming/ChordNamer.h"

#include <QLabel>

namespace fretscape {

NameLine::NameLine(QWidget *parent)
    : QWidget(parent), dictionary_(naming::ChordDictionary::Library())
{
    setObjectName(QStringLiteral("NameLine"));
    best_ = new QLabel(this);
    best_->setObjectName(QStringLiteral("NameLineBest"));
    QFont large = font();
    large.setPixelSize(20);
    large.setBold(true);
    best_->setFont(large);
    // This first geometry uses the width at construction; showNamesOf lays the labels out again
    // each time it shows names.
    best_->setGeometry(0, 0, width(), 26);
    others_ = new QLabel(this);
    others_->setObjectName(QStringLiteral("NameLineOthers"));
    others_->setWordWrap(true);
    others_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pointer rests on the line as a whole, for the help bar.
    for (QLabel *label : {best_, others_})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NameLine::setChordSet(const ChordTable &chordSet)
{
    // The dictionary is replaced whole. The names already shown stay until the next showNamesOf.
    dictionary_ = naming::ChordDictionary::LibraryWith(chordSet);
}

void NameLine::showNamesOf(const Fretboard &board)
{
    const auto pitches = naming::SoundingPitches(board, board.tuning());
    const naming::NameLineText line = naming::NameLineOf(naming::NameChord(pitches, dictionary_));
    best_->setText(QString::fromStdString(line.best));
    others_->setText(QString::fromStdString(line.others));
    // The top 28 pixels hold the best name and the rest of the height holds the others. For
    // example, a 60-pixel-high line leaves 32 pixels for the other names.
    best_->setGeometry(0, 0, width(), 28);
    others_->setGeometry(0, 28, width(), height() - 28);
}

void NameLine::setTextColour(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    for (QLabel *label : {best_, others_})
        label->setPalette(palette);
}

QString NameLine::best() const
{
    return best_->text();
}

QString NameLine::others() const
{
    return others_->text();
}

} // namespace fretscape
