/*
 * Holds the note-button size and the name of the set in use, finds the cell under a pixel, and
 * switches the board between built-in and loaded button places. LoadButtonSet checks the
 * configuration, then the strip's size, then has the window cut the strip. Only after all three
 * succeed does UseButtonSet write the new size and each cell's place, so any failure leaves the
 * earlier buttons on the neck.
 */
#include "assets/NeckPictures.h"

#include "assets/NoteButtonConfig.h"

#include <variant>

namespace fretscape {

// A linear scan over half-open rectangles of the current button size. Example: a button at (100,
// 40) sized 19 x 20 covers x 100 to 118 and y 40 to 59. Where buttons overlap, the first cell in
// board order wins.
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
        // Each cell takes the place listed for its own position index.
        const ButtonPlace place = places.atPosition(c.PositionIndex);
        c.ButtonX = place.x;
        c.ButtonY = place.y;
    }
    buttonSetPath_ = std::move(path);
}

NeckPictures::ButtonSetLoad NeckPictures::LoadButtonSet(Fretboard &board, PictureLoader &pictures,
                                                        Messages &messageBoxes,
                                                        const std::string &path, bool startingUp)
{
    const NoteButtonConfigResult result = ReadNoteButtonConfig(path);
    if (const auto *error = std::get_if<NoteButtonConfigError>(&result)) {
        messageBoxes.message(error->Message, MessageIcon::None);
        // The settings file stops naming a set that cannot be loaded.
        if (startingUp)
            buttonSetPath_ = BuiltInName;
        return ButtonSetLoad::Refused;
    }
    const auto &config = std::get<NoteButtonConfig>(result);
    // Per StripMessages, the strip must be at least 12 buttons wide and 10 tall, for example 228 x
    // 200 for 19 x 20 buttons. It must also stay within the pixel limit; an unreadable size gives
    // the built-in-buttons message.
    const std::vector<std::string> messages
        = StripMessages(config.BitmapPath, config.ButtonWidth, config.ButtonHeight,
                        ReadPictureSize(config.BitmapPath));
    for (const std::string &m : messages)
        messageBoxes.message(m, MessageIcon::None);
    if (!messages.empty())
        return ButtonSetLoad::StripFailed;
    const ButtonStrip strip{config.BitmapPath,     config.ButtonWidth,      config.ButtonHeight,
                            config.MaskColour.red, config.MaskColour.green, config.MaskColour.blue};
    // Failing here still leaves every cell's place and the button size untouched.
    if (!pictures.cutButtonStrip(strip)) {
        messageBoxes.message(BuiltInButtonsChosenMessage, MessageIcon::None);
        return ButtonSetLoad::StripFailed;
    }
    UseButtonSet(board, path, config.ButtonWidth, config.ButtonHeight, config.Places);
    return ButtonSetLoad::Loaded;
}

} // namespace fretscape
