// Making chests and loot bags, and rolling what is in them.
#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "model/loot.h"
#include "model/tuning.h"

namespace model {

/// One drop. Quality 1 gives materials only, higher ones more and more gold, recipes and platinum; below 1, nothing.
[[nodiscard]] std::optional<LootDrop> getItem(double quality, base::Random& random);

/// Platinum from quality 7, gold from 4, else bronze.
[[nodiscard]] Chest getChest(double quality, bool locked);

/// Nothing for a monster that has no loot quality.
[[nodiscard]] std::optional<LootBag> getLootBag(std::optional<double> quality);

/// Recipes come first.
[[nodiscard]] std::vector<LootDrop> getChestContents(ChestTier tier, const Tuning& tuning, base::Random& random);

/// One drop, or none below quality 1.
[[nodiscard]] std::vector<LootDrop> getLootBagContents(double quality, base::Random& random);

}  // namespace model
