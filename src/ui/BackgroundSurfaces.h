#pragma once
// The off-screen pictures every window restores its background from: the
// colour surface (the background colour), the picture surface (the
// background picture tiled) and the scratch surface texts are composed on.

#include <QColor>
#include <QFont>
#include <QImage>

namespace fretscape {

// The picture surface covers the largest window there is.
inline constexpr QSize PictureSurfaceSize{800, 600};

class BackgroundSurfaces
{
public:
    BackgroundSurfaces();

    void setColour(const QColor &colour) { colour_ = colour; }
    QColor colour() const { return colour_; }
    // The tiled background picture, at least as large as any window.
    void setPicture(const QImage &tiled) { picture_ = tiled; }
    const QImage &picture() const { return picture_; }
    // Whether windows show the picture instead of the colour.
    void setPictureActive(bool active) { pictureActive_ = active; }
    bool pictureActive() const { return pictureActive_; }

    void setTextColour(const QColor &colour) { textColour_ = colour; }
    QColor textColour() const { return textColour_; }
    // The font texts are printed with over a background.
    const QFont &textFont() const { return textFont_; }

    // A piece of the active background, with ratio device pixels to each of ours.
    QImage region(const QRect &rect, int ratio = 1) const;
    // Restores a rectangle of a window's surface from the active background.
    // Surfaces made for a dense screen get pieces and texts at their ratio.
    void restore(QImage &surface, const QRect &rect) const;
    // Composes the text over a piece of the background on the scratch surface
    // and copies the piece to the surface, so that a changed text never
    // leaves traces of the old one. An empty text only restores the piece.
    void paintTextPatch(QImage &surface, const QRect &rect, const QString &text) const;

private:
    QColor colour_;
    QImage picture_;
    bool pictureActive_ = false;
    QColor textColour_{Qt::black};
    QFont textFont_;
};

// The picture repeated from the top-left corner over at least the area:
// whole tiles, so the last row and column may reach beyond it.
QImage TilePicture(const QImage &picture, QSize area);

// The window was laid out for "MS Sans Serif", "Arial" and "Courier New";
// the Liberation fonts have the same metrics.
void RegisterLayoutFonts();

// A window font given in points at the 96 dots per inch the layout was made for.
QFont LayoutFont(const QString &family, double points, bool bold = false);

} // namespace fretscape
