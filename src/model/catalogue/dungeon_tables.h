// Reads and checks the table of one kind of dungeon.
#pragma once

#include "model/catalogue/dungeon_catalogue.h"

namespace model {

/// Throws ContentError.
[[nodiscard]] std::vector<DungeonTemplate> readDungeonTable(const std::filesystem::path& contentDirectory,
                                                            DungeonKind kind, const MonsterCatalogue& monsters);

}  // namespace model
