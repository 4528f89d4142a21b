/*
 * Presents several MidiOutput backends as one. The latest devices() call records which backend
 * listed each device id, and every later call goes to the one backend that open() succeeded on.
 * Only one backend is open at a time: open() closes the previous one first, and the destructor
 * closes whatever is still open.
 */
#include "midi/backends/MidiDevices.h"

#include "midi/backends/Stream.h"

#include <algorithm>
#include <utility>

namespace fretscape {

MidiDevices::MidiDevices(std::vector<std::unique_ptr<MidiOutput>> backends)
    : backends_(std::move(backends))
{
}

MidiDevices::~MidiDevices()
{
    if (open_)
        open_->close();
}

std::vector<MidiDevice> MidiDevices::devices()
{
    // Rebuilt on every listing, so a device that a backend no longer lists stops being routed to
    // it.
    listed_.clear();
    std::vector<MidiDevice> all;
    for (const auto &backend : backends_) {
        if (!backend)
            continue;
        for (MidiDevice &device : backend->devices()) {
            // The pair is stored from a copy before the device is moved into the result.
            listed_.emplace_back(device, backend.get());
            all.push_back(std::move(device));
        }
    }
    return all;
}

MidiOutput *MidiDevices::backendOf(const MidiDevice &device)
{
    const auto find = [&] {
        const auto it = std::find_if(listed_.begin(), listed_.end(), [&](const auto &entry) {
            // Matching is by id alone; if two backends list the same id, the one listed first is
            // used.
            return entry.first.id == device.id;
        });
        return it == listed_.end() ? nullptr : it->second;
    };
    if (MidiOutput *backend = find())
        return backend;
    // A device the last listing lacked, or any device when devices() was never called, gets one
    // fresh listing before being refused.
    devices();
    return find();
}

MidiStatus MidiDevices::open(const MidiDevice &device)
{
    // The old backend is closed even if the new open then fails, leaving nothing open.
    if (open_) {
        open_->close();
        open_ = nullptr;
    }
    MidiOutput *backend = backendOf(device);
    if (!backend)
        return NoSuchDevice();
    if (MidiStatus failed = backend->open(device))
        return failed;
    open_ = backend;
    return std::nullopt;
}

MidiStatus MidiDevices::close()
{
    if (!open_)
        return NoDeviceOpen(MidiStep::Close);
    // open_ is cleared before the backend's close runs, so even a failing close leaves nothing
    // open.
    return std::exchange(open_, nullptr)->close();
}

MidiStatus MidiDevices::send(const MidiMessage &message)
{
    if (!open_)
        return NoDeviceOpen(MidiStep::Send);
    return open_->send(message);
}

MidiStatus MidiDevices::stop()
{
    if (!open_)
        return NoDeviceOpen(MidiStep::Stop);
    return open_->stop();
}

MidiStatus MidiDevices::play(std::span<const TimedMidiMessage> messages, MidiTiming timing)
{
    if (!open_)
        return NoDeviceOpen(MidiStep::Queue);
    return open_->play(messages, timing);
}

std::string MidiDevices::soundOutput() const
{
    return open_ ? open_->soundOutput() : std::string();
}

} // namespace fretscape
