#pragma once
// A started model over a recording frontend, with presses written the way
// the driver writes them: "R 1:8" is a right press on string 1 fret 8.

#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace fretscape::test {

class ModelFixture : public ::testing::Test
{
protected:
    ModelFixture() { model.StartUp(); }

    NeckCell &cell(int string, int fret) { return model.Board.cell(string, fret); }

    void press(int button, int string, int fret)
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
            press(button == 'L' ? 1 : button == 'R' ? 2 : 4, string, fret);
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
        for (const NeckCell &c : model.Board) {
            if (c.Shown)
                out.push_back(std::to_string(StringOf(c.PositionIndex)) + ":"
                              + std::to_string(FretOf(c.PositionIndex)) + " " + RoleList(c));
        }
        return out;
    }

    std::string tonic()
    {
        if (!model.TonicKnown())
            return "none";
        return std::to_string(model.Board.TonicString) + ":"
            + std::to_string(model.Board.TonicFret);
    }
    std::string bass()
    {
        if (!model.Board.BassSet)
            return "none";
        return std::to_string(model.Board.BassString) + ":" + std::to_string(model.Board.BassFret);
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

    void choose(SwitchId display)
    {
        model.Switches[display].Enabled = true;
        const FormSwitch &sw = model.Switches[display];
        model.FormMouseDown(sw.X, sw.Y);
    }

    RecordingFrontend frontend;
    RecordingMidiOutput midi;
    Model model{frontend, &midi};
};

} // namespace fretscape::test
