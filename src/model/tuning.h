// The game's configuration and balance. Readers take a value when they need it: a few change while the game runs.
#pragma once

#include <array>
#include <vector>

#include "model/dungeon.h"
#include "model/gear.h"
#include "model/input_vars.h"
#include "model/store_prices.h"

namespace model {

/// A value for normal levels by how far back they lie.
template <typename T>
struct ByRecency {
    T uncleared{};
    std::vector<T> cleared;  ///< First for the dungeon after the highest completed one, then for that one, and so on.
};

struct LevelVars {
    /// Each cache is larger than the window that the dungeon list shows of it.
    EnumMap<DungeonKind, int> dungeonsToCache{{10, 7, 3}};
    int howManyOtherNormalDungeonsToShow = 5;
    int howManyUnfinishedNormalDungeonsToShow = 1;
    int howManyOtherTollDungeonsToShow = 1;
    int howManyOtherSpecialDungeonsToShow = 3;

    int numberOfDungeons = 55;  ///< Caps the quality of recipes; weapons stop growing at this gear level.
    int lastMonsterPopulatedDungeon = 50;
    bool firstTollDungeonRequiresWait = false;
    int numberOfCompleteNormalLevelsNeededForTollPopup = 1;
    int rateUsShows = 6;

    // Stored stamina units, eased from party gear level 0 to 900. The offsets are gear levels along that curve.
    int staminaStart = 1800;
    int staminaEnd = 6000;
    int staminaCostStart = 240;
    int staminaCostEnd = 440;
    Range staminaNormalDungeonCostOffSet{0, 30};
    Range staminaNormalDungeonCostOffSetLast{100, 160};
    int staminaTollDungeonCostOffSet = 30;
    EnumMap<Difficulty, int> staminaSpecialDungeonCostOffSet{{0, 80, 180, 320}};

    // The chance that a monster carries a bag, and the fewest bags of a level. Toll lists go by level number.
    ByRecency<double> chanceToFindLootNormal{.uncleared = 0.85, .cleared = {0.75, 0.7, 0.55, 0.4, 0.3}};
    EnumMap<Difficulty, double> chanceToFindLootSpecial{{0.7, 0.8, 0.9, 1}};
    std::vector<double> chanceToFindLootToll{0.7, 0.8, 0.9};
    ByRecency<int> minimumLootBagsInNormalLevel{.uncleared = 2, .cleared = {2, 2, 1}};
    EnumMap<Difficulty, int> minimumLootBagsInSpecialLevel{{2, 3, 4, 5}};
    std::vector<int> minimumLootBagsInTollLevel{2, 2, 3};
};

struct TileGame {
    Milliseconds tileSpawnSpeed{400};  ///< The default row tick.
    Milliseconds tileSpawnSpeedMinimum{175};
    Milliseconds tileSpawnSpeedMaximum{600};
    Milliseconds tileMovmentSpeed{260};  ///< A tile's rise has to end before the next row tick.
    Milliseconds tileMovmentSpeedMinimum{120};
    int minimumNumberOfTouchingTiles = 3;

    int maxNumberofMonstersAtOnce = maxMonstersInWave;
    std::array<double, 2> monsterXPositionsForTwo{-76, 76};
    std::array<double, 3> monsterXPositionsForThree{-122, 0, 122};
    std::array<double, 3> monsterHealthScale{1, 0.9, 0.75};  ///< For one, two and three monsters.

    std::vector<int> comboIncrements{2, 4, 6, 9, 12, 16, 20, 25, 30};  ///< At most nine.
    bool yellowTilesBreakCombos = false;
    Milliseconds timeGapMinForCombo{600};
    Milliseconds timeGapMaxForCombo{1200};

    Milliseconds characterStatusReductionPeriod{100};
    double playerStamina = 20;

    /// A bomb's hue by row. It goes off in the row past the last entry, so there are at most eight.
    std::vector<double> bombAngles{120, 100, 80, 60, 40, 20, 0};
    int fingerClicksNeeded = 3;
    int iceMeltMin = 4;
    int iceMeltMax = 8;
    int slimeLifeMin = 4;
    int slimeLifeMax = 7;
    int slimeDivisionNumber = 2;
};

struct ChestContentsVars {
    int numberOfItems = 0;
    int possibleAdditionalItems = 0;
    int recipes = 0;         ///< Counted among the items.
    double itemQuality = 1;  ///< Of the other items; at least 1.
};

struct ChestVars {
    EnumMap<ChestTier, ChestContentsVars> contents{{
        {.numberOfItems = 6, .possibleAdditionalItems = 2, .recipes = 2, .itemQuality = 7},
        {.numberOfItems = 5, .possibleAdditionalItems = 2, .recipes = 2, .itemQuality = 4},
        {.numberOfItems = 4, .possibleAdditionalItems = 1, .recipes = 1, .itemQuality = 2},
    }};
    Range normalRecipeQualitySpread{0, 2};
    Range specialRecipeQualitySpread{0, 3};
    int maxNormalLootQualityAboveIdeal = 2;
    int maxSpecialLootQualityAboveIdeal = 3;
    int maxLootQualityAboveIdeal = 4;
    int lootGapThreshHold = 2;
    int maxRecipesForEntry = 25;
};

/// Indexed by gear level; entry 0 serves a player who has completed no dungeon.
using IngredientsNeeded = std::array<int, maxGearLevel + 1>;

[[nodiscard]] IngredientsNeeded defaultIngredientsNeeded();

struct CraftingVars {
    /// What every item of a category needs; the rest of its units are drawn.
    EnumMap<GearCategory, Ingredients> baseIngredients{{
        {{LootDrop::iron, 1}, {LootDrop::wood, 1}},     // melee
        {{LootDrop::wood, 1}, {LootDrop::string, 1}},   // ranged
        {{LootDrop::bone, 1}, {LootDrop::rock, 1}},     // spell
        {{LootDrop::iron, 1}, {LootDrop::pelt, 1}},     // heavyArmor
        {{LootDrop::pelt, 1}, {LootDrop::cloth, 1}},    // lightArmor
        {{LootDrop::cloth, 1}, {LootDrop::string, 1}},  // cloak
        {{LootDrop::rock, 1}},                          // itemRed
        {{LootDrop::bone, 1}},                          // itemGreen
        {{LootDrop::string, 1}},                        // itemBlue
    }};
    IngredientsNeeded ingredientsNeeded = defaultIngredientsNeeded();
};

/// The leaderboard identifiers, `gameCenterVars`, are issued by a service and stand in `platform::Settings`.
struct Tuning {
    InputVars inputVars;
    LevelVars levelVars;
    TileGame tileGame;
    ChestVars chestVars;
    CraftingVars craftingVars;
    PurchasedItemsVars purchasedItemsVars;
    StorePrices storePrices = defaultStorePrices();
};

}  // namespace model
