// The drivers' invocation: fretscape-cli, fretscape-render and the window
// runner (fretscape --script / -c) take the same options.

#include "Driver.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

// Prints the usage to standard error, followed by the host's own commands, which are empty for
// fretscape-cli. It returns exit status 2, which DriverMain hands straight back for any argument
// it does not recognize.
int usage(const std::string &program)
{
    std::cerr << "usage: " << program
              << " [--chord-file PATH] [--wav FILE] [--folder DIR] "
                 "(-c 'CMD; CMD; ...' | --script FILE | reads standard input)\n"
              << fretscape::cli::HostCommandsUsage();
    return 2;
}

} // namespace

namespace fretscape::cli {

// This only looks for "-c" or "--script" anywhere after the program name, whether or not a value
// follows; it parses nothing.
bool IsScriptInvocation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-c" || arg == "--script")
            return true;
    }
    return false;
}

int DriverMain(int argc, char **argv)
{
    std::string script;
    bool haveScript = false;
    Driver::Options options;
    // The name used in messages is the last component of argv[0], so "/usr/bin/fretscape-render"
    // gives "fretscape-render".
    options.programName = std::filesystem::path(argc > 0 ? argv[0] : "fretscape-cli").filename();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option whose value is missing, such as a trailing "--wav", fails this test and falls
        // through to usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "-c" && hasValue) {
            script = argv[++i];
            haveScript = true;
        } else if (arg == "--script" && hasValue) {
            // A later -c or --script replaces the script read earlier, so the last one wins.
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) {
                std::cerr << options.programName << ": cannot read script '" << argv[i] << "'\n";
                return 2;
            }
            std::ostringstream text;
            text << in.rdbuf();
            script = text.str();
            haveScript = true;
        } else if (arg == "--chord-file" && hasValue) {
            options.chordFile = argv[++i];
        } else if (arg == "--wav" && hasValue) {
            options.wavFile = argv[++i];
        } else if (arg == "--folder" && hasValue) {
            options.folder = argv[++i];
        } else {
            return usage(options.programName);
        }
    }
    // Without -c or --script, all of standard input is read to its end before any command runs.
    if (!haveScript) {
        std::ostringstream text;
        text << std::cin.rdbuf();
        script = text.str();
    }
    // RunDriver is defined by the host built into the program, either text-only or
    // offscreen-window; only the window host uses argc and argv.
    return RunDriver(argc, argv, options, script);
}

} // namespace fretscape::cli
