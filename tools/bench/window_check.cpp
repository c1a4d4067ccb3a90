#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bench/staging.h"
#include "bench/windows.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"
#include "model/catalogue/catalogues.h"

namespace bench {
namespace {

using engine::TouchPhase;
using engine::Vec2;
namespace scenes = kit::scenes;

constexpr std::array<host::PixelSize, 3> checkedSizes{{{384, 680}, {540, 960}, {720, 1600}}};
/// A picture is compared this often, and at every step of the play.
constexpr int framesBetweenChecks = 37;
constexpr engine::Millis dragTime{500};
constexpr Vec2 listTop{192, 220};
constexpr Vec2 listBottom{192, 520};
/// Where nothing takes a touch on the loot drop, which then opens its next container.
constexpr Vec2 lootTap{192, 400};
constexpr int framesBeforeClosing = 90;
constexpr std::array<std::string_view, 2> popupButtons{"OK", "CANCEL"};

/// The lessons that a monster's special attack brings the first time it is seen: they open popups over the board.
constexpr std::array specialAttackLessons{
    model::Tutorial::push,  model::Tutorial::rock,  model::Tutorial::finger,   model::Tutorial::knockout,
    model::Tutorial::blind, model::Tutorial::death, model::Tutorial::poison,   model::Tutorial::damage,
    model::Tutorial::ice,   model::Tutorial::bomb,  model::Tutorial::anger,    model::Tutorial::slow,
    model::Tutorial::speed, model::Tutorial::slime, model::Tutorial::randomize};

/// A software GL can round a pixel's channels otherwise when it draws only part of the screen.
constexpr int roundingLevels = 2;

struct Difference {
    int pixels = 0;
    /// Those that differ by more than rounding.
    int clearly = 0;
    /// The most that any channel of a pixel differs by, out of 255.
    int levels = 0;
};

Difference differenceOf(const host::Bitmap& seen, const host::Bitmap& right) {
    if (seen.size != right.size) {
        throw std::runtime_error("the window's picture and the whole one differ in size");
    }
    Difference difference;
    for (std::size_t index = 0; index < seen.pixels.size(); ++index) {
        const host::Pixel a = seen.pixels[index];
        const host::Pixel b = right.pixels[index];
        const int levels = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        difference.pixels += levels > 0 ? 1 : 0;
        difference.clearly += levels > roundingLevels ? 1 : 0;
        difference.levels = std::max(difference.levels, levels);
    }
    return difference;
}

/// What the checks found on one screen.
struct Findings {
    int checks = 0;
    int differing = 0;
    Difference worst;
    std::string pictures;
};

/// The game's window, which draws only what changed, with a hidden twin that draws every frame whole. Between drawing
/// and showing a frame, the window's picture can be read and compared with the twin's.
class CheckedWindow {
public:
    CheckedWindow(app::App& app, host::PixelSize size)
        : app_(app),
          size_(size),
          window_(host::GlSurface::Place::desktop, size),
          renderer_((window_.makeCurrent(), app.dataDirectory()), app.fonts(), app.log()),
          twin_(host::GlSurface::Place::desktop, size),
          twinRenderer_((twin_.makeCurrent(), app.dataDirectory()), app.fonts(), app.log()) {
        twinRenderer_.setDrawsWhole(true);
        renderer_.setSurfaceKeepsPicture(window_.keepsPicture());
        window_.makeCurrent();
        SDL_GL_SetSwapInterval(0);
        SDL_ShowWindow(window_.window());
    }

    /// As the game's window does, it draws nothing while the picture stays the same; a check waits for the next
    /// frame drawn.
    void present(bool wantsCheck, const std::string& where) {
        handleEvents();
        checkDue_ = checkDue_ || wantsCheck;
        app_.engine().stage().draw(next_);
        if (!std::exchange(needsRedraw_, false) && next_ == shown_) {
            return;
        }
        std::swap(shown_, next_);
        window_.makeCurrent();
        renderer_.draw(shown_, drawableSize());
        renderer_.rehearse();
        const bool checks = std::exchange(checkDue_, false);
        const host::Bitmap seen = checks ? renderer_.readPixels() : host::Bitmap();
        // The twin draws every frame too, so that its pictures and glyphs load in the same order.
        twin_.makeCurrent();
        twinRenderer_.draw(shown_, size_);
        twinRenderer_.rehearse();
        if (checks) {
            check(seen, where);
        }
        window_.makeCurrent();
        SDL_GL_SwapWindow(window_.window());
    }

    /// By screen, in the order of play.
    [[nodiscard]] const std::vector<std::pair<std::string, Findings>>& findings() const { return findings_; }

private:
    void handleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                renderer_.invalidate();
                needsRedraw_ = true;
            }
        }
    }

    [[nodiscard]] host::PixelSize drawableSize() const {
        host::PixelSize size;
        SDL_GL_GetDrawableSize(window_.window(), &size.width, &size.height);
        return size;
    }

    /// Needs the twin's context to be current. Of the pictures that differ on a screen, those that differ most are
    /// kept as PNG files.
    void check(const host::Bitmap& seen, const std::string& where) {
        auto found = std::ranges::find(findings_, where, &std::pair<std::string, Findings>::first);
        Findings& findings =
            found != findings_.end() ? found->second : findings_.emplace_back(where, Findings()).second;
        ++findings.checks;
        const host::Bitmap right = twinRenderer_.readPixels();
        const Difference difference = differenceOf(seen, right);
        if (difference.pixels == 0) {
            return;
        }
        const bool isWorst = findings.differing++ == 0 || difference.levels > findings.worst.levels;
        findings.worst = {std::max(findings.worst.pixels, difference.pixels),
                          std::max(findings.worst.clearly, difference.clearly),
                          std::max(findings.worst.levels, difference.levels)};
        if (isWorst) {
            findings.pictures = fmt::format("window-check-{}x{}-{}", size_.width, size_.height, where);
            host::savePng(seen, findings.pictures + "-window.png");
            host::savePng(right, findings.pictures + "-whole.png");
        }
    }

    app::App& app_;
    host::PixelSize size_;
    host::GlSurface window_;
    host::Renderer renderer_;
    host::GlSurface twin_;
    host::Renderer twinRenderer_;
    engine::DrawList shown_;
    engine::DrawList next_;
    bool needsRedraw_ = true;
    bool checkDue_ = false;
    std::vector<std::pair<std::string, Findings>> findings_;
};

/// Plays the screens in the window, drawing every frame that changes, and compares the picture now and then.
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

    [[nodiscard]] int popupsClosed() const { return popupsClosed_; }

private:
    void step() {
        game_.driver().frame();
        show();
    }

    void show() { window_.present(std::exchange(checkNext_, false) || ++frame_ % framesBetweenChecks == 0, where_); }

    StagedGame& game_;
    CheckedWindow& window_;
    std::string where_ = "start";
    bool checkNext_ = false;
    int frame_ = 0;
    int popupsClosed_ = 0;
};

/// About a minute of play across every screen.
void playEveryScreen(StagedGame& game, Play& play) {
    play.at("title");
    play.open({scenes::titleScreen});
    play.seconds(4);

    play.at("mainMenu");
    game.prepareMainMenu(false);
    play.open({scenes::mainMenu});
    play.seconds(3);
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
    play.fight(15);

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
    }
    play.seconds(2);
}

}  // namespace

bool runWindowCheck() {
    bool agrees = true;
    for (const host::PixelSize size : checkedSizes) {
        StagedGame game(false, size);
        CheckedWindow window(game.app(), size);
        Play play(game, window);
        playEveryScreen(game, play);
        fmt::print("At {}x{}, {} popups closed:\n", size.width, size.height, play.popupsClosed());
        for (const auto& [screen, findings] : window.findings()) {
            fmt::print("  {:<20} {:>3} pictures compared, {} differed", screen, findings.checks, findings.differing);
            if (findings.differing > 0) {
                fmt::print(
                    ", by {} pixels at most ({} by more than {} of 255), each by {} of 255 at most: see "
                    "{}-window.png and -whole.png",
                    findings.worst.pixels, findings.worst.clearly, roundingLevels, findings.worst.levels,
                    findings.pictures);
            }
            fmt::print("\n");
            agrees = agrees && findings.differing == 0;
        }
    }
    fmt::print("{}\n", agrees ? "The window's picture was always the whole redraw's."
                              : "The window's picture differed from the whole redraw's.");
    return agrees;
}

}  // namespace bench
