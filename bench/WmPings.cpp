// Pings a window as a window manager does (_NET_WM_PING) every few
// milliseconds for a while and reports how long its answers took: a window
// answers from its event loop, so a late answer is a window that was not
// listening. Usage: bench_wm_pings WINDOW-ID SECONDS [INTERVAL-MS]

#include <X11/Xlib.h>

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID SECONDS [INTERVAL-MS]\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double seconds = std::atof(argv[2]);
    const double interval = argc > 3 ? std::atof(argv[3]) : 10.0;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // The answers go to the root window, to whoever listens there for
    // changes of its structure (Qt) or of its children's.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

    std::map<long, Clock::time_point> waiting;
    long sent = 0, answered = 0, late = 0;
    double longest = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    const int fd = ConnectionNumber(display);
    while (msBetween(start, Clock::now()) < seconds * 1000) {
        const Clock::time_point now = Clock::now();
        if (now >= next) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = window;
            e.xclient.message_type = protocols;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(ping);
            e.xclient.data.l[1] = ++sent; // the "time stamp" comes back as it went
            e.xclient.data.l[2] = static_cast<long>(window);
            XSendEvent(display, window, False, NoEventMask, &e);
            XFlush(display);
            waiting[sent] = now;
            next += std::chrono::microseconds(static_cast<long>(interval * 1000));
        }
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != ClientMessage || e.xclient.message_type != protocols
                || static_cast<Atom>(e.xclient.data.l[0]) != ping)
                continue;
            const auto it = waiting.find(e.xclient.data.l[1]);
            if (it == waiting.end())
                continue;
            const double took = msBetween(it->second, Clock::now());
            longest = std::max(longest, took);
            late += took > 50 ? 1 : 0;
            ++answered;
            waiting.erase(it);
        }
        const double wait = std::max(0.0, msBetween(Clock::now(), next));
        timeval tv{0, static_cast<long>(wait * 1000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    // Pings still unanswered have waited at least this long.
    for (const auto &[serial, when] : waiting)
        longest = std::max(longest, msBetween(when, Clock::now()));
    std::printf("pings %ld answered %ld longest_ms %.1f over_50ms %ld unanswered %zu\n", sent,
                answered, longest, late, waiting.size());
    XCloseDisplay(display);
    return 0;
}
