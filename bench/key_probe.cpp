// kevora-key-probe SCREEN_FILE WINDOW PRESSES GAP_MS [CHORD...]
//
// Times key presses to pixels from outside a program on the X display in DISPLAY:
// gives WINDOW the keyboard, taps each CHORD first ("alt+g", "t": the menu's Toggle
// sound), then presses Left and Right in turn PRESSES times, each a fresh press at
// least GAP_MS after the one before, and times each from the moment the server is
// asked for the press to the first changed pixel in the window's area, read straight
// from SCREEN_FILE, the screen file of an Xvfb started with -fbdir (nothing is asked
// of the server meanwhile, so the watching does not queue behind the program's own
// drawing). Each key is let go once its change shows.
//
// The program's clock changes the window too. Changes that come with no key pending
// are its ticks: a press goes only while the window has been still for 100 ms and
// the next tick is at least 150 ms away, so a tick is never taken for a key's change.
// A press that changes nothing within 250 ms (the piece has come to rest, and the
// keys do not move it) is not counted, and F2 starts a new game before the next.
//
// Prints "latencies_ms=A,B,..." and then "presses=N answered=N unanswered=N
// min_ms=.. p10_ms=.. median_ms=.. p90_ms=.. max_ms=..", and exits 0; exits 1 with a
// reason when the window cannot be watched or keyed, or no press is answered.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fake_keyboard.h"
#include "framebuffer_view.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::milliseconds kStill{100};
constexpr std::chrono::milliseconds kTickGuard{150};
constexpr std::chrono::milliseconds kAnswerTimeout{250};
constexpr std::chrono::milliseconds kDefaultTickInterval{1000};
constexpr std::chrono::milliseconds kNewGameSettle{400};
constexpr std::chrono::milliseconds kKeyDrawing{50};

double since(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return Milliseconds(end - start).count();
}

bool parseCount(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0;
}

int fail(const std::string& reason)
{
    std::fprintf(stderr, "kevora-key-probe: %s\n", reason.c_str());
    return 1;
}

// The window's area on the screen: without a window manager, its own rectangle.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool areaOf(Display* display, Window window, Area& area)
{
    XWindowAttributes where{};
    if (XGetWindowAttributes(display, window, &where) == 0 || where.map_state != IsViewable)
        return false;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y, &child);
    area.width = where.width;
    area.height = where.height;
    return true;
}

// The value below which the given share of the sorted values lie.
double quantile(const std::vector<double>& sorted, double share)
{
    const double place = share * double(sorted.size() - 1);
    const auto below = std::size_t(std::floor(place));
    const auto above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - double(below));
}

// Watches the window between presses: every change with no key pending is a tick
// of the program's clock, and the ticks' spacing says when the next one is due.
class TickWatch {
public:
    TickWatch(const FramebufferView& screen, const Area& area) : screen(screen), area(area)
    {
        rebase(Clock::now());
    }

    // Looks at the window once; a change is a tick unless `ignoring`.
    void look(bool ignoring)
    {
        if (screen.showsArea(area.x, area.y, area.width, area.height, shown))
            return;
        const Clock::time_point now = Clock::now();
        rebase(now);
        if (ignoring)
            return;
        // A tick that draws in several steps (a lock, a settle) is one tick.
        if (seenTick && now - lastTick < kStill * 2)
            return;
        if (seenTick) {
            const Milliseconds spacing = now - lastTick;
            if (spacing > Milliseconds(200) && spacing < Milliseconds(3000))
                spacings.push_back(spacing.count());
        }
        seenTick = true;
        lastTick = now;
    }

    // The window's pixels now, for a press to be held against.
    const std::vector<std::uint8_t>& rebase(Clock::time_point now)
    {
        screen.copyArea(area.x, area.y, area.width, area.height, shown);
        lastChange = now;
        return shown;
    }

    // A press may go now: the window is still, and no tick is due before its answer.
    bool mayPress(Clock::time_point now) const
    {
        if (now - lastChange < kStill)
            return false;
        if (!seenTick)
            return now - started > kDefaultTickInterval * 2.5;
        const Milliseconds sinceTick = now - lastTick;
        const Milliseconds interval = tickInterval();
        // No tick for longer than the clock's interval: no clock to keep clear of.
        if (sinceTick > interval + Milliseconds(300))
            return true;
        return sinceTick <= interval - kTickGuard;
    }

private:
    Milliseconds tickInterval() const
    {
        if (spacings.empty())
            return kDefaultTickInterval;
        std::vector<double> recent(spacings.end() - std::min<std::ptrdiff_t>(5, std::ptrdiff_t(spacings.size())),
                                   spacings.end());
        std::sort(recent.begin(), recent.end());
        return Milliseconds(recent[recent.size() / 2]);
    }

    const FramebufferView& screen;
    Area area;
    std::vector<std::uint8_t> shown;
    Clock::time_point started = Clock::now();
    Clock::time_point lastChange;
    Clock::time_point lastTick;
    bool seenTick = false;
    std::vector<double> spacings;
};

}  // namespace

int main(int argc, char** argv)
{
    long presses = 0;
    long gapMs = 0;
    if (argc < 5 || !parseCount(argv[3], presses) || !parseCount(argv[4], gapMs)) {
        std::fprintf(stderr, "usage: kevora-key-probe SCREEN_FILE WINDOW PRESSES GAP_MS [CHORD...]\n");
        return 2;
    }
    const FramebufferView screen(argv[1]);
    if (!screen.error().empty())
        return fail(screen.error());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return fail("cannot open the display");
    const Window window = std::strtoul(argv[2], nullptr, 0);
    Area area;
    if (window == 0 || !areaOf(display, window, area))
        return fail(std::string("no window ") + argv[2] + " on the screen");
    FakeKeyboard keyboard(display);
    if (!keyboard.available())
        return fail("the X server has no XTEST extension");

    // Without a window manager the keys go where the focus is put, and the pointer
    // rests inside the window, over the playfield, where nothing lights up under it.
    XWarpPointer(display, None, window, 0, 0, 0, 0, area.width / 3, area.height / 2);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int chord = 5; chord < argc; ++chord) {
        if (!keyboard.tap(argv[chord]))
            return fail(std::string("no key for ") + argv[chord]);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    TickWatch ticks(screen, area);
    const Clock::time_point settleEnd = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < settleEnd) {
        ticks.look(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    const char* keys[] = {"Left", "Right"};
    int next = 0;
    std::vector<double> latencies;
    long unanswered = 0;
    Clock::time_point lastPress = Clock::now();
    Clock::time_point ignoreUntil = Clock::now();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10 + presses * 3);
    for (long press = 0; press < presses; ++press) {
        while (true) {
            if (Clock::now() > deadline)
                return fail("out of time after " + std::to_string(press) + " presses");
            const Clock::time_point now = Clock::now();
            ticks.look(now < ignoreUntil);
            if (now >= ignoreUntil && now - lastPress >= Milliseconds(double(gapMs)) && ticks.mayPress(now))
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const std::vector<std::uint8_t>& before = ticks.rebase(Clock::now());
        const Clock::time_point asked = Clock::now();
        keyboard.press(keys[next]);
        bool changed = false;
        Clock::time_point shown;
        while (!changed && Clock::now() - asked < kAnswerTimeout) {
            changed = !screen.showsArea(area.x, area.y, area.width, area.height, before);
            shown = Clock::now();
        }
        keyboard.release(keys[next]);
        lastPress = Clock::now();
        ticks.rebase(lastPress);
        if (changed) {
            latencies.push_back(since(asked, shown));
            next = 1 - next;
            // The rest of the key's drawing may still come: it is no tick.
            ignoreUntil = lastPress + kKeyDrawing;
            continue;
        }
        ++unanswered;
        keyboard.tap("F2");
        ignoreUntil = Clock::now() + kNewGameSettle;
    }
    XCloseDisplay(display);
    if (latencies.empty())
        return fail("no press changed the window");

    std::printf("latencies_ms=");
    for (std::size_t i = 0; i < latencies.size(); ++i)
        std::printf("%s%.3f", i == 0 ? "" : ",", latencies[i]);
    std::printf("\n");
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    std::printf("presses=%ld answered=%zu unanswered=%ld min_ms=%.3f p10_ms=%.3f median_ms=%.3f p90_ms=%.3f max_ms=%.3f\n",
                presses, latencies.size(), unanswered, sorted.front(), quantile(sorted, 0.1), quantile(sorted, 0.5),
                quantile(sorted, 0.9), sorted.back());
    return 0;
}
