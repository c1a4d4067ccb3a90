#include "bench/bare_loop.h"
#include "bench/easel.h"
#include "bench/scorecard.h"
#include "bench/timing.h"

namespace bench {
namespace {

constexpr int framesCompared = 300;
constexpr int framesOfFirstBattle = 600;
constexpr double mostTimesBareLoop = 2;
constexpr double mostDrawCalls = 60;

/// Draws the game and the bare loop by turns, so that whatever else the machine does weighs on both alike.
void compareWithBareLoop(benchmark::State& state, Scorecard& scorecard, const std::string& name, StagedGame& game,
                         const std::function<void()>& runFrame) {
    const BareLoop bareLoop(screenSize);
    Easel easel(game.app());
    int drawCalls = easel.draw();
    Seconds gameTime{};
    Seconds bareTime{};
    for (auto _ : state) {
        runFrame();
        easel.makeCurrent();
        const Seconds time = processorTimeOf([&] { drawCalls = std::max(drawCalls, easel.draw()); });
        state.SetIterationTime(time.count());
        gameTime += time;
        bareLoop.makeCurrent();
        bareTime += processorTimeOf([&] { bareLoop.draw(); });
    }
    state.counters["bare loop, ms"] = inMilliseconds(bareTime) / state.iterations();
    scorecard.note({name + ": drawing, against the bare GL loop", gameTime / bareTime, "times", mostTimesBareLoop});
    scorecard.note({name + ": draw calls of the worst frame", static_cast<double>(drawCalls), "", mostDrawCalls});
}

void drawBusyBattle(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    game.openBusyBattle();
    double tiles = 0;
    compareWithBareLoop(state, scorecard, "Busy battle", game, [&] {
        game.fightOneFrame();
        tiles += game.tilesOnBoard();
    });
    state.counters["tiles"] = tiles / state.iterations();
}

void drawFullBackpack(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    game.openFullBackpack();
    compareWithBareLoop(state, scorecard, "Full backpack", game, [&] { game.driver().frame(); });
}

/// Every frame is drawn twice: what the first time takes beyond the second went into pictures, glyphs and shaders.
/// The frames of scene changes do not count.
void loadDuringFirstBattle(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    Easel easel(game.app());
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
    scorecard.measure("draw/battle", framesCompared, [&](auto& state) { drawBusyBattle(state, scorecard); });
    scorecard.measure("draw/backpack", framesCompared, [&](auto& state) { drawFullBackpack(state, scorecard); });
    scorecard.measure("draw/loading", framesOfFirstBattle,
                      [&](auto& state) { loadDuringFirstBattle(state, scorecard); });
}

}  // namespace bench
