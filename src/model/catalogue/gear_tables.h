// Reads and checks the gear tables. Both readers give one element a gear level, and throw ContentError.
#pragma once

#include "model/catalogue/gear_catalogue.h"

namespace model {

[[nodiscard]] std::vector<GearRow> readGearTable(const std::filesystem::path& contentDirectory, GearCategory category);

[[nodiscard]] std::vector<FusionPatterns> readWeaponPatternLevels(const std::filesystem::path& contentDirectory);

}  // namespace model
