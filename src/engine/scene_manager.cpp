/*
 * Runs scene changes over two slots, current_ and previous_. gotoScene checks the name and passes
 * the request to begin, or may keep it in waiting_ while a change runs. begin swaps the slots and
 * starts the timers in effect_, showProgress sets each step, and finish restores both scenes and
 * starts a waiting request. Destroyed scenes stay in destroyed_ until sweep, since their own code
 * may still be running.
 */
#include "engine/scene_manager.h"

#include <cmath>

#include "base/log.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace engine {
namespace {

/// Where a slide takes the outgoing scene, in screens.
Vec2 slideDirection(SceneEffect effect) {
    switch (effect) {
        case SceneEffect::slideLeft:
            return {-1, 0};
        case SceneEffect::slideRight:
            return {1, 0};
        case SceneEffect::slideDown:
            return {0, 1};
        default:
            return {};
    }
}

void setShown(const Scene& scene, bool shown) {
    scene.view().isVisible = shown;
    scene.overlay().isVisible = shown;
}

/// While it slides a scene is cut to its screen, so that what it parks beside itself stays out of its neighbour.
void place(const Scene& scene, Vec2 position, double alpha, std::optional<Box> clip) {
    scene.view().setPosition(position);
    scene.view().alpha = alpha;
    scene.view().clip = clip;
}

}  // namespace

SceneManager::SceneManager(Stage& stage, base::Log& log)
    : stage_(stage),
      log_(log),
      views_(stage.root().addGroup()),
      overlays_(stage.root().addGroup()),
      curtain_(stage.root().add<Rect>(stage.visibleArea().size(), Color::grey(0))),
      effect_(stage.scheduler()) {
    curtain_->setPosition(stage.visibleArea().centre());
    curtain_->alpha = 0;
}

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::gotoScene(std::string_view name, SceneChange change, std::any params) {
    Request request{std::string(name), change, std::move(params)};
    if (!factories_.contains(name)) {
        log_.line("There is no scene named {}", name);
    } else if (!changing_) {
        begin(request);
    } else if (name != current_.name && !waiting_) {
        // The first request wins; later ones are dropped while it waits.
        waiting_ = std::move(request);
    }
}

void SceneManager::begin(const Request& request) {
    // Set before any scene code runs, so a gotoScene from willHide or a constructor does not start
    // a nested change.
    changing_ = true;
    stage_.cancelTouch();
    Slot incoming{request.name};
    if (previous_.name == request.name) {
        // With A left alive behind B, opening A takes it out of previous_; destroy then finds no
        // scene there, and B becomes previous_.
        incoming.scene = std::move(previous_.scene);
    }
    destroy(previous_);
    previous_ = std::exchange(current_, std::move(incoming));

    if (previous_.scene) {
        logPhase(previous_, "Will Hide");
        previous_.scene->willHide();
    }
    if (current_.scene) {
        setShown(*current_.scene, true);
        current_.scene->view().toFront();
        current_.scene->overlay().toFront();
        current_.scene->reopen(request.params);
    } else {
        logPhase(current_, "Create");
        // gotoScene has checked the name. Until the factory returns, current() is null although
        // currentName() is already the new one.
        current_.scene = factories_.find(request.name)->second(request.params);
    }
    logPhase(current_, "Will Show");
    current_.scene->willShow();

    const Task ending = effect_.after(request.change.time, [this] { finish(); });
    effect_.onFrame([this, ending, change = request.change] {
        // With 125 of 500 ms left this is 0.75. The floor of 1 ms keeps a change of zero length
        // from dividing by zero.
        showProgress(change.effect, 1 - ending.timeLeft() / std::max<Millis>(change.time, 1ms));
    });
    showProgress(request.change.effect, 0);
}

void SceneManager::showProgress(SceneEffect effect, double fraction) {
    const Scene& incoming = *current_.scene;
    const Scene* outgoing = previous_.scene.get();
    if (effect == SceneEffect::fade) {
        const bool turned = !outgoing || fraction >= 0.5;
        // Between two scenes the curtain is half opaque at 0.25, black at 0.5 and clear at 1; a
        // first scene just fades in from black.
        curtain_->alpha = outgoing ? 1 - std::abs(1 - 2 * fraction) : 1 - fraction;
        setShown(incoming, turned);
        if (outgoing) {
            setShown(*outgoing, !turned);
        }
    } else if (effect == SceneEffect::crossFade) {
        place(incoming, {}, fraction, std::nullopt);
    } else {
        const Box& screen = stage_.visibleArea();
        const Vec2 direction = slideDirection(effect);
        const Vec2 way{direction.x * screen.width(), direction.y * screen.height()};
        const Vec2 travelled = way * eased(Ease::outQuad, fraction);
        // One screen behind the outgoing scene: sliding left over a width of 480, travelled -360
        // puts the incoming one at 120.
        place(incoming, travelled - way, 1, screen);
        if (outgoing) {
            place(*outgoing, travelled, 1, screen);
        }
    }
}

void SceneManager::finish() {
    effect_.cancelAll();
    curtain_->alpha = 0;
    place(*current_.scene, {}, 1, std::nullopt);
    setShown(*current_.scene, true);
    if (previous_.scene) {
        // Put back in place although hidden, as it may be reopened.
        place(*previous_.scene, {}, 1, std::nullopt);
        setShown(*previous_.scene, false);
        logPhase(previous_, "Did Hide");
        previous_.scene->didHide();
    }
    logPhase(current_, "Did Show");
    // Still "changing", so that a scene that leads straight on to another has ended this phase by then.
    current_.scene->didShow();
    changing_ = false;
    // Emptied before begin, so that a request made during the next change can wait in turn.
    if (const std::optional<Request> next = std::exchange(waiting_, std::nullopt)) {
        begin(*next);
    }
}

bool SceneManager::removePreviousScene() {
    const bool existed = previous_.scene != nullptr;
    destroy(previous_);
    return existed;
}

void SceneManager::destroy(Slot& slot) {
    if (slot.scene) {
        logPhase(slot, "Destroy");
    }
    // The slot is emptied before the scene's own destroy runs, so a nested removal finds nothing
    // to do.
    std::unique_ptr<Scene> scene = std::exchange(slot, {}).scene;
    if (!scene) {
        return;
    }
    scene->destroy();
    scene->scope().close();
    scene->view().remove();
    scene->overlay().remove();
    destroyed_.push_back(std::move(scene));
}

void SceneManager::logPhase(const Slot& slot, std::string_view phase) const {
    // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole name is logged.
    log_.line("{}: {} Scene", slot.name.substr(slot.name.rfind('.') + 1), phase);
}

void SceneManager::clear() {
    // Comes first, as finish would otherwise run on an empty slot.
    effect_.cancelAll();
    waiting_.reset();
    changing_ = false;
    destroy(previous_);
    destroy(current_);
    sweep();
}

void SceneManager::sweep() {
    destroyed_.clear();
}

}  // namespace engine
