#pragma once
// Runs the built fretscape-cli and collects what it prints.

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace fretscape::test {

struct CliResult {
    std::string out;
    int status = -1;
};

// Runs a program with the arguments (already shell-quoted) and standard
// error folded into the output, from the folder when one is given.
inline CliResult RunProgram(const std::string &program, const std::string &arguments,
                            const std::string &folder = {})
{
    std::string command = program + " " + arguments + " 2>&1";
    if (!folder.empty())
        command = "cd '" + folder + "' && " + command;
    CliResult result;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Runs fretscape-cli so.
inline CliResult RunCli(const std::string &arguments, const std::string &folder = {})
{
    return RunProgram(FRETSCAPE_CLI, arguments, folder);
}

// The output with the folder a run started in written "<run>", as the
// golden outputs have it: paths are shown in full.
inline std::string WithRunFolder(std::string out, const std::string &folder)
{
    if (folder.empty())
        return out;
    const std::string run = "<run>";
    for (auto at = out.find(folder); at != std::string::npos;
         at = out.find(folder, at + run.size()))
        out.replace(at, folder.size(), run);
    return out;
}

// Single-quotes a text for the shell.
inline std::string Quoted(const std::string &text)
{
    std::string q = "'";
    for (const char c : text) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

inline CliResult RunCommands(const std::string &commands)
{
    return RunCli("-c " + Quoted(commands));
}

// What was printed, a line an entry.
inline std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace fretscape::test
