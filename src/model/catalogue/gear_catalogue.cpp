/*
 * Builds inventory items from the gear tables and the tuning. The constructor loads the tables,
 * and getInventoryItem picks a row by category and gear level, then fills in names, images,
 * ingredients and stats. Ingredients and icon backgrounds that a row does not give are drawn from
 * generators seeded by the item's gear level, raider and type, so those three fields have to be
 * set before either draw.
 */
#include "model/catalogue/gear_catalogue.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "base/numbers.h"
#include "base/random.h"
#include "model/catalogue/gear_tables.h"
#include "model/tuning.h"

namespace model {
namespace {

constexpr double bonusPerGearLevel = 0.4;

/// An item adds one more to its raider's damage from each of these gear levels on.
constexpr std::array itemDamageSteps{5, 14, 23, 31, 40, 49, 58, 67, 75, 84, 93};

/// The frames missing here are kept for rows that name them.
constexpr std::array ordinaryBackgrounds{1, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16};

/// Gives each row of the catalogue a generator of its own, so that building gear never disturbs the game's.
struct SeedOffsets {
    EnumMap<Raider, int> color;
    EnumMap<GearType, int> type;

    [[nodiscard]] base::Random generatorFor(const InventoryItem& item) const {
        // Gear level 7 with the ingredient offsets 1 and 20 gives the seed 28. Seeding anew for
        // each item keeps its draws independent of what was built before.
        return base::Random(item.gearLevel + color[item.character] + type[item.type]);
    }
};

// Changing an offset here or below redraws the items that it feeds.
constexpr SeedOffsets ingredientSeeds{.color = {{1, 2, 3}}, .type = {{10, 20, 30}}};
constexpr SeedOffsets backgroundSeeds{.color = {{1453, 22815, 34570}}, .type = {{15750, 24480, 32780}}};

template <typename T, std::size_t size>
T drawFrom(const std::array<T, size>& choices, base::Random& random) {
    return choices[random.between(1, size) - 1];
}

Ingredients drawIngredients(const InventoryItem& item, const CraftingVars& vars) {
    base::Random random = ingredientSeeds.generatorFor(item);
    Ingredients ingredients = vars.baseIngredients[categoryOf(item.type, item.character)];
    const int baseUnits = base::totalTableValues(std::views::values(ingredients));
    // The base set counts towards the total and the rest is drawn unit by unit: 4 base units where
    // 10 are needed leave 6 draws. If the base set is already enough, nothing is added. The need
    // is looked up by the gear level itself, without the minus one that the catalogue's own lists
    // take.
    for (int units = baseUnits; units < vars.ingredientsNeeded[item.gearLevel]; ++units) {
        ++ingredients[drawFrom(materials, random)];
    }
    return ingredients;
}

int drawIconBackground(const InventoryItem& item) {
    base::Random random = backgroundSeeds.generatorFor(item);
    return drawFrom(ordinaryBackgrounds, random);
}

void setWeaponStats(InventoryItem& weapon, const FusionPatterns& patterns) {
    // Dereferenced without a check because readFusionPatterns refuses a weapon whose first entry
    // is empty.
    const HitPatternEntry& unfused = *patterns.front();
    weapon.hitPatterns = patterns;
    weapon.hitPattern = unfused.hitPattern;
    weapon.damage = unfused.damage;
    weapon.dmgBase = unfused.dmgBase;
    weapon.experience = weapon.gearLevel;
}

void setBonuses(InventoryItem& item) {
    // Gear level 12 gives 4.8, rounded to 5; gear level 1 gives 0.4 and so no bonus.
    const int bonus = base::roundToInt(bonusPerGearLevel * item.gearLevel);
    if (item.type == GearType::armor) {
        item.armor = bonus;
        item.strength = bonus;
    } else {
        item.health = bonus;
        // Counts the steps at or below the gear level: 0 at level 4, 2 at level 14 and 11 from
        // level 93 on. The search is binary, so the steps have to stay in ascending order.
        item.damage =
            static_cast<int>(std::ranges::upper_bound(itemDamageSteps, item.gearLevel) - itemDamageSteps.begin());
    }
}

}  // namespace

GearCatalogue::GearCatalogue(const std::filesystem::path& contentDirectory)
    : weaponPatternLevels_(readWeaponPatternLevels(contentDirectory)) {
    for (const GearCategory category : allOf<GearCategory>) {
        rows_[category] = readGearTable(contentDirectory, category);
    }
}

InventoryItem GearCatalogue::getInventoryItem(int gearLevel, GearCategory category, const Tuning& tuning) const {
    InventoryItem item;
    item.gearLevel = std::clamp(gearLevel, 1, maxGearLevel);
    item.character = raiderOf(category);
    item.type = typeOf(category);

    // The clamp keeps this index in range, since a table loads only with exactly maxGearLevel
    // rows.
    const GearRow& row = rows_[category][item.gearLevel - 1];
    item.name = row.key;
    item.string = row.names;
    // A row's own ingredients replace the draw entirely; the base set is not added to them.
    item.ingredients = row.ingredients ? *row.ingredients : drawIngredients(item, tuning.craftingVars);
    item.foregroundImageSheetOptions = {
        .directoryName = "inventory",
        .fileName = std::string(nameOf(category)) + row.names.artSuffix,
    };
    // A frame of 0 means that the row named none, so an ordinary one is drawn.
    item.backgroundImageSheetOptions = {
        .directoryName = "inventory",
        .fileName = "iconBackground",
        .frameIndex = row.names.backgroundFrame != 0 ? row.names.backgroundFrame : drawIconBackground(item),
    };

    if (item.type == GearType::weapon) {
        setWeaponStats(item, weaponPatternLevels_[item.gearLevel - 1]);
    } else {
        setBonuses(item);
    }
    return item;
}

}  // namespace model
