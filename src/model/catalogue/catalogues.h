// All of the game's content, loaded once and never changed.
#pragma once

#include <filesystem>

#include "model/catalogue/content_error.h"
#include "model/catalogue/dungeon_catalogue.h"
#include "model/catalogue/gear_catalogue.h"
#include "model/catalogue/monster_catalogue.h"

namespace model {

class Catalogues {
public:
    /// Reads and checks the tables that content/README.md describes. Throws ContentError.
    explicit Catalogues(const std::filesystem::path& contentDirectory)
        : monsters(contentDirectory), dungeons(contentDirectory, monsters), gear(contentDirectory) {}

    const MonsterCatalogue monsters;
    const DungeonCatalogue dungeons;
    const GearCatalogue gear;
};

}  // namespace model
