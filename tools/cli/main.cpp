// fretscape-cli: the program's state without a window, driven by commands.

#include "Driver.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int usage()
{
    std::cerr << "usage: fretscape-cli [--chord-file PATH] [--wav FILE] [--folder DIR] "
                 "(-c 'CMD; CMD; ...' | --script FILE | reads standard input)\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::string script;
    bool haveScript = false;
    fretscape::cli::Driver::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes the next argument as its value, so a flag given last with nothing
        // after it falls through to the usage error.
        const bool hasValue = i + 1 < argc;
        if (arg == "-c" && hasValue) {
            // A later -c or --script replaces any script given before it; only the last one runs.
            script = argv[++i];
            haveScript = true;
        } else if (arg == "--script" && hasValue) {
            // Binary mode keeps the file's line endings exactly as written, and rdbuf below copies
            // the whole file in one step.
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) {
                std::cerr << "fretscape-cli: cannot read script '" << argv[i] << "'\n";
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
            // Any unknown argument stops the program with exit status 2 before any command runs.
            return usage();
        }
    }
    // Without -c or --script, the script is all of standard input, read to end of file.
    if (!haveScript) {
        std::ostringstream text;
        text << std::cin.rdbuf();
        script = text.str();
    }
    fretscape::cli::Driver driver(std::cout, std::cerr, options);
    // The driver's result becomes the process exit status.
    return driver.run(script);
}
