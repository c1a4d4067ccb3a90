/*
 * Gives a scene one group in each of the manager's two layers, and removes both with it.
 */
#include "engine/scene.h"

#include "engine/scene_manager.h"
#include "engine/stage.h"

namespace engine {

Scene::Scene(SceneManager& manager)
    : view_(manager.views_->addGroup()), overlay_(manager.overlays_->addGroup()), scope_(manager.stage().scheduler()) {}

Scene::~Scene() {
    view_.remove();
    overlay_.remove();
}

}  // namespace engine
