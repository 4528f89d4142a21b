/*
 * Tests what the help bar shows as the pointer moves over surface coordinates or named controls,
 * and which "help '...'" calls reach the frontend. The fixture's model covers switches, buttons,
 * entry modes, the result list and searches. A second model, bare, is started by the tests
 * themselves, either with default options or with a settings file that turns help text off. The
 * last test checks that controls are looked up by their object names.
 */
#include "app/HelpBar.h"

#include "core/MainTexts.h"
#include "support/ModelFixture.h"

namespace fretscape {
namespace {

class Help : public test::ModelFixture
{
protected:
    // What the bar shows after the pointer moved to (x, y) of the surface.
    std::string at(int x, int y)
    {
        model.helpBar().PointerOnSurface(x, y);
        return model.helpBar().text();
    }
    std::string on(HelpTarget target)
    {
        model.helpBar().PointerOn(target);
        return model.helpBar().text();
    }
    void startWithoutMidi()
    {
        // Recorded start-up calls are cleared, so a test's checks see only its own calls.
        bare.StartUp();
        bareFrontend.clear();
    }

    test::RecordingFrontend bareFrontend;
    // bareFrontend is declared before bare, so it already exists when bare is built with it.
    Model bare{bareFrontend};
};

TEST_F(Help, EverySwitchAndControlExplainsItself)
{
    namespace h = texts::help;
    struct Case {
        SwitchId id;
        std::string_view text;
    };
    const Case switches[] = {
        {SwitchId::StrumDown, h::StrumDown},
        {SwitchId::Dong, h::Dong},
        {SwitchId::StrumUp, h::StrumUp},
        {SwitchId::TonicAmongActive, h::TonicAmongActive},
        {SwitchId::AllowBassChords, h::AllowBassChords},
        {SwitchId::IncludeDrones, h::IncludeDrones},
        {SwitchId::ExactSearch, h::ExactSearch},
        {SwitchId::ColourOnly, h::ColourOnly},
        {SwitchId::NoteNames, h::NoteNames},
        {SwitchId::Intervals, h::IntervalsDisplay},
        {SwitchId::AutoPlay, h::AutoPlay},
        {SwitchId::AutoSearch, h::AutoSearch},
        {SwitchId::MoveTonic, h::MoveTonic},
        {SwitchId::AllowChords, h::AllowChords},
        {SwitchId::AllowScales, h::AllowScales},
    };
    for (const Case &c : switches) {
        const FormSwitch &sw = model.switches()[c.id];
        const bool check = KindOf(c.id) == SwitchKind::Check;
        // Check switches are probed 7 pixels right of and below their corner; other switches at
        // the corner itself.
        EXPECT_EQ(check ? at(sw.X + 7, sw.Y + 7) : at(sw.X, sw.Y), c.text) << DriverNameOf(c.id);
    }
    EXPECT_EQ(on(HelpTarget::IntervalsButton),
              "  Interval modus. You activate notes by selecting intervals, tonic must first have "
              "been \"marked\" on the guitar neck");
    EXPECT_EQ(at(400, 440), ""); // nowhere: cleared
    EXPECT_EQ(on(HelpTarget::StopButton), "  Stop the playing or chord search");
    // The up arrow's text depends on the entry mode: in the default mode it speaks of strings, in
    // chord mode of the neck.
    EXPECT_EQ(on(HelpTarget::UpArrow), "  Move notes down one string");
    model.SelectEntryMode(EntryMode::Chord);
    EXPECT_EQ(on(HelpTarget::UpArrow), "  Move notes up the guitar neck");
    EXPECT_EQ(on(HelpTarget::DownArrow), "  Move notes down the guitarneck");
    EXPECT_EQ(on(HelpTarget::Neck), "  Use left or right mouse button to activate tonic");
    // The interval switches' columns explain themselves only in interval mode.
    EXPECT_EQ(at(10, 300), "");
    model.SelectEntryMode(EntryMode::Intervals);
    EXPECT_EQ(at(10, 300), "  Select intervals that will be shown");
    EXPECT_EQ(on(HelpTarget::ResultList), "  Show all chords found in the search");
    model.ListButtonPressed();
    // After the list button is pressed, the result list explains its other content.
    EXPECT_EQ(on(HelpTarget::ResultList), h::ResultsInChordList);
}

TEST_F(Help, WithoutMidiTheMidiPlacesSayNothing)
{
    startWithoutMidi();
    HelpBar &bar = bare.helpBar();
    bar.PointerOn(HelpTarget::StopButton);
    EXPECT_EQ(bar.text(), "  Stop the chord search");
    // The strum switches' places clear the bar; the auto search switch sits higher.
    bar.PointerOnSurface(550, 189);
    EXPECT_EQ(bar.text(), "");
    bar.PointerOnSurface(170, 350);
    EXPECT_EQ(bar.text(), texts::help::AutoSearch);
    bar.PointerOn(HelpTarget::OctaveList);
    EXPECT_EQ(bar.text(), texts::help::AutoSearch);
    // Four pointer events produce three calls: the octave list leaves the auto search text and
    // adds no call.
    EXPECT_EQ(bareFrontend.calls,
              (std::vector<std::string>{"help '  Stop the chord search'", "help ''",
                                        "help '" + std::string(texts::help::AutoSearch) + "'"}));
}

TEST_F(Help, WithTheSettingOffNothingIsPainted)
{
    test::TempFolder folder("-settings");
    // The settings file turns help text off and picks built-in resources. programFolder points the
    // model at it.
    folder.write("Fretscape.ini",
                 "[General]\nHelp Text=False\nChordfile=Built-in\n"
                 "Background Picture=None\nGuitar Neck=Built-in\n"
                 "Buttons=Built-in\n");
    Model::StartUpOptions options;
    options.programFolder = folder.path();
    bare.StartUp(options);
    bareFrontend.clear();
    bare.helpBar().PointerOn(HelpTarget::ChordsButton);
    bare.helpBar().PointerOnSurface(170, 220);
    bare.PianoButtonPressed();
    EXPECT_EQ(bare.helpBar().text(), "");
    // rfind with position 0 only matches at the start, so this asserts that no recorded call
    // begins with "help".
    for (const std::string &call : bareFrontend.calls)
        EXPECT_NE(call.rfind("help", 0), 0u) << call;
}

TEST_F(Help, DuringASearchAnEmptyPlaceKeepsTheButtonsText)
{
    EXPECT_EQ(on(HelpTarget::ChordsButton), texts::help::Chords);
    // While searching, an empty place keeps the last button's text. Once the search is over, the
    // same place clears the bar.
    whileSearching([&] { EXPECT_EQ(at(400, 440), texts::help::Chords); });
    EXPECT_EQ(at(400, 440), "");
}

TEST_F(Help, OpeningTheKeyboardClearsTheBarAndThePianoButtonSaysNothingMeanwhile)
{
    EXPECT_EQ(on(HelpTarget::PianoButton), texts::help::Piano);
    frontend.clear();
    model.PianoButtonPressed();
    // Opening the keyboard sends the clearing call before any other.
    EXPECT_EQ(frontend.calls.front(), "help ''");
    EXPECT_EQ(model.helpBar().text(), "");
    // The piano button still reports its own text after the keyboard opens.
    EXPECT_EQ(on(HelpTarget::PianoButton), texts::help::Piano);
}

TEST(HelpTargets, TheControlsAreKnownByTheirObjectNames)
{
    EXPECT_EQ(HelpTargetNamed("Sok"), HelpTarget::ChordsButton);
    EXPECT_EQ(HelpTargetNamed("SSCommand4"), HelpTarget::ListButton);
    EXPECT_EQ(HelpTargetNamed("TangenterBilde"), HelpTarget::Keyboard);
    // Names are matched with case: "sok" is not "Sok".
    EXPECT_EQ(HelpTargetNamed("sok"), std::nullopt);
}

} // namespace
} // namespace fretscape
