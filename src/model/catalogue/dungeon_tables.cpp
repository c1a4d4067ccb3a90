/*
 * Turns the table of one kind of dungeon into checked templates. A dungeon row reads its own
 * columns and then its nested levels, and each level reads its waves; a fault at any depth throws,
 * so a table loads as a whole or not at all. Costs, requirements and pars that are left out stay
 * empty for the catalogue to complete. Names get their default here, and a level without a speed
 * takes that of its dungeon.
 */
#include "model/catalogue/dungeon_tables.h"

#include "model/catalogue/content_table.h"
#include "model/catalogue/monster_catalogue.h"

namespace model {
namespace {

constexpr std::size_t mostTags = 2;

// An absent column gives nothing, but a time of 0 or below is refused and not taken as absent.
std::optional<Milliseconds> findTime(const ContentRow& row, const char* column) {
    return row.has(column) ? std::optional(Milliseconds(row.positive<int>(column))) : std::nullopt;
}

bool isNamed(const ContentRow& row) {
    return !row.find<std::string>("name").value_or("").empty();
}

/// A missing or empty name becomes the noun and the row's number, as in "Dungeon7".
std::string readName(const ContentRow& row, std::string_view noun) {
    // The number counts within the row's own list, so the third level of a dungeon becomes
    // "Level3" whichever dungeon it is in.
    return isNamed(row) ? row.get<std::string>("name") : fmt::format("{}{}", noun, row.number());
}

ChestWave readChest(const nlohmann::json& entry) {
    // The size is tested before the third element is read, since the library leaves reading past
    // the end of a const array undefined.
    require(entry.size() == 3 && (entry[2] == "locked" || entry[2] == "unlocked"),
            R"(a chest is ["chest", quality, "locked" or "unlocked"])");
    return {.quality = entry[1].get<double>(), .locked = entry[2] == "locked"};
}

MonsterWave readMonsterWave(const nlohmann::json& entry, const MonsterCatalogue& monsters) {
    MonsterWave wave{.specs = entry.get<std::vector<std::string>>()};
    // The wave keeps the specs as text; the catalogue is asked here so that a bad one shows up on
    // loading, with its row and level named.
    for (const std::string& spec : wave.specs) {
        monsters.check(spec);
    }
    return wave;
}

std::vector<Wave> readWaves(const nlohmann::json& entries, const MonsterCatalogue& monsters) {
    require(entries.is_array(), "\"monsters\" must be a list of waves");
    std::vector<Wave> waves;
    for (const nlohmann::json& entry : entries) {
        require(entry.is_array() && !entry.empty(), "a wave is a list of monsters");
        // The first element decides the kind of wave. The check above has made sure that there is
        // one.
        if (entry[0] == "chest") {
            waves.emplace_back(readChest(entry));
        } else {
            waves.emplace_back(readMonsterWave(entry, monsters));
        }
    }
    // This rule is put to the finished list, after each wave has passed its own checks. The fault
    // comes back as text and is thrown here, so that the row readers can put the place in front.
    if (const std::optional<std::string> fault = findUnplayableWave(waves)) {
        throw ContentError(*fault);
    }
    return waves;
}

LevelTemplate readLevel(const ContentRow& row, DungeonKind kind, const MonsterCatalogue& monsters) {
    // The catalogue works out gear levels for normal dungeons and a difficulty for the others, so
    // a column that would have no effect on a kind is refused.
    if (kind == DungeonKind::normal) {
        row.allowColumns({"name", "staminaCost", "par", "gameSpeed", "monsters", "gearLevelRequired",
                          "yellowDifficultyIndicator", "redDifficultyIndicator"});
    } else {
        row.allowColumns({"name", "staminaCost", "par", "gameSpeed", "monsters", "difficulty"});
    }
    // A cost of 0 is allowed and differs from no cost at all, which asks the catalogue for a
    // default.
    require(row.find<int>("staminaCost").value_or(0) >= 0, "\"staminaCost\" must not be negative");
    return {
        .name = readName(row, "Level"),
        .staminaCost = row.find<int>("staminaCost"),
        .gearLevelRequired = row.find<int>("gearLevelRequired"),
        .yellowDifficultyIndicator = row.find<int>("yellowDifficultyIndicator"),
        .redDifficultyIndicator = row.find<int>("redDifficultyIndicator"),
        .difficulty = row.find<Difficulty>("difficulty"),
        .par = findTime(row, "par"),
        .gameSpeed = findTime(row, "gameSpeed"),
        .monsters = readWaves(row.at("monsters"), monsters),
    };
}

DungeonInfo readDungeonInfo(const ContentRow& row) {
    DungeonInfo info;
    info.index = row.number();
    info.name = readName(row, "Dungeon");

    using Tags = std::vector<std::string>;
    // Placeholder tags go with a placeholder name: a dungeon without a name gets these two
    // whatever its row lists, and a named one without tags gets none.
    const Tags tags = isNamed(row) ? row.find<Tags>("tags").value_or(Tags{}) : Tags{"tag1", "tag2"};
    require(tags.size() <= mostTags, "a dungeon has at most {} tags", mostTags);
    if (!tags.empty()) {
        info.tag1 = tags[0];
    }
    if (tags.size() > 1) {
        info.tag2 = tags[1];
    }
    return info;
}

DungeonTemplate readDungeon(const ContentRow& row, DungeonKind kind, const MonsterCatalogue& monsters) {
    row.allowColumns({"number", "name", "tags", "availableAtDungonLevel", "gameSpeed", "levels"});
    row.checkNumber("number");

    DungeonTemplate dungeon;
    dungeon.dungeon = readDungeonInfo(row);
    if (kind != DungeonKind::normal) {
        dungeon.availableAtDungonLevel = row.positive<int>("availableAtDungonLevel");
    }
    const std::optional<Milliseconds> dungeonSpeed = findTime(row, "gameSpeed");
    row.readRows("levels", "level", [&](const ContentRow& levelRow) {
        LevelTemplate& level = dungeon.levels.emplace_back(readLevel(levelRow, kind, monsters));
        // The level's own speed wins over the dungeon's. If neither is given it stays empty, and
        // the catalogue falls back on the tuning's tileSpawnSpeed.
        if (!level.gameSpeed) {
            level.gameSpeed = dungeonSpeed;
        }
    });
    // readRows accepts an empty list, so this has to be asked separately.
    require(!dungeon.levels.empty(), "a dungeon needs a level");
    return dungeon;
}

}  // namespace

std::vector<DungeonTemplate> readDungeonTable(const std::filesystem::path& contentDirectory, DungeonKind kind,
                                              const MonsterCatalogue& monsters) {
    std::vector<DungeonTemplate> dungeons;
    readTable(contentDirectory, fmt::format("dungeons/{}.json", nameOf(kind)), [&](const ContentRow& row) {
        DungeonTemplate dungeon = readDungeon(row, kind, monsters);
        // Equal values may follow each other, as in 5, 5, 8. Normal dungeons keep the 0 they start
        // with and so pass.
        require(dungeons.empty() || dungeons.back().availableAtDungonLevel <= dungeon.availableAtDungonLevel,
                "opens earlier than the dungeon before it");
        dungeons.push_back(std::move(dungeon));
    });
    return dungeons;
}

}  // namespace model
