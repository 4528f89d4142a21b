#include "midi/backends/MidiDevices.h"

#include "midi/backends/StreamEvents.h"

#include <algorithm>
#include <string>

namespace fretscape {

namespace {

// Above every common code, so the two never meet.
constexpr MidiResult FirstIssuedCode = 1000;

} // namespace

MidiDevices::MidiDevices(std::unique_ptr<MidiOutput> first, std::unique_ptr<MidiOutput> second)
    : backends_{std::move(first), std::move(second)}
{
}

MidiDevices::~MidiDevices()
{
    if (open_)
        open_->close();
}

int MidiDevices::deviceCount()
{
    std::array<int, 2> counts{};
    for (std::size_t backend = 0; backend < backends_.size(); ++backend) {
        if (backends_[backend])
            counts[backend] = std::max(0, backends_[backend]->deviceCount());
    }
    counts_ = counts;
    return counts[0] + counts[1];
}

std::string MidiDevices::deviceName(int n)
{
    const auto place = find(n);
    return place ? backends_[place->backend]->deviceName(place->device) : std::string();
}

MidiResult MidiDevices::open(int device)
{
    const auto place = find(device);
    if (!place)
        return MidiErrorNoSuchDevice;
    if (open_) {
        open_->close();
        open_ = nullptr;
    }
    MidiOutput &backend = *backends_[place->backend];
    const MidiResult result = backend.open(place->device);
    if (result != MidiOk)
        return translate(place->backend, result);
    open_ = &backend;
    openBackend_ = place->backend;
    return MidiOk;
}

MidiResult MidiDevices::close()
{
    if (!open_)
        return MidiErrorNotOpen;
    MidiOutput *closing = std::exchange(open_, nullptr);
    return translate(openBackend_, closing->close());
}

template<typename Call> MidiResult MidiDevices::forward(Call call)
{
    if (!open_)
        return MidiErrorNotOpen;
    return translate(openBackend_, call(*open_));
}

MidiResult MidiDevices::sendShort(std::uint32_t message)
{
    return forward([&](MidiOutput &output) { return output.sendShort(message); });
}

MidiResult MidiDevices::stop()
{
    return forward([](MidiOutput &output) { return output.stop(); });
}

MidiResult MidiDevices::pause()
{
    return forward([](MidiOutput &output) { return output.pause(); });
}

MidiResult MidiDevices::setTimeDivision(int ticksPerQuarter)
{
    return forward([&](MidiOutput &output) { return output.setTimeDivision(ticksPerQuarter); });
}

MidiResult MidiDevices::setTempo(int microsecondsPerQuarter)
{
    return forward([&](MidiOutput &output) { return output.setTempo(microsecondsPerQuarter); });
}

MidiResult MidiDevices::prepare(std::span<const std::uint8_t> buffer)
{
    return forward([&](MidiOutput &output) { return output.prepare(buffer); });
}

MidiResult MidiDevices::unprepare()
{
    return forward([](MidiOutput &output) { return output.unprepare(); });
}

MidiResult MidiDevices::queue(std::span<const std::uint8_t> events)
{
    return forward([&](MidiOutput &output) { return output.queue(events); });
}

MidiResult MidiDevices::restart()
{
    return forward([](MidiOutput &output) { return output.restart(); });
}

std::string MidiDevices::errorText(MidiResult code)
{
    if (code == MidiOk)
        return "No error.";
    const auto index = static_cast<std::size_t>(code - FirstIssuedCode);
    if (code >= FirstIssuedCode && index < issued_.size()) {
        const auto [backend, backendCode] = issued_[index];
        return backends_[backend]->errorText(backendCode);
    }
    if (const auto common = CommonMidiErrorText(code))
        return *common;
    return "Unknown MIDI error (code " + std::to_string(code) + ").";
}

std::optional<MidiDevices::Place> MidiDevices::find(int n)
{
    if (!counts_)
        deviceCount();
    if (n < 0)
        return std::nullopt;
    for (std::size_t backend = 0; backend < backends_.size(); ++backend) {
        const int count = (*counts_)[backend];
        if (n < count)
            return Place{backend, n};
        n -= count;
    }
    return std::nullopt;
}

MidiResult MidiDevices::translate(std::size_t backend, MidiResult code)
{
    if (code == MidiOk)
        return MidiOk;
    const std::pair issued{backend, code};
    auto found = std::find(issued_.begin(), issued_.end(), issued);
    if (found == issued_.end())
        found = issued_.insert(issued_.end(), issued);
    return FirstIssuedCode + static_cast<MidiResult>(found - issued_.begin());
}

} // namespace fretscape
