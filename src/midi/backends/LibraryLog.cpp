/*
 * Routes FluidSynth's and ALSA's log output, and GLib's while a GlibComplaintCatcher lives, into
 * one process-wide slot holding the latest message. That output is echoed to standard error only
 * when echoing is switched on. The slot, its mutex and the echo flag are function-local statics,
 * so they exist before the first hook can fire. Because hooks may run on FluidSynth's audio
 * thread, every read and write of the slot takes the lock, and the echo flag is atomic. Callers
 * clear the slot before a library call and read it afterwards, through WithLibraryMessage, to
 * explain a failure.
 */
#include "midi/backends/LibraryLog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <atomic>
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

std::atomic<bool> &Echo()
{
    static std::atomic<bool> echo = false;
    return echo;
}

void EchoMessage(const char *library, std::string_view message)
{
    // Only trailing newlines are cut here, since the format below adds its own.
    while (!message.empty() && message.back() == '\n')
        message.remove_suffix(1);
    if (Echo())
        std::fprintf(stderr, "%s: %.*s\n", library, static_cast<int>(message.size()),
                     message.data());
}

void KeepMessage(std::string_view message)
{
    // Spaces are cut too, so the kept text ends on its last word; a message of nothing but blanks
    // leaves the earlier one in place.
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
    if (!message)
        return;
    EchoMessage("fluidsynth", message);
    // Lower FluidSynth levels are more severe, so panic, error and warning are kept; info and
    // debug are only echoed, so they never replace a complaint.
    if (level <= FLUID_WARN)
        KeepMessage(message);
}

// The message as ALSA's own handler would print it, less where in ALSA it
// arose: the text, then the error's.
void KeepAlsaMessage(const char *, int, const char *, int error, const char *format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts a longer message to fit the 512 bytes and always writes the terminator, so
    // copying text into message below stays inside the buffer.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = text;
    // A nonzero error code adds ALSA's own text for that code after a colon.
    if (error != 0)
        message += std::string(": ") + snd_strerror(error);
    EchoMessage("ALSA lib", message);
    KeepMessage(message);
}

void KeepGlibMessage(const gchar *, GLogLevelFlags, const gchar *message, gpointer)
{
    if (!message)
        return;
    EchoMessage("GLib", message);
    KeepMessage(message);
}

} // namespace

void QuietMidiLibraries()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Every FluidSynth level is hooked, including the ones KeepFluidMessage only echoes, so
        // none of them reaches the terminal by FluidSynth's default route.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, KeepFluidMessage, nullptr);
        snd_lib_error_set_handler(KeepAlsaMessage);
    });
}

void EchoLibraryMessages(bool on)
{
    Echo() = on;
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

GlibComplaintCatcher::GlibComplaintCatcher()
    // The DLS loader logs without a domain of its own.
    : handler_(g_log_set_handler(
        nullptr,
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
        KeepGlibMessage, nullptr))
{
}

GlibComplaintCatcher::~GlibComplaintCatcher()
{
    g_log_remove_handler(nullptr, handler_);
}

std::string WithLibraryMessage(const std::string &sentence)
{
    std::string message = LastLibraryMessage();
    if (message.empty())
        return sentence;
    // A full stop is added so the two sentences read apart; for example, "Failed." followed by "
    // Last message: busy" becomes "Failed. Last message: busy."
    if (message.back() != '.' && message.back() != '!')
        message += '.';
    return sentence + " Last message: " + message;
}

} // namespace fretscape
