/*
 * Tests what Model::StartUp shows and sets up, and when shut-down and new windows are refused. The
 * RecordingFrontend's display facts decide the information panel text and a warning shown once.
 * With no MIDI output the MIDI controls and switches are hidden; with a RecordingMidiOutput the
 * first device is opened and its messages are recorded in order. The painting after the panel is
 * checked as one exact list of frontend calls. The last two fixtures use whileSearching to check
 * that the model beeps and refuses while a search runs.
 */
#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "support/ModelFixture.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fretscape {
namespace {

using test::RecordingFrontend;

// True when the frontend recorded this exact call text anywhere.
bool called(const RecordingFrontend &f, const std::string &call)
{
    return std::find(f.calls.begin(), f.calls.end(), call) != f.calls.end();
}

std::vector<std::string> names(const std::vector<MidiDevice> &devices)
{
    std::vector<std::string> out;
    for (const MidiDevice &d : devices)
        out.push_back(d.name);
    return out;
}

TEST(StartUp, InfoPanelTextsCarryBlanksAndTheDeviceNoun)
{
    // Each number comes with a leading blank, and there is a second blank before the height.
    EXPECT_EQ(
        InfoPanelTexts({1024, 768, 16, 2}, 2),
        (std::array<std::string, 3>{" 1024 *  768", " 2 MIDI-out devices", " 32 bit colours"}));
    // One device takes the singular noun; zero devices take the plural.
    EXPECT_EQ(InfoPanelTexts({640, 480, 8, 1}, 1)[1], " 1 MIDI-out device");
    EXPECT_EQ(InfoPanelTexts({640, 480, 8, 1}, 0)[0], " 640 *  480");
    EXPECT_EQ(InfoPanelTexts({640, 480, 8, 1}, 0)[1], " 0 MIDI-out devices");
}

TEST(StartUp, SmallOrShallowDisplaysAreWarnedOnce)
{
    struct Case {
        DisplayFacts display;
        bool warned;
    };
    // A width under 800 or a height under 600 warns on its own, as does 8 in the third field at
    // 1024 x 768. 800 x 600 with 16 is the least that passes.
    const Case cases[] = {
        {{640, 480, 32, 1}, true}, {{800, 599, 32, 1}, true},  {{799, 600, 32, 1}, true},
        {{1024, 768, 8, 2}, true}, {{800, 600, 16, 1}, false},
    };
    for (const Case &c : cases) {
        RecordingFrontend frontend;
        frontend.display = c.display;
        Model model(frontend);
        model.StartUp();
        const auto warnings = std::count(frontend.messages.begin(), frontend.messages.end(),
                                         "Recommended screen resolution: 800*600 or better.\r"
                                         "Recommended colour setting: 16 bits per pixel or better");
        EXPECT_EQ(warnings, c.warned ? 1 : 0) << c.display.width << "x" << c.display.height;
    }
}

TEST(StartUp, WithoutMidiTheMidiControlsAndSwitchesAreGone)
{
    RecordingFrontend frontend;
    Model model(frontend);
    model.StartUp();
    EXPECT_FALSE(model.playback().available());
    EXPECT_FALSE(model.playback().chosenDevice());
    // The default frontend reports a 1024 x 768 display.
    EXPECT_TRUE(called(frontend, "panel ' 1024 *  768' ' 0 MIDI-out devices' ' 32 bit colours'"));
    for (const Control c : {Control::DeviceList, Control::InstrumentList, Control::BankList,
                            Control::OctaveList, Control::VolumeSlider, Control::RestSlider,
                            Control::DurationSlider, Control::PlayButton}) {
        EXPECT_TRUE(called(frontend, "control " + std::to_string(static_cast<int>(c)) + " hidden"));
    }
    // Auto play is hidden, and strum down is off and never drawn.
    EXPECT_FALSE(model.switches()[SwitchId::AutoPlay].Visible);
    EXPECT_FALSE(model.switches().On(SwitchId::StrumDown));
    EXPECT_FALSE(called(frontend, "switch draw Strum down off"));
    // The slider column heads are not drawn either.
    EXPECT_FALSE(called(frontend, "text 627,167 160x15 '  Volume       Rest       Duration'"));
}

TEST(StartUp, LeavesThePencilModeAndTheDesignedSwitchesDrawnInOrder)
{
    RecordingFrontend frontend;
    RecordingMidiOutput midi;
    Model model(frontend, &midi);
    model.StartUp();

    EXPECT_TRUE(model.playback().available());
    EXPECT_EQ(names(model.playback().devices()), std::vector<std::string>{"Recording output"});
    EXPECT_EQ(model.entry().mode(), EntryMode::Pencil);
    EXPECT_EQ(model.session().searchMode(), EntryMode::Pencil);
    EXPECT_FALSE(model.session().chordListMode());
    EXPECT_TRUE(model.switches().On(SwitchId::ExactSearch));
    EXPECT_EQ(model.session().deviationIndex(), 11);
    EXPECT_EQ(model.playback().octaveIndex(), 2);
    EXPECT_EQ(model.pictures().neckPath(), "Built-in");
    EXPECT_EQ(model.pictures().buttonSetPath(), "Built-in");

    // Everything after the panel: background, chord file text, switches in
    // their order, then the slider values and column heads.
    auto first = std::find(frontend.calls.begin(), frontend.calls.end(), "background 0,0 800x600");
    ASSERT_NE(first, frontend.calls.end());
    const std::vector<std::string> painted(first, frontend.calls.end());
    const std::vector<std::string> expected = {
        "background 0,0 800x600",
        "text 9,152 800x15 'Chord file: Built-in'",
        "switch draw Tonic among active notes on",
        "switch draw Allow chords with bass note on",
        "switch draw Include drone notes in search off",
        "switch draw Exact search on",
        "switch draw Move tonic off",
        "switch draw Auto play off",
        "switch draw Auto search off",
        "switch draw Display only colour on",
        "switch draw Display note names off",
        "switch draw Display intervals off",
        "switch draw Allow chords on",
        "switch draw Allow scales on",
        "switch draw Strum down on",
        "switch draw Strum up off",
        "switch draw Dong! off",
        "text 639,276 30x12 ' 100'",
        "text 690,276 30x12 ' 30'",
        "text 740,276 30x12 ' 400'",
        "text 627,167 160x15 '  Volume       Rest       Duration'",
        "control values",
        "panel closed",
        "events",
    };
    EXPECT_EQ(painted, expected);
    // The first device opens with the clean electric guitar in bank 0.
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"open recording", "send 192 27 0", "send 176 0 0",
                                        "send 192 27 0"}));
    EXPECT_TRUE(model.playback().deviceOpen());
    EXPECT_EQ(model.playback().instrument(), 27);
    EXPECT_TRUE(called(frontend, "mode buttons 1"));
    EXPECT_TRUE(frontend.messages.empty());

    // Each interval switch starts hidden and off but enabled, while the Intervals switch itself
    // starts disabled.
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        const FormSwitch &sw = model.switches()[IntervalShowSwitch(k)];
        EXPECT_FALSE(sw.Visible || sw.Value);
        EXPECT_TRUE(sw.Enabled);
    }
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled);
}

TEST(StartUp, ADeviceThatCannotOpenSaysSoOnce)
{
    RecordingFrontend frontend;
    RecordingMidiOutput midi;
    // Opening fails with code 7, which appears in the message.
    midi.failing["open"] = 7;
    Model model(frontend, &midi);
    model.StartUp();
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"midiStreamOpen error:  recorded failure 7"});
    EXPECT_EQ(model.playback().chosenDevice(), 0);
    EXPECT_FALSE(model.playback().deviceOpen());
    // The instrument is still set although no device opened.
    EXPECT_EQ(model.playback().instrument(), 27);
    EXPECT_EQ(midi.calls, std::vector<std::string>{"open recording"});
    // Shut-down has no device to close.
    model.ShutDown();
    // Nothing more is sent to the output, and no second message appears.
    EXPECT_EQ(midi.calls, std::vector<std::string>{"open recording"});
    EXPECT_EQ(frontend.messages.size(), 1u);
}

TEST(StartUp, LongDeviceNamesAreCutTo29Characters)
{
    class LongNames : public RecordingMidiOutput
    {
    public:
        std::vector<MidiDevice> devices() override
        {
            // The first name is longer than 29 characters. The second holds a NUL, and its name
            // ends there.
            return {{"A very long synthesizer product name", "1"},
                    {std::string("Short\0tail", 10), "2"}};
        }
    };
    RecordingFrontend frontend;
    LongNames midi;
    Model model(frontend, &midi);
    model.StartUp();
    EXPECT_EQ(names(model.playback().devices()),
              (std::vector<std::string>{"A very long synthesizer produ", "Short"}));
}

class ShutDown : public test::ModelFixture
{
};

TEST_F(ShutDown, IsRefusedWithABeepWhileASearchRuns)
{
    // Inside the search the call is refused once, with one beep; after the search returns it is
    // allowed again.
    whileSearching([&] {
        EXPECT_FALSE(model.ShutDownAllowed());
        EXPECT_EQ(frontend.beeps, 1);
    });
    EXPECT_TRUE(model.ShutDownAllowed());
}

class WindowCommands : public test::ModelFixture
{
};

// "Print..." and "About..." open no window while a search runs.
TEST_F(WindowCommands, OnlyBeepWhileASearchRuns)
{
    // As with shut-down: refused with one beep during the search, allowed once it has returned.
    whileSearching([&] {
        EXPECT_FALSE(model.OpenWindowAllowed());
        EXPECT_EQ(frontend.beeps, 1);
    });
    EXPECT_TRUE(model.OpenWindowAllowed());
}

} // namespace
} // namespace fretscape
