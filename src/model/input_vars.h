// Tuning that is not balance: switches, save and version constants, touch precision, hints and scene transitions.
#pragma once

#include <optional>
#include <vector>

#include "model/game_version.h"
#include "model/hint_tracker.h"

namespace model {

enum class SceneTransition { fade, crossFade, slideLeft, slideRight, slideDown };
constexpr auto enumeratorNames(SceneTransition) {
    return base::names("fade", "crossFade", "slideLeft", "slideRight", "slideDown");
}

struct HintRule {
    int availible = 0;    ///< The first next dungeon at which the hint may show.
    int unAvailible = 0;  ///< The last.
    int threshold = 0;

    [[nodiscard]] constexpr bool isOpenAt(int dungeon) const { return dungeon >= availible && dungeon <= unAvailible; }
};

struct HintVars {
    int repeatThreshold = 10;  ///< Levels started before a hint may be chosen again.
    EnumMap<Hint, HintRule> rules{{
        {5, 15, 5},    // tries
        {3, 10, 0},    // swipeUp
        {5, 15, 0},    // targetMonster
        {3, 20, 1},    // reviveCharacter
        {5, 20, 225},  // gameSpeed
        {2, 27, 5},    // noStamina
        {5, 26, 35},   // lootValue
        {8, 16, 0},    // hintsOff
    }};
    int averageLessThan = 250;           ///< `gameSpeed`: bound on the recent row ticks, in milliseconds.
    double healthToCountAsValid = 0.25;  ///< A knockout counts while some raider has this share of its health.
    std::vector<int> lastCountsResetTable{0, 0, 0, -1, -1, -1, -1, -1};  ///< The revive history after its lesson.
};

struct InputVars {
    int gameSaveVersion = 35;
    int resetSaveDataBelow = 4;
    VersionTable gameVersion{.android = VersionEntry{1.05}, .iPhone = VersionEntry{1.05}};
    Seconds timeBetweenUpdateChecks{86400};

    double defaultSoundVolume = 1;
    double defaultMusicVolume = 0.4;
    bool canFuseUncraftedItems = true;
    double craftedGearLevelExperienceRatio = 0.5;
    double uncraftedGearLevelExperienceRatio = 0.5;
    int showSecondInventoryTutorial = 3;  ///< The next dungeon from which it is offered.
    int itemFusionAvailible = 4;          ///< The same for the fusion tutorial.
    int boardEntrysOnScreen = 5;
    int staminaDivisor = 5;  ///< Stored stamina units in one shown unit.
    int staminaRefillRate = 1;
    bool useAdvancedGraphicsFeatures = true;
    bool checkGearLevel = true;
    HintVars hintTracker;

    // Touch precision, in content units.
    double fingerPrecisionFocuseShiftMax = 10;
    double fingerPrecisionFocuseShiftTileBoardMax = 20;
    double fingerPrecisionVerticalGesture = -100;
    double fingerPrecisionHorizontalGesture = 0.5;  ///< A share of the vertical gesture.
    double fingerPrecisionSecondTileCheck = 28;

    // Debug switches.
    std::optional<VersionTable> testVersionFile;  ///< Taken in place of the downloaded file.
    bool disableSaves = false;
    bool drawDebugButtons = false;
    bool showMemory = false;
    int setDungeonsComplete = 0;
    bool weaponPoweredUp = false;
    bool testLeaderBoards = false;

    SceneTransition transitionSplashScreen = SceneTransition::fade;
    Milliseconds transitionSplashScreenTime{400};
    SceneTransition transitionTitleScreen = SceneTransition::fade;
    Milliseconds transitionTitleScreenTime{400};
    SceneTransition transitionToDungeon = SceneTransition::fade;
    Milliseconds transitionToDungeonTime{500};
    SceneTransition transitionFromDungeon = SceneTransition::crossFade;
    Milliseconds transitionFromDungeonTime{500};
    SceneTransition transitionMainMenu = SceneTransition::slideLeft;
    Milliseconds transitionMainMenuTime{500};
    SceneTransition transitionTopButtonsBack = SceneTransition::slideRight;
    SceneTransition transitionTopButtonsHome = SceneTransition::slideDown;
    Milliseconds transitionTopButtonsTime{500};
    SceneTransition transitionBackToGame = SceneTransition::crossFade;
    SceneTransition transitionForward = SceneTransition::slideLeft;
    Milliseconds transitionForwardTime{500};
    SceneTransition transitionBack = SceneTransition::slideRight;
    Milliseconds transitionBackTime{500};
};

}  // namespace model
