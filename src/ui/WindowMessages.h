#pragma once
// The main window's message boxes, beep and event running.

#include "core/Frontend.h"

#include <functional>
#include <string>

class QWidget;

namespace fretscape {

class WindowMessages final : public Messages
{
public:
    // Answers message boxes instead of showing them (for tests).
    using Answerer
        = std::function<MessageAnswer(const std::string &text, MessageIcon, MessageButtons)>;

    // Boxes open over the window while it is shown. An answerer or a beep
    // given takes the place of the boxes or of the desktop's beep.
    WindowMessages(QWidget &window, Answerer answerer, std::function<void()> beeps);

    // A box over another window of the program (none: over no window).
    MessageAnswer messageOver(QWidget *parent, std::string_view text, MessageIcon icon,
                              MessageButtons buttons);
    // The start-up panel while it is up: boxes stand above it.
    void setStartUpPanel(const QWidget *panel) { startUpPanel_ = panel; }
    // A slider of the window is reporting a change of its value.
    bool sliding = false;

    // Messages
    MessageAnswer message(std::string_view text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    void beep() override;
    void processEvents() override;
    void paintPending() override;

private:
    QWidget &window_;
    Answerer answerer_;
    std::function<void()> beeps_;
    const QWidget *startUpPanel_ = nullptr;
};

} // namespace fretscape
