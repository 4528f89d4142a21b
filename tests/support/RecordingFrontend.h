/*
 * Each call except displayFacts becomes one string in calls, so that a test can compare it
 * exactly, e.g. "text 9,152 800x15 'Chord file: Built-in'". Replies come from public members:
 * queued message answers, the display facts, which picture paths load, which strips fail and a
 * one-shot hook run from processEvents.
 */
#pragma once
// A frontend that writes down what the model asks of it, one line per call.

#include "core/Frontend.h"

#include <functional>
#include <utility>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace fretscape::test {

class RecordingFrontend : public Frontend
{
public:
    // Kept in the order the model made the calls; each message also lands here with a "message "
    // prefix.
    std::vector<std::string> calls;
    std::vector<std::string> messages;
    // Handed out in order to messages offering more than Ok; once empty, each such message is
    // cancelled.
    std::deque<MessageAnswer> answers;
    // What displayFacts returns, without recording a call; a test may replace it before the model
    // asks.
    DisplayFacts display{1024, 768, 32, 1};
    int beeps = 0;

    // Empties the records only: answers, display, the picture and strip sets and onProcessEvents
    // survive, so a test can clear after setup without scripting again.
    void clear()
    {
        calls.clear();
        messages.clear();
        beeps = 0;
    }

    void drawNotePicture(int x, int y, NotePicture picture) override
    {
        calls.push_back("draw " + std::to_string(x) + "," + std::to_string(y) + " list "
                        + std::to_string(static_cast<int>(picture.list)) + " #"
                        + std::to_string(picture.number));
    }
    void eraseNoteButton(int x, int y) override
    {
        calls.push_back("erase " + std::to_string(x) + "," + std::to_string(y));
    }
    void resetNeckView() override { calls.emplace_back("reset neck"); }
    void refreshNeck() override { calls.emplace_back("refresh neck"); }
    void mirrorNeck(bool mirrored) override
    {
        calls.emplace_back(mirrored ? "mirror neck" : "unmirror neck");
    }
    void paintSwitch(const FormSwitch &sw, SwitchKind, SwitchDrawMode mode) override
    {
        // Draw mode writes "switch draw", any other mode "switch toggle", then the caption and on
        // or off from sw.Value.
        calls.push_back(std::string(mode == SwitchDrawMode::Draw ? "switch draw" : "switch toggle")
                        + sw.Caption + (sw.Value ? " on" : " off"));
    }
    void appearanceChanged() override { calls.emplace_back("appearance"); }
    void repaintBackground(Rect a) override
    {
        calls.push_back("background " + std::to_string(a.x) + "," + std::to_string(a.y) + " "
                        + std::to_string(a.width) + "x" + std::to_string(a.height));
    }
    void paintTextPatch(Rect a, std::string_view text) override
    {
        calls.push_back("text " + std::to_string(a.x) + "," + std::to_string(a.y) + " "
                        + std::to_string(a.width) + "x" + std::to_string(a.height) + " '"
                        + std::string(text) + "'");
    }
    void refreshWindow() override { calls.emplace_back("refresh window"); }
    void paintHelpBar(std::string_view text) override
    {
        calls.push_back("help '" + std::string(text) + "'");
    }
    void showModeButtons(EntryMode active) override
    {
        calls.push_back("mode buttons " + std::to_string(static_cast<int>(active)));
    }
    void setControlVisible(Control c, bool visible) override
    {
        calls.push_back("control " + std::to_string(static_cast<int>(c))
                        + (visible ? " shown" : " hidden"));
    }
    void setControlEnabled(Control c, bool enabled) override
    {
        calls.push_back("control " + std::to_string(static_cast<int>(c))
                        + (enabled ? " enabled" : " disabled"));
    }
    void tuningChanged() override { calls.emplace_back("tuning changed"); }
    // With only an Ok button the answer is Ok and the queue is not touched.
    MessageAnswer message(std::string_view text, MessageIcon, MessageButtons buttons) override
    {
        messages.emplace_back(text);
        calls.push_back("message " + std::string(text));
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::Cancel;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override
    {
        ++beeps;
        calls.emplace_back("beep");
    }
    // std::exchange empties the hook before calling it, so it runs once even if it leads to more
    // pauses, and it may set a new hook for the next pause, as ModelFixture::whileSearching does.
    void processEvents() override
    {
        calls.emplace_back("events");
        // What the user does while the program lets events run; once.
        if (auto user = std::exchange(onProcessEvents, nullptr))
            user();
    }
    DisplayFacts displayFacts() override { return display; }
    void showInfoPanel(const std::array<std::string, 3> &texts) override
    {
        calls.push_back("panel '" + texts[0] + "' '" + texts[1] + "' '" + texts[2] + "'");
    }
    void closeInfoPanel() override { calls.emplace_back("panel closed"); }
    void chordComboChanged() override { calls.emplace_back("chord combo refilled"); }
    void resultListChanged() override { calls.emplace_back("results changed"); }
    void resultLinesAdded() override { calls.emplace_back("results added"); }
    void redrawPiano() override { calls.emplace_back("piano"); }
    void showKeyboard(bool shown) override
    {
        calls.emplace_back(shown ? "keyboard shown" : "keyboard hidden");
    }
    void startPreviewTimer(int ms) override
    {
        calls.push_back("preview timer " + std::to_string(ms));
    }
    void stopPreviewTimer() override { calls.emplace_back("preview timer stopped"); }
    void midiDevicesListed() override { calls.emplace_back("midi devices listed"); }
    void controlValuesChanged() override { calls.emplace_back("control values"); }
    // Loads only paths put in loadablePictures; the attempt is recorded either way.
    bool loadBackgroundPicture(const std::string &path) override
    {
        calls.push_back("background picture " + path);
        return loadablePictures.count(path) != 0;
    }
    bool loadNeckPicture(const std::string &path) override
    {
        calls.push_back("neck picture " + path);
        return loadablePictures.count(path) != 0;
    }
    void useBuiltInNeckPicture() override { calls.emplace_back("built-in neck picture"); }
    // The opposite default: a cut succeeds unless its path is in undecodableStrips. A 19 x 20
    // button set gives a 228 x 200 strip, e.g. "cut strip /dir/strip.bmp 228x200 mask 255,0,255".
    bool cutButtonStrip(const ButtonStrip &s) override
    {
        calls.push_back("cut strip " + s.path + " " + std::to_string(s.width) + "x"
                        + std::to_string(s.height) + " mask " + std::to_string(s.red) + ","
                        + std::to_string(s.green) + "," + std::to_string(s.blue));
        return undecodableStrips.count(s.path) == 0;
    }
    void useBuiltInButtonStrip() override { calls.emplace_back("built-in strip"); }

    // Paths the picture loads succeed with.
    std::set<std::string> loadablePictures;
    // Strips whose header reads well but whose pixels cannot be decoded.
    std::set<std::string> undecodableStrips;
    // Runs at the next time the model lets events run, as a user's action
    // arriving then (during a search, for one).
    std::function<void()> onProcessEvents;
};

} // namespace fretscape::test
