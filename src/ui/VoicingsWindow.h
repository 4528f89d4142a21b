#pragma once
// The Voicings window: the playable voicings of a chord as chord boxes. A
// chord symbol typed in the name field chooses the chord; a press on a box
// places that voicing on the neck; the boxes, or one box through its
// right-click menu, can be saved as an SVG drawing or a PNG picture, and a
// voicing copied as a ChordPro definition line.

#include "core/Tuning.h"
#include "naming/ChordDictionary.h"
#include "voicings/Voicings.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QGridLayout;
class QWidget;

namespace fretscape {

class ChordBoxView;

class VoicingsWindow : public QDialog
{
    Q_OBJECT
public:
    // place: puts a voicing of the chord on root onto the neck.
    VoicingsWindow(naming::ChordDictionary dictionary,
                   std::function<void(const naming::Shape &, int root)> place,
                   QWidget *parent = nullptr);

    // Shows the voicings of a chord symbol, as if it were typed.
    void showChord(const QString &symbol);
    // The guitar the voicings are found for; the listing follows a change.
    void setTuning(const Tuning &tuning);

    QString chordName() const { return name_; }
    QString message() const;
    const std::vector<voicings::Voicing> &voicings() const { return voicings_; }
    int chosen() const { return chosen_; }
    QList<ChordBoxView *> boxes() const;
    // Chooses box k: places it on the neck.
    void choose(int k);
    // The shown boxes as a drawing and a picture; false when the file could not be written.
    bool saveSvg(const QString &path) const { return saveSvg(drawing(), path); }
    bool savePng(const QString &path) const { return savePng(drawing(), path); }
    // {define: ...} of the chosen voicing, also put on the clipboard.
    QString copyChordPro() const;

private:
    void typed();
    // "Save drawing...": every box; "Save this box..." in a box's menu: box k.
    void exportBoxes();
    void boxMenu(int k, const QPoint &at);
    // Asks for a file and writes the drawing there, as SVG or PNG by its name.
    void saveDrawingAs(const QByteArray &drawing, const QString &suggested);
    static bool saveSvg(const QByteArray &drawing, const QString &path);
    static bool savePng(const QByteArray &drawing, const QString &path);
    // Every listed voicing's box, six to a row, under the chord's name.
    QByteArray drawing() const;

    naming::ChordDictionary dictionary_;
    std::function<void(const naming::Shape &, int)> place_;
    QLineEdit *field_ = nullptr;
    QLabel *message_ = nullptr;
    QWidget *boxArea_ = nullptr;
    QGridLayout *grid_ = nullptr;
    std::vector<voicings::Voicing> voicings_;
    QString name_;
    int root_ = 0;
    int chosen_ = 0;
    Tuning tuning_;
};

// One chord box, drawn from its SVG.
class ChordBoxView : public QWidget
{
    Q_OBJECT
public:
    ChordBoxView(const QByteArray &svg, QWidget *parent);
    std::function<void()> onPress;
    // A right-click, at its place on the screen.
    std::function<void(const QPoint &)> onMenu;
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QByteArray svg_;
    bool chosen_ = false;
};

} // namespace fretscape
