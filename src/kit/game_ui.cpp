/*
 * Builds the shared context, opens the title screen and turns the tuning's transition settings
 * into scene changes. The constructor wires the services to one another in the order in which the
 * class declares its members, then loads the English texts and registers a first scene. start()
 * may follow once the title screen is registered too. The destructor clears the scenes before the
 * members they may refer to are destroyed.
 */
#include "kit/game_ui.h"

#include "base/text.h"
#include "engine/engine.h"
#include "kit/menu_scene.h"
#include "model/catalogue/catalogues.h"
#include "model/formulas.h"

namespace kit {
namespace {

// Both the one language that localizeText() accepts and the name of its entry under texts/.
constexpr const char* english = "english";

engine::SceneChange sceneChange(model::SceneTransition transition, Millis time) {
    using enum engine::SceneEffect;
    // The effects have no keys and must follow the order of model::SceneTransition, or the
    // tuning's choices would show the wrong effect.
    constexpr base::EnumMap<model::SceneTransition, engine::SceneEffect> effects{
        {fade, crossFade, slideLeft, slideRight, slideDown}};
    return {effects[transition], time};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order of
// this list. contentDirectory_ and catalogues_ are declared first because `catalogues` and `art`
// are built from them; updateCheck takes references to playerInfo and saveFile; notification and
// gameOnline come last because they receive the whole object.
GameUi::GameUi(const Needs& needs)
    : contentDirectory_(needs.contentDirectory),
      catalogues_(std::make_unique<model::Catalogues>(contentDirectory_)),
      stage(needs.engine.stage()),
      scheduler(needs.engine.scheduler()),
      scenes(needs.engine.scenes()),
      services(needs.services),
      systemOs(services.system.os()),
      screen(stage.visibleArea()),
      log(needs.log),
      random(needs.random),
      tuning(needs.tuning),
      catalogues(*catalogues_),
      art(contentDirectory_ + "/art", log),
      saveFile(services.files, tuning, log),
      analytics(services.analytics, log, tuning.storePrices),
      updateCheck({.player = playerInfo,
                   .saveFile = saveFile,
                   .tuning = tuning,
                   .clock = services.clock,
                   .files = services.files,
                   .downloader = services.downloader,
                   .log = log,
                   .systemOs = systemOs,
                   .versionFileAddress = services.settings.versionFileAddress}),
      sound(services.mixer, scheduler, random, log),
      notification(*this, scheduler),
      gameOnline(*this, scheduler) {
    // Runs in the body because it needs the content directory, the tuning and the system, all of
    // which are set by now.
    localizeText(english);
    registerScene<BaseMenuNothing>(*this, scenes::baseMenuNothing);
}

GameUi::~GameUi() {
    // The scene manager belongs to the engine and outlives this object. The body runs before any
    // member is destroyed, so scenes can still reach the context while they go.
    scenes.clear();
}

void GameUi::start(const platform::LaunchArgs& launchArgs) {
    services.system.hideStatusBar();
    if (systemOs == platform::SystemOs::iPhone) {
        services.notifications.setBadge(0);
    }
    sound.initAudio(systemOs);
    gotoScene(scenes::titleScreen, Change::splashScreen, {.launchArgs = launchArgs});
    log.line("Visible width = {} / Content width = {}", base::numberText(screen.visibleArea.width()), contentSize.x);
}

void GameUi::localizeText(const std::string& language) {
    if (language != english) {
        log.line("That language doesn't exist! gameUi.localizeText");
        return;
    }
    // The store's quantity is converted to the figure shown to players before it goes into the
    // text. Both values are turned into strings here, so a later change to the tuning reaches the
    // texts only through another call.
    const int staminaBonus = model::shownStamina(tuning.storePrices[model::StoreKey::staminaAdd].quantity, tuning);
    texts = Texts::load(contentDirectory_ + "/texts/" + language,
                        {{"platinumSellPrice", std::to_string(tuning.purchasedItemsVars.platinumSellPrice)},
                         {"staminaBonus", std::to_string(staminaBonus)}},
                        isDesktop() ? Texts::Pointer::mouse : Texts::Pointer::finger);
}

// The tuning is read on each call, so changed settings apply from the next scene change. The two
// top-button kinds and backToGame have their own effects but share transitionTopButtonsTime:
// changing that time alters all three.
engine::SceneChange GameUi::change(Change kind) const {
    const model::InputVars& vars = tuning.inputVars;
    switch (kind) {
        case Change::splashScreen:
            return sceneChange(vars.transitionSplashScreen, vars.transitionSplashScreenTime);
        case Change::titleScreen:
            return sceneChange(vars.transitionTitleScreen, vars.transitionTitleScreenTime);
        case Change::toDungeon:
            return sceneChange(vars.transitionToDungeon, vars.transitionToDungeonTime);
        case Change::fromDungeon:
            return sceneChange(vars.transitionFromDungeon, vars.transitionFromDungeonTime);
        case Change::mainMenu:
            return sceneChange(vars.transitionMainMenu, vars.transitionMainMenuTime);
        case Change::topButtonsBack:
            return sceneChange(vars.transitionTopButtonsBack, vars.transitionTopButtonsTime);
        case Change::topButtonsHome:
            return sceneChange(vars.transitionTopButtonsHome, vars.transitionTopButtonsTime);
        case Change::backToGame:
            return sceneChange(vars.transitionBackToGame, vars.transitionTopButtonsTime);
        case Change::forward:
            return sceneChange(vars.transitionForward, vars.transitionForwardTime);
        case Change::back:
            return sceneChange(vars.transitionBack, vars.transitionBackTime);
    }
    // Reached only by a kind without a case above, which gets a default scene change.
    return {};
}

void GameUi::removePreviousScene() {
    // An empty name means that there is no previous scene, and then nothing is logged or removed.
    if (!scenes.previousName().empty()) {
        log.line("Removing the previous scene");
        scenes.removePreviousScene();
    }
}

}  // namespace kit
