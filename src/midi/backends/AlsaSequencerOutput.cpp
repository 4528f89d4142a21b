#include "midi/backends/AlsaSequencerOutput.h"

#include "midi/backends/LibraryLog.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <utility>

namespace fretscape {

namespace {

constexpr int DefaultTicksPerQuarter = 96;
constexpr int DefaultMicrosecondsPerQuarter = 500000;
constexpr std::size_t MaxNameBytes = 29;
constexpr unsigned int Writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

// The name cut to at most MaxNameBytes bytes, never inside a UTF-8 character.
std::string ShortName(const char *name)
{
    std::string text = name ? name : "";
    if (text.size() <= MaxNameBytes)
        return text;
    std::size_t end = MaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// The information records of the ALSA API are opaque and allocated by it.
template<typename Info, void (*Free)(Info *)> struct FreeInfo {
    void operator()(Info *info) const { Free(info); }
};
template<typename Info, void (*Free)(Info *)>
using InfoPtr = std::unique_ptr<Info, FreeInfo<Info, Free>>;

template<typename Info, void (*Free)(Info *)> InfoPtr<Info, Free> Allocate(int (*allocate)(Info **))
{
    Info *info = nullptr;
    if (allocate(&info) < 0)
        return nullptr;
    return InfoPtr<Info, Free>(info);
}

void FillEvent(snd_seq_event_t &event, const ShortMessage &message)
{
    const int channel = message.channel;
    switch (message.kind) {
    case ShortKind::NoteOff:
        snd_seq_ev_set_noteoff(&event, channel, message.data1, message.data2);
        break;
    case ShortKind::NoteOn:
        snd_seq_ev_set_noteon(&event, channel, message.data1, message.data2);
        break;
    case ShortKind::KeyPressure:
        snd_seq_ev_set_keypress(&event, channel, message.data1, message.data2);
        break;
    case ShortKind::Controller:
        snd_seq_ev_set_controller(&event, channel, message.data1, message.data2);
        break;
    case ShortKind::ProgramChange: snd_seq_ev_set_pgmchange(&event, channel, message.data1); break;
    case ShortKind::ChannelPressure:
        snd_seq_ev_set_chanpress(&event, channel, message.data1);
        break;
    // ALSA counts the bend from the centre.
    case ShortKind::PitchBend:
        snd_seq_ev_set_pitchbend(&event, channel, message.data1 - 8192);
        break;
    }
}

} // namespace

void AlsaSequencerOutput::CloseSequencer::operator()(_snd_seq *sequencer) const
{
    snd_seq_close(sequencer);
}

AlsaSequencerOutput::AlsaSequencerOutput()
{
    QuietMidiLibraries();
}

AlsaSequencerOutput::~AlsaSequencerOutput()
{
    if (sequencer_)
        close();
}

AlsaSequencerOutput::Sequencer AlsaSequencerOutput::openSequencer(int &error)
{
    snd_seq_t *handle = nullptr;
    error = snd_seq_open(&handle, "default", SND_SEQ_OPEN_OUTPUT, 0);
    if (error < 0)
        return nullptr;
    Sequencer sequencer(handle);
    snd_seq_set_client_name(handle, "Fretscape");
    return sequencer;
}

int AlsaSequencerOutput::deviceCount()
{
    if (sequencer_) {
        listPorts(sequencer_.get());
    } else {
        // A client of our own only for as long as the listing takes.
        int error = 0;
        const Sequencer sequencer = openSequencer(error);
        if (sequencer)
            listPorts(sequencer.get());
        else
            ports_.clear();
    }
    return static_cast<int>(ports_.size());
}

void AlsaSequencerOutput::listPorts(snd_seq_t *sequencer)
{
    ports_.clear();
    const auto client
        = Allocate<snd_seq_client_info_t, snd_seq_client_info_free>(snd_seq_client_info_malloc);
    const auto port
        = Allocate<snd_seq_port_info_t, snd_seq_port_info_free>(snd_seq_port_info_malloc);
    if (!client || !port)
        return;
    const int self = snd_seq_client_id(sequencer);

    snd_seq_client_info_set_client(client.get(), -1);
    while (snd_seq_query_next_client(sequencer, client.get()) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client.get());
        if (clientId == SND_SEQ_CLIENT_SYSTEM || clientId == self)
            continue;
        snd_seq_port_info_set_client(port.get(), clientId);
        snd_seq_port_info_set_port(port.get(), -1);
        while (snd_seq_query_next_port(sequencer, port.get()) >= 0) {
            if ((snd_seq_port_info_get_capability(port.get()) & Writable) != Writable)
                continue;
            ports_.push_back({clientId, snd_seq_port_info_get_port(port.get()),
                              ShortName(snd_seq_port_info_get_name(port.get()))});
        }
    }
}

std::string AlsaSequencerOutput::deviceName(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= ports_.size())
        return {};
    return ports_[static_cast<std::size_t>(n)].name;
}

MidiResult AlsaSequencerOutput::open(int device)
{
    if (sequencer_)
        close();

    int error = 0;
    Sequencer sequencer = openSequencer(error);
    if (!sequencer)
        return failAlsa(ErrorNoSequencer, error);
    if (ports_.empty())
        listPorts(sequencer.get());
    if (device < 0 || static_cast<std::size_t>(device) >= ports_.size())
        return fail(MidiErrorNoSuchDevice);
    const Port destination = ports_[static_cast<std::size_t>(device)];

    const int ownPort = snd_seq_create_simple_port(
        sequencer.get(), "Fretscape", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (ownPort < 0)
        return failAlsa(ErrorPortFailed, ownPort);
    error = snd_seq_connect_to(sequencer.get(), ownPort, destination.client, destination.port);
    if (error < 0)
        return fail(ErrorConnectFailed,
                    "The MIDI device " + destination.name
                        + " could not be connected. ALSA reported: " + snd_strerror(error) + ".");
    const int queue = snd_seq_alloc_named_queue(sequencer.get(), "Fretscape");
    if (queue < 0)
        return failAlsa(ErrorQueueFailed, queue);

    // Closing the client releases its port, connection and queue with it.
    sequencer_ = std::move(sequencer);
    ownPort_ = ownPort;
    queue_ = queue;
    ticksPerQuarter_ = DefaultTicksPerQuarter;
    microsecondsPerQuarter_ = DefaultMicrosecondsPerQuarter;
    state_ = State::Stopped;
    queueStarted_ = false;
    pending_.clear();
    streamEnd_ = 0;
    origin_ = 0;
    for (auto &notes : sounding_)
        notes.reset();
    if (const MidiResult result = applyTempo()) {
        sequencer_.reset();
        return result;
    }
    return MidiOk;
}

MidiResult AlsaSequencerOutput::close()
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    stop();
    sequencer_.reset();
    ownPort_ = -1;
    queue_ = -1;
    return MidiOk;
}

MidiResult AlsaSequencerOutput::sendShort(std::uint32_t message)
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    const auto decoded = DecodeShortMessage(message);
    if (!decoded)
        return fail(MidiErrorBadMessage);
    if (const MidiResult result = output(*decoded, nullptr))
        return result;
    return drain();
}

MidiResult AlsaSequencerOutput::stop()
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    // Drops what waits in our output buffer and, in the kernel, the events
    // we scheduled on the queue.
    snd_seq_drop_output(sequencer_.get());
    // Stopped rather than held, as the time division can only change then.
    snd_seq_stop_queue(sequencer_.get(), queue_, nullptr);
    state_ = State::Stopped;
    queueStarted_ = false;
    pending_.clear();
    streamEnd_ = 0;
    silence();
    return drain();
}

MidiResult AlsaSequencerOutput::pause()
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    if (state_ == State::Running) {
        // The queue's clock stands still and its events wait with it.
        snd_seq_stop_queue(sequencer_.get(), queue_, nullptr);
        // Notes left sounding would go on until the restart.
        silence();
    }
    state_ = State::Paused;
    return drain();
}

MidiResult AlsaSequencerOutput::setTimeDivision(int ticksPerQuarter)
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    if (const MidiResult error = CheckTimeDivision(ticksPerQuarter))
        return fail(error);
    if (ticksPerQuarter == ticksPerQuarter_)
        return MidiOk;
    const int previous = std::exchange(ticksPerQuarter_, ticksPerQuarter);
    const MidiResult result = applyTempo();
    if (result != MidiOk)
        ticksPerQuarter_ = previous;
    return result;
}

MidiResult AlsaSequencerOutput::setTempo(int microsecondsPerQuarter)
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    if (const MidiResult error = CheckTempo(microsecondsPerQuarter))
        return fail(error);
    if (microsecondsPerQuarter == microsecondsPerQuarter_)
        return MidiOk;
    const int previous = std::exchange(microsecondsPerQuarter_, microsecondsPerQuarter);
    const MidiResult result = applyTempo();
    if (result != MidiOk)
        microsecondsPerQuarter_ = previous;
    return result;
}

MidiResult AlsaSequencerOutput::prepare(std::span<const std::uint8_t>)
{
    // The events are copied when queued; the buffer needs nothing.
    return sequencer_ ? MidiOk : fail(MidiErrorNotOpen);
}

MidiResult AlsaSequencerOutput::unprepare()
{
    return sequencer_ ? MidiOk : fail(MidiErrorNotOpen);
}

MidiResult AlsaSequencerOutput::queue(std::span<const std::uint8_t> events)
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    ParsedEvents parsed = ParseStreamEvents(events, streamEnd_);
    if (parsed.error != MidiOk)
        return fail(parsed.error);
    streamEnd_ = parsed.endTick;
    pending_.insert(pending_.end(), parsed.messages.begin(), parsed.messages.end());
    return state_ == State::Running ? schedulePending() : MidiOk;
}

MidiResult AlsaSequencerOutput::restart()
{
    if (!sequencer_)
        return fail(MidiErrorNotOpen);
    if (state_ == State::Running)
        return MidiOk;
    snd_seq_t *sequencer = sequencer_.get();
    if (queueStarted_) {
        snd_seq_continue_queue(sequencer, queue_, nullptr);
        if (const MidiResult result = drain())
            return result;
    } else {
        // Starting sets the queue's clock to tick 0; the start must have
        // reached the queue before the clock is read.
        snd_seq_start_queue(sequencer, queue_, nullptr);
        if (const MidiResult result = drain())
            return result;
        const auto status = Allocate<snd_seq_queue_status_t, snd_seq_queue_status_free>(
            snd_seq_queue_status_malloc);
        if (!status)
            return failAlsa(ErrorQueueFailed, -ENOMEM);
        if (const int error = snd_seq_get_queue_status(sequencer, queue_, status.get()); error < 0)
            return failAlsa(ErrorQueueFailed, error);
        origin_ = snd_seq_queue_status_get_tick_time(status.get());
        queueStarted_ = true;
    }
    state_ = State::Running;
    return schedulePending();
}

std::string AlsaSequencerOutput::errorText(MidiResult code)
{
    if (const auto detail = details_.find(code); detail != details_.end())
        return detail->second;
    return baseText(code);
}

MidiResult AlsaSequencerOutput::applyTempo()
{
    const auto tempo
        = Allocate<snd_seq_queue_tempo_t, snd_seq_queue_tempo_free>(snd_seq_queue_tempo_malloc);
    if (!tempo)
        return failAlsa(ErrorTempoFailed, -ENOMEM);
    snd_seq_queue_tempo_set_tempo(tempo.get(), static_cast<unsigned int>(microsecondsPerQuarter_));
    snd_seq_queue_tempo_set_ppq(tempo.get(), ticksPerQuarter_);
    if (const int error = snd_seq_set_queue_tempo(sequencer_.get(), queue_, tempo.get()); error < 0)
        return failAlsa(ErrorTempoFailed, error);
    return MidiOk;
}

MidiResult AlsaSequencerOutput::output(const ShortMessage &message, const std::int64_t *tick)
{
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    FillEvent(event, message);
    snd_seq_ev_set_source(&event, ownPort_);
    snd_seq_ev_set_subs(&event);
    if (tick)
        snd_seq_ev_schedule_tick(&event, queue_, 0, static_cast<snd_seq_tick_time_t>(*tick));
    else
        snd_seq_ev_set_direct(&event);
    if (const int error = snd_seq_event_output(sequencer_.get(), &event); error < 0)
        return failAlsa(ErrorSendFailed, error);
    if (message.kind == ShortKind::NoteOn && message.data2 > 0)
        sounding_[static_cast<std::size_t>(message.channel)].set(
            static_cast<std::size_t>(message.data1));
    return MidiOk;
}

MidiResult AlsaSequencerOutput::drain()
{
    if (const int error = snd_seq_drain_output(sequencer_.get()); error < 0)
        return failAlsa(ErrorSendFailed, error);
    return MidiOk;
}

MidiResult AlsaSequencerOutput::schedulePending()
{
    std::vector<TimedMessage> events = std::exchange(pending_, {});
    for (const TimedMessage &event : events) {
        const std::int64_t tick = origin_ + static_cast<std::int64_t>(event.tick);
        if (tick > static_cast<std::int64_t>(MaxStreamTick))
            return fail(MidiErrorStreamTooLong);
        if (const MidiResult result = output(event.message, &tick))
            return result;
    }
    return drain();
}

void AlsaSequencerOutput::silence()
{
    for (std::size_t channel = 0; channel < sounding_.size(); ++channel) {
        auto &notes = sounding_[channel];
        if (notes.none())
            continue;
        for (std::size_t note = 0; note < notes.size(); ++note) {
            if (notes.test(note))
                output({ShortKind::NoteOff, static_cast<int>(channel), static_cast<int>(note), 0},
                       nullptr);
        }
        // All notes off too, for devices that hold notes by other means.
        output({ShortKind::Controller, static_cast<int>(channel), 123, 0}, nullptr);
        notes.reset();
    }
}

std::string AlsaSequencerOutput::baseText(MidiResult code)
{
    if (const auto common = CommonMidiErrorText(code))
        return *common;
    switch (code) {
    case MidiOk: return "No error.";
    case ErrorNoSequencer: return "The ALSA sequencer could not be opened.";
    case ErrorPortFailed: return "No port could be made on the ALSA sequencer.";
    case ErrorConnectFailed: return "The MIDI device could not be connected.";
    case ErrorQueueFailed: return "The ALSA sequencer could not provide a queue for timed events.";
    case ErrorTempoFailed: return "The ALSA sequencer did not accept the tempo.";
    case ErrorSendFailed: return "The MIDI events could not be sent to the device.";
    default: return "Unknown error of the ALSA sequencer (code " + std::to_string(code) + ").";
    }
}

MidiResult AlsaSequencerOutput::fail(MidiResult code, std::string detail)
{
    if (detail.empty())
        details_.erase(code);
    else
        details_[code] = std::move(detail);
    return code;
}

MidiResult AlsaSequencerOutput::failAlsa(MidiResult code, int alsaError)
{
    return fail(code, baseText(code) + " ALSA reported: " + snd_strerror(alsaError) + ".");
}

} // namespace fretscape
