// Opens scenes by name, runs their phases and plays the effect between them.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene.h"

namespace base {
class Log;
}

namespace engine {

/// `fade` goes through black; the slides push the old scene out in the named direction.
enum class SceneEffect { fade, crossFade, slideLeft, slideRight, slideDown };

struct SceneChange {
    SceneEffect effect = SceneEffect::fade;
    Millis time{500};
};

class SceneManager {
public:
    SceneManager(Stage& stage, base::Log& log);
    ~SceneManager();

    /// `factory` takes `const Params&` and returns a `std::unique_ptr` to the scene.
    template <class Params, class Factory>
    void add(SceneKey<Params> key, Factory factory) {
        factories_[std::string(key.name)] = [factory](const std::any& params) -> std::unique_ptr<Scene> {
            return factory(params.has_value() ? std::any_cast<Params>(params) : Params{});
        };
    }

    template <class Params>
    void gotoScene(SceneKey<Params> key, SceneChange change, std::type_identity_t<Params> params = {}) {
        gotoScene(key.name, change, std::any(std::move(params)));
    }
    /// Empty `params` stand for the scene's defaults. The change starts inside this call; one asked for during
    /// another waits for its end, unless it leads to the same scene. If the previous scene was never removed and
    /// has this name it is shown again as it is; any other such scene is removed now.
    void gotoScene(std::string_view name, SceneChange change, std::any params = {});

    /// Destroys the scene that was left. Returns whether there was one.
    bool removePreviousScene();
    /// Destroys every scene, before whatever they refer to goes away.
    void clear();

    /// The incoming scene from the start of a change on; empty before the first.
    const std::string& currentName() const { return current_.name; }
    /// Empty when there is none alive.
    const std::string& previousName() const { return previous_.name; }
    Scene* current() const { return current_.scene.get(); }
    bool isChanging() const { return changing_; }
    Stage& stage() const { return stage_; }

    /// Frees destroyed scenes. Not to be called from inside a callback.
    void sweep();

private:
    friend class Scene;

    struct Slot {
        std::string name;
        std::unique_ptr<Scene> scene;
    };
    struct Request {
        std::string name;
        SceneChange change;
        std::any params;
    };

    void begin(const Request& request);
    void showProgress(SceneEffect effect, double fraction);
    void finish();
    void destroy(Slot& slot);
    void logPhase(const Slot& slot, std::string_view phase) const;

    Stage& stage_;
    base::Log& log_;
    Ref<Group> views_;
    Ref<Group> overlays_;
    Ref<Node> curtain_;
    Scope effect_;
    std::map<std::string, std::function<std::unique_ptr<Scene>(const std::any&)>, std::less<>> factories_;
    Slot current_;
    Slot previous_;
    std::vector<std::unique_ptr<Scene>> destroyed_;
    std::optional<Request> waiting_;
    bool changing_ = false;
};

}  // namespace engine
