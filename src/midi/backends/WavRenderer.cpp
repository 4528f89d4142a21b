#include "midi/backends/WavRenderer.h"

#include "midi/backends/FluidEngine.h"
#include "midi/backends/FluidSynthOutput.h"
#include "midi/backends/Stream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fretscape {

namespace {

constexpr int Channels = 2;
constexpr int BytesPerSample = 2;
constexpr std::uint32_t HeaderSize = 44;
// Keeps the file well inside the 4 GB a WAV file can describe.
constexpr std::uint64_t MaxRenderMicroseconds = 3600ull * 1000000;
constexpr std::uint64_t TailMicroseconds = 1000000;
constexpr std::size_t FramesPerBlock = 4096;

void PutLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string WavHeader(std::uint32_t frames)
{
    const std::uint32_t blockAlign = Channels * BytesPerSample;
    const std::uint32_t dataSize = frames * blockAlign;
    std::string header;
    header.reserve(HeaderSize);
    header += "RIFF";
    PutLittleEndian(header, HeaderSize - 8 + dataSize, 4);
    header += "WAVE";
    header += "fmt ";
    PutLittleEndian(header, 16, 4);
    PutLittleEndian(header, 1, 2); // PCM
    PutLittleEndian(header, Channels, 2);
    PutLittleEndian(header, FluidSynthOutput::SampleRate, 4);
    PutLittleEndian(header, FluidSynthOutput::SampleRate * blockAlign, 4);
    PutLittleEndian(header, blockAlign, 2);
    PutLittleEndian(header, 8 * BytesPerSample, 2);
    header += "data";
    PutLittleEndian(header, dataSize, 4);
    return header;
}

std::string SamplesAsBytes(std::span<const std::int16_t> samples)
{
    std::string bytes;
    bytes.reserve(samples.size() * BytesPerSample);
    for (const std::int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), BytesPerSample);
    return bytes;
}

} // namespace

namespace {

// The frames of one play: up to its last message and a second after it.
std::optional<std::uint32_t> PlayFrames(const WavPlay &play, MidiTiming timing)
{
    std::uint64_t lastTick = 0;
    for (const TimedMidiMessage &m : play.messages)
        lastTick = std::max<std::uint64_t>(lastTick, m.tick);
    // The last tick and the tempo are bounded, so this cannot overflow.
    const std::uint64_t lastEvent = lastTick
        * static_cast<std::uint64_t>(timing.microsecondsPerQuarter)
        / static_cast<std::uint64_t>(timing.ticksPerQuarter);
    if (lastEvent > MaxRenderMicroseconds)
        return std::nullopt;
    const std::uint64_t length = lastEvent + TailMicroseconds;
    return static_cast<std::uint32_t>((length * FluidSynthOutput::SampleRate + 999999) / 1000000);
}

std::string notWritten(const std::string &wavPath)
{
    return "The sound file " + wavPath + " could not be written.";
}

// Renders into the file at wavPath, which is created or emptied, and
// removes it again when rendering fails; a failure to write names shownPath.
std::optional<std::string> RenderInto(const std::string &wavPath, const std::string &shownPath,
                                      std::span<const WavPlay> plays, MidiTiming timing,
                                      std::optional<std::string> soundFont)
{
    std::vector<std::uint32_t> lengths;
    std::uint64_t frames = 0;
    for (const WavPlay &play : plays) {
        if (const MidiStatus refused = CheckStream(play.messages, timing))
            return refused->text;
        const auto length = PlayFrames(play, timing);
        frames += length.value_or(0);
        if (!length || frames * 1000000 / FluidSynthOutput::SampleRate > MaxRenderMicroseconds)
            return "The MIDI events last too long to be rendered to a file.";
        lengths.push_back(*length);
    }

    FluidSynthOutput synth(std::move(soundFont), FluidSynthOutput::Sink::Offline);
    const auto devices = synth.devices();
    if (devices.empty())
        return NoSoundFontText();
    MidiStatus result = synth.open(devices.front());
    if (result)
        return result->text;

    std::ofstream out(wavPath, std::ios::binary | std::ios::trunc);
    const bool created = out.is_open();
    out << WavHeader(static_cast<std::uint32_t>(frames));
    std::vector<std::int16_t> block(FramesPerBlock * Channels);
    // Each play after the one before, as the Play button would have played them.
    for (std::size_t p = 0; !result && out && p < plays.size(); ++p) {
        result = synth.stop();
        for (std::size_t i = 0; !result && i < plays[p].setup.size(); ++i)
            result = synth.send(plays[p].setup[i]);
        if (!result)
            result = synth.play(plays[p].messages, timing);
        for (std::uint32_t done = 0; !result && out && done < lengths[p];) {
            const std::uint32_t count = std::min<std::uint32_t>(
                static_cast<std::uint32_t>(FramesPerBlock), lengths[p] - done);
            const std::span<std::int16_t> samples(block.data(), count * Channels);
            result = synth.render(samples);
            out << SamplesAsBytes(samples);
            done += count;
        }
    }
    out.close();
    if (!result && out)
        return std::nullopt;

    // No half-written file left behind (but never remove what was not ours).
    if (created) {
        std::error_code ignored;
        std::filesystem::remove(wavPath, ignored);
    }
    if (result)
        return result->text;
    return notWritten(shownPath);
}

} // namespace

std::optional<std::string> RenderToWav(const std::string &wavPath, std::span<const WavPlay> plays,
                                       MidiTiming timing, std::optional<std::string> soundFont)
{
    // Rendered beside the file and renamed over it: a failure leaves an
    // earlier file of that name as it was.
    const std::string part = wavPath + ".part";
    if (auto failed = RenderInto(part, wavPath, plays, timing, std::move(soundFont)))
        return failed;
    std::error_code error;
    std::filesystem::rename(part, wavPath, error);
    if (!error)
        return std::nullopt;
    std::filesystem::remove(part, error);
    return notWritten(wavPath);
}

std::optional<std::string> ExportSound(const std::string &wavPath, const PlayedSound &sound,
                                       std::optional<std::string> soundFont)
{
    const WavPlay play{sound.setup, sound.messages};
    return RenderToWav(wavPath, std::span(&play, 1), sound.timing, std::move(soundFont));
}

} // namespace fretscape
