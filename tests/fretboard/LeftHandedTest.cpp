// The left-handed neck: the view shows the neck mirrored across its 795
// columns, so a press at view column 794 - x lands on the neck's column x;
// the cells, and every press the program makes itself, stay as they are.

#include "support/ModelFixture.h"

namespace fretscape {
namespace {

using test::ModelFixture;

class LeftHanded : public ModelFixture
{
protected:
    // The cell a left press at view pixel (x, y) marks, or "none".
    std::string pressedAt(int x, int y)
    {
        model.ClearNeck();
        model.NeckClick(MouseButton::Left, x, y);
        const std::vector<std::string> marked = marks();
        if (marked.empty())
            return "none";
        return marked.size() == 1 ? marked[0].substr(0, marked[0].find(' ')) : "several";
    }
};

TEST_F(LeftHanded, PressesLandOnTheCellShownUnderThem)
{
    // 1:8 covers the neck's columns 338..356 and rows 123..142; 1:11 covers
    // 444..462, 1:0 9..27, and 6:22 763..781 in rows 0..19.
    struct Case {
        bool leftHanded;
        int x, y;
        const char *cell;
    };
    const Case cases[] = {
        {false, 347, 133, "1:8"},
        {true, 447, 133, "1:8"}, // 1:8's middle, mirrored
        {true, 347, 133, "1:11"}, // where 1:8 is shown right-handed
        {true, 456, 123, "1:8"}, // its first column is shown last
        {true, 438, 142, "1:8"}, // and its last column first
        {true, 457, 133, "none"},
        {true, 437, 133, "none"},
        {true, 776, 133, "1:0"}, // the open string beside the nut at the right
        {true, 30, 10, "6:22"},
        {true, 447, 200, "none"}, // below the neck, as on a right-handed one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y)
                     + (c.leftHanded ? " left-handed" : ""));
        model.SetLeftHanded(c.leftHanded);
        EXPECT_EQ(pressedAt(c.x, c.y), c.cell);
    }
}

TEST_F(LeftHanded, TheProgramsOwnPressesKeepTheirCells)
{
    // A piano key, a move and a chord laid out from the result list press
    // cells by their places on the neck, which mirroring leaves alone.
    const auto play = [this] {
        model.ClearNeck();
        model.PianoKeyClick(MouseButton::Right, 20);
        model.PianoKeyClick(MouseButton::Left, 24);
        model.Move(MoveDirection::Right);
        model.ChordSearch();
        model.ResultChosen(1);
        return marks();
    };
    const std::vector<std::string> rightHanded = play();
    ASSERT_GE(rightHanded.size(), 2u);
    model.SetLeftHanded(true);
    EXPECT_EQ(play(), rightHanded);
}

TEST_F(LeftHanded, TheFrontendIsToldOnlyOfChanges)
{
    frontend.clear();
    model.SetLeftHanded(true);
    model.SetLeftHanded(true);
    model.SetLeftHanded(false);
    EXPECT_EQ(frontend.calls, (std::vector<std::string>{"mirror neck", "unmirror neck"}));
    EXPECT_FALSE(model.pictures().leftHanded());
}

TEST(MirroredX, MirrorsAcrossTheViewAndBack)
{
    EXPECT_EQ(MirroredX(0), 794);
    EXPECT_EQ(MirroredX(794), 0);
    EXPECT_EQ(MirroredLeft(338, 19), 438);
    for (const int x : {-40000, -1, 0, 397, 1000, 32767})
        EXPECT_EQ(MirroredX(MirroredX(x)), x) << x;
    // Far off the view stays far off, without overflow.
    EXPECT_GT(MirroredX(INT_MIN), 1'000'000'000);
}

} // namespace
} // namespace fretscape
