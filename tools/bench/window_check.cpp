#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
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
constexpr int patienceInFrames = 3000;

/// The lessons that a monster's special attack brings the first time it is seen: they open popups over the board.
constexpr std::array specialAttackLessons{
    model::Tutorial::push,  model::Tutorial::rock,  model::Tutorial::finger,   model::Tutorial::knockout,
    model::Tutorial::blind, model::Tutorial::death, model::Tutorial::poison,   model::Tutorial::damage,
    model::Tutorial::ice,   model::Tutorial::bomb,  model::Tutorial::anger,    model::Tutorial::slow,
    model::Tutorial::speed, model::Tutorial::slime, model::Tutorial::randomize};

struct Difference {
    int pixels = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

std::optional<Difference> differenceOf(const host::Bitmap& seen, const host::Bitmap& right) {
    Difference difference{.left = seen.size.width, .top = seen.size.height};
    for (int y = 0; y < seen.size.height; ++y) {
        for (int x = 0; x < seen.size.width; ++x) {
            if (seen.at(x, y) != right.at(x, y)) {
                ++difference.pixels;
                difference.left = std::min(difference.left, x);
                difference.top = std::min(difference.top, y);
                difference.right = std::max(difference.right, x + 1);
                difference.bottom = std::max(difference.bottom, y + 1);
            }
        }
    }
    return difference.pixels > 0 ? std::optional(difference) : std::nullopt;
}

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
        window_.makeCurrent();
        SDL_GL_SetSwapInterval(0);
        SDL_ShowWindow(window_.window());
    }

    /// As the game's window does, it draws nothing while the picture stays the same; a check waits for the next
    /// frame drawn. Says whether the window's picture differed from the whole one.
    bool present(bool wantsCheck, const std::string& where) {
        handleEvents();
        checkDue_ = checkDue_ || wantsCheck;
        app_.engine().stage().draw(next_);
        if (!std::exchange(needsRedraw_, false) && next_ == shown_) {
            return true;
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
        const bool agrees = !checks || check(seen, where);
        window_.makeCurrent();
        SDL_GL_SwapWindow(window_.window());
        return agrees;
    }

    [[nodiscard]] int checks() const { return checks_; }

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

    /// Needs the twin's context to be current.
    bool check(const host::Bitmap& seen, const std::string& where) {
        ++checks_;
        const host::Bitmap right = twinRenderer_.readPixels();
        const std::optional<Difference> difference =
            seen.size == right.size ? differenceOf(seen, right) : Difference{.pixels = -1};
        if (!difference) {
            return true;
        }
        const std::string stem = fmt::format("window-check-{}x{}-{}-{}", size_.width, size_.height, where, checks_);
        host::savePng(seen, stem + "-window.png");
        host::savePng(right, stem + "-whole.png");
        fmt::print("{}x{}, {}: {} pixels differ, from ({}, {}) to ({}, {}); see {}-window.png and {}-whole.png\n",
                   size_.width, size_.height, where, difference->pixels, difference->left, difference->top,
                   difference->right, difference->bottom, stem, stem);
        return false;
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
    int checks_ = 0;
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

    /// Taps the last of the boxes that take a touch: in a popup, that is its last button.
    void tapLastTarget() {
        const std::vector<engine::Box> targets = game_.driver().targets();
        if (!targets.empty()) {
            tap(targets.back().centre());
        }
    }

    /// Fights for so long once the board runs, and closes each popup that stops the board once it has been seen for
    /// a while.
    void fight(double time) {
        for (int frame = 0; game_.isBoardPaused(); ++frame) {
            if (frame == patienceInFrames) {
                throw std::runtime_error("the board never runs");
            }
            step();
        }
        const int count = static_cast<int>(time * 1000 / engine::frameTime.count());
        int framesPaused = 0;
        for (int frame = 0; frame < count; ++frame) {
            framesPaused = game_.isBoardPaused() ? framesPaused + 1 : 0;
            if (framesPaused == 1) {
                checkNext_ = true;
            } else if (framesPaused == framesBeforeClosing) {
                tapLastTarget();
                ++popupsClosed_;
                framesPaused = 0;
            }
            game_.fightOneFrame();
            show();
        }
    }

    [[nodiscard]] int mismatches() const { return mismatches_; }
    /// Of those that held the battle.
    [[nodiscard]] int popupsClosed() const { return popupsClosed_; }

private:
    void step() {
        game_.driver().frame();
        show();
    }

    void show() {
        const bool wantsCheck = std::exchange(checkNext_, false) || ++frame_ % framesBetweenChecks == 0;
        if (!window_.present(wantsCheck, where_)) {
            ++mismatches_;
        }
    }

    StagedGame& game_;
    CheckedWindow& window_;
    std::string where_ = "start";
    bool checkNext_ = false;
    int frame_ = 0;
    int mismatches_ = 0;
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
    play.tapLastTarget();
    play.seconds(2);

    for (const kit::Destination& list : {kit::Destination{scenes::dungeonMenuA}, {scenes::dungeonMenuB}}) {
        play.at(std::string(list.scene));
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
    int mismatches = 0;
    for (const host::PixelSize size : checkedSizes) {
        StagedGame game(false, size);
        CheckedWindow window(game.app(), size);
        Play play(game, window);
        playEveryScreen(game, play);
        fmt::print("{}x{}: {} pictures compared, {} differed; {} popups held the battle\n", size.width, size.height,
                   window.checks(), play.mismatches(), play.popupsClosed());
        mismatches += play.mismatches();
    }
    fmt::print("{}\n", mismatches == 0 ? "The window's picture was always the whole redraw's."
                                       : "The window's picture differed from the whole redraw's.");
    return mismatches == 0;
}

}  // namespace bench
