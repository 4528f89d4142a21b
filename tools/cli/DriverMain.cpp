// fretscape-cli: the program's state without a window, driven by commands.
// fretscape-render is the same with the window's painting, offscreen.

#include "Driver.h"

int main(int argc, char **argv)
{
    return fretscape::cli::DriverMain(argc, argv);
}
