#include "bench/bare_loop.h"
#include "bench/easel.h"
#include "bench/scorecard.h"
#include "bench/timing.h"

namespace bench {
namespace {

constexpr int framesCompared = 300;
constexpr int framesOfFirstBattle = 600;
/// A screen that shows no change for this long is drawn all the same.
constexpr int stillFramesAtMost = 600;
constexpr double mostTimesBareLoop = 2;
constexpr double mostDrawCalls = 60;

struct Aims {
    Showcase showcase;
    const char* name;
    /// What drawing only the changed part may cost, as a share of drawing the whole screen.
    double shareOfWhole;
    /// The busy screens are also held to the bare loop and to few draw calls.
    bool isBusy;
};

constexpr std::array<Aims, allShowcases.size()> aims{
    {{Showcase::title, "Title", 0.4, false},
     {Showcase::mainMenu, "Main menu", 0.75, false},
     {Showcase::mainMenuWithPopup, "Main menu with a popup", 0.75, false},
     {Showcase::busyBattle, "Busy battle", 1, true},
     {Showcase::fullBackpack, "Full backpack", 1, true}}};

/// The frames that a window would draw: those that differ from the one before.
class ChangingFrames {
public:
    ChangingFrames(StagedGame& game, Showcase showcase) : game_(game), showcase_(showcase) {
        game_.app().engine().stage().draw(shown_);
    }

    const engine::DrawList& next() {
        for (int frame = 0; frame == 0 || (next_ == shown_ && frame < stillFramesAtMost); ++frame) {
            game_.playOneFrame(showcase_);
            game_.app().engine().stage().draw(next_);
        }
        std::swap(shown_, next_);
        return shown_;
    }

    [[nodiscard]] const engine::DrawList& shown() const { return shown_; }

private:
    StagedGame& game_;
    Showcase showcase_;
    engine::DrawList shown_;
    engine::DrawList next_;
};

/// The same frames are drawn in part, whole and by the bare loop, by turns, so that whatever else the machine does
/// weighs on all three alike. Which of the game's two goes first changes from frame to frame.
void compareRedraws(benchmark::State& state, Scorecard& scorecard, const Aims& aims) {
    StagedGame game;
    game.show(aims.showcase);
    const BareLoop bareLoop(screenSize);
    Easel partly(game.app());
    Easel whole(game.app(), {.drawsWhole = true});
    ChangingFrames frames(game, aims.showcase);
    for (Easel* easel : {&partly, &whole}) {
        easel->makeCurrent();
        easel->draw(frames.shown());
    }

    int drawCalls = 0;
    double redrawn = 0;
    Seconds partlyTime{};
    Seconds wholeTime{};
    Seconds bareTime{};
    const auto drawPartly = [&](const engine::DrawList& list) {
        partly.makeCurrent();
        const Seconds time = processorTimeOf([&] { drawCalls = std::max(drawCalls, partly.draw(list)); });
        redrawn += partly.redrawnShare();
        partlyTime += time;
        return time;
    };
    const auto drawWhole = [&](const engine::DrawList& list) {
        whole.makeCurrent();
        wholeTime += processorTimeOf([&] { whole.draw(list); });
    };
    bool partlyFirst = true;
    for (auto _ : state) {
        const engine::DrawList& list = frames.next();
        Seconds time{};
        if (std::exchange(partlyFirst, !partlyFirst)) {
            time = drawPartly(list);
            drawWhole(list);
        } else {
            drawWhole(list);
            time = drawPartly(list);
        }
        state.SetIterationTime(time.count());
        bareLoop.makeCurrent();
        bareTime += processorTimeOf([&] { bareLoop.draw(); });
    }

    const std::string name = aims.name;
    const auto frameCount = static_cast<double>(state.iterations());
    state.counters["whole, ms"] = inMilliseconds(wholeTime) / frameCount;
    state.counters["bare loop, ms"] = inMilliseconds(bareTime) / frameCount;
    scorecard.note({name + ": share of the screen redrawn a frame", redrawn / frameCount});
    scorecard.note({name + ": drawing in part, against whole", partlyTime / wholeTime, "times", aims.shareOfWhole});
    scorecard.note({name + ": drawing in part, against the bare GL loop", partlyTime / bareTime, "times",
                    aims.isBusy ? std::optional(mostTimesBareLoop) : std::nullopt});
    scorecard.note({name + ": drawing whole, against the bare GL loop", wholeTime / bareTime, "times"});
    if (aims.isBusy) {
        scorecard.note({name + ": draw calls of the worst frame", static_cast<double>(drawCalls), "", mostDrawCalls});
    }
}

/// Every frame is drawn whole twice: what the first time takes beyond the second went into pictures, glyphs and
/// shaders. (Drawn in part, the second time would draw nothing.) The frames of scene changes do not count.
void loadDuringFirstBattle(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    Easel easel(game.app(), {.drawsWhole = true});
    Seconds longest{};
    Seconds latest{};
    game.afterFrame = [&] {
        const Seconds first = processorTimeOf([&] { easel.draw(); });
        if (!game.app().engine().scenes().isChanging()) {
            latest = std::max(first - processorTimeOf([&] { easel.draw(); }), Seconds{});
            longest = std::max(longest, latest);
        }
    };
    game.open({kit::scenes::titleScreen});
    game.settle();
    game.chooseMonsters({"hellLion_boss", "minotaur_boss", "goblin_boss"});
    game.openBattle();
    for (auto _ : state) {
        game.fightOneFrame();
        state.SetIterationTime(latest.count());
    }
    scorecard.note({"First battle: longest loading within a frame", inMilliseconds(longest), "ms", 33});
}

}  // namespace

void measureDrawing(Scorecard& scorecard) {
    for (const Aims& each : aims) {
        scorecard.measure(fmt::format("draw/{}", nameOf(each.showcase)), framesCompared,
                          [&scorecard, &each](auto& state) { compareRedraws(state, scorecard, each); });
    }
    scorecard.measure("draw/loading", framesOfFirstBattle,
                      [&](auto& state) { loadDuringFirstBattle(state, scorecard); });
}

}  // namespace bench
