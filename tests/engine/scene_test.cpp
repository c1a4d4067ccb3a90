/*
 * Walks two scenes, "a" and "b", through changes and checks the order of their life-cycle calls.
 * The fixture opens "a" and clears the notes, so each test starts from a settled scene.
 * NotingScene writes its calls into the shared notes, and its didShow() has the manager remove the
 * scene before it unless its params keep that one, which is what leads to "destroy".
 */
#include "engine/engine_fixture.h"
#include "engine/shapes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Params {
    bool keepsPrevious = false;
};

constexpr SceneKey<Params> first{"a"};
constexpr SceneKey<Params> second{"b"};

class NotingScene : public Scene {
public:
    // The manager must already give the new scene's name while the constructor runs, since name_
    // is read here.
    NotingScene(SceneManager& scenes, std::vector<std::string>& notes, const Params& params)
        : Scene(scenes), scenes_(scenes), notes_(notes), name_(scenes.currentName()), params_(params) {
        note("create");
        overlay().add<Rect>(Vec2{2000, 2000})->onTouch = [this](const TouchEvent&) {
            note("touch");
            return true;
        };
    }
    void willShow() override { note("willShow"); }
    void didShow() override {
        note("didShow");
        if (!params_.keepsPrevious) {
            scenes_.removePreviousScene();
        }
    }
    void willHide() override {
        note("willHide");
        // Reaches past this scene's own transitions, yet the change under way must still come to
        // its end.
        scope().scheduler().cancelAllTransitions();
    }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }
    void reopen(const std::any&) override { note("reopen"); }

private:
    void note(const char* phase) { notes_.push_back(name_ + " " + phase); }

    SceneManager& scenes_;
    std::vector<std::string>& notes_;
    std::string name_;
    Params params_;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        for (const auto key : {first, second}) {
            scenes.add(key,
                       [this](const Params& params) { return std::make_unique<NotingScene>(scenes, notes, params); });
        }
        scenes.gotoScene(first, {});
        wait(1s);
        notes.clear();
    }

    SceneManager& scenes = engine.scenes();
};

TEST_F(Scenes, ChangeRunsItsPhasesOnceAndTakesNoTouch) {
    const size_t objects = engine.stage().objectCount();
    scenes.current()->scope().after(2s, note("timer of the old scene"));
    scenes.gotoScene(second, {SceneEffect::slideLeft});
    // Asking again for the scene under way adds no phase, and the tap during the slide notes no
    // touch.
    scenes.gotoScene(second, {SceneEffect::slideLeft});
    tap({10, 10});
    // Outlasts the old scene's 2s timer, which must go with its scope.
    wait(3s);
    EXPECT_THAT(notes, ElementsAre("a willHide", "b create", "b willShow", "a didHide", "b didShow", "a destroy"));
    EXPECT_EQ(scenes.current()->view().position(), Vec2{});
    EXPECT_EQ(engine.stage().objectCount(), objects);
}

TEST_F(Scenes, SceneLeftAliveComesBackAsItWas) {
    scenes.gotoScene(second, {SceneEffect::crossFade}, {.keepsPrevious = true});
    wait(1s);
    // Scene a is alive, but its rectangle no longer takes touches.
    EXPECT_EQ(engine.stage().touchTargets().size(), 1U);
    notes.clear();
    // Scene a was opened without keepsPrevious, so its didShow() has b removed.
    scenes.gotoScene(first, {SceneEffect::fade});
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("b willHide", "a reopen", "a willShow", "b didHide", "a didShow", "b destroy"));
    EXPECT_TRUE(scenes.current()->view().isShown());
}

TEST_F(Scenes, SceneMayBeDestroyedByItsOwnTimer) {
    // The timer belongs to the scene it destroys: once the change is done, that scene is the
    // previous one.
    scenes.current()->scope().every(600ms, [&] { scenes.removePreviousScene(); });
    scenes.gotoScene(second, {}, {.keepsPrevious = true});
    wait(2s);
    EXPECT_THAT(scenes.previousName(), IsEmpty());
    EXPECT_EQ(engine.scheduler().pendingCount(), 0U);
}

}  // namespace
}  // namespace engine
