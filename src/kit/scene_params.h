// The name of every scene and the parameters it is opened with. The player record is not one: see `GameUi`.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene.h"
#include "model/dungeon.h"
#include "model/loot.h"
#include "platform/notifications.h"

namespace kit {

struct NoParams {};

struct TitleScreenParams {
    platform::LaunchArgs launchArgs;
};

struct MainMenuParams {
    platform::LaunchArgs launchArgs;
    /// Go straight on to the backpack unless a lesson is due.
    bool forwardToBackpack = false;
};

struct DungeonChoiceParams {
    /// Anything but `special` opens the normal list.
    model::DungeonKind dungeonsToLoad = model::DungeonKind::normal;
    bool specialDungeonGuide = false;
};

struct LevelChoiceParams {
    model::DungeonKind dungeonTypeLoaded = model::DungeonKind::normal;
    /// The dungeon's number.
    int dungeonLevelsToLoad = 1;
};

struct BattleParams {
    model::LevelId dungeonLevelToLoad;
    /// The list that the level was entered from.
    model::DungeonKind dungeonTypeLoaded = model::DungeonKind::normal;
    /// Back from the item shop, to the lost battle that stayed alive beneath it. Nothing else is read then.
    bool comeBackToGame = false;
};

struct LootDropParams {
    model::DungeonKind dungeonTypeLoaded = model::DungeonKind::normal;
    /// The won level's own id, noted with the win's result. Without `justCleared` no result is reported to analytics.
    model::LevelId levelId;
    /// In drop order.
    std::vector<model::LootContainer> loot;
};

struct BackpackParams {
    bool fromMainMenu = false;
    bool notEnoughSpace = false;
};

struct StoreEntryParams {
    /// Go straight on to the platinum list.
    bool reloadCurrencyStore = false;
};

enum class ShopList { items, currency };

struct ItemStoreParams {
    ShopList itemsToLoad = ShopList::items;
    /// Opened from a lost battle, which stays alive beneath the shop.
    bool comeBackToGame = false;
};

namespace scenes {

inline constexpr engine::SceneKey<TitleScreenParams> titleScreen{"code.titleScreen"};
inline constexpr engine::SceneKey<MainMenuParams> mainMenu{"code.mainMenu"};
inline constexpr engine::SceneKey<DungeonChoiceParams> dungeonMenuA{"code.dungeonMenuA"};
inline constexpr engine::SceneKey<LevelChoiceParams> dungeonMenuB{"code.dungeonMenuB"};
inline constexpr engine::SceneKey<NoParams> raidingPartyA{"code.raidingPartyA"};
inline constexpr engine::SceneKey<NoParams> settingsMenuA{"code.settingsMenuA"};
inline constexpr engine::SceneKey<NoParams> socialA{"code.socialA"};
inline constexpr engine::SceneKey<BattleParams> enterDungeon{"code.enterDungeon"};
inline constexpr engine::SceneKey<LootDropParams> lootDropA{"code.lootDropA"};
inline constexpr engine::SceneKey<BackpackParams> backpack{"code.backpack"};
inline constexpr engine::SceneKey<StoreEntryParams> storeA{"code.storeA"};
inline constexpr engine::SceneKey<ItemStoreParams> itemStore{"code.itemStore"};
inline constexpr engine::SceneKey<NoParams> baseMenuNothing{"code.baseMenuNothing"};

}  // namespace scenes

/// A scene together with its parameters, for a button to keep: `Destination(scenes::backpack, {.fromMainMenu = true})`.
struct Destination {
    template <class Params>
    Destination(engine::SceneKey<Params> key, std::type_identity_t<Params> parameters = {})
        : scene(key.name), params(std::move(parameters)) {}

    std::string_view scene;
    std::any params;
};

/// The scene changes of the tuning table, each an effect and a time: `back` is `transitionBack` over
/// `transitionBackTime`. `backToGame` and the two of the top buttons take `transitionTopButtonsTime`.
enum class Change {
    splashScreen,
    titleScreen,
    toDungeon,
    fromDungeon,
    mainMenu,
    topButtonsBack,
    topButtonsHome,
    backToGame,
    forward,
    back,
};

}  // namespace kit
