/*
 * Ties the menu screens' classes to the keys under which the interface opens them. The screens
 * name each other by key and not by class, as the settings and social screens do with `mainMenu`
 * for their way back.
 */
#include "screens/menus/scenes.h"

#include "screens/menus/dungeon_choice_screen.h"
#include "screens/menus/level_choice_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/menus/raiding_party_screen.h"
#include "screens/menus/settings_screen.h"
#include "screens/menus/social_screen.h"

namespace menus {

void registerScenes(kit::GameUi& ui) {
    kit::registerScene<MainMenuScreen>(ui, kit::scenes::mainMenu);
    kit::registerScene<DungeonChoiceScreen>(ui, kit::scenes::dungeonMenuA);
    kit::registerScene<LevelChoiceScreen>(ui, kit::scenes::dungeonMenuB);
    kit::registerScene<SettingsScreen>(ui, kit::scenes::settingsMenuA);
    kit::registerScene<RaidingPartyScreen>(ui, kit::scenes::raidingPartyA);
    kit::registerScene<SocialScreen>(ui, kit::scenes::socialA);
}

}  // namespace menus
