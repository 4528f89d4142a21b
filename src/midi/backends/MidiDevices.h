#pragma once
// All MIDI output devices as one list: the built-in synthesizer's first,
// then the ALSA sequencer's. Every call goes to the backend of the device
// that is open.

#include "midi/MidiOutput.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fretscape {

class MidiDevices : public MidiOutput
{
public:
    // Usually a FluidSynthOutput and an AlsaSequencerOutput, in that order.
    MidiDevices(std::unique_ptr<MidiOutput> first, std::unique_ptr<MidiOutput> second);
    ~MidiDevices() override;
    MidiDevices(const MidiDevices &) = delete;
    MidiDevices &operator=(const MidiDevices &) = delete;

    int deviceCount() override;
    std::string deviceName(int n) override;

    MidiResult open(int device) override;
    MidiResult close() override;
    MidiResult sendShort(std::uint32_t message) override;

    MidiResult stop() override;
    MidiResult pause() override;
    MidiResult setTimeDivision(int ticksPerQuarter) override;
    MidiResult setTempo(int microsecondsPerQuarter) override;
    MidiResult prepare(std::span<const std::uint8_t> buffer) override;
    MidiResult unprepare() override;
    MidiResult queue(std::span<const std::uint8_t> events) override;
    MidiResult restart() override;

    std::string errorText(MidiResult code) override;

private:
    struct Place {
        std::size_t backend = 0;
        int device = 0;
    };
    // Where device n of the list as deviceCount last saw it is (the
    // sequencer's ports come and go, and a number chosen from a menu must
    // keep meaning what the menu showed); nothing when there is no such device.
    std::optional<Place> find(int n);
    template<typename Call> MidiResult forward(Call call);
    // Backends number their errors alike, so their codes are handed out
    // again as codes of this list, each standing for one backend's code.
    MidiResult translate(std::size_t backend, MidiResult code);

    std::array<std::unique_ptr<MidiOutput>, 2> backends_;
    std::optional<std::array<int, 2>> counts_;
    MidiOutput *open_ = nullptr;
    std::size_t openBackend_ = 0;
    std::vector<std::pair<std::size_t, MidiResult>> issued_;
};

} // namespace fretscape
