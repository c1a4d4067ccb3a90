/*
 * Reads cached dungeons, level ids and dungeon times from the JSON of a save. Each dungeon is
 * first read strictly and then checked for being playable. One that fails either step is read
 * again leniently, for its number, status and level progress alone, and noted for rebuilding from
 * the content. One without even a readable number is dropped. `attempt` confines a failed read to
 * the part it wraps, so its extent decides how much a fault costs.
 */
#include <charconv>
#include <cmath>

#include "model/record_check.h"
#include "model/save/section_readers.h"

namespace model {
namespace {

/// A time beyond any clock is brought to the longest one.
Milliseconds readMilliseconds(const JsonValue& json) {
    // Clamped before rounding, because `llround` has no defined result for a value outside its
    // range. 1500.4 gives 1500 and -5 gives 0; a row tick of 0 reads here but is refused by the
    // later check of the dungeon.
    return Milliseconds(std::llround(std::clamp(json.asNumber(HUGE_VAL), 0.0, JsonValue::longestTime)));
}

bool beginsWith(const JsonValue& wave, std::string_view word) {
    // The tests for an empty list and for text come first, so that neither `front()` nor
    // `asText()` meets something it cannot take.
    const std::vector<JsonValue> parts = wave.elements();
    return !parts.empty() && parts.front().isText() && parts.front().asText() == word;
}

std::vector<Wave> readWaves(const JsonValue& json) {
    std::vector<Wave> waves;
    // Entries after the end mark are ignored. A list of ["rat", "rat"], ["chest", 2, "locked"],
    // ["end"] gives a wave of two monsters and one locked chest of quality 2.
    for (const JsonValue& wave : json.elements()) {
        // An empty entry closes the level as the end mark does.
        if (wave.elements().empty() || beginsWith(wave, "end")) {
            break;
        }
        if (beginsWith(wave, "chest")) {
            const std::vector<JsonValue> parts = wave.elements(3);
            // Any word other than "locked" leaves the chest open.
            waves.emplace_back(ChestWave{.quality = parts[1].asNumber(), .locked = parts[2].asText() == "locked"});
        } else {
            waves.emplace_back(MonsterWave{wave.listOf(&JsonValue::asText)});
        }
    }
    return waves;
}

DifficultyIndicator readIndicator(const std::optional<JsonValue>& json) {
    // The indicator may be a number or a flag, so the number is tried first. A missing one counts
    // as false.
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

DungeonLevel readLevel(const JsonValue& json) {
    DungeonLevel level = readStatusAndTries(json);
    // The id is read before the fields further down, because its kind decides which of them are
    // expected.
    level.id = readLevelId(json["id"]);
    level.index = json["index"].asInt();
    level.name = json["name"].asText();
    level.yellowDifficultyIndicator = readIndicator(json.find("yellowDifficultyIndicator"));
    level.redDifficultyIndicator = readIndicator(json.find("redDifficultyIndicator"));
    level.par = readMilliseconds(json["par"]);
    level.gameSpeed = readMilliseconds(json["gameSpeed"]);
    level.monsters = readWaves(json["monsters"]);
    // Counted from the waves and not taken from the save, so the two cannot disagree.
    level.battles = countBattles(level.monsters);
    // Only a special level may go without a cost; it then keeps the field's default.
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
    // A tag can be stored as a flag in place of text, which means no tag.
    return json && !json->isBool() ? std::optional(json->asText()) : std::nullopt;
}

double readModifier(const std::optional<JsonValue>& json) {
    // A missing modifier is 1, which changes nothing when multiplied.
    return json ? json->asNumber() : 1;
}

/// A table keyed by whole numbers: an object whose keys spell them, or a list with nulls in the gaps. An entry that
/// cannot be read is left out.
template <typename Read>
auto readNumberedTable(const JsonValue& json, SaveReading& reading, Read read) {
    std::map<int, std::invoke_result_t<Read, const JsonValue&, SaveReading&>> table;
    if (json.isList()) {
        int number = 0;
        for (const JsonValue& element : json.elements()) {
            // Raised before the test for null, so that gaps keep their place: [null, 500, null,
            // 900] fills 2 and 4.
            ++number;
            if (!element.isNull()) {
                // The right side of an assignment is evaluated first, so a read that fails leaves
                // no default entry in the table.
                attempt(reading, [&] { table[number] = read(element, reading); });
            }
        }
        return table;
    }
    for (const auto& [key, value] : json.members()) {
        attempt(reading, [&] {
            int number = 0;
            const char* keyEnd = key.data() + key.size();
            // The whole key has to be a number from 1 up: "12" passes, while "12a", "0", an empty
            // key and one too large for an int fail. The failure stays inside this `attempt`, so
            // the other entries are still read.
            if (const auto [end, error] = std::from_chars(key.data(), keyEnd, number);
                error != std::errc{} || end != keyEnd || number < 1) {
                value.fail("is not keyed by a number");
            }
            table[number] = read(value, reading);
        });
    }
    return table;
}

/// What of a level's progress reads; a level whose chest cannot be told keeps it.
DungeonLevel readLevelProgressLeniently(const JsonValue& json, SaveReading& reading) {
    DungeonLevel level;
    // Each field has its own `attempt`, so that an unreadable status does not cost the tries or
    // the id.
    attempt(reading, [&] { level.status = json["status"].asEnum<ProgressStatus>(); });
    attempt(reading, [&] {
        if (const std::optional<JsonValue> tries = json.find("tries")) {
            level.tries = count(*tries);
        }
    });
    // The note of the last win, which the loot-drop screen may still be owed.
    attempt(reading, [&] {
        if (const std::optional<JsonValue> id = json.find("id")) {
            level.id = readLevelId(*id);
        }
    });
    bool chestKnown = attempt(reading, [&] {
        for (const JsonValue& wave : json["monsters"].elements()) {
            if (beginsWith(wave, "chest")) {
                // Only the presence of a chest is kept, without its quality or lock, as the waves
                // themselves come from the content again.
                level.monsters.emplace_back(ChestWave{});
            }
        }
    });
    if (!chestKnown) {
        // Assigned and not appended, so that chests found before the failure are not counted on
        // top. A wave list that reads but has no chest stays empty.
        level.monsters = {ChestWave{}};
    }
    return level;
}

/// What a migration would keep of a dungeon that cannot be played; throws when not even its number reads.
DungeonEntry readProgressLeniently(const JsonValue& json, SaveReading& reading) {
    DungeonEntry entry;
    const JsonValue info = json["dungeon"];
    // Outside any `attempt` on purpose: without its number the dungeon cannot be matched to the
    // content, so the failure goes up to the caller, which drops the entry.
    entry.dungeon.index = info["index"].asInt();
    std::vector<JsonValue> levels;
    attempt(reading, [&] { levels = json["levels"].elements(); });
    for (const JsonValue& level : levels) {
        entry.levels.push_back(readLevelProgressLeniently(level, reading));
    }
    if (!attempt(reading, [&] { entry.dungeon.status = info["status"].asEnum<ProgressStatus>(); })) {
        // What its levels show.
        const auto clear = [](const DungeonLevel& level) { return level.status == ProgressStatus::clear; };
        const auto isNew = [](const DungeonLevel& level) { return level.status == ProgressStatus::fresh; };
        // Levels that are clear, clear, fresh make the dungeon entered. `all_of` is true for an
        // empty list, so the extra test keeps a dungeon without readable levels from counting as
        // clear; it becomes fresh.
        entry.dungeon.status = !entry.levels.empty() && std::ranges::all_of(entry.levels, clear) ? ProgressStatus::clear
                               : std::ranges::all_of(entry.levels, isNew)                        ? ProgressStatus::fresh
                                                                          : ProgressStatus::entered;
    }
    return entry;
}

}  // namespace

LevelId readLevelId(const JsonValue& json) {
    const std::optional<JsonValue> position = json.find("dungeonIndex");
    const std::optional<JsonValue> justCleared = json.find("justCleared");
    const std::optional<JsonValue> tries = json.find("tries");
    // `justCleared` and `tries` stay empty when the save lacks them, which is not the same as
    // false or 0.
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
    // One level that cannot be read fails the whole dungeon, which sends it to the lenient
    // reading.
    entry.levels = json["levels"].listOf(readLevel);
    if (const auto available = json.find("availableAtDungonLevel")) {
        entry.availableAtDungonLevel = available->asInt();
    }
    return entry;
}

DungeonList readDungeonList(const JsonValue& json, DungeonKind kind, SaveReading& reading) {
    DungeonList list;
    std::vector<JsonValue> entries;
    // A list that cannot be read at all leaves no entries, and so gives an empty result.
    attempt(reading, [&] { entries = json.elements(); });
    for (const JsonValue& entryJson : entries) {
        // Counts the dungeons kept so far, not the entries in the save: when the second of three
        // is dropped, the third takes position 2.
        const int position = static_cast<int>(list.size()) + 1;
        std::optional<DungeonEntry> entry;
        if (attempt(reading, [&] { entry = readDungeon(entryJson); })) {
            for (DungeonLevel& level : entry->levels) {
                // The stored position is replaced, since dropped entries shift the ones after
                // them. The kind and the numbers are left as read, for the check below to judge.
                level.id.dungeonIndex = position;
            }
            if (const std::optional<std::string> fault = findUnplayableDungeon(kind, *entry, position)) {
                reading.reasons.push_back(*fault);
                // Cleared so that a dungeon that reads but cannot be played takes the same lenient
                // way as one that does not read.
                entry.reset();
            }
        }
        if (entry) {
            list.push_back(*std::move(entry));
        } else if (attempt(reading, [&] { entry = readProgressLeniently(entryJson, reading); })) {
            // Must come before the `push_back`: the size is then the zero-based index of the entry
            // about to be added, 2 for the third dungeon.
            reading.dungeonsToRebuild.emplace_back(kind, list.size());
            list.push_back(*std::move(entry));
        }
    }
    return list;
}

DungeonTimes readDungeonTimes(const JsonValue& json, SaveReading& reading) {
    // A table within a table, both keyed from 1: {"2": [null, 61500]} gives 61500 ms under 2, then
    // 2. A time that cannot be read costs only itself, not the other times beside it.
    return readNumberedTable(json, reading, [](const JsonValue& levels, SaveReading& inner) {
        return readNumberedTable(levels, inner,
                                 [](const JsonValue& time, SaveReading&) { return readMilliseconds(time); });
    });
}

}  // namespace model
