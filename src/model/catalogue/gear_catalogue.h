// Every piece of gear: nine categories of a hundred gear levels each.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/gear.h"

namespace model {

struct Tuning;

struct GearRow {
    std::string key;
    ItemNameEntry names;
    std::optional<Ingredients> ingredients;  ///< In place of drawn ones.
};

class GearCatalogue {
public:
    /// Throws ContentError.
    explicit GearCatalogue(const std::filesystem::path& contentDirectory);

    /// A new item, neither crafted nor equipped, and the same on every call. A level outside 1 to 100 gives the nearest
    /// one inside.
    [[nodiscard]] InventoryItem getInventoryItem(int gearLevel, GearCategory category, const Tuning& tuning) const;

private:
    // Both lists start at gear level 1.
    EnumMap<GearCategory, std::vector<GearRow>> rows_;
    std::vector<FusionPatterns> weaponPatternLevels_;
};

}  // namespace model
