// kevora-start-probe SCREEN_FILE QUIET_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Starts PROGRAM on the X display in DISPLAY and watches it from outside, timing
// from just before the exec:
//   mapped_ms      the server reports its top-level window mapped;
//   painted_ms     the window's area on screen first changes: its first picture;
//   first_tick_ms  after the window has stayed unchanged for QUIET_MS, the first
//                  change on screen: with no input, that is the first timer tick.
// SCREEN_FILE is the screen file of an Xvfb started with -fbdir. Prints one line
// "mapped_ms=M painted_ms=P first_tick_ms=T", ends the program, and exits 0; exits 1
// with a reason if a stage does not come within TIMEOUT_MS.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "framebuffer_view.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool parseMilliseconds(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0;
}

int fail(pid_t child, const std::string& reason)
{
    std::fprintf(stderr, "kevora-start-probe: %s\n", reason.c_str());
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    long quietMs = 0;
    long timeoutMs = 0;
    if (argc < 5 || !parseMilliseconds(argv[2], quietMs) || !parseMilliseconds(argv[3], timeoutMs)) {
        std::fprintf(stderr, "usage: kevora-start-probe SCREEN_FILE QUIET_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const FramebufferView screen(argv[1]);
    if (!screen.error().empty())
        return fail(0, screen.error());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return fail(0, "cannot open the display");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return fail(0, "cannot fork");
    if (child == 0) {
        execv(argv[4], argv + 4);
        _exit(127);
    }
    const auto timedOut = [&] { return millisecondsSince(start) > double(timeoutMs); };

    // The first top-level window to map: with no window manager it is a child of the root.
    Window window = 0;
    double mappedMs = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (window == 0) {
        if (timedOut())
            return fail(child, "no window mapped");
        if (XPending(display) == 0) {
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            mappedMs = millisecondsSince(start);
            window = event.xmap.window;
        }
    }
    XWindowAttributes where{};
    XGetWindowAttributes(display, window, &where);

    // Reads the window's area every millisecond until `done` says so, telling it
    // each time whether the area changed since the last read. False on time-out.
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> now;
    screen.copyArea(where.x, where.y, where.width, where.height, before);
    const auto watch = [&](auto done) {
        while (!timedOut()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            screen.copyArea(where.x, where.y, where.width, where.height, now);
            const bool changed = now != before;
            if (changed)
                before.swap(now);
            if (done(changed))
                return true;
        }
        return false;
    };
    const auto firstChange = [&](double& at) {
        return [&at, &start](bool changed) {
            if (changed)
                at = millisecondsSince(start);
            return changed;
        };
    };

    double paintedMs = 0;
    if (!watch(firstChange(paintedMs)))
        return fail(child, "the window never showed a picture");
    double lastChange = paintedMs;
    const bool settled = watch([&](bool changed) {
        if (changed)
            lastChange = millisecondsSince(start);
        return millisecondsSince(start) - lastChange >= double(quietMs);
    });
    if (!settled)
        return fail(child, "the window never stayed unchanged");
    double tickMs = 0;
    if (!watch(firstChange(tickMs)))
        return fail(child, "the window never changed after it settled");

    std::printf("mapped_ms=%.1f painted_ms=%.1f first_tick_ms=%.1f\n", mappedMs, paintedMs, tickMs);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
