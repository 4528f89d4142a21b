// Any script run by the command-line driver against the model, as users'
// scripts and the window runner reach it: whatever the commands, the model
// and the driver must never crash, hang or read out of bounds.
//
// The script's files stay inside a temporary folder: every path a command
// names is taken inside it, where the files of the driver's golden tests lie
// afresh for each input. At most MostCommands commands run, and at most
// MostSearches searches, so that each input ends quickly.

#include "Driver.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace fretscape;

constexpr std::size_t MostCommands = 64;
constexpr int MostSearches = 4;

// Takes what is printed and keeps nothing.
class Discard : public std::streambuf
{
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

// The temporary folder of this process, with the golden tests' files kept
// in memory and written into it again for each input that names a file.
class Sandbox
{
public:
    Sandbox()
    {
        std::string pattern = (fs::temp_directory_path() / "fretscape-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        const fs::path golden = FRETSCAPE_GOLDEN_DIR;
        for (const auto &entry : fs::recursive_directory_iterator(golden)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || ext == ".out" || ext == ".txt")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files_[fs::relative(entry.path(), golden)] = bytes.str();
        }
    }
    ~Sandbox()
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    // The program's folder for one input: empty, or with the golden files.
    std::string fresh(bool withFiles) const
    {
        const fs::path run = root_ / "run";
        std::error_code ec;
        fs::remove_all(run, ec);
        fs::create_directories(run);
        if (withFiles) {
            for (const auto &[name, bytes] : files_) {
                fs::create_directories((run / name).parent_path());
                std::ofstream(run / name, std::ios::binary) << bytes;
            }
        }
        return run.string();
    }

    // A path of the script, taken inside the program's folder: its parts
    // without the root, ".." and ".".
    std::string inside(const std::string &path) const
    {
        fs::path at = root_ / "run";
        std::istringstream parts(path);
        for (std::string part; std::getline(parts, part, '/');) {
            if (!part.empty() && part != "." && part != "..")
                at /= part;
        }
        return at.string();
    }

private:
    fs::path root_;
    std::map<fs::path, std::string> files_;
};

Sandbox &sandbox()
{
    static Sandbox box;
    return box;
}

// The text after the first `words` words, without the blanks around it.
std::string after(const std::string &command, int words)
{
    std::string rest = command;
    for (int i = 0; i < words; ++i)
        rest = cli::AfterFirstWord(rest);
    return rest;
}

// The script as it is run: one command a line, paths inside the sandbox,
// searches beyond the first few left out. Tells whether a command names a file.
std::string Confine(const std::string &input, bool &namesFiles)
{
    const Sandbox &box = sandbox();
    std::string script;
    std::size_t commands = 0;
    int searches = 0;
    std::string piece;
    std::istringstream in(input);
    while (commands < MostCommands && std::getline(in, piece, '\n')) {
        std::istringstream line(piece);
        for (std::string command; commands < MostCommands && std::getline(line, command, ';');) {
            const std::vector<std::string> w = cli::SplitWords(command);
            if (w.empty() || w[0].starts_with('#'))
                continue;
            const auto is
                = [&](std::size_t i, const char *word) { return w.size() > i && w[i] == word; };
            if (is(0, "search") || is(0, "polychords")) {
                if (++searches > MostSearches)
                    continue;
            } else if (is(0, "load")) {
                command = "load " + box.inside(after(command, 1));
                namesFiles = true;
            } else if (is(0, "editor") && is(1, "openfile")) {
                command = "editor openfile " + box.inside(after(command, 2));
                namesFiles = true;
            } else if (is(0, "buttons") && is(1, "load")) {
                command = "buttons load " + box.inside(after(command, 2));
                namesFiles = true;
            } else if (is(0, "settings") && is(1, "picture")) {
                command = "settings picture " + box.inside(after(command, 2));
                namesFiles = true;
            } else if (is(0, "exportsound")) {
                command = "exportsound " + box.inside(after(command, 1));
                namesFiles = true;
            } else if (is(0, "diagram") && w.size() >= 2) {
                command = "diagram " + w[1] + " " + box.inside(after(command, 2));
                namesFiles = true;
            } else if (is(0, "editor") && is(1, "saveas") && w.size() >= 3) {
                // A name is a name in the folder, never a way out of it.
                std::string name = after(command, 3);
                for (char &c : name) {
                    if (c == '/')
                        c = '_';
                }
                command = "editor saveas " + box.inside(w[2]) + " " + name;
                namesFiles = true;
            }
            script += command;
            script += '\n';
            ++commands;
        }
    }
    return script;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    bool namesFiles = false;
    const std::string script
        = Confine(std::string(reinterpret_cast<const char *>(data), size), namesFiles);

    Discard discard;
    std::ostream out(&discard);
    std::ostream err(&discard);
    cli::Driver::Options options;
    options.folder = sandbox().fresh(namesFiles);
    cli::TextFrontend text(out);
    RecordingMidiOutput midi;
    Model model(text, &midi);
    cli::Driver driver({model, midi, text}, out, err, options);
    model.StartUp(cli::Driver::StartUpOptionsOf(options));
    // A bad command ends the run as it ends a user's script.
    driver.run(script);
    return 0;
}
