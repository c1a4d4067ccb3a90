// The base of every scene of the game.
#pragma once

#include "engine/scene.h"
#include "engine/text.h"
#include "kit/game_ui.h"

namespace kit {

class Screen : public engine::Scene {
public:
    explicit Screen(GameUi& context);

protected:
    /// For `willShow`: writes the memory in use at the foot of the screen, if the tuning's `showMemory` asks for it.
    /// Each showing of the screen adds its figure.
    void showMemoryText();

    GameUi& ui;

private:
    Ref<engine::Text> memoryUseageText_;
};

/// Makes `key` open a `SceneType(ui, params)`, or a `SceneType(ui)` if it takes no parameters.
template <class SceneType, class Params>
void registerScene(GameUi& ui, engine::SceneKey<Params> key) {
    ui.scenes.add(key, [&ui]([[maybe_unused]] const Params& params) {
        if constexpr (std::is_constructible_v<SceneType, GameUi&, const Params&>) {
            return std::make_unique<SceneType>(ui, params);
        } else {
            return std::make_unique<SceneType>(ui);
        }
    });
}

}  // namespace kit
