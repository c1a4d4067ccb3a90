/*
 * Checks timers, transitions and sprites by handing the engine frames of chosen length, so that
 * due times fall within a frame or right at its end. Callbacks leave their order in notes, and
 * moving values are read between frames. Work hangs on both its scope and its object, and one test
 * ends each of them while work is pending.
 */
#include "engine/engine_fixture.h"
#include "engine/shapes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

TEST_F(Time, RunsInDueOrderEvenWithinOneFrame) {
    scope.after(833ms, note("833"));
    scope.transition(root.addGroup(), {.time = 300ms, .delay = 500ms, .onComplete = note("first at 800")});
    scope.after(800ms, [&] {
        notes.push_back("second at 800");
        // Counts from the due time of its caller, 800ms, and not from the end of the 5s frame, so
        // it comes before 833.
        scope.after(10ms, note("810"));
    });
    engine.frame(5s);
    EXPECT_THAT(notes, ElementsAre("first at 800", "second at 800", "810", "833"));
}

TEST_F(Time, PausedTimerKeepsItsTimeAndSpentOneIsHarmless) {
    const Task timer = scope.every(100ms, note("tick"), 2);
    engine.frame(130ms);
    // The first tick came at 100ms and the next is due at 200, which leaves 70; time spent paused
    // does not use them up.
    EXPECT_EQ(timer.pause(), 70ms);
    engine.frame(1s);
    timer.resume();
    engine.frame(69ms);
    EXPECT_EQ(notes.size(), 1U);
    engine.frame(1ms);
    EXPECT_EQ(timer.pause(), 0ms);
    timer.resume();
    timer.cancel();
    engine.frame(1s);
    EXPECT_EQ(notes.size(), 2U);
}

TEST_F(Time, TransitionsReadTheirStartLateAndEndExactly) {
    const Ref<Group> node = root.addGroup({10, 10});
    scope.transition(node, {.x = 110, .time = 100ms});
    // Starts when the first ends and adds to the x it finds then: 110 + 5 = 115, not 10 + 5.
    scope.transition(node, {.x = 5, .delta = true, .time = 100ms, .delay = 100ms, .easing = Ease::inExpo});
    // Sets y to 50 at once, holds it for 50ms and returns to 10. At 75ms a quarter of the way is
    // done: 50 - 40 / 4 = 40.
    scope.transitionFrom(node, {.y = 50, .time = 100ms, .delay = 50ms});
    const Ref<Rect> shape = root.add<Rect>(Vec2{10, 10});
    shape->filter = Filter::greyscale();
    scope.transition(shape, {.width = 30, .filterAmount = 0, .time = 100ms});
    EXPECT_EQ(node->y, 50);
    engine.frame(75ms);
    EXPECT_EQ(node->position(), (Vec2{85, 40}));
    EXPECT_EQ(shape->width, 25);
    EXPECT_EQ(shape->filter, Filter::desaturate(0.25));
    engine.frame(1s);
    EXPECT_EQ(node->position(), (Vec2{115, 10}));
    EXPECT_EQ(shape->filter, Filter::desaturate(0));
}

TEST_F(Time, AStepwiseTransitionMovesInWholeStepsFromItsStartAndEndsExactly) {
    const Ref<Group> node = root.addGroup();
    node->rotation = 1;
    scope.transition(node, {.rotation = 11, .time = 100ms, .step = 3});
    // Rounds to the nearest step: at 20ms the plain value is 3, which is 2 from the start, so one
    // step of 3 gives 4. The end, 11, is not a whole number of steps away.
    for (const auto& [time, rotation] : {std::pair{10ms, 1.0}, {10ms, 4.0}, {20ms, 4.0}, {10ms, 7.0}, {30ms, 10.0}}) {
        engine.frame(time);
        EXPECT_EQ(node->rotation, rotation);
    }
    engine.frame(20ms);
    EXPECT_EQ(node->rotation, 11);
}

TEST_F(Time, CallbacksMayEndTheirOwnObjectAndScope) {
    auto owner = std::make_unique<Scope>(engine.scheduler());
    auto lateAnswer = owner->guard(note("answer"));
    owner->every(10ms, [&] {
        // Destroys the scope that owns the running timer; the callback must still be able to
        // finish.
        owner.reset();
        notes.push_back("last tick");
    });
    const Ref<Group> outer = root.addGroup();
    const Ref<Group> inner = outer->addGroup();
    // Removing outer takes inner with it, so the fade never completes, though its scope lives on.
    inner->scope().onFrame([=] { outer.remove(); });
    scope.transition(inner, {.alpha = 0, .onComplete = note("faded")});
    wait(1s);
    lateAnswer();

    inner->x = 1;
    inner.remove();
    EXPECT_FALSE(inner->addGroup());
    inner->scope().after(1ms, note("on a removed object"));
    wait(100ms);
    EXPECT_THAT(notes, ElementsAre("last tick"));
    EXPECT_EQ(engine.scheduler().pendingCount(), 0U);
}

TEST_F(Time, SpriteStopsOnItsLastFrame) {
    const Ref<Sprite> sprite = root.add<Sprite>(Sheet::regular("sheet.png", {20, 20}, {10, 10}, 3));
    sprite->play({.time = 300ms, .loopCount = 2, .onComplete = note("done")});
    engine.frame(450ms);
    // One round takes 300ms, so 450ms is 1.5 frames into the second: frame 2, counted from 1.
    EXPECT_EQ(sprite->frameNumber(), 2);
    engine.frame(1s);
    EXPECT_EQ(sprite->region(), (Box{0, 0.5, 0.5, 1}));
    EXPECT_THAT(notes, ElementsAre("done"));
}

}  // namespace
}  // namespace engine
