// fretscape-cli: the driver over a model of its own, shown as text only.

#include "Driver.h"

#include <iostream>

namespace fretscape::cli {

int RunDriver(int, char **, const Driver::Options &options, const std::string &script)
{
    TextFrontend text(std::cout);
    RecordingMidiOutput midi;
    Model model(text, &midi);
    Driver driver({model, midi, text}, std::cout, std::cerr, options);
    model.StartUp(Driver::StartUpOptionsOf(options));
    return driver.run(script);
}

std::string HostCommandsUsage()
{
    return {};
}

} // namespace fretscape::cli
