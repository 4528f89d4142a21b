#pragma once
// The name line of the main window: the best name of the marked notes in
// large letters, the next two names below it. It names what the neck holds
// whenever the window redraws the neck.

#include "naming/ChordDictionary.h"

#include <QWidget>

class QLabel;

namespace fretscape {

class ChordTable;
class Fretboard;

class NameLine : public QWidget
{
    Q_OBJECT
public:
    explicit NameLine(QWidget *parent);

    // The active chord set changed: its own chords join the library's.
    void setChordSet(const ChordTable &chordSet);
    void showNamesOf(const Fretboard &board);
    void setTextColour(const QColor &colour);

    QString best() const;
    QString others() const;

private:
    naming::ChordDictionary dictionary_;
    QLabel *best_ = nullptr;
    QLabel *others_ = nullptr;
};

} // namespace fretscape
