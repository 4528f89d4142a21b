// Pictures for the help pages: pieces of the built-in neck with note buttons
// cut from the built-in strip and put where the program puts them, so the
// help shows exactly what the window shows.

#include "Artwork.h"

#include "core/Fretboard.h"
#include "core/NoteStyles.h"

#include <QPainter>

#include <initializer_list>

namespace fretscape::art {

namespace {

struct Button {
    int string;
    int fret;
    PictureList list;
    int number; // 1-based within the list
};

// Note names and intervals by their place in the strip's rows.
enum Name { E = 1, F, Gb, G, Ab, A, Bb, B, C, Db, D, Eb };
enum Interval { Root = 1, Third = 5, Fifth = 8 };

QImage neckWith(std::initializer_list<Button> buttons, int left, int right, int scale)
{
    QImage neck = renderNeck(scale).convertToFormat(QImage::Format_RGB32);
    const QImage strip = renderButtonStrip(scale).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&neck);
    const int width = 19 * scale, height = 20 * scale;
    for (const Button &b : buttons) {
        QImage cell
            = strip.copy((b.number - 1) * width, static_cast<int>(b.list) * height, width, height);
        // White is the strip's mask colour.
        for (int y = 0; y < cell.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(cell.scanLine(y));
            for (int x = 0; x < cell.width(); ++x) {
                if ((line[x] & 0xffffffu) == 0xffffffu)
                    line[x] = 0;
            }
        }
        const ButtonPlace place = BuiltInButtonPlaces[static_cast<std::size_t>(b.fret)]
                                                     [static_cast<std::size_t>(b.string - 1)];
        painter.drawImage(place.x, place.y, cell);
    }
    painter.end();
    return neck.copy(left * scale, 0, (right - left) * scale, neck.height());
}

} // namespace

QImage renderHelpRoles(int scale)
{
    using enum PictureList;
    // An open C chord over its E, a G drone low down and an A offered as a candidate.
    return neckWith({{2, 3, TonicNames, C},
                     {3, 2, OrdinaryNames, E},
                     {4, 0, OrdinaryNames, G},
                     {5, 1, OrdinaryNames, C},
                     {6, 0, OrdinaryNames, E},
                     {1, 0, BassNames, E},
                     {1, 3, DroneNames, G},
                     {2, 0, CandidateNames, A}},
                    0, 262, scale);
}

QImage renderHelpAllNotes(int scale)
{
    using enum PictureList;
    return neckWith({{1, 8, OrdinaryNames, C},
                     {2, 3, OrdinaryNames, C},
                     {3, 10, OrdinaryNames, C},
                     {4, 5, OrdinaryNames, C},
                     {5, 1, OrdinaryNames, C},
                     {6, 8, OrdinaryNames, C}},
                    0, 470, scale);
}

QImage renderHelpIntervals(int scale)
{
    using enum PictureList;
    // C major at the eighth fret, labelled by interval: the tonic shows "1".
    return neckWith({{1, 8, Plain, 6},
                     {2, 10, OrdinaryIntervals, Fifth},
                     {3, 10, OrdinaryIntervals, Root},
                     {4, 9, OrdinaryIntervals, Third},
                     {5, 8, OrdinaryIntervals, Fifth},
                     {6, 8, OrdinaryIntervals, Root}},
                    300, 460, scale);
}

} // namespace fretscape::art
