/*
 * Finds how many processor cores a window's process keeps busy, with the work split between two
 * processes. The measuring side starts a child for each figure, waits for the line saying that its
 * window shows, lets it settle, then sets processor time against elapsed time. The child enters
 * through runWindowProbe, checks that the screen has room, and draws a bare GL loop or a staged
 * scene at the game's rate. Only text ties the two together: the arguments, that line, and the
 * wording that makes a too small screen a skip.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "bench/bare_loop.h"
#include "bench/process.h"
#include "bench/scorecard.h"
#include "bench/staging.h"
#include "bench/windows.h"
#include "host/window.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view shownLabel = "The window shows";
// Part of the error that requireRoomFor throws and what compareCores searches for. No other error
// may contain it, or that failure would pass for a skip.
constexpr std::string_view tooSmallLabel = "the display's ";
/// Long enough for the pictures to load, the glyphs to be made and the shaders to be tried out.
constexpr Seconds settlingTime{3};
constexpr Seconds measuredTime{10};
constexpr Seconds briefSettlingTime{0.5};
constexpr Seconds briefMeasuredTime{1};
/// As the game's own loop: a machine that falls further behind slows the picture down instead of jumping ahead.
constexpr engine::Millis longestCatchUp = 8 * engine::frameTime;

struct WindowAim {
    Showcase showcase;
    host::PixelSize size;
    std::optional<double> mostCores;
};

constexpr host::PixelSize phone{540, 960};
constexpr host::PixelSize largePhone{1080, 1920};
// The length follows allShowcases, so a new showcase needs a row for each of the two sizes.
constexpr std::array<WindowAim, 2 * allShowcases.size()> windowAims{{
    {Showcase::title, phone, 0.5},
    {Showcase::mainMenu, phone, 0.8},
    {Showcase::mainMenuWithPopup, phone, 0.8},
    {Showcase::busyBattle, phone, std::nullopt},
    {Showcase::fullBackpack, phone, std::nullopt},
    {Showcase::title, largePhone, 1.5},
    {Showcase::mainMenu, largePhone, std::nullopt},
    {Showcase::mainMenuWithPopup, largePhone, std::nullopt},
    {Showcase::busyBattle, largePhone, std::nullopt},
    {Showcase::fullBackpack, largePhone, std::nullopt},
}};

std::string sizeText(host::PixelSize size) {
    return fmt::format("{}x{}", size.width, size.height);
}

/// Steps and shows frames at the game's rate, sleeping in between, until the window is closed or the process killed.
template <class Step, class Show, class Wait>
void paceFrames(Step step, Show show, Wait wait) {
    const Clock::time_point start = Clock::now();
    const auto sinceStart = [&] { return std::chrono::duration_cast<engine::Millis>(Clock::now() - start); };
    engine::Millis nextFrame{};
    for (;;) {
        // Rounded up, so that the wait does not end a fraction of a millisecond early and spin.
        // Zero or less when the frame is already due.
        wait(std::chrono::ceil<std::chrono::milliseconds>(nextFrame - sinceStart()));
        // An event can end the wait early; the frame is then not due and the loop waits for the
        // rest.
        if (const engine::Millis now = sinceStart(); now >= nextFrame) {
            // All steps that are due run before a single show. If frame 5 was due and it is now
            // time for frame 20, nextFrame moves up to 12, the steps for 12 to 20 run, and 21
            // comes next; the time of 5 to 11 is dropped.
            for (nextFrame = std::max(nextFrame, now - longestCatchUp); nextFrame <= now;
                 nextFrame += engine::frameTime) {
                step();
            }
            show();
        }
    }
}

void waitForEvents(std::chrono::milliseconds patience) {
    SDL_Event event;
    // The clamp matters when a frame is late: SDL takes a timeout of -1 as a wait without end,
    // while 0 only polls.
    if (SDL_WaitEventTimeout(&event, std::max(static_cast<int>(patience.count()), 0)) != 0) {
        // Empties the queue without acting on it, so a request to close this window changes
        // nothing and the bare loop runs until its process is killed.
        while (SDL_PollEvent(&event) != 0) {
        }
    }
}

void showBareLoop(host::PixelSize size) {
    const BareLoop bareLoop(size, host::GlSurface::Place::desktop);
    // Comes before the printed line, as the parent starts its settling time on that line.
    bareLoop.present();
    fmt::print(stderr, "{}\n", shownLabel);
    paceFrames([] {}, [&] { bareLoop.present(); }, waitForEvents);
}

/// As the game's own loop does it, through the game's window.
void showScene(Showcase showcase, host::PixelSize size) {
    StagedGame game(false, size);
    game.show(showcase);
    app::App& app = game.app();
    host::Window window(app.engine(), size, app.dataDirectory(), app.fonts(), app.log());
    window.present();
    fmt::print(stderr, "{}\n", shownLabel);
    paceFrames([&] { game.playOneFrame(showcase); }, [&] { window.present(); },
               [&](std::chrono::milliseconds patience) {
                   window.handleEvents(patience);
                   if (window.isClosed()) {
                       // paceFrames has no other way out than this or an exception. The locals,
                       // such as the window and the game, are not destroyed by it.
                       std::exit(EXIT_SUCCESS);
                   }
               });
}

/// The part of a window that lies off the screen costs a software GL less to show, which would flatter the figures.
void requireRoomFor(host::PixelSize size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
    SDL_Rect display{};
    // With unknown bounds the check is passed over, since the zeros in display would turn real
    // sizes away.
    const bool isKnown = SDL_GetDisplayBounds(0, &display) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (isKnown && (display.w < size.width || display.h < size.height)) {
        throw std::runtime_error(fmt::format("{}{}x{} screen has no room for a window of {}", tooSmallLabel, display.w,
                                             display.h, sizeText(size)));
    }
}

/// Cores that a window's process keeps busy, once it has settled.
double coresOf(const std::string& what, host::PixelSize size, bool brief) {
    Process process("dunmarrow-bench", {windowProbeFlag, what, sizeText(size)}, {{"SDL_VIDEODRIVER", "x11"}});
    process.waitForLine(shownLabel);
    std::this_thread::sleep_for(brief ? briefSettlingTime : settlingTime);
    const Seconds before = process.processorTime();
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(brief ? briefMeasuredTime : measuredTime);
    // Divided by the time that really passed, as a sleep can overrun. 12 seconds of processor time
    // in 10 seconds give 1.2 cores.
    return (process.processorTime() - before) / Seconds(Clock::now() - start);
}

std::string titleOf(Showcase showcase) {
    switch (showcase) {
        case Showcase::title:
            return "the title";
        case Showcase::mainMenu:
            return "the main menu";
        case Showcase::mainMenuWithPopup:
            return "the main menu with a popup";
        case Showcase::busyBattle:
            return "a busy battle";
        case Showcase::fullBackpack:
            return "the full backpack";
    }
    return {};
}

/// The bare loop first at each size. A screen too small for a size skips it.
void compareCores(benchmark::State& state, Scorecard& scorecard) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const host::PixelSize size : {phone, largePhone}) {
            try {
                scorecard.note({fmt::format("Cores at {}, the bare GL loop", sizeText(size)),
                                coresOf("bare", size, scorecard.isBrief()), "cores"});
            } catch (const std::runtime_error& error) {
                const std::string_view reason(error.what());
                const std::size_t start = reason.find(tooSmallLabel);
                if (start == std::string_view::npos) {
                    throw;
                }
                // Keeps the message from the label to the end of its line. Without a line break
                // the length comes out too large and substr stops at the end of the text.
                scorecard.skip(fmt::format("the cores in windows of {}, as {}", sizeText(size),
                                           reason.substr(start, reason.find('\n', start) - start)));
                continue;
            }
            // Outside the try, so a scene that fails ends the whole comparison.
            for (const auto& [showcase, sizeOfAim, mostCores] : windowAims) {
                if (sizeOfAim == size) {
                    scorecard.note({fmt::format("Cores at {}, {}", sizeText(size), titleOf(showcase)),
                                    coresOf(std::string(nameOf(showcase)), size, scorecard.isBrief()), "cores",
                                    mostCores});
                }
            }
        }
        state.SetIterationTime(Seconds(Clock::now() - start).count());
    }
}

}  // namespace

void runWindowProbe(std::string_view what, std::string_view size) {
    // A window left behind by a benchmark that was killed would go on drawing.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // In 540x960 the cross is at 3, which gives 540 and 960. stoi throws on a part that does not
    // start with a number.
    const auto cross = size.find('x');
    const host::PixelSize pixels{std::stoi(std::string(size.substr(0, cross))),
                                 std::stoi(std::string(size.substr(cross + 1)))};
    requireRoomFor(pixels);
    if (what == "bare") {
        return showBareLoop(pixels);
    }
    const std::optional<Showcase> showcase = showcaseNamed(what);
    if (!showcase) {
        throw std::runtime_error(fmt::format("there is no screen called {}", what));
    }
    showScene(*showcase, pixels);
}

void measureWindows(Scorecard& scorecard) {
    const char* display = std::getenv("DISPLAY");
    // The probes are forced onto x11, so they need a display; an empty value counts as none.
    if (display == nullptr || *display == '\0') {
        scorecard.skip("the cores in a real window, as DISPLAY names no X display");
        return;
    }
    scorecard.measure("window/cores", 1, [&](auto& state) { compareCores(state, scorecard); });
}

}  // namespace bench
