#pragma once
// A started model over a recording frontend, with presses written the way
// the driver writes them: "R 1:8" is a right press on string 1 fret 8.

#include "app/Model.h"
#include "chordfiles/ChordFile.h"
#include "midi/RecordingMidiOutput.h"
#include "support/ButtonSetFiles.h"
#include "support/RecordingFrontend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <sstream>
#include <string>
#include <vector>

namespace fretscape::test {

class ModelFixture : public ::testing::Test
{
protected:
    ModelFixture() { model.StartUp(); }

    const NeckCell &cell(int string, int fret) { return model.board().cell(string, fret); }

    void press(MouseButton button, int string, int fret)
    {
        const NeckCell &c = cell(string, fret);
        model.NeckClick(button, c.ButtonX, c.ButtonY);
    }

    // Presses separated by ";": "L S:F", "R S:F" or "M S:F".
    void run(const std::string &presses)
    {
        std::istringstream in(presses);
        for (std::string one; std::getline(in, one, ';');) {
            std::istringstream words(one);
            char button = 0;
            int string = 0, fret = 0;
            char colon = 0;
            words >> button >> string >> colon >> fret;
            ASSERT_TRUE(words && colon == ':') << "bad press '" << one << "'";
            press(button == 'L'       ? MouseButton::Left
                      : button == 'R' ? MouseButton::Right
                                      : MouseButton::Other,
                  string, fret);
        }
    }

    // The roles of a cell as the driver's dump lists them; empty when not shown.
    std::string roles(int string, int fret)
    {
        const NeckCell &c = cell(string, fret);
        return c.Shown ? RoleList(c) : std::string();
    }

    // Every shown cell and its roles, as the driver's dump lists them.
    std::vector<std::string> marks()
    {
        std::vector<std::string> out;
        for (const NeckCell &c : model.board()) {
            if (c.Shown)
                out.push_back(std::to_string(StringOf(c.PositionIndex)) + ":"
                              + std::to_string(FretOf(c.PositionIndex)) + " " + RoleList(c));
        }
        return out;
    }

    std::string tonic()
    {
        if (!model.entry().TonicKnown())
            return "none";
        return std::to_string(model.board().TonicString) + ":"
            + std::to_string(model.board().TonicFret);
    }
    std::string bass()
    {
        if (!model.board().BassSet)
            return "none";
        return std::to_string(model.board().BassString) + ":"
            + std::to_string(model.board().BassFret);
    }

    // How many cells have exactly these roles.
    int countWith(const std::string &wanted)
    {
        int n = 0;
        for (int s = 1; s <= 6; ++s)
            for (int f = 0; f <= 22; ++f)
                n += roles(s, f) == wanted;
        return n;
    }

    // A press on the middle of a switch, as a user makes it.
    void pressSwitch(SwitchId id)
    {
        const FormSwitch &sw = model.switches()[id];
        if (KindOf(id) == SwitchKind::Check)
            model.FormMouseDown(sw.X + sw.Size / 2, sw.Y + sw.Height / 2);
        else
            model.FormMouseDown(sw.X, sw.Y);
    }
    // Turns a switch on or off by pressing it when it is not so already.
    void setSwitch(SwitchId id, bool on)
    {
        if (model.switches().On(id) != on)
            pressSwitch(id);
        ASSERT_EQ(model.switches().On(id), on) << DriverNameOf(id);
    }
    void choose(SwitchId display) { setSwitch(display, true); }

    // Makes the active chord set large enough that any search pauses for
    // the window's events (the neck is cleared by the load).
    void useLargeChordSet()
    {
        const ChordFileRecord major = EncodeChordRecord("major", "135", 'Y');
        std::string bytes;
        for (int i = 0; i < 5000; ++i)
            bytes.append(major.data(), major.size());
        ASSERT_TRUE(model.PickChordFile(folder_.write("large.cho", bytes)));
    }

    // Loads a note-button set with these places and button size, as the
    // menu command does with a configuration file.
    void useButtonSet(const NeckGrid<ButtonPlace> &places, int width = 19, int height = 20)
    {
        folder_.write("strip.bmp", BmpPicture(12 * width, 10 * height));
        ButtonSetSections sections(places);
        sections.size = "[Size]\n" + std::to_string(width) + "\n" + std::to_string(height) + "\n";
        model.LoadNoteButtonSet(folder_.write("set.ini", sections.text()));
        ASSERT_EQ(model.pictures().buttonSetPath(), folder_.file("set.ini"));
    }

    // Runs the check while a long search keeps the program busy, as a user's
    // action arriving while the search lets the window's events run. With a
    // tonic marked the search is long only with a large chord set.
    void whileSearching(const std::function<void()> &check)
    {
        setSwitch(SwitchId::ExactSearch, false);
        setSwitch(SwitchId::TonicAmongActive, false);
        model.DeviationChanged(0); // "11 more"
        model.SetSearchYieldInterval(std::chrono::milliseconds(0));
        bool ran = false;
        frontend.onProcessEvents = [&] {
            // The first pause is the one before the search starts.
            frontend.onProcessEvents = [&] {
                ASSERT_TRUE(model.session().busy());
                ran = true;
                check();
            };
        };
        model.ChordSearch();
        frontend.onProcessEvents = nullptr;
        model.DeviationChanged(ExactIntervalsIndex);
        ASSERT_TRUE(ran) << "the search never paused";
    }

    RecordingFrontend frontend;
    RecordingMidiOutput midi;
    Model model{frontend, &midi};

private:
    TempFolder folder_{"-fixture"};
};

} // namespace fretscape::test
