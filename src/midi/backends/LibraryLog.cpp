#include "midi/backends/LibraryLog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string_view>

namespace fretscape {

namespace {

std::mutex &MessageMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string &LastMessage()
{
    static std::string message;
    return message;
}

void KeepMessage(std::string_view message)
{
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.remove_suffix(1);
    if (message.empty())
        return;
    const std::lock_guard lock(MessageMutex());
    LastMessage() = message;
}

// May run on FluidSynth's audio thread.
void KeepFluidMessage(int level, const char *message, void *)
{
    if (level <= FLUID_WARN && message)
        KeepMessage(message);
}

// ALSA's own handler prints "function: message: error text"; the same, kept.
void KeepAlsaMessage(const char *, int, const char *, int error, const char *format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = text;
    if (error != 0)
        message += std::string(": ") + snd_strerror(error);
    KeepMessage(message);
}

} // namespace

void QuietMidiLibraries()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, KeepFluidMessage, nullptr);
        snd_lib_error_set_handler(KeepAlsaMessage);
    });
}

std::string LastLibraryMessage()
{
    const std::lock_guard lock(MessageMutex());
    return LastMessage();
}

void ClearLastLibraryMessage()
{
    const std::lock_guard lock(MessageMutex());
    LastMessage().clear();
}

} // namespace fretscape
