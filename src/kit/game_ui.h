// The one context that every scene and builder is handed: the device, the tables, the player and the shared services.
#pragma once

#include <memory>
#include <string>

#include "base/debug_printer.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/scene_manager.h"
#include "kit/art_catalogue.h"
#include "kit/game_online.h"
#include "kit/scene_params.h"
#include "kit/screen_layout.h"
#include "kit/sound.h"
#include "kit/stamina_reminder.h"
#include "kit/texts.h"
#include "kit/vocabulary.h"
#include "model/analytics.h"
#include "model/update_check.h"
#include "platform/services.h"

namespace engine {
class Engine;
}

namespace model {
class Catalogues;
}

namespace kit {

/// It outlives every scene, so callbacks may capture it by reference.
class GameUi {
public:
    /// All of these must outlive it.
    struct Needs {
        engine::Engine& engine;
        platform::Services services;
        base::Log& log;
        base::Random& random;
        model::Tuning& tuning;
        /// Holds the tables; they are checked as they load, and a broken one throws.
        std::string contentDirectory;
    };

    explicit GameUi(const Needs& needs);
    GameUi(const GameUi&) = delete;
    GameUi& operator=(const GameUi&) = delete;
    ~GameUi();

    /// Prepares the device and opens the title screen, which must have been registered.
    void start(const platform::LaunchArgs& launchArgs);

    /// Replaces `texts`, which start out English. An unknown language is logged and changes nothing.
    void localizeText(const std::string& language);

    double nw(double width) const { return screen.nw(width); }
    double nh(double height) const { return screen.nh(height); }
    bool isDesktop() const { return systemOs == platform::SystemOs::mac || systemOs == platform::SystemOs::win; }
    model::WallTime now() const { return model::wallTime(services.clock); }

    void savePlayerInfo() { saveFile.savePlayerInfo(playerInfo); }
    void logAnalytics(const model::AnalyticsEvent& event) { analytics.logAnalytics(event); }
    void openStorePage() { services.system.showStorePage({.appStoreId = services.settings.appStoreId}); }

    [[nodiscard]] engine::SceneChange change(Change kind) const;
    template <class Params>
    void gotoScene(engine::SceneKey<Params> key, Change kind, std::type_identity_t<Params> params = {}) {
        scenes.gotoScene(key, change(kind), std::move(params));
    }
    void gotoScene(const Destination& destination, engine::SceneChange how) {
        scenes.gotoScene(destination.scene, how, destination.params);
    }
    /// For a scene's `didShow`.
    void removePreviousScene();

private:
    std::string contentDirectory_;
    std::unique_ptr<const model::Catalogues> catalogues_;

public:
    engine::Stage& stage;
    engine::Scheduler& scheduler;
    engine::SceneManager& scenes;
    const platform::Services services;
    const platform::SystemOs systemOs;
    const ScreenLayout screen;
    base::Log& log;
    base::DebugPrinter debug{log};
    /// The game's one generator.
    base::Random& random;
    model::Tuning& tuning;
    const model::Catalogues& catalogues;
    const ArtCatalogue art;
    Texts texts;

    /// The one record of the run, which the title screen fills in. It may be assigned anew: hold ids into it, never
    /// pointers.
    model::PlayerInfo playerInfo;
    model::SaveFile saveFile;
    model::Analytics analytics;
    model::UpdateCheck updateCheck;

    Sound sound;
    StaminaReminder notification;
    GameOnline gameOnline;
};

}  // namespace kit
