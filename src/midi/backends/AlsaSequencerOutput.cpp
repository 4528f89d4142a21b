/*
 * Sends MIDI messages to a port of the ALSA sequencer. open turns an "alsa:CLIENT:PORT" id back
 * into numbers, opens a client of its own, makes one readable port, subscribes it to the
 * destination and allocates a queue, and all of these live only as long as sequencer_. send
 * outputs a direct event and drains at once; play restarts the queue with the new tempo and
 * schedules each message at the queue's current tick plus the message's offset. output records
 * every note it turns on in sounding_, so that stop, and close through stop, can switch those
 * notes off again.
 */
#include "midi/backends/AlsaSequencerOutput.h"

#include "midi/backends/LibraryLog.h"
#include "midi/backends/Stream.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <charconv>
#include <utility>

namespace fretscape {

namespace {

constexpr std::size_t MaxNameBytes = 29;
// A port is listed only when it has both bits: it must take events and also take the subscription
// that open makes with snd_seq_connect_to.
constexpr unsigned int Writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
constexpr std::string_view IdPrefix = "alsa:";

// The name cut to at most MaxNameBytes bytes, never inside a UTF-8 character.
std::string ShortName(const char *name)
{
    std::string text = name ? name : "";
    if (text.size() <= MaxNameBytes)
        return text;
    std::size_t end = MaxNameBytes;
    // UTF-8 continuation bytes start with the bits 10, so this steps back to the lead byte, and
    // resize then drops that byte too. If a two-byte character takes bytes 28 and 29, text[29] is
    // a continuation byte, end becomes 28, and 28 bytes remain; if text[29] is ASCII or a lead
    // byte, 29 bytes remain.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string PortId(int client, int port)
{
    // Client 128 and port 0 give "alsa:128:0", the form ParsePortId reads back.
    return std::string(IdPrefix) + std::to_string(client) + ":" + std::to_string(port);
}

// The client and port of an id PortId made.
std::optional<std::pair<int, int>> ParsePortId(std::string_view id)
{
    if (!id.starts_with(IdPrefix))
        return std::nullopt;
    id.remove_prefix(IdPrefix.size());
    int client = 0, port = 0;
    const char *end = id.data() + id.size();
    // "alsa:128:0" yields (128, 0). "alsa:128" fails because nothing follows the client, and
    // "alsa:128:0x" fails because the port must end the id.
    const auto [afterClient, e1] = std::from_chars(id.data(), end, client);
    if (e1 != std::errc{} || afterClient == end || *afterClient != ':')
        return std::nullopt;
    const auto [afterPort, e2] = std::from_chars(afterClient + 1, end, port);
    if (e2 != std::errc{} || afterPort != end)
        return std::nullopt;
    return std::pair{client, port};
}

// The information records of the ALSA API are opaque and allocated by it.
template<typename Info, void (*Free)(Info *)> struct FreeInfo {
    // The deleter calls the record's own ALSA free function, so an InfoPtr releases its record on
    // every return path.
    void operator()(Info *info) const { Free(info); }
};
template<typename Info, void (*Free)(Info *)>
using InfoPtr = std::unique_ptr<Info, FreeInfo<Info, Free>>;

// Returns null when ALSA's allocator reports a negative code; every caller checks for that before
// it uses the record.
template<typename Info, void (*Free)(Info *)> InfoPtr<Info, Free> Allocate(int (*allocate)(Info **))
{
    Info *info = nullptr;
    if (allocate(&info) < 0)
        return nullptr;
    return InfoPtr<Info, Free>(info);
}

void FillEvent(snd_seq_event_t &event, const MidiMessage &message)
{
    const int channel = message.channel;
    switch (message.kind) {
    case MidiMessage::Kind::NoteOff:
        snd_seq_ev_set_noteoff(&event, channel, message.data1, message.data2);
        break;
    case MidiMessage::Kind::NoteOn:
        snd_seq_ev_set_noteon(&event, channel, message.data1, message.data2);
        break;
    case MidiMessage::Kind::ControlChange:
        snd_seq_ev_set_controller(&event, channel, message.data1, message.data2);
        break;
    case MidiMessage::Kind::ProgramChange:
        // A program change carries one data byte, so data2 is not used here.
        snd_seq_ev_set_pgmchange(&event, channel, message.data1);
        break;
    }
}

MidiError AlsaError(MidiStep step, const std::string &sentence, int alsaError)
{
    // The caller's sentence, followed by ALSA's text for the negative error code.
    return {step, sentence + " ALSA reported: " + snd_strerror(alsaError) + "."};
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
    // close calls stop, so destroying an open output also stops the queue and switches off the
    // notes it recorded.
    if (sequencer_)
        close();
}

AlsaSequencerOutput::Sequencer AlsaSequencerOutput::openSequencer(int &error)
{
    snd_seq_t *handle = nullptr;
    // An output-only client on the "default" sequencer. On failure error holds ALSA's negative
    // code, and no handle is wrapped.
    error = snd_seq_open(&handle, "default", SND_SEQ_OPEN_OUTPUT, 0);
    if (error < 0)
        return nullptr;
    Sequencer sequencer(handle);
    snd_seq_set_client_name(handle, "Fretscape");
    return sequencer;
}

std::vector<MidiDevice> AlsaSequencerOutput::devices()
{
    // Lists through the open client if there is one; otherwise the temporary client closes when
    // this function returns.
    if (sequencer_)
        return listPorts(sequencer_.get());
    // A client of our own only for as long as the listing takes.
    int error = 0;
    const Sequencer sequencer = openSequencer(error);
    // When no client can be opened, the caller gets an empty list rather than an error.
    return sequencer ? listPorts(sequencer.get()) : std::vector<MidiDevice>{};
}

std::vector<MidiDevice> AlsaSequencerOutput::listPorts(snd_seq_t *sequencer)
{
    std::vector<MidiDevice> ports;
    const auto client
        = Allocate<snd_seq_client_info_t, snd_seq_client_info_free>(snd_seq_client_info_malloc);
    const auto port
        = Allocate<snd_seq_port_info_t, snd_seq_port_info_free>(snd_seq_port_info_malloc);
    if (!client || !port)
        return ports;
    // Our own client is skipped so that our port never appears in the list as a destination.
    const int self = snd_seq_client_id(sequencer);

    // Starting at -1 makes the first query return the first client; the port is reset to -1 for
    // each client in the same way.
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
            ports.push_back({ShortName(snd_seq_port_info_get_name(port.get())),
                             PortId(clientId, snd_seq_port_info_get_port(port.get()))});
        }
    }
    return ports;
}

MidiStatus AlsaSequencerOutput::open(const MidiDevice &device)
{
    // Only one device is open at a time, and once this point is passed, any failure below leaves
    // no device open.
    if (sequencer_)
        close();
    const auto destination = ParsePortId(device.id);
    if (!destination)
        return NoSuchDevice();

    int error = 0;
    Sequencer sequencer = openSequencer(error);
    if (!sequencer)
        return AlsaError(MidiStep::Open, "The ALSA sequencer could not be opened.", error);
    const int ownPort = snd_seq_create_simple_port(
        sequencer.get(), "Fretscape", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // On this return and the ones below, the local sequencer goes out of scope and closes the
    // half-built client, while sequencer_ stays empty.
    if (ownPort < 0)
        return AlsaError(MidiStep::Open, "No port could be made on the ALSA sequencer.", ownPort);
    // Subscribes our port to the destination's client and port, so events sent to subscribers
    // reach the device.
    error = snd_seq_connect_to(sequencer.get(), ownPort, destination->first, destination->second);
    if (error < 0)
        return AlsaError(MidiStep::Open,
                         "The MIDI device " + device.name + " could not be connected.", error);
    const int queue = snd_seq_alloc_named_queue(sequencer.get(), "Fretscape");
    if (queue < 0)
        return AlsaError(MidiStep::Open,
                         "The ALSA sequencer could not provide a queue for timed events.", queue);

    // Closing the client releases its port, connection and queue with it.
    sequencer_ = std::move(sequencer);
    ownPort_ = ownPort;
    queue_ = queue;
    // Notes recorded for an earlier client cannot be switched off through this one, so the record
    // starts empty.
    for (auto &notes : sounding_)
        notes.reset();
    // The queue gets the default timing right away; if ALSA rejects it, resetting sequencer_
    // closes the client and open fails.
    if (MidiStatus failed = applyTiming(MidiTiming{}, MidiStep::Open)) {
        sequencer_.reset();
        return failed;
    }
    return std::nullopt;
}

MidiStatus AlsaSequencerOutput::close()
{
    // close with no device open reports an error instead of succeeding quietly.
    if (!sequencer_)
        return NoDeviceOpen(MidiStep::Close);
    // Stopping first clears the scheduled events and the sounding notes while the client can still
    // reach the device.
    stop();
    sequencer_.reset();
    ownPort_ = -1;
    queue_ = -1;
    return std::nullopt;
}

MidiStatus AlsaSequencerOutput::send(const MidiMessage &message)
{
    if (!sequencer_)
        return NoDeviceOpen(MidiStep::Send);
    // A null tick makes the event direct, and drain pushes it to the kernel at once rather than
    // leaving it in the buffer.
    if (MidiStatus failed = output(message, nullptr, MidiStep::Send))
        return failed;
    return drain(MidiStep::Send);
}

MidiStatus AlsaSequencerOutput::stop()
{
    if (!sequencer_)
        return NoDeviceOpen(MidiStep::Stop);
    // Drops what waits in our output buffer and, in the kernel, the events
    // we scheduled on the queue.
    snd_seq_drop_output(sequencer_.get());
    snd_seq_stop_queue(sequencer_.get(), queue_, nullptr);
    // The note-offs are queued after the drop, so the drop cannot discard them; drain then sends
    // them.
    silence();
    return drain(MidiStep::Stop);
}

MidiStatus AlsaSequencerOutput::play(std::span<const TimedMidiMessage> messages, MidiTiming timing)
{
    if (!sequencer_)
        return NoDeviceOpen(MidiStep::Queue);
    // A stream that CheckStream refuses returns before anything is stopped, so what is playing
    // goes on.
    if (MidiStatus refused = CheckStream(messages, timing))
        return refused;
    // The queue stands still while its tempo changes; it restarts from tick 0.
    if (MidiStatus failed = stop())
        return failed;
    if (MidiStatus failed = applyTiming(timing, MidiStep::TimeDivision))
        return failed;
    snd_seq_start_queue(sequencer_.get(), queue_, nullptr);
    if (MidiStatus failed = drain(MidiStep::Start))
        return failed;
    // The start must have reached the queue before its clock is read.
    const auto status
        = Allocate<snd_seq_queue_status_t, snd_seq_queue_status_free>(snd_seq_queue_status_malloc);
    if (!status)
        return AlsaError(MidiStep::Start, "The ALSA sequencer could not start its queue.", -ENOMEM);
    if (const int error = snd_seq_get_queue_status(sequencer_.get(), queue_, status.get());
        error < 0)
        return AlsaError(MidiStep::Start, "The ALSA sequencer could not start its queue.", error);
    // If the queue reads 12 after its start and a message has tick 96, that message is scheduled
    // at tick 108.
    const std::int64_t origin = snd_seq_queue_status_get_tick_time(status.get());
    for (const TimedMidiMessage &m : messages) {
        const std::int64_t tick = origin + m.tick;
        // Checked before output, which narrows the tick to snd_seq_tick_time_t.
        if (tick > static_cast<std::int64_t>(MaxStreamTick))
            return MidiError{MidiStep::Queue, "The MIDI events reach too far ahead to be played."};
        if (MidiStatus failed = output(m.message, &tick, MidiStep::Queue))
            return failed;
    }
    // All events reach the kernel in one drain, and the queue then sends each one at its tick.
    return drain(MidiStep::Queue);
}

// Used by open with the default MidiTiming and by play with the caller's timing; the tempo and the
// ticks per quarter are always set together.
MidiStatus AlsaSequencerOutput::applyTiming(MidiTiming timing, MidiStep step)
{
    const auto tempo
        = Allocate<snd_seq_queue_tempo_t, snd_seq_queue_tempo_free>(snd_seq_queue_tempo_malloc);
    const std::string sentence = "The ALSA sequencer did not accept the tempo.";
    if (!tempo)
        return AlsaError(step, sentence, -ENOMEM);
    snd_seq_queue_tempo_set_tempo(tempo.get(),
                                  static_cast<unsigned int>(timing.microsecondsPerQuarter));
    snd_seq_queue_tempo_set_ppq(tempo.get(), timing.ticksPerQuarter);
    if (const int error = snd_seq_set_queue_tempo(sequencer_.get(), queue_, tempo.get()); error < 0)
        return AlsaError(step, sentence, error);
    return std::nullopt;
}

MidiStatus AlsaSequencerOutput::output(const MidiMessage &message, const std::int64_t *tick,
                                       MidiStep step)
{
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    FillEvent(event, message);
    snd_seq_ev_set_source(&event, ownPort_);
    // Addressed to every subscriber of our port, which is the device connected in open.
    snd_seq_ev_set_subs(&event);
    if (tick)
        snd_seq_ev_schedule_tick(&event, queue_, 0, static_cast<snd_seq_tick_time_t>(*tick));
    else
        snd_seq_ev_set_direct(&event);
    if (const int error = snd_seq_event_output(sequencer_.get(), &event); error < 0)
        return AlsaError(step, "The MIDI events could not be sent to the device.", error);
    // A note-on with velocity 0 counts as a note-off in MIDI, so it is not recorded. Note-offs
    // clear nothing, so silence may switch off a note that has already ended. Channel 0, note 60
    // sets bit 60 of sounding_[0].
    if (message.kind == MidiMessage::Kind::NoteOn && message.data2 > 0)
        sounding_[message.channel].set(message.data1);
    return std::nullopt;
}

MidiStatus AlsaSequencerOutput::drain(MidiStep step)
{
    if (const int error = snd_seq_drain_output(sequencer_.get()); error < 0)
        return AlsaError(step, "The MIDI events could not be sent to the device.", error);
    return std::nullopt;
}

void AlsaSequencerOutput::silence()
{
    for (std::size_t channel = 0; channel < sounding_.size(); ++channel) {
        auto &notes = sounding_[channel];
        // Channels with no recorded notes get no messages at all, not even the all-notes-off.
        if (notes.none())
            continue;
        for (std::size_t note = 0; note < notes.size(); ++note) {
            if (notes.test(note))
                output({MidiMessage::Kind::NoteOff, static_cast<std::uint8_t>(channel),
                        static_cast<std::uint8_t>(note), 0},
                       nullptr, MidiStep::Stop);
        }
        // All notes off too, for devices that hold notes by other means.
        output({MidiMessage::Kind::ControlChange, static_cast<std::uint8_t>(channel), 123, 0},
               nullptr, MidiStep::Stop);
        // Cleared so that the next stop does not send the same note-offs again.
        notes.reset();
    }
}

} // namespace fretscape
