// One screen of the game, and the typed name by which other screens open it.
#pragma once

#include <any>
#include <string_view>

#include "engine/node.h"
#include "engine/scope.h"

namespace engine {

class SceneManager;

/// A scene's name together with the type of its parameters, which must be default-constructible.
template <class Params>
struct SceneKey {
    std::string_view name;
};

/// A scene is made anew for each visit: its constructor is its create phase.
///
/// A change runs: outgoing willHide, incoming constructor, incoming willShow, the effect, outgoing didHide,
/// incoming didShow. The outgoing scene lives on, hidden, until SceneManager::removePreviousScene.
class Scene {
public:
    explicit Scene(SceneManager& manager);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    /// What the scene shows; the scene effects move and fade it.
    Group& view() const { return *view_; }
    /// Stands still above all scenes, for popups, veils and arrows. Hidden and removed with the scene.
    Group& overlay() const { return *overlay_; }
    Scope& scope() { return scope_; }

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// The last call. Then the view and the scope end; the object itself is freed at the frame's end.
    virtual void destroy() {}
    /// Comes in place of the constructor when a scene that was left alive is opened again.
    virtual void reopen(const std::any& /*params*/) {}

private:
    Ref<Group> view_;
    Ref<Group> overlay_;
    Scope scope_;
};

}  // namespace engine
