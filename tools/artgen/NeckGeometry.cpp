#include "NeckGeometry.h"

#include "core/Fretboard.h"

#include <array>
#include <vector>

namespace fretscape::art {

namespace {

// The last fret has no button beyond it; its wire sits just past the buttons.
constexpr qreal LastWireGap = 4.0;

// Least-squares polynomial (degree 1 or 2) through the points, as coefficients
// c0 + c1 t + c2 t^2 of t = first coordinate.
std::array<qreal, 3> fitPolynomial(const std::vector<QPointF> &points, int degree)
{
    const int n = degree + 1;
    // Normal equations, solved by Gaussian elimination.
    qreal m[3][4] = {};
    for (const QPointF &p : points) {
        qreal powers[5] = {1, p.x(), p.x() * p.x(), p.x() * p.x() * p.x(), 0};
        powers[4] = powers[2] * powers[2];
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c)
                m[r][c] += powers[r + c];
            m[r][n] += powers[r] * p.y();
        }
    }
    for (int col = 0; col < n; ++col) {
        for (int r = col + 1; r < n; ++r) {
            const qreal f = m[r][col] / m[col][col];
            for (int c = col; c <= n; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    std::array<qreal, 3> coeff{};
    for (int r = n - 1; r >= 0; --r) {
        qreal v = m[r][n];
        for (int c = r + 1; c < n; ++c)
            v -= m[r][c] * coeff[static_cast<std::size_t>(c)];
        coeff[static_cast<std::size_t>(r)] = v / m[r][r];
    }
    return coeff;
}

qreal evaluate(const std::array<qreal, 3> &c, qreal t)
{
    return c[0] + c[1] * t + c[2] * t * t;
}

ButtonPlace placeOf(int fret, int string)
{
    return BuiltInButtonPlaces[static_cast<std::size_t>(fret)]
                              [static_cast<std::size_t>(string - 1)];
}

} // namespace

QRectF buttonRect(int fret, int string)
{
    const ButtonPlace place = placeOf(fret, string);
    return {qreal(place.x), qreal(place.y), qreal(ButtonWidth), qreal(ButtonHeight)};
}

QPointF buttonCentre(int fret, int string)
{
    return buttonRect(fret, string).center();
}

// The hand-placed buttons wobble by a pixel or two; strings and wires are
// drawn as the smooth curve and the straight line that fit them best, so
// they look like a real neck while every button stays on its string and in
// its fret space.
QPolygonF stringLine(int string)
{
    std::vector<QPointF> centres;
    for (int fret = 0; fret <= LastFret; ++fret)
        centres.push_back(buttonCentre(fret, string));
    const auto curve = fitPolynomial(centres, 2);
    QPolygonF line;
    for (qreal x = 0; x < NeckWidth; x += 5)
        line << QPointF(x, evaluate(curve, x));
    line << QPointF(NeckWidth, evaluate(curve, NeckWidth));
    return line;
}

QPolygonF fretLine(int wire)
{
    // Points as (y, x): the wire's x as a function of its height.
    std::vector<QPointF> points;
    for (int string = StringCount; string >= 1; --string) {
        const QRectF left = buttonRect(wire, string);
        if (wire == LastFret) {
            points.emplace_back(left.center().y(), left.right() + LastWireGap);
            continue;
        }
        const QRectF right = buttonRect(wire + 1, string);
        points.emplace_back((left.center().y() + right.center().y()) / 2.0,
                            (left.right() + right.left()) / 2.0);
    }
    const auto line = fitPolynomial(points, 1);
    return QPolygonF{
        {QPointF(evaluate(line, 0), 0), QPointF(evaluate(line, NeckHeight), NeckHeight)}};
}

qreal xOnLine(const QPolygonF &line, qreal y)
{
    if (y <= line.first().y())
        return line.first().x();
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        if (y <= b.y()) {
            const qreal t = b.y() > a.y() ? (y - a.y()) / (b.y() - a.y()) : 0.0;
            return a.x() + (b.x() - a.x()) * t;
        }
    }
    return line.last().x();
}

QPointF inlayCentre(int fret, int lowerString)
{
    const qreal y
        = (buttonCentre(fret, lowerString).y() + buttonCentre(fret, lowerString + 1).y()) / 2.0;
    const qreal left = xOnLine(fretLine(fret - 1), y);
    const qreal right = xOnLine(fretLine(fret), y);
    return {(left + right) / 2.0, y};
}

} // namespace fretscape::art
