/*
 * Runs a script of text commands against the guitar-neck model and prints what the model or a host
 * window shows. The constructor fills `commands_` with one handler per command name, binds
 * `input_` to the host's window input or to a `ModelInput` that calls the model directly, and
 * hooks the MIDI sink so sent and played messages can be printed and rendered to a WAV file. `run`
 * splits the script into commands and `execute` looks each one up. While the chord file editor or
 * the settings window is open, `execute` refuses most main-window commands. `TextFrontend` prints
 * message boxes and answers each question from a queue that the "answer" command fills. Any
 * `BadCommand` stops the whole script.
 */
#include "Driver.h"

#include "assets/PictureSize.h"
#include "core/Files.h"
#include "core/MainTexts.h"
#include "core/Text.h"
#include "midi/backends/WavRenderer.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

namespace fretscape::cli {

namespace {

// Turns each carriage return and line feed into a two-character escape so a message of several
// lines prints on one output line; "a\nb" prints as a, backslash, n, b. Every other character
// passes unchanged.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// A whole number that may be written with a "+".
std::optional<int> parseInt(const std::string &text)
{
    // Strips only one leading "+", so "+3" gives 3 and "-2" goes straight through. "++3" fails
    // because `WholeNumber` is left with "+3", which `from_chars` rejects.
    return WholeNumber(text.starts_with('+') ? text.substr(1) : text);
}

// A command that takes no argument.
Driver::Command noArgs(const std::string &name, std::function<void()> action)
{
    // The name is captured so the error names the command. Any argument at all throws before the
    // action runs.
    return [name, action = std::move(action)](const Driver::Call &call) {
        if (!call.args.empty())
            throw BadCommand(name + ": takes no argument");
        action();
    };
}

const char *onOff(bool on)
{
    return on ? "on" : "off";
}

// `Pencil` breaks out of the switch to the return below it, so any value not listed also prints
// "pencil".
std::string modeName(EntryMode mode)
{
    switch (mode) {
    case EntryMode::LogicalMove: return "logical";
    case EntryMode::AllNotes: return "allnotes";
    case EntryMode::Intervals: return "intervals";
    case EntryMode::Chord: return "chord";
    case EntryMode::Pencil: break;
    }
    return "pencil";
}

// Matching is case-sensitive: "Left" throws. The script word "middle" is sent as
// `MouseButton::Other`.
MouseButton mouseButtonOf(const std::string &command, const std::string &name)
{
    if (name == "left")
        return MouseButton::Left;
    if (name == "right")
        return MouseButton::Right;
    if (name == "middle")
        return MouseButton::Other;
    throw BadCommand(command + ": expected left|right|middle, not '" + name + "'");
}

// The driver's own window: every control straight to its model operation.
class ModelInput : public WindowInput
{
public:
    // Holds only a reference, so the model must outlive this object. The driver makes one only
    // when the host gives no input of its own.
    explicit ModelInput(Model &model) : model_(model) { }

    void pressNeck(MouseButton button, int x, int y) override { model_.NeckClick(button, x, y); }
    void pressSurface(int x, int y) override { model_.FormMouseDown(x, y); }
    void pressModeButton(EntryMode mode) override { model_.SelectEntryMode(mode); }
    // Each button maps to one model call. Any control not listed, such as a slider, reaches the
    // default case and does nothing.
    void pressButton(Control button) override
    {
        switch (button) {
        case Control::ClearButton: model_.ClearNeck(); break;
        case Control::ChordsButton: model_.ChordSearch(); break;
        case Control::PolychordsButton: model_.PolychordSearch(); break;
        case Control::StopButton: model_.StopPressed(); break;
        case Control::PlayButton: model_.PlayNeck(); break;
        case Control::ListButton:
            // While the chord set is listed the button in its place has no action.
            if (!model_.session().chordListMode())
                model_.ListButtonPressed();
            break;
        case Control::PianoButton: model_.PianoButtonPressed(); break;
        case Control::LeftArrow: model_.Move(MoveDirection::Left); break;
        case Control::RightArrow: model_.Move(MoveDirection::Right); break;
        case Control::UpArrow: model_.Move(MoveDirection::Up); break;
        case Control::DownArrow: model_.Move(MoveDirection::Down); break;
        default: break;
        }
    }
    void pressKey(MouseButton button, int key) override { model_.PianoKeyClick(button, key); }
    void chooseDeviation(int index) override { model_.DeviationChanged(index); }
    void chooseChord(int index) override { model_.ChordComboChosen(index); }
    // The octave goes to the playback part of the model, not through a model operation.
    void chooseOctave(int index) override { model_.playback().SelectOctave(index); }
    // A control that is not one of the three sliders is ignored. The value is passed as the
    // slider's raw position, which is negative for every amount the commands allow.
    void slide(Control slider, int value) override
    {
        Playback &playback = model_.playback();
        if (slider == Control::VolumeSlider)
            playback.VolumeChanged(value);
        else if (slider == Control::RestSlider)
            playback.RestChanged(value);
        else if (slider == Control::DurationSlider)
            playback.DurationChanged(value);
    }
    void chooseResult(int line) override { model_.ResultChosen(line); }
    // Copies every line of the current search session in order. With no results the list is empty.
    std::vector<std::string> resultLines() override
    {
        const SearchSession &session = model_.session();
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(session.lineCount()));
        for (int k = 0; k < session.lineCount(); ++k)
            lines.push_back(session.line(k));
        return lines;
    }
    void useBuiltInChordSet() override { model_.UseBuiltInChordSet(); }
    void useBuiltInButtons() override { model_.UseBuiltInButtons(true); }
    void setLeftHanded(bool on) override { model_.SetLeftHanded(on); }
    void pointerOnSurface(int x, int y) override { model_.helpBar().PointerOnSurface(x, y); }
    // A name `HelpTargetNamed` does not know is ignored here. The hover command checks the name
    // first, so from there only known names arrive.
    void pointerOnControl(const std::string &objectName) override
    {
        if (const auto target = HelpTargetNamed(objectName))
            model_.helpBar().PointerOn(*target);
    }
    std::string helpText() override { return model_.helpBar().text(); }
    // Raw indexes and slider positions, in the aggregate's field order. `Driver::state` turns them
    // back into the numbers the script uses.
    ShownValues shownValues() override
    {
        const Playback &playback = model_.playback();
        return {model_.session().deviationIndex(), playback.octaveIndex(),
                playback.volumeSlider(),           playback.restSlider(),
                playback.durationSlider(),         model_.session().chordListMode()};
    }

private:
    Model &model_;
};

} // namespace

// Splits on any stream whitespace, tabs and carriage returns included. Empty or blank text gives
// no words.
std::vector<std::string> SplitWords(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Returns the text after the first word, trimmed of outer blanks. For "load  My Files/x.cho\r" it
// returns "My Files/x.cho" with the inner space kept. A text of one word or none returns empty.
std::string AfterFirstWord(const std::string &text)
{
    // Each search starts from the previous result, and npos carries through, so a blank text ends
    // with npos and an empty result.
    const auto first = text.find_first_not_of(" \t");
    const auto gap = first == std::string::npos ? first : text.find_first_of(" \t", first);
    const auto rest = gap == std::string::npos ? gap : text.find_first_not_of(" \t", gap);
    if (rest == std::string::npos)
        return {};
    return text.substr(rest, text.find_last_not_of(" \t\r") - rest + 1);
}

// The whole text must be one base-10 int: `from_chars` takes a leading minus but no plus and no
// spaces. "12x" fails because `end` stops at the x, and a value beyond int's range fails through
// `ec`.
std::optional<int> WholeNumber(const std::string &text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A note name is tried first and takes its first fret from 0 to 11 on string 1. Otherwise the text
// must be "S:F" with S from 1 to `StringCount` and F from 0 to `FretCount` - 1. For example "2:+3"
// gives string 2, fret 3, since `parseInt` takes the plus.
std::optional<int> ParsePosition(const std::string &text, const Fretboard &board)
{
    for (int fret = 0; fret < 12; ++fret) {
        if (NoteDisplayName(board.cell(1, fret).NoteLetter) == text)
            return PositionIndexOf(1, fret);
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const auto string = parseInt(text.substr(0, colon));
    const auto fret = parseInt(text.substr(colon + 1));
    if (!string || !fret || *string < 1 || *string > StringCount || *fret < 0 || *fret >= FretCount)
        return std::nullopt;
    return PositionIndexOf(*string, *fret);
}

// An OK-only box is printed and answered Ok. Any other set of buttons is a question, answered by
// the oldest queued answer, one answer per question. With the queue empty the answer is Cancel,
// and the icon is ignored.
MessageAnswer TextFrontend::message(std::string_view text, MessageIcon, MessageButtons buttons)
{
    if (buttons == MessageButtons::Ok) {
        out_ << "message: " << escaped(text) << '\n';
        return MessageAnswer::Ok;
    }
    out_ << "question: " << escaped(text) << '\n';
    if (answers.empty())
        return MessageAnswer::Cancel;
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}

void TextFrontend::beep()
{
    out_ << "beep\n";
}

// Only checks that the picture's size can be read from the file; nothing is kept.
bool TextFrontend::loadBackgroundPicture(const std::string &path)
{
    return ReadPictureSize(path).has_value();
}

// `input_` binds to the host's input when there is one, else to the `ModelInput` made just before
// it. `windows_` prints through `text_`, so editor questions take answers from the same queue.
Driver::Driver(DriverHost host, std::ostream &out, std::ostream &err, const Options &options)
    : out_(out), err_(err), text_(host.text), midi_(host.midi), model_(host.model),
      modelInput_(host.input ? nullptr : std::make_unique<ModelInput>(host.model)),
      input_(host.input ? *host.input : *modelInput_), options_(options),
      windows_(out, text_, model_, options.folder)
{
    // When the host gives an editor window, editor commands work it. Otherwise `ChordFileWindows`
    // works its own editor.
    windows_.useWindow(input_.editorWindow());
    addModelCommands();
    addPlayCommands();
    addWindowCommands();
    addNamingCommands();
    addVoicingCommands();
    addTuningCommands();

    // Prints each sent message only while "midilog on" is in force: the status, then both data
    // bytes as numbers.
    midi_.onSend = [this](const MidiMessage &message) {
        if (logMidi_)
            out_ << "send " << message.status() << ' ' << int{message.data1} << ' '
                 << int{message.data2} << '\n';
    };
    // Prints every played message as tick, note number and "on" or "off"; any kind other than
    // NoteOn prints "off". The messages are then rendered when a WAV file was asked for.
    midi_.onPlay = [this](std::span<const TimedMidiMessage> messages) {
        for (const TimedMidiMessage &m : messages)
            out_ << "event " << m.tick << ' ' << int{m.message.data1}
                 << (m.message.kind == MidiMessage::Kind::NoteOn ? " on" : " off") << '\n';
        if (options_.wavFile)
            render(messages);
    };
}

// Only the chord file option is carried into the model's start-up options.
Model::StartUpOptions Driver::StartUpOptionsOf(const Options &options)
{
    Model::StartUpOptions startUp;
    startUp.chordFile = options.chordFile;
    return startUp;
}

// Registering a name a second time replaces the earlier command.
void Driver::addCommand(const std::string &name, Command command)
{
    commands_[name] = std::move(command);
}

void Driver::addModelCommands()
{
    // Adapts a member handler that needs only the arguments to the command signature.
    const auto withArgs = [this](void (Driver::*handler)(const Args &)) {
        return [this, handler](const Call &call) { (this->*handler)(call.args); };
    };
    commands_["dump"] = noArgs("dump", [this] { dump(); });
    commands_["state"] = noArgs("state", [this] { state(); });
    const auto button = [this](const char *name, Control control) {
        return noArgs(name, [this, control] { input_.pressButton(control); });
    };
    commands_["clear"] = button("clear", Control::ClearButton);
    commands_["builtin"] = noArgs("builtin", [this] { input_.useBuiltInChordSet(); });
    commands_["chords"] = noArgs("chords", [this] { chords(); });
    commands_["search"] = button("search", Control::ChordsButton);
    commands_["polychords"] = button("polychords", Control::PolychordsButton);
    commands_["stop"] = button("stop", Control::StopButton);
    commands_["list"] = button("list", Control::ListButton);
    commands_["results"] = noArgs("results", [this] {
        for (const std::string &line : input_.resultLines())
            out_ << line << '\n';
    });
    // Valid indexes run from 0 to `lineCount()` - 1. The error quotes the whole argument text.
    commands_["choose"] = [this](const Call &call) {
        const auto k = call.args.size() == 1 ? parseInt(call.args[0]) : std::nullopt;
        if (!k || *k < 0 || *k >= model_.session().lineCount())
            throw BadCommand("choose: the result list has no entry '" + call.rest + "'");
        input_.chooseResult(*k);
    };
    // Accepts -11 to 11 and stores `ExactIntervalsIndex` - n. `state` prints the same subtraction,
    // so "deviation 3" reads back as 3.
    commands_["deviation"] = [this](const Call &call) {
        const auto n = call.args.size() == 1 ? parseInt(call.args[0]) : std::nullopt;
        if (!n || *n < -11 || *n > 11)
            throw BadCommand("deviation: expected a number from -11 to 11");
        input_.chooseDeviation(ExactIntervalsIndex - *n);
    };
    commands_["switch"] = withArgs(&Driver::setSwitch);
    commands_["answer"] = withArgs(&Driver::answer);
    commands_["press"] = withArgs(&Driver::press);
    commands_["pressxy"] = withArgs(&Driver::pressXY);
    commands_["mode"] = withArgs(&Driver::mode);
    commands_["interval"] = withArgs(&Driver::interval);
    commands_["combo"] = withArgs(&Driver::combo);
    // Takes the whole rest text, so a path may hold spaces.
    commands_["load"] = [this](const Call &call) {
        if (call.rest.empty())
            throw BadCommand("load: expected a path");
        load(call.rest);
    };
    commands_["move"] = [this](const Call &call) {
        static const std::map<std::string, Control> directions = {{"left", Control::LeftArrow},
                                                                  {"right", Control::RightArrow},
                                                                  {"up", Control::UpArrow},
                                                                  {"down", Control::DownArrow}};
        const auto it = call.args.size() == 1 ? directions.find(call.args[0]) : directions.end();
        if (it == directions.end())
            throw BadCommand("move: expected left|right|up|down");
        input_.pressButton(it->second);
    };
}

void Driver::addPlayCommands()
{
    commands_["play"] = noArgs("play", [this] { input_.pressButton(Control::PlayButton); });
    commands_["piano"] = noArgs("piano", [this] { input_.pressButton(Control::PianoButton); });
    // The valid range is whatever keys the piano layout currently shows, so it is read fresh for
    // each command.
    commands_["key"] = [this](const Call &call) {
        if (call.args.size() != 2)
            throw BadCommand("key: expected left|right K");
        const MouseButton button = mouseButtonOf("key", call.args[0]);
        const auto k = parseInt(call.args[1]);
        // Key numbers stay with their pitches; the range is the keys shown.
        const PianoLayout keys = model_.piano().layout();
        if (!k || !keys.contains(*k))
            throw BadCommand("key: expected a key from " + std::to_string(keys.firstKey()) + " to "
                             + std::to_string(keys.lastKey()));
        input_.pressKey(button, *k);
    };
    // File > Export sound... with FILE chosen in its file dialog.
    commands_["exportsound"] = [this](const Call &call) {
        if (call.rest.empty())
            throw BadCommand("exportsound: expected a file");
        // Named in full, as the save window gives it.
        const TypedPlace place = PlaceInLists(call.rest);
        const std::string path = JoinFolder(place.folder, place.name);
        if (input_.exportSound(path))
            return;
        const auto sound = model_.playback().SoundToExport();
        if (!sound) {
            text_.message(texts::NothingToExport, MessageIcon::Information, MessageButtons::Ok);
            return;
        }
        // A folder's name only opens that folder in the save window.
        if (place.name.empty())
            return;
        if (!replaceAllowed(place))
            return;
        if (const auto failed = ExportSound(path, *sound))
            text_.message(std::string(texts::ExportFailed) + *failed, MessageIcon::Information,
                          MessageButtons::Ok);
    };
    // Turns the printing of sent MIDI messages on or off. Played events are printed either way.
    commands_["midilog"] = [this](const Call &call) {
        if (call.args.size() != 1 || (call.args[0] != "on" && call.args[0] != "off"))
            throw BadCommand("midilog: expected on|off");
        logMidi_ = call.args[0] == "on";
    };
    // The slider runs from -most to 0, so "volume 100" slides to -100, and `state` prints -(-100)
    // = 100.
    const auto amount = [this](const char *name, int most, Control slider) {
        return [this, name, most, slider](const Call &call) {
            const auto n = call.args.size() == 1 ? parseInt(call.args[0]) : std::nullopt;
            if (!n || *n < 0 || *n > most)
                throw BadCommand(std::string(name) + ": expected a number from 0 to "
                                 + std::to_string(most));
            // The sliders run from -most to 0; the amount is the absolute value.
            input_.slide(slider, -*n);
        };
    };
    commands_["volume"] = amount("volume", 127, Control::VolumeSlider);
    commands_["rest"] = amount("rest", 2000, Control::RestSlider);
    commands_["duration"] = amount("duration", 2000, Control::DurationSlider);
    // Accepts -2 to +2 and chooses `OctaveZeroIndex` - k. `state` reverses the same subtraction.
    commands_["octave"] = [this](const Call &call) {
        const auto k = call.args.size() == 1 ? parseInt(call.args[0]) : std::nullopt;
        if (!k || *k < -2 || *k > 2)
            throw BadCommand("octave: expected a number from +2 to -2");
        input_.chooseOctave(OctaveZeroIndex - *k);
    };
}

// Each of these commands does its own argument checks. "editor" passes both the words and the raw
// rest text on to `ChordFileWindows`.
void Driver::addWindowCommands()
{
    commands_["buttons"] = [this](const Call &call) { buttons(call); };
    commands_["lefthanded"] = [this](const Call &call) { leftHanded(call.args); };
    commands_["puzzle"] = [this](const Call &call) { puzzle(call); };
    commands_["editor"] = [this](const Call &call) { windows_.Run(call.args, call.rest); };
    commands_["hover"] = [this](const Call &call) { hover(call); };
    commands_["settings"] = [this](const Call &call) { settings(call); };
}

// Collects every control and program change sent so far as the setup, adds this play to `plays_`,
// and renders all plays again into the same file. A failure is reported on `err_` and sets
// `renderFailed_`, which makes `run` return 1, but the script goes on.
void Driver::render(std::span<const TimedMidiMessage> messages)
{
    // The instrument, bank and volume chosen so far, then the notes.
    std::vector<MidiMessage> setup;
    for (const MidiMessage &message : midi_.sent) {
        if (message.kind == MidiMessage::Kind::ControlChange
            || message.kind == MidiMessage::Kind::ProgramChange)
            setup.push_back(message);
    }
    plays_.push_back({std::move(setup), {messages.begin(), messages.end()}});
    if (const auto error = RenderToWav(*options_.wavFile, plays_, {64, 320000})) {
        err_ << options_.programName << ": could not render " << *options_.wavFile << ": " << *error
             << '\n';
        renderFailed_ = true;
    }
}

// Returns 2 at the first `BadCommand`, with the rest of the script skipped; 1 if any WAV render
// failed; and 0 otherwise. Other exceptions pass through to the caller.
int Driver::run(const std::string &script)
{
    std::istringstream in(script);
    std::string line;
    try {
        while (std::getline(in, line)) {
            // A comment line is ignored whole, ";" inside it included.
            const auto start = line.find_first_not_of(" \t\r");
            if (start != std::string::npos && line[start] == '#')
                continue;
            std::istringstream commands(line);
            // A line may hold several commands separated by ";". Blank pieces and pieces starting
            // with "#" are skipped.
            for (std::string command; std::getline(commands, command, ';');) {
                const auto first = command.find_first_not_of(" \t\r");
                if (first == std::string::npos || command[first] == '#')
                    continue;
                const Args words = SplitWords(command);
                // `first` points at the first word, so the rest starts after it. For "  load My
                // File.cho", `first` is 2, the word is "load" and the rest trims to "My File.cho".
                std::string rest = command.substr(first + words.front().size());
                const auto from = rest.find_first_not_of(" \t");
                const auto to = rest.find_last_not_of(" \t\r");
                rest = from == std::string::npos ? "" : rest.substr(from, to - from + 1);
                execute(words.front(), {Args(words.begin() + 1, words.end()), rest});
            }
        }
    } catch (const BadCommand &e) {
        // Standard output is flushed before the error is written, so the error follows the output
        // already printed.
        out_.flush();
        err_ << options_.programName << ": " << e.what() << '\n';
        return 2;
    }
    return renderFailed_ ? 1 : 0;
}

// An unknown name throws before any window check. "editor" gets past the editor check but is still
// refused while the settings window is open. In the same way "settings" is refused while the
// editor is open.
void Driver::execute(const std::string &name, const Call &call)
{
    const auto it = commands_.find(name);
    if (it == commands_.end())
        throw BadCommand("unknown command '" + name + "'");
    // While the editor or the settings are up the main window takes no input;
    // what it shows can be printed, and the pointer may pass over it.
    static const std::set<std::string> stillAllowed
        = {"answer", "midilog", "state", "dump", "results", "chords", "hover"};
    const bool allowed = stillAllowed.count(name) != 0;
    if (windows_.editorOpen() && !allowed && name != "editor")
        throw BadCommand(name
                         + ": the main window is disabled while the chord file editor is open");
    if (settingsOpen() && !allowed && name != "settings")
        throw BadCommand(name + ": the main window is disabled while the settings window is open");
    it->second(call);
}

// With a window showing the neck, each cell is checked against the button drawn there, and a
// mismatch throws. Each shown cell prints as "string:fret letter roles". Tonic and bass follow,
// and the tonic prints only when the entry logic reports it as known.
void Driver::dump()
{
    // With a window, the notes listed are those whose buttons it shows; a
    // button shows one role, so the others a note has are the model's.
    const bool window = input_.showsNeck();
    for (const NeckCell &c : model_.board()) {
        if (window) {
            const std::optional<Role> shown = input_.shownButton(c.ButtonX, c.ButtonY);
            // A mismatch is a button drawn where the model hides the note, or the reverse, or a
            // drawn role that the cell does not have.
            if (shown.has_value() != c.Shown || (shown && !c.hasRole(*shown)))
                throw BadCommand("dump: the window shows "
                                 + std::string(shown ? "another note button" : "no note button")
                                 + " at " + std::to_string(StringOf(c.PositionIndex)) + ':'
                                 + std::to_string(FretOf(c.PositionIndex)));
            if (!shown)
                continue;
        } else if (!c.Shown) {
            continue;
        }
        out_ << StringOf(c.PositionIndex) << ':' << FretOf(c.PositionIndex) << ' ' << c.NoteLetter
             << ' ' << RoleList(c) << '\n';
    }
    const Fretboard &b = model_.board();
    if (model_.entry().TonicKnown())
        out_ << "tonic " << b.TonicString << ':' << b.TonicFret << '\n';
    else
        out_ << "tonic none\n";
    if (b.BassSet)
        out_ << "bass " << b.BassString << ':' << b.BassFret << '\n';
    else
        out_ << "bass none\n";
}

void Driver::state()
{
    // Prints the mode the window shows, or the model's mode when the window reports none.
    out_ << "mode " << modeName(input_.shownMode().value_or(model_.entry().mode())) << '\n';
    // A switch as the window draws it; a hidden one shows neither mark nor
    // caption, so its value and its being enabled are the record's.
    const auto shownSwitch = [this](SwitchId id) {
        const FormSwitch &sw = model_.switches()[id];
        WindowInput::ShownSwitch shown{sw.Value, sw.Enabled, sw.Visible};
        if (const auto drawn = input_.shownSwitch(id)) {
            shown = *drawn;
            if (!shown.visible) {
                shown.on = sw.Value;
                shown.enabled = sw.Enabled;
            }
        }
        return shown;
    };
    for (int i = 0; i < NamedSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        const WindowInput::ShownSwitch sw = shownSwitch(id);
        out_ << DriverNameOf(id) << ' ' << onOff(sw.on) << (sw.enabled ? "" : " disabled")
             << (sw.visible ? "" : " hidden") << '\n';
    }
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        const WindowInput::ShownSwitch sw = shownSwitch(IntervalShowSwitch(k));
        // Interval lines never print "disabled", only "hidden".
        out_ << "interval " << k << ' ' << onOff(sw.on) << (sw.visible ? "" : " hidden") << '\n';
    }
    const WindowInput::ShownValues shown = input_.shownValues();
    // Uses the same subtractions and negations as the deviation, octave and slider commands, so
    // each line reads back the number the script set.
    out_ << "deviation " << ExactIntervalsIndex - shown.deviationIndex << '\n'
         << "octave " << OctaveZeroIndex - shown.octaveIndex << '\n'
         << "volume " << -shown.volumeSlider << '\n'
         << "rest " << -shown.restSlider << '\n'
         << "duration " << -shown.durationSlider << '\n'
         << "chordlist " << onOff(shown.chordListShown) << '\n';
    tuningState();
}

// Presses the switch only when its state differs from the one wanted, so repeating "switch X on"
// does nothing. An option switch of a group can only be turned on this way. A name no switch has
// throws after the loop.
void Driver::setSwitch(const Args &args)
{
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
        throw BadCommand("switch: expected NAME on|off");
    for (int i = 0; i < NamedSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        if (DriverNameOf(id) != args[0])
            continue;
        const bool want = args[1] == "on";
        if (IsGroupOption(id) && !want)
            throw BadCommand("switch: option switch '" + args[0] + "' can only be turned on");
        if (model_.switches().On(id) != want)
            pressSwitch(id);
        return;
    }
    throw BadCommand("switch: unknown switch '" + args[0] + "'");
}

// Presses the middle of a switch, as a user would.
void Driver::pressSwitch(SwitchId id)
{
    // A check box is pressed at the centre of its box, so X = 10 with Size = 12 presses x = 16.
    // Other kinds are pressed at their X, Y corner.
    const FormSwitch &sw = model_.switches()[id];
    if (KindOf(id) == SwitchKind::Check)
        input_.pressSurface(sw.X + sw.Size / 2, sw.Y + sw.Height / 2);
    else
        input_.pressSurface(sw.X, sw.Y);
}

// POS is a note name or "S:F", as `ParsePosition` reads it.
void Driver::press(const Args &args)
{
    if (args.size() != 2)
        throw BadCommand("press: expected left|right|middle POS");
    const MouseButton button = mouseButtonOf("press", args[0]);
    const auto position = ParsePosition(args[1], model_.board());
    if (!position)
        throw BadCommand("press: '" + args[1] + "' is not a position on the neck");
    pressCell(button, model_.board().cellAt(*position));
}

void Driver::pressCell(MouseButton button, const NeckCell &c)
{
    // Where the button is shown: on a left-handed neck, mirrored.
    input_.pressNeck(button, model_.pictures().ShownX(c.ButtonX), c.ButtonY);
}

// The coordinates go to the neck as given: not mirrored and not range-checked.
void Driver::pressXY(const Args &args)
{
    if (args.size() != 3)
        throw BadCommand("pressxy: expected left|right|middle X Y");
    const MouseButton button = mouseButtonOf("pressxy", args[0]);
    const auto x = parseInt(args[1]);
    const auto y = parseInt(args[2]);
    if (!x || !y)
        throw BadCommand("pressxy: expected whole numbers X Y");
    input_.pressNeck(button, *x, *y);
}

void Driver::mode(const Args &args)
{
    static const std::map<std::string, EntryMode> modes = {{"pencil", EntryMode::Pencil},
                                                           {"logical", EntryMode::LogicalMove},
                                                           {"allnotes", EntryMode::AllNotes},
                                                           {"intervals", EntryMode::Intervals},
                                                           {"chord", EntryMode::Chord}};
    const auto it = args.size() == 1 ? modes.find(args[0]) : modes.end();
    if (it == modes.end())
        throw BadCommand("mode: expected pencil|logical|allnotes|intervals|chord");
    input_.pressModeButton(it->second);
}

void Driver::interval(const Args &args)
{
    const auto k = args.size() == 2 ? parseInt(args[0]) : std::nullopt;
    // The check on `k` comes first, so `args[1]` is read only when there are exactly two
    // arguments.
    if (!k || *k < 0 || *k >= IntervalSwitchCount || (args[1] != "on" && args[1] != "off"))
        throw BadCommand("interval: expected K (0..11) on|off");
    if (model_.switches().On(IntervalShowSwitch(*k)) != (args[1] == "on"))
        pressSwitch(IntervalShowSwitch(*k));
}

// The combo index runs from 0 to `ChordCount()` - 1, while "chords" numbers records from 1 to
// `ChordCount()`.
void Driver::combo(const Args &args)
{
    const auto k = args.size() == 1 ? parseInt(args[0]) : std::nullopt;
    if (!k || *k < 0 || *k >= model_.chordSets().table().ChordCount())
        throw BadCommand("combo: the chord list has no entry '" + (args.empty() ? "" : args[0])
                         + "'");
    input_.chooseChord(*k);
}

bool Driver::replaceAllowed(const TypedPlace &place)
{
    // The save window asks before it replaces a file, in the toolkit's words.
    std::error_code error;
    // Asks only when a regular file already exists there. An error while checking counts as no
    // file, and with no queued answer the reply is Cancel, so nothing is replaced.
    return !std::filesystem::is_regular_file(JoinFolder(place.folder, place.name), error)
        || text_.message(place.name + " already exists.\nDo you want to replace it?",
                         MessageIcon::Question, MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

void Driver::load(const std::string &path)
{
    const TypedPlace place = PlaceInLists(path);
    // The host's own chooser is tried first. Otherwise the driver's chord file windows take the
    // full path.
    if (!input_.chooseChordFile(place.folder, place.name))
        windows_.ChooseChordFile(JoinFolder(place.folder, place.name));
}

// Prints one tab-separated line per record: number, intervals, name, flag and mask. The one-byte
// flag is converted from code page 1252 to UTF-8 before printing.
void Driver::chords()
{
    const ChordTable &table = model_.chordSets().table();
    for (int i = 1; i <= table.ChordCount(); ++i) {
        const ChordRecord &r = table.record(i);
        out_ << i << '\t' << r.Intervals << '\t' << r.Name << '\t'
             << Cp1252ToUtf8(std::string(1, r.ChordFlag)) << '\t' << table.mask(i) << '\n';
    }
}

void Driver::buttons(const Call &call)
{
    if (call.args.size() == 1 && call.args[0] == "builtin") {
        input_.useBuiltInButtons();
        return;
    }
    // The path is the raw text after "load", so it may hold spaces.
    const std::string path = AfterFirstWord(call.rest);
    if (call.args.empty() || call.args[0] != "load" || path.empty())
        throw BadCommand("buttons: expected load PATH or builtin");
    const TypedPlace place = PlaceInLists(path);
    const std::string full = JoinFolder(place.folder, place.name);
    if (!input_.loadNoteButtons(full))
        model_.LoadNoteButtonSet(full);
}

// "Left-handed neck" in the Guitar neck menu, chosen unless it is already so.
void Driver::leftHanded(const Args &args)
{
    // "state" prints what the window shows, or the model's value. "on" and "off" act only when the
    // model differs, so the host window is not asked to change needlessly.
    const std::string what = args.size() == 1 ? args[0] : "";
    if (what == "state")
        out_ << "lefthanded "
             << onOff(input_.shownLeftHanded().value_or(model_.pictures().leftHanded())) << '\n';
    else if (what == "on" || what == "off") {
        if (model_.pictures().leftHanded() != (what == "on"))
            input_.setLeftHanded(what == "on");
    } else
        throw BadCommand("lefthanded: expected on, off or state");
}

void Driver::puzzle(const Call &call)
{
    const std::string what = call.args.empty() ? "" : call.args[0];
    if (what == "new") {
        SlidingPuzzle::Squares squares{};
        // Needs one number for each square after "new". The loop stops at the first word that is
        // not a number.
        bool good = call.args.size() == squares.size() + 1;
        for (std::size_t i = 0; good && i < squares.size(); ++i) {
            const auto n = parseInt(call.args[i + 1]);
            good = n.has_value();
            squares[i] = n.value_or(-1);
        }
        // The order is checked before the window would open.
        if (!good || !SlidingPuzzle(0).setSquares(squares))
            throw BadCommand("puzzle new: expected the squares 0 to 15, each once");
        if (input_.openPuzzle(squares))
            return;
        // The driver's About window opens only when the model allows a window to open.
        // `aboutOpen_` keeps what `Open` reports.
        if (model_.WindowMayOpen())
            aboutOpen_ = about_.Open(squares);
    } else if (what == "press") {
        const auto slot = call.args.size() == 2 ? parseInt(call.args[1]) : std::nullopt;
        if (!slot || *slot < 0 || *slot >= SlidingPuzzle::SlotCount)
            throw BadCommand("puzzle press: expected a slot from 0 to 15");
        if (input_.pressPuzzle(*slot))
            return;
        if (!aboutOpen_)
            throw BadCommand("puzzle press: the About window is not open");
        about_.Press(*slot);
    } else if (what == "state" && call.args.size() == 1) {
        // An empty outer optional means the host reports no puzzle, and the driver's own About
        // window is used. An empty inner value means the host's window is closed.
        if (const auto shown = input_.shownPuzzle()) {
            if (!*shown) {
                out_ << "closed\n";
                return;
            }
            for (std::size_t slot = 0; slot < (*shown)->size(); ++slot)
                out_ << (slot == 0 ? "" : " ") << (**shown)[slot];
            out_ << '\n';
            return;
        }
        if (!aboutOpen_) {
            out_ << "closed\n";
            return;
        }
        for (int slot = 0; slot < SlidingPuzzle::SlotCount; ++slot)
            out_ << (slot == 0 ? "" : " ") << about_.puzzle().square(slot);
        out_ << '\n';
    } else {
        throw BadCommand("puzzle: expected new P0 ... P15, press S or state");
    }
}

// Prints the help-text bar when the pointer's move changed it.
void Driver::hover(const Call &call)
{
    // A disabled window reports no pointer moves.
    if (windows_.editorOpen() || settingsOpen())
        return;
    const std::string before = input_.helpText();
    // Two numbers are taken as X Y. A single known control name comes next, and anything else
    // throws, a pair that does not parse included.
    const auto x = call.args.size() == 2 ? parseInt(call.args[0]) : std::nullopt;
    const auto y = call.args.size() == 2 ? parseInt(call.args[1]) : std::nullopt;
    if (x && y) {
        input_.pointerOnSurface(*x, *y);
    } else if (call.args.size() == 1 && HelpTargetNamed(call.args[0])) {
        input_.pointerOnControl(call.args[0]);
    } else {
        throw BadCommand("hover: expected X Y or the name of a control, not '" + call.rest + "'");
    }
    const std::string after = input_.helpText();
    // Prints only when the text changed. Text that became empty prints "(cleared)".
    if (after != before)
        out_ << "help: " << (after.empty() ? "(cleared)" : after) << '\n';
}

// The host's settings window decides when there is one. Otherwise the state of the model's dialog
// decides, and no dialog means closed.
bool Driver::settingsOpen()
{
    SettingsInput *window = input_.settingsWindow();
    if (window)
        return window->isOpen();
    const SettingsDialog *dialog = model_.settingsDialog();
    return dialog && dialog->isOpen();
}

void Driver::settings(const Call &call)
{
    // The host's own settings window, if it has one; else the driver's.
    SettingsInput *window = input_.settingsWindow();
    const Args &a = call.args;
    const std::string what = a.empty() ? "" : a[0];
    // Opening is refused while the editor is open. Without a host window, a second open while the
    // dialog is up does nothing.
    if (what == "open" && a.size() == 1) {
        if (windows_.editorOpen())
            throw BadCommand("settings: the main window is disabled while the chord file editor "
                             "is open");
        if (window)
            window->open();
        else if (!settingsOpen() && model_.WindowMayOpen())
            model_.NewSettingsDialog(text_).Open();
        return;
    }
    if (!settingsOpen())
        throw BadCommand("settings: the settings window is not open");
    // Without a window of the host's, the model's logic is worked directly.
    SettingsDialog *dialog = window ? nullptr : model_.settingsDialog();
    if (what == "close" && a.size() == 1) {
        if (window) {
            window->close();
            return;
        }
        // The `settingsClosing` hook sees the choice before the model applies it.
        const SettingsChoice choice = dialog->Close();
        if (settingsClosing)
            settingsClosing(choice);
        model_.ApplySettings(choice);
    } else if (what == "state" && a.size() == 1) {
        settingsState(window ? window->shown() : *dialog);
    } else if (what == "press" && a.size() == 3 && parseInt(a[1]) && parseInt(a[2])) {
        if (window)
            window->press(*parseInt(a[1]), *parseInt(a[2]));
        else
            dialog->Press(*parseInt(a[1]), *parseInt(a[2]));
    } else if (what == "colour" && a.size() == 5 && (a[1] == "text" || a[1] == "background")) {
        // Each of R, G and B must be from 0 to 255, and the first bad part throws.
        std::array<int, 3> parts{};
        for (int i = 0; i < 3; ++i) {
            const auto part = parseInt(a[static_cast<std::size_t>(2 + i)]);
            if (!part || *part < 0 || *part > 255)
                throw BadCommand("settings: colour parts run from 0 to 255");
            parts[static_cast<std::size_t>(i)] = *part;
        }
        if (window)
            window->chooseColour(a[1] == "text", parts);
        else
            dialog->ColourChosen(a[1] == "text", Rgb(parts[0], parts[1], parts[2]));
    } else if (what == "picture" && a.size() >= 2) {
        // Skips the word "picture" (seven letters) and the spaces after it, keeping any spaces
        // inside the path.
        const std::string path = call.rest.substr(call.rest.find_first_not_of(' ', 7));
        if (window) {
            window->choosePicture(path);
            return;
        }
        // The picked path goes first to the `pictureTaken` hook, if set, then to the dialog.
        windows_.ChooseBackgroundPicture(path, [this, dialog](const std::string &picked) {
            if (pictureTaken)
                pictureTaken(picked);
            dialog->PictureTaken(picked);
        });
    } else {
        throw BadCommand("settings: expected open, close, state, press X Y, colour "
                         "text|background R G B or picture PATH");
    }
}

// Copies the picture switch's value and enabled flag, the colour and help-text switches' values,
// and the two pending colours.
SettingsShown::SettingsShown(const SettingsDialog &settings)
    : picture(settings[SettingsDialog::ActivatePicture].Value),
      pictureEnabled(settings[SettingsDialog::ActivatePicture].Enabled),
      colour(settings[SettingsDialog::ActivateColour].Value),
      helpText(settings[SettingsDialog::ShowHelpText].Value), pendingText(settings.pendingText()),
      pendingBack(settings.pendingBack())
{
}

void Driver::settingsState(const SettingsShown &shown)
{
    // The pending colours print as red, green and blue numbers, in the same order "settings
    // colour" takes them.
    out_ << "picture " << onOff(shown.picture) << (shown.pictureEnabled ? "" : " disabled") << '\n'
         << "colour " << onOff(shown.colour) << '\n'
         << "helptext " << onOff(shown.helpText) << '\n';
    for (const auto &[name, colour] :
         {std::pair{"pendingtext", shown.pendingText}, std::pair{"pendingback", shown.pendingBack}})
        out_ << name << ' ' << RedOf(colour) << ' ' << GreenOf(colour) << ' ' << BlueOf(colour)
             << '\n';
}

// Each answer is queued and used by the next question in order. An answer no question takes stays
// for later commands.
void Driver::answer(const Args &args)
{
    if (args.size() != 1)
        throw BadCommand("answer: expected yes|no|cancel");
    if (args[0] == "yes")
        text_.answers.push_back(MessageAnswer::Yes);
    else if (args[0] == "no")
        text_.answers.push_back(MessageAnswer::No);
    else if (args[0] == "cancel")
        text_.answers.push_back(MessageAnswer::Cancel);
    else
        throw BadCommand("answer: expected yes|no|cancel");
}

} // namespace fretscape::cli
