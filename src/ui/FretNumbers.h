#pragma once
// Fret numbers under the neck (3 5 7 9 12 15 17 19 21), each under its
// fret's note buttons, mirrored with a left-handed neck.

#include <QColor>
#include <QWidget>

namespace fretscape {

class Model;

class FretNumbers : public QWidget
{
    Q_OBJECT
public:
    FretNumbers(const Model &model, QWidget *parent);
    void setTextColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Model &model_;
    QColor colour_ = Qt::black;
};

} // namespace fretscape
