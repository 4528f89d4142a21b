#pragma once
// The small panel shown while the program starts, with the display and MIDI facts.

#include <QImage>
#include <QWidget>

#include <array>
#include <string>

namespace fretscape {

class InfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit InfoPanel(const std::array<std::string, 3> &texts);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage background_;
    std::array<QString, 3> texts_;
};

} // namespace fretscape
