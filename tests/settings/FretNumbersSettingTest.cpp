#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

// Fret numbers have a line of their own only while chosen: an older file
// reads as off, and a file written with them off keeps its twelve lines.
TEST(FretNumbersSetting, IsStoredOnlyWhileOn)
{
    const std::string firstRun = "[General]\nBackground Colour= 8421376\nHelp Text=True\n"
                                 "Volume=-100\nRest=-30\nDuration=-400\nBackground Picture=None\n"
                                 "Background Active=False\nChordfile=Built-in\nText Colour= 0\n"
                                 "Guitar Neck=Built-in\nButtons=Built-in\n";
    ProfileFile file(firstRun);
    SettingsValues v = ReadSettingsValues(file, SettingsValues{});
    EXPECT_FALSE(v.fretNumbers);
    WriteSettingsValues(file, v);
    EXPECT_EQ(file.Text(), firstRun);

    v.fretNumbers = true;
    WriteSettingsValues(file, v);
    EXPECT_EQ(file.Text(), firstRun + "Fret Numbers=True\n");
    EXPECT_TRUE(ReadSettingsValues(ProfileFile(file.Text()), SettingsValues{}).fretNumbers);

    v.fretNumbers = false;
    WriteSettingsValues(file, v);
    EXPECT_EQ(file.Text(), firstRun);
}

} // namespace
} // namespace fretscape
