#include "Driver.h"

#include <charconv>
#include <ostream>
#include <sstream>

namespace fretscape::cli {

namespace {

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

std::vector<std::string> splitWords(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::optional<int> parseInt(const std::string &text)
{
    std::string_view s = text;
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

const char *onOff(bool on)
{
    return on ? "on" : "off";
}

std::string modeName(const Model &m)
{
    if (m.LogicalMoveMode)
        return "logical";
    if (m.AllNotesMode)
        return "allnotes";
    if (m.IntervalMode)
        return "intervals";
    if (m.ChordMode)
        return "chord";
    return "pencil";
}

} // namespace

std::optional<int> ParsePosition(const std::string &text)
{
    for (int fret = 0; fret < 12; ++fret) {
        if (NoteDisplayName(NoteLetterOf(PitchOf(1, fret))) == text)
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

Driver::Driver(std::ostream &out, std::ostream &err)
    : out_(out), err_(err), frontend_(out), model_(frontend_, &midi_)
{
    const auto noArgs = [](const std::string &name, auto action) {
        return [name, action](const Args &args) {
            if (!args.empty())
                throw BadCommand(name + ": takes no argument");
            action();
        };
    };
    commands_["dump"] = noArgs("dump", [this] { dump(); });
    commands_["state"] = noArgs("state", [this] { state(); });
    commands_["switch"] = [this](const Args &args) { setSwitch(args); };
    commands_["answer"] = [this](const Args &args) { answer(args); };

    model_.StartUp();
}

int Driver::run(const std::string &script)
{
    std::istringstream in(script);
    std::string line;
    try {
        while (std::getline(in, line)) {
            std::istringstream commands(line);
            for (std::string command; std::getline(commands, command, ';');) {
                const auto first = command.find_first_not_of(" \t\r");
                if (first == std::string::npos || command[first] == '#')
                    continue;
                const Args words = splitWords(command);
                execute(words.front(), Args(words.begin() + 1, words.end()));
            }
        }
    } catch (const BadCommand &e) {
        out_.flush();
        err_ << "fretscape-cli: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

void Driver::execute(const std::string &name, const Args &args)
{
    const auto it = commands_.find(name);
    if (it == commands_.end())
        throw BadCommand("unknown command '" + name + "'");
    it->second(args);
}

void Driver::dump()
{
    for (const NeckCell &c : model_.Board) {
        if (!c.Shown)
            continue;
        std::string roles;
        const auto add = [&roles](bool present, const char *name) {
            if (!present)
                return;
            if (!roles.empty())
                roles += ',';
            roles += name;
        };
        add(c.Active, "active");
        add(c.Tonic, "tonic");
        add(c.Bass, "bass");
        add(c.Ordinary, "ordinary");
        add(c.Drone, "drone");
        add(c.Candidate, "candidate");
        out_ << StringOf(c.PositionIndex) << ':' << FretOf(c.PositionIndex) << ' ' << c.NoteLetter
             << ' ' << roles << '\n';
    }
    const Fretboard &b = model_.Board;
    // A tonic switched on before any root was placed has no position yet.
    if (b.TonicSet && model_.TonicPlaced)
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
    out_ << "mode " << modeName(model_) << '\n';
    for (int i = 0; i < NamedSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        const FormSwitch &sw = model_.Switches[id];
        out_ << DriverNameOf(id) << ' ' << onOff(sw.Value) << (sw.Enabled ? "" : " disabled")
             << (sw.Visible ? "" : " hidden") << '\n';
    }
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        const FormSwitch &sw = model_.Switches[IntervalShowSwitch(k)];
        out_ << "interval " << k << ' ' << onOff(sw.Value) << (sw.Visible ? "" : " hidden") << '\n';
    }
    out_ << "deviation " << ExactIntervalsIndex - model_.DeviationIndex << '\n'
         << "octave " << OctaveZeroIndex - model_.OctaveIndex << '\n'
         << "volume " << -model_.VolumeSlider << '\n'
         << "rest " << -model_.RestSlider << '\n'
         << "duration " << -model_.DurationSlider << '\n'
         << "chordlist " << onOff(model_.ChordListMode) << '\n';
}

void Driver::setSwitch(const Args &args)
{
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
        throw BadCommand("switch: expected NAME on|off");
    for (int i = 0; i < NamedSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        if (DriverNameOf(id) != args[0])
            continue;
        const bool want = args[1] == "on";
        const SwitchKind kind = KindOf(id);
        if (kind == SwitchKind::Option && !want)
            throw BadCommand("switch: option switch '" + args[0] + "' can only be turned on");
        const FormSwitch &sw = model_.Switches[id];
        if (sw.Value == want)
            return;
        // Press the middle of the switch, as a user would.
        if (kind == SwitchKind::Check)
            model_.FormMouseDown(sw.X + sw.Size / 2, sw.Y + sw.Height / 2);
        else
            model_.FormMouseDown(sw.X, sw.Y);
        return;
    }
    throw BadCommand("switch: unknown switch '" + args[0] + "'");
}

void Driver::answer(const Args &args)
{
    if (args.size() != 1)
        throw BadCommand("answer: expected yes|no|cancel");
    if (args[0] == "yes")
        frontend_.answers.push_back(MessageAnswer::Yes);
    else if (args[0] == "no")
        frontend_.answers.push_back(MessageAnswer::No);
    else if (args[0] == "cancel")
        frontend_.answers.push_back(MessageAnswer::Cancel);
    else
        throw BadCommand("answer: expected yes|no|cancel");
}

} // namespace fretscape::cli
