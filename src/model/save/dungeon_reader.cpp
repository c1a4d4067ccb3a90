#include <charconv>
#include <cmath>

#include "model/save/section_readers.h"

namespace model {
namespace {

Milliseconds readMilliseconds(const JsonValue& json) {
    return Milliseconds(std::llround(json.asNumber(JsonValue::longestTime)));
}

bool beginsWith(const JsonValue& wave, std::string_view word) {
    const std::vector<JsonValue> parts = wave.elements();
    return !parts.empty() && parts.front().isText() && parts.front().asText() == word;
}

std::vector<Wave> readWaves(const JsonValue& json) {
    std::vector<Wave> waves;
    for (const JsonValue& wave : json.elements()) {
        // An empty entry closes the level as the end mark does.
        if (wave.elements().empty() || beginsWith(wave, "end")) {
            break;
        }
        if (beginsWith(wave, "chest")) {
            const std::vector<JsonValue> parts = wave.elements(3);
            waves.emplace_back(ChestWave{.quality = parts[1].asNumber(), .locked = parts[2].asText() == "locked"});
        } else {
            waves.emplace_back(MonsterWave{wave.listOf(&JsonValue::asText)});
        }
    }
    return waves;
}

DifficultyIndicator readIndicator(const std::optional<JsonValue>& json) {
    if (json && json->isNumber()) {
        return json->asInt();
    }
    return json && json->asBool();
}

CorridorArt readCorridorArt(const JsonValue& json) {
    return {.wallLeft = json["wallLeft"].asText(),
            .wallRight = json["wallRight"].asText(),
            .ceiling = json["ceiling"].asText(),
            .floor = json["floor"].asText()};
}

DungeonLevel readStatusAndTries(const JsonValue& json) {
    const std::optional<JsonValue> tries = json.find("tries");
    return {.status = json["status"].asEnum<ProgressStatus>(), .tries = tries ? tries->asInt() : 0};
}

DungeonLevel readLevelProgress(const JsonValue& json) {
    DungeonLevel level = readStatusAndTries(json);
    for (const JsonValue& wave : json["monsters"].elements()) {
        if (beginsWith(wave, "chest")) {
            level.monsters.emplace_back(ChestWave{});
        }
    }
    return level;
}

DungeonLevel readLevel(const JsonValue& json) {
    DungeonLevel level = readStatusAndTries(json);
    level.id = readLevelId(json["id"]);
    level.index = json["index"].asInt();
    level.name = json["name"].asText();
    level.yellowDifficultyIndicator = readIndicator(json.find("yellowDifficultyIndicator"));
    level.redDifficultyIndicator = readIndicator(json.find("redDifficultyIndicator"));
    level.par = readMilliseconds(json["par"]);
    level.gameSpeed = readMilliseconds(json["gameSpeed"]);
    level.monsters = readWaves(json["monsters"]);
    level.battles = countBattles(level.monsters);
    if (level.id.type != DungeonKind::special || json.find("staminaCost")) {
        level.staminaCost = json["staminaCost"].asInt();
    }
    if (level.id.type == DungeonKind::normal) {
        level.gearLevelRequired = json["gearLevelRequired"].asInt();
    } else {
        level.difficulty = json["difficulty"].asEnum<Difficulty>();
    }
    if (const auto art = json.find("dungeonType")) {
        level.dungeonType = readCorridorArt(*art);
    }
    return level;
}

std::optional<std::string> readTag(const std::optional<JsonValue>& json) {
    return json && !json->isBool() ? std::optional(json->asText()) : std::nullopt;
}

double readModifier(const std::optional<JsonValue>& json) {
    return json ? json->asNumber() : 1;
}

/// A table keyed by whole numbers: an object whose keys spell them, or a list with nulls in the gaps.
template <typename Read>
auto readNumberedTable(const JsonValue& json, Read read) {
    std::map<int, std::invoke_result_t<Read, const JsonValue&>> table;
    int number = 0;
    if (json.isList()) {
        for (const JsonValue& element : json.elements()) {
            ++number;
            if (!element.isNull()) {
                table[number] = read(element);
            }
        }
        return table;
    }
    for (const auto& [key, value] : json.members()) {
        const char* keyEnd = key.data() + key.size();
        if (const auto [end, error] = std::from_chars(key.data(), keyEnd, number);
            error != std::errc{} || end != keyEnd) {
            value.fail("is not keyed by a number");
        }
        table[number] = read(value);
    }
    return table;
}

}  // namespace

LevelId readLevelId(const JsonValue& json) {
    const std::optional<JsonValue> position = json.find("dungeonIndex");
    const std::optional<JsonValue> justCleared = json.find("justCleared");
    const std::optional<JsonValue> tries = json.find("tries");
    return {.type = json["type"].asEnum<DungeonKind>(),
            .dungeon = json["dungeon"].asInt(),
            .level = json["level"].asInt(),
            .dungeonIndex = position ? position->asInt() : 1,
            .justCleared = justCleared ? std::optional(justCleared->asBool()) : std::nullopt,
            .tries = tries ? std::optional(tries->asInt()) : std::nullopt};
}

DungeonEntry readDungeon(const JsonValue& json) {
    const JsonValue info = json["dungeon"];
    DungeonEntry entry;
    entry.dungeon.name = info["name"].asText();
    entry.dungeon.tag1 = readTag(info.find("tag1"));
    entry.dungeon.tag2 = readTag(info.find("tag2"));
    entry.dungeon.index = info["index"].asInt();
    entry.dungeon.status = info["status"].asEnum<ProgressStatus>();
    entry.dungeon.experienceModifier = readModifier(info.find("experienceModifier"));
    entry.dungeon.lootModifier = readModifier(info.find("lootModifier"));
    entry.dungeon.staminaModifier = readModifier(info.find("staminaModifier"));
    entry.levels = json["levels"].listOf(readLevel);
    if (const auto available = json.find("availableAtDungonLevel")) {
        entry.availableAtDungonLevel = available->asInt();
    }
    return entry;
}

DungeonEntry readDungeonProgress(const JsonValue& json) {
    DungeonEntry entry;
    entry.dungeon.index = json["dungeon"]["index"].asInt();
    entry.dungeon.status = json["dungeon"]["status"].asEnum<ProgressStatus>();
    entry.levels = json["levels"].listOf(readLevelProgress);
    return entry;
}

DungeonTimes readDungeonTimes(const JsonValue& json) {
    return readNumberedTable(json, [](const JsonValue& levels) { return readNumberedTable(levels, readMilliseconds); });
}

}  // namespace model
