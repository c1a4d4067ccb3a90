#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "bench/staging.h"
#include "bench/windows.h"
#include "bench/x_display.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"
#include "host/window.h"
#include "model/catalogue/catalogues.h"

namespace bench {
namespace {

using engine::TouchPhase;
using engine::Vec2;
namespace scenes = kit::scenes;
using namespace std::chrono_literals;

/// The window opens at the first size. Halfway through its play it is covered, unmapped and mapped again, and resized
/// to another shape of phone, to one of no phone's, which shows bars, and back. On GLX the window keeps no picture from
/// one frame to the next, so the renderer brings back its kept copy, which is then checked too.
struct Shapes {
    host::PixelSize start;
    host::PixelSize other;
    host::PixelSize barred;
    bool onGlx = false;
};
constexpr std::array<Shapes, 3> checkedShapes{{
    {{384, 680}, {540, 1260}, {640, 400}},
    {{768, 1360}, {768, 1024}, {1000, 640}},
    {{720, 1600}, {540, 960}, {900, 560}, true},
}};

/// A picture is compared this often, and at every step of the play.
constexpr int framesBetweenChecks = 37;
constexpr engine::Millis dragTime{500};
constexpr Vec2 listTop{192, 220};
constexpr Vec2 listBottom{192, 520};
/// Where nothing takes a touch on the loot drop, which then opens its next container.
constexpr Vec2 lootTap{192, 400};
constexpr int framesBeforeClosing = 90;
constexpr std::array<std::string_view, 2> popupButtons{"OK", "CANCEL"};
/// Of each step of the tour of the window: covered, mapped again and at each shape.
constexpr int framesOfTourStep = 45;
/// While the window is covered, a picture is compared this often, outside the cover.
constexpr int framesBetweenCoveredChecks = 15;
/// How long the desktop may take to tell the game of what was done to its window.
constexpr auto patienceForTheDesktop = 3s;

/// The lessons that a monster's special attack brings the first time it is seen: they open popups over the board.
constexpr std::array specialAttackLessons{
    model::Tutorial::push,  model::Tutorial::rock,  model::Tutorial::finger,   model::Tutorial::knockout,
    model::Tutorial::blind, model::Tutorial::death, model::Tutorial::poison,   model::Tutorial::damage,
    model::Tutorial::ice,   model::Tutorial::bomb,  model::Tutorial::anger,    model::Tutorial::slow,
    model::Tutorial::speed, model::Tutorial::slime, model::Tutorial::randomize};

/// A software GL rounds a pixel's channels otherwise when it batches quads otherwise, by up to this much. Anything
/// more is a wrong pixel.
constexpr int roundingLevels = 2;

std::string sizeText(host::PixelSize size) {
    return fmt::format("{}x{}", size.width, size.height);
}

struct Difference {
    /// Those that differ by more than rounding.
    int pixels = 0;
    /// The most that any channel of a pixel differs by, out of 255.
    int levels = 0;
};

/// Leaves out the pixels in `unseen`.
Difference differenceOf(const host::Bitmap& seen, const host::Bitmap& right, std::optional<PixelBox> unseen) {
    Difference difference;
    for (int y = 0; y < seen.size.height; ++y) {
        for (int x = 0; x < seen.size.width; ++x) {
            if (unseen && x >= unseen->x && x < unseen->x + unseen->width && y >= unseen->y &&
                y < unseen->y + unseen->height) {
                continue;
            }
            const host::Pixel a = seen.at(x, y);
            const host::Pixel b = right.at(x, y);
            const int levels = host::levelsApart(a, b);
            difference.pixels += levels > roundingLevels ? 1 : 0;
            difference.levels = std::max(difference.levels, levels);
        }
    }
    return difference;
}

/// What the checks found at one step of the play.
struct Findings {
    int checks = 0;
    /// Pictures with a pixel that is wrong.
    int wrong = 0;
    Difference worst;
    std::string pictures;
};

/// Draws frames whole in a hidden window of its own, with the pictures and glyphs that it loaded for itself: its
/// textures never held what the game's window has drawn between the frames that it is shown.
class WholeRedraw {
public:
    WholeRedraw(app::App& app, host::PixelSize size)
        : size_(size),
          surface_(host::GlSurface::Place::desktop, size),
          renderer_(app.dataDirectory(), app.fonts(), app.log()) {
        renderer_.setDrawsWhole(true);
    }

    [[nodiscard]] host::PixelSize size() const { return size_; }

    [[nodiscard]] host::Bitmap draw(const engine::DrawList& list) {
        surface_.makeCurrent();
        renderer_.draw(list, size_);
        return renderer_.readPixels();
    }

private:
    host::PixelSize size_;
    host::GlSurface surface_;
    host::Renderer renderer_;
};

/// The game's own window, which draws only what changed, as the game's loop drives it. Its picture is read from the X
/// server and compared with a whole redraw of the same frame by a renderer that starts anew at each step of the play.
class CheckedWindow {
public:
    CheckedWindow(app::App& app, host::PixelSize size, XDisplay& display)
        : app_(app),
          display_(display),
          window_(app.engine(), size, app.dataDirectory(), app.fonts(), app.log()),
          sdlWindow_(SDL_GL_GetCurrentWindow()),
          context_(SDL_GL_GetCurrentContext()),
          id_(SDL_GetWindowID(sdlWindow_)),
          xWindow_(xWindowOf(sdlWindow_)) {
        // The game's loop keeps its own pace.
        SDL_GL_SetSwapInterval(0);
        // The window of the whole redraw is never shown, and the game's window does not tell windows apart.
        SDL_SetEventFilter(&CheckedWindow::isForTheGame, this);
        SDL_AddEventWatch(&CheckedWindow::heard, this);
        awaitEvent(SDL_WINDOWEVENT_EXPOSED, 0);
    }
    CheckedWindow(const CheckedWindow&) = delete;
    CheckedWindow& operator=(const CheckedWindow&) = delete;
    ~CheckedWindow() {
        SDL_DelEventWatch(&CheckedWindow::heard, this);
        SDL_SetEventFilter(nullptr, nullptr);
    }

    [[nodiscard]] bool keepsPicture() const { return window_.keepsPicture(); }

    /// As the game's loop does after a frame: takes the window's events and draws, unless the window is minimised.
    void show() {
        SDL_GL_MakeCurrent(sdlWindow_, context_);
        window_.handleEvents(0ms);
        if (!window_.isMinimised() && window_.present() && !window_.keepsPicture()) {
            spoilSurface();
        }
    }

    /// Compares what the window shows now with the whole redraw, leaving out the part that another window covers.
    void check(const std::string& where, std::optional<PixelBox> covered = std::nullopt) {
        waitForServer(sdlWindow_);
        const host::Bitmap seen = display_.picture(xWindow_);
        app_.engine().stage().draw(list_);
        if (!wholeRedraw_ || wholeRedraw_->size() != seen.size || where != drawnFor_) {
            wholeRedraw_.reset();
            wholeRedraw_ = std::make_unique<WholeRedraw>(app_, seen.size);
            drawnFor_ = where;
        }
        const host::Bitmap right = wholeRedraw_->draw(list_);
        SDL_GL_MakeCurrent(sdlWindow_, context_);
        if (covered && !showsCover(seen, *covered)) {
            throw std::runtime_error(fmt::format("{}: the window that covers the game's does not show", where));
        }
        note(where, seen, right, differenceOf(seen, right, covered));
    }

    [[nodiscard]] PixelBox box() const { return display_.boxOf(xWindow_); }

    /// By step of the play, in its order.
    [[nodiscard]] const std::vector<std::pair<std::string, Findings>>& findings() const { return findings_; }

    void cover(PixelBox box) { display_.cover(box); }
    /// Waits until the game has heard that its window is uncovered, and has shown that.
    void uncover() {
        const int before = count(SDL_WINDOWEVENT_EXPOSED);
        display_.uncover();
        awaitEvent(SDL_WINDOWEVENT_EXPOSED, before);
    }
    /// Waits until the game knows that its window is not shown.
    void unmap() {
        const int before = count(SDL_WINDOWEVENT_HIDDEN);
        display_.unmap(xWindow_);
        awaitEvent(SDL_WINDOWEVENT_HIDDEN, before);
        if (!window_.isMinimised()) {
            throw std::runtime_error("the game's window goes on drawing while it is not shown");
        }
    }
    void map() {
        const int before = count(SDL_WINDOWEVENT_EXPOSED);
        display_.map(xWindow_);
        awaitEvent(SDL_WINDOWEVENT_EXPOSED, before);
    }
    /// To the middle of the screen.
    void resize(host::PixelSize size) {
        const int before = count(SDL_WINDOWEVENT_SIZE_CHANGED);
        const host::PixelSize screen = display_.screenSize();
        display_.place(xWindow_,
                       {(screen.width - size.width) / 2, (screen.height - size.height) / 2, size.width, size.height});
        awaitEvent(SDL_WINDOWEVENT_SIZE_CHANGED, before);
        if (const PixelBox now = box(); now.width != size.width || now.height != size.height) {
            throw std::runtime_error(fmt::format("the game's window is {}x{}, not {}, after it was resized", now.width,
                                                 now.height, sizeText(size)));
        }
    }

private:
    static int isForTheGame(void* self, SDL_Event* event) {
        return event->type != SDL_WINDOWEVENT || event->window.windowID == static_cast<CheckedWindow*>(self)->id_;
    }

    static int heard(void* self, SDL_Event* event) {
        auto& window = *static_cast<CheckedWindow*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.windowID == window.id_) {
            ++window.heard_[event->window.event];
        }
        return 0;
    }

    [[nodiscard]] int count(Uint8 event) const { return heard_[event]; }

    /// What a surface holds after a swap is undefined unless it keeps its picture, and a software GL's happens to hold
    /// the frame still: it is painted over, so that a frame that does not bring back all of its kept copy shows.
    static void spoilSurface() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(coverColour.r / 255.0F, coverColour.g / 255.0F, coverColour.b / 255.0F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    static bool showsCover(const host::Bitmap& seen, PixelBox covered) {
        for (int y = covered.y; y < covered.y + covered.height; ++y) {
            for (int x = covered.x; x < covered.x + covered.width; ++x) {
                if (seen.at(x, y) != coverColour) {
                    return false;
                }
            }
        }
        return true;
    }

    /// Shows frames without playing until the game's window has heard the event once more than `before`.
    void awaitEvent(Uint8 event, int before) {
        const auto giveUp = std::chrono::steady_clock::now() + patienceForTheDesktop;
        while (count(event) <= before) {
            if (std::chrono::steady_clock::now() > giveUp) {
                throw std::runtime_error(fmt::format("the game's window never heard of SDL's window event {}", event));
            }
            SDL_Delay(1);
            show();
        }
        show();
    }

    /// Of the wrong pictures of one step, those that are wrong by most are kept as PNG files.
    void note(const std::string& where, const host::Bitmap& seen, const host::Bitmap& right, Difference difference) {
        auto found = std::ranges::find(findings_, where, &std::pair<std::string, Findings>::first);
        Findings& findings =
            found != findings_.end() ? found->second : findings_.emplace_back(where, Findings()).second;
        ++findings.checks;
        findings.worst.levels = std::max(findings.worst.levels, difference.levels);
        if (difference.pixels == 0) {
            return;
        }
        if (findings.wrong++ == 0 || difference.pixels > findings.worst.pixels) {
            findings.worst.pixels = difference.pixels;
            std::string name;
            for (const char letter : where) {
                if (letter != ',') {
                    name += letter == ' ' ? '-' : letter;
                }
            }
            findings.pictures = fmt::format("window-check-{}-{}", sizeText(seen.size), name);
            host::savePng(seen, findings.pictures + "-window.png");
            host::savePng(right, findings.pictures + "-whole.png");
        }
    }

    app::App& app_;
    XDisplay& display_;
    host::Window window_;
    SDL_Window* sdlWindow_;
    SDL_GLContext context_;
    Uint32 id_;
    XWindowId xWindow_;
    std::array<int, 256> heard_{};
    engine::DrawList list_;
    std::unique_ptr<WholeRedraw> wholeRedraw_;
    std::string drawnFor_;
    std::vector<std::pair<std::string, Findings>> findings_;
};

/// Plays the screens in the window, as the game's loop would, and compares the picture now and then.
class Play {
public:
    Play(StagedGame& game, CheckedWindow& window) : game_(game), window_(window) {}

    void at(std::string where) {
        where_ = std::move(where);
        checkNext_ = true;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            step();
        }
    }
    void seconds(double time) { frames(static_cast<int>(time * 1000 / engine::frameTime.count())); }

    void open(const kit::Destination& destination) {
        game_.open(destination);
        while (game_.app().engine().scenes().isChanging()) {
            step();
        }
        checkNext_ = true;
    }

    void drag(Vec2 from, Vec2 to) {
        const int steps = static_cast<int>(dragTime / engine::frameTime);
        game_.app().engine().touch(TouchPhase::began, from);
        for (int index = 1; index <= steps; ++index) {
            step();
            game_.app().engine().touch(TouchPhase::moved, from + (to - from) * (static_cast<double>(index) / steps));
        }
        game_.app().engine().touch(TouchPhase::ended, to);
        checkNext_ = true;
        seconds(1);
    }

    void tap(Vec2 point) {
        game_.driver().tap(point);
        checkNext_ = true;
    }

    /// Taps a popup's button by its words. Says whether one showed.
    bool closePopup() {
        for (const engine::ScreenText& text : game_.driver().texts()) {
            if (std::ranges::find(popupButtons, text.text) != popupButtons.end()) {
                tap(text.box.centre());
                ++popupsClosed_;
                return true;
            }
        }
        return false;
    }

    /// Fights for so long, and closes each popup that holds the board once it has been seen for a while.
    void fight(double time) {
        const int count = static_cast<int>(time * 1000 / engine::frameTime.count());
        int framesPaused = 0;
        for (int frame = 0; frame < count; ++frame) {
            framesPaused = game_.isBoardPaused() ? framesPaused + 1 : 0;
            if (framesPaused == 1) {
                checkNext_ = true;
            } else if (framesPaused >= framesBeforeClosing && closePopup()) {
                framesPaused = 0;
            }
            game_.fightOneFrame();
            show();
        }
    }

    /// What the desktop does to a window, while the screen goes on by `playFrame`: another window covers part of it
    /// and goes, it is unmapped and mapped again, and it takes the other shapes and then its own again.
    void tourWindow(const Shapes& shapes, const std::function<void()>& playFrame) {
        const std::string screen = where_;
        const PixelBox box = window_.box();
        // In the window's own pixels.
        const PixelBox covered{box.width / 4, box.height / 3, box.width / 2, box.height / 3};
        window_.cover({box.x + covered.x, box.y + covered.y, covered.width, covered.height});
        for (int frame = 1; frame <= framesOfTourStep; ++frame) {
            playFrame();
            window_.show();
            if (frame % framesBetweenCoveredChecks == 0) {
                window_.check(screen + ", covered", covered);
            }
        }
        window_.uncover();
        tourStep(screen + ", uncovered", playFrame);

        window_.unmap();
        window_.map();
        tourStep(screen + ", mapped again", playFrame);

        for (const host::PixelSize size : {shapes.other, shapes.barred, shapes.start}) {
            window_.resize(size);
            tourStep(fmt::format("{} at {}", screen, sizeText(size)), playFrame);
        }
        where_ = screen;
    }

    [[nodiscard]] int popupsClosed() const { return popupsClosed_; }

private:
    void step() {
        game_.driver().frame();
        show();
    }

    void show() {
        window_.show();
        if (std::exchange(checkNext_, false) || ++frame_ % framesBetweenChecks == 0) {
            window_.check(where_);
        }
    }

    /// Checks at once, and then as the frames go by.
    void tourStep(std::string where, const std::function<void()>& playFrame) {
        where_ = std::move(where);
        window_.check(where_);
        for (int frame = 0; frame < framesOfTourStep; ++frame) {
            playFrame();
            show();
        }
    }

    StagedGame& game_;
    CheckedWindow& window_;
    std::string where_ = "start";
    bool checkNext_ = false;
    int frame_ = 0;
    int popupsClosed_ = 0;
};

/// About a minute and a half of play across every screen, with tours of the window on three of them.
void playEveryScreen(StagedGame& game, Play& play, const Shapes& shapes) {
    const auto step = [&] { game.driver().frame(); };

    play.at("title");
    play.open({scenes::titleScreen});
    play.seconds(4);

    play.at("mainMenu");
    game.prepareMainMenu(false);
    play.open({scenes::mainMenu});
    play.seconds(3);
    play.tourWindow(shapes, step);
    play.at("mainMenuWithPopup");
    game.prepareMainMenu(true);
    play.open({scenes::mainMenu});
    play.seconds(3);
    if (!play.closePopup()) {
        throw std::runtime_error("the main menu shows no popup");
    }
    play.seconds(2);

    for (const auto& [name, list] : {std::pair<std::string, kit::Destination>{"dungeonList", scenes::dungeonMenuA},
                                     {"levelList", scenes::dungeonMenuB}}) {
        play.at(name);
        play.open(list);
        play.seconds(1);
        play.drag(listBottom, listTop);
        play.drag(listBottom, listTop);
        play.drag(listTop, listBottom);
    }

    play.at("battle");
    for (const model::Tutorial lesson : specialAttackLessons) {
        game.app().ui().playerInfo.tutorials.markPending(lesson);
    }
    play.open({scenes::enterDungeon, {.dungeonLevelToLoad = StagedGame::arena}});
    play.fight(8);
    play.tourWindow(shapes, [&] { game.fightOneFrame(); });
    play.fight(7);

    play.at("backpack");
    play.open({scenes::backpack, {.fromMainMenu = true}});
    play.seconds(1);
    play.drag(listBottom, listTop);
    play.tap({96, 400});
    play.seconds(2);
    play.drag(listTop, listBottom);

    play.at("shop");
    play.open({scenes::itemStore});
    play.seconds(1);
    play.drag(listBottom, listTop);
    play.drag(listTop, listBottom);

    play.at("lootDrop");
    std::vector<model::LootContainer> loot(4, model::LootBag{.quality = 5});
    loot.emplace_back(model::Chest{});
    play.open({scenes::lootDropA, {.levelId = StagedGame::arena, .loot = std::move(loot)}});
    for (int container = 0; container < 6; ++container) {
        play.seconds(1.5);
        play.tap(lootTap);
        if (container == 1) {
            play.tourWindow(shapes, step);
        }
    }
    play.seconds(2);
}

/// While it lives, the game's windows open on GLX, or on EGL as they do by themselves. SDL chooses when the first
/// window of GL opens after all others have closed.
class GlOnDesktop {
public:
    explicit GlOnDesktop(bool onGlx) : onGlx_(onGlx) {
        if (onGlx_) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
        }
    }
    GlOnDesktop(const GlOnDesktop&) = delete;
    GlOnDesktop& operator=(const GlOnDesktop&) = delete;
    ~GlOnDesktop() {
        if (onGlx_) {
            SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
        }
    }

private:
    bool onGlx_;
};

/// The window's picture must lie wholly on the screen for the server to give it.
void requireRoomFor(const XDisplay& display) {
    const host::PixelSize screen = display.screenSize();
    for (const Shapes& shapes : checkedShapes) {
        for (const host::PixelSize size : {shapes.start, shapes.other, shapes.barred}) {
            if (size.width > screen.width || size.height > screen.height) {
                throw std::runtime_error(fmt::format("the display's {} screen has no room for a window of {}",
                                                     sizeText(screen), sizeText(size)));
            }
        }
    }
}

}  // namespace

bool runWindowCheck() {
    XDisplay display;
    requireRoomFor(display);
    int checks = 0;
    int wrong = 0;
    for (const Shapes& shapes : checkedShapes) {
        const GlOnDesktop gl(shapes.onGlx);
        StagedGame game(false, shapes.start);
        CheckedWindow window(game.app(), shapes.start, display);
        if (window.keepsPicture() == shapes.onGlx) {
            throw std::runtime_error(shapes.onGlx ? "the game's window on GLX keeps its picture from frame to frame"
                                                  : "the game's window does not keep its picture on EGL");
        }
        Play play(game, window);
        playEveryScreen(game, play, shapes);
        fmt::print("Opened at {} on {}, {} popups closed:\n", sizeText(shapes.start),
                   shapes.onGlx ? "GLX, with the renderer's kept copy" : "EGL, which keeps the picture",
                   play.popupsClosed());
        for (const auto& [where, findings] : window.findings()) {
            fmt::print("  {:<36} {:>3} pictures compared, {} wrong, off by {} of 255 at most", where, findings.checks,
                       findings.wrong, findings.worst.levels);
            if (findings.wrong > 0) {
                fmt::print(": up to {} pixels by more than {}, see {}-window.png and -whole.png", findings.worst.pixels,
                           roundingLevels, findings.pictures);
            }
            fmt::print("\n");
            checks += findings.checks;
            wrong += findings.wrong;
        }
    }
    fmt::print(
        "Of {} pictures that the X server showed, {} had pixels off the whole redraw's by more than {} of 255.\n",
        checks, wrong, roundingLevels);
    return wrong == 0;
}

}  // namespace bench
