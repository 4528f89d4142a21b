#pragma once
// What the MIDI backend tests share: timed messages written briefly, WAV
// files read back, and where in a sound notes start.

#include "midi/MidiOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace fretscape::test {

inline constexpr int TestSampleRate = 44100;

// A timed message as a test writes it: the tick from the start, then the message.
inline std::vector<TimedMidiMessage> Timed(std::initializer_list<TimedMidiMessage> messages)
{
    return messages;
}

inline TimedMidiMessage On(std::uint32_t tick, int note)
{
    return {tick, MidiMessage::NoteOn(note, 100)};
}
inline TimedMidiMessage Off(std::uint32_t tick, int note)
{
    return {tick, MidiMessage::NoteOff(note, 0)};
}

struct WavFile {
    std::uint32_t riffSize = 0;
    int format = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    std::uint32_t dataSize = 0;
    std::size_t fileSize = 0;
    // Interleaved 16-bit samples.
    std::vector<std::int16_t> samples;
    bool valid = false;
};

// Reads the RIFF structure chunk by chunk rather than assuming offsets.
inline WavFile ReadWav(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto u = [&bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]))
                << (8 * i);
        return value;
    };
    WavFile wav;
    wav.fileSize = bytes.size();
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return wav;
    wav.riffSize = u(4, 4);
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = u(at + 4, 4);
        if (at + 8 + size > bytes.size())
            return wav;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(u(at + 8, 2));
            wav.channels = static_cast<int>(u(at + 10, 2));
            wav.sampleRate = u(at + 12, 4);
            wav.byteRate = u(at + 16, 4);
            wav.blockAlign = static_cast<int>(u(at + 20, 2));
            wav.bitsPerSample = static_cast<int>(u(at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            wav.dataSize = size;
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(u(at + 8 + 2 * i, 2));
            wav.valid = haveFormat;
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

inline double FramesToMs(std::size_t frames)
{
    return 1000.0 * static_cast<double>(frames) / TestSampleRate;
}

inline std::size_t MsToFrames(double ms)
{
    return static_cast<std::size_t>(std::lround(ms * TestSampleRate / 1000.0));
}

// Root mean square of interleaved stereo between two moments.
inline double Rms(std::span<const std::int16_t> stereo, double fromMs, double toMs)
{
    const std::size_t from = std::min(2 * MsToFrames(fromMs), stereo.size());
    const std::size_t to = std::min(2 * MsToFrames(toMs), stereo.size());
    if (to <= from)
        return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

inline double PeakRms(std::span<const std::int16_t> stereo, double windowMs = 5)
{
    double peak = 0;
    for (double at = 0; at < FramesToMs(stereo.size() / 2); at += windowMs)
        peak = std::max(peak, Rms(stereo, at, at + windowMs));
    return peak;
}

// Where notes start, in milliseconds. A plucked note's attack is bright, so
// the envelope is taken of the signal's second difference, which stresses
// high frequencies over the low notes already ringing; in 5 ms windows, an
// onset is a window at least three times as loud as the 20 ms before the
// previous window (so an attack split between two windows still counts).
inline std::vector<double> NoteOnsetsMs(std::span<const std::int16_t> stereo)
{
    constexpr double WindowMs = 5;
    const std::size_t frames = stereo.size() / 2;
    std::vector<double> envelope;
    for (double at = 0; MsToFrames(at + WindowMs) <= frames; at += WindowMs) {
        double sum = 0;
        std::size_t count = 0;
        for (std::size_t f = std::max<std::size_t>(MsToFrames(at), 2);
             f < MsToFrames(at + WindowMs); ++f) {
            for (std::size_t c = 0; c < 2; ++c) {
                const double d = static_cast<double>(stereo[2 * f + c])
                    - 2.0 * stereo[2 * (f - 1) + c] + stereo[2 * (f - 2) + c];
                sum += d * d;
                ++count;
            }
        }
        envelope.push_back(count ? std::sqrt(sum / static_cast<double>(count)) : 0);
    }
    const double floor = 0.01 * *std::max_element(envelope.begin(), envelope.end());
    std::vector<double> onsets;
    std::size_t last = 0;
    for (std::size_t k = 0; k < envelope.size(); ++k) {
        double before = 0;
        for (std::size_t j = k >= 5 ? k - 5 : 0; j + 1 < k; ++j)
            before = std::max(before, envelope[j]);
        const bool rising = envelope[k] > 3 * before + floor;
        // One attack, one onset.
        if (rising && (onsets.empty() || k - last > 10)) {
            onsets.push_back(static_cast<double>(k) * WindowMs);
            last = k;
        }
    }
    return onsets;
}

// Every call that needs an open device fails, each with a text for the user
// and the step the program's message names.
inline void ExpectEveryCallFailsWhileClosed(MidiOutput &output)
{
    const auto events = Timed({On(0, 40)});
    const std::tuple<const char *, MidiStep, std::function<MidiStatus()>> calls[] = {
        {"close", MidiStep::Close, [&] { return output.close(); }},
        {"send", MidiStep::Send, [&] { return output.send(MidiMessage::NoteOn(40, 100)); }},
        {"stop", MidiStep::Stop, [&] { return output.stop(); }},
        {"play", MidiStep::Queue,
         [&] {
             return output.play(events, {64, 320000});
         }},
    };
    for (const auto &[name, step, call] : calls) {
        SCOPED_TRACE(name);
        const MidiStatus status = call();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->step, step);
        EXPECT_NE(status->text, "");
    }
}

} // namespace fretscape::test
