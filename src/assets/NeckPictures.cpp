#include "assets/NeckPictures.h"

namespace fretscape {

NeckCell *NeckPictures::ButtonAt(Fretboard &board, int x, int y) const
{
    for (NeckCell &c : board) {
        if (c.ButtonX <= x && x < c.ButtonX + buttonWidth_ && c.ButtonY <= y
            && y < c.ButtonY + buttonHeight_)
            return &c;
    }
    return nullptr;
}

void NeckPictures::UseBuiltInButtons(Fretboard &board)
{
    buttonWidth_ = BuiltInButtonWidth;
    buttonHeight_ = BuiltInButtonHeight;
    board.SetBuiltInButtonPlaces();
    buttonSetPath_ = BuiltInName;
}

void NeckPictures::UseButtonSet(Fretboard &board, std::string path, int width, int height,
                                const NeckGrid<ButtonPlace> &places)
{
    buttonWidth_ = width;
    buttonHeight_ = height;
    for (NeckCell &c : board) {
        const ButtonPlace place = places.atPosition(c.PositionIndex);
        c.ButtonX = place.x;
        c.ButtonY = place.y;
    }
    buttonSetPath_ = std::move(path);
}

} // namespace fretscape
