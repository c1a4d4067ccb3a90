#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "model/formulas.h"
#include "model/new_record.h"
#include "model/record_check.h"
#include "model/save/json_value.h"
#include "model/save/save_format.h"
#include "model/save/save_keys.h"
#include "model/save/section_readers.h"

namespace model {
namespace {

nlohmann::json parse(std::string_view text) {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Leaves `field` as it is when the key is absent.
template <typename T, typename Read>
void readIfPresent(const JsonValue& json, std::string_view key, T& field, Read read) {
    if (const std::optional<JsonValue> value = json.find(key)) {
        field = std::invoke(read, *value);
    }
}

/// A time beyond any clock is brought to the longest one, and one before the clock's start to its start.
Seconds readSeconds(const JsonValue& json) {
    return Seconds(std::llround(std::clamp(json.asNumber(HUGE_VAL), 0.0, JsonValue::longestTime)));
}

WallTime readWallTime(const JsonValue& json) {
    return WallTime(readSeconds(json));
}

/// False and 0 both stand for none.
std::optional<WallTime> readOptionalTime(const JsonValue& json) {
    const bool none = json.isBool() ? !json.asBool() : readWallTime(json) == WallTime{};
    return none ? std::nullopt : std::optional(readWallTime(json));
}

double readVolume(const JsonValue& json) {
    return std::clamp(json.asNumber(HUGE_VAL), 0.0, 1.0);
}

NotificationConsent readConsent(const JsonValue& json) {
    if (json.isBool()) {
        return json.asBool() ? NotificationConsent::allowed : NotificationConsent::offerNotification;
    }
    const std::string word = json.asText();
    if (word != "offerPurchase" && word != "offerNotification") {
        json.fail("is an unknown word");
    }
    return word == "offerPurchase" ? NotificationConsent::offerPurchase : NotificationConsent::offerNotification;
}

/// A malformed entry counts as none: it came off the network, and is no reason to give up a save that recorded it.
std::optional<VersionEntry> findVersionEntry(const JsonValue& json, std::string_view key) {
    try {
        const std::vector<JsonValue> parts = json[key].elements(3);
        return VersionEntry{.number = parts[0].asNumber(),
                            .updateRequired = parts[1].asBool(),
                            .grace = Seconds(std::llround(parts[2].asNumber(JsonValue::longestTime)))};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

GameVersionState readGameVersion(const JsonValue& json) {
    GameVersionState state{.version = findVersionEntry(json, "version")};
    readIfPresent(json, "lastCheckTime", state.lastCheckTime, readWallTime);
    readIfPresent(json, "currentlyDownLoading", state.currentlyDownLoading, &JsonValue::asBool);
    readIfPresent(json, "downloadFailed", state.downloadFailed, &JsonValue::asBool);
    readIfPresent(json, "updateFoundTime", state.updateFoundTime, readWallTime);
    return state;
}

PurchaseRecord readPurchase(const JsonValue& json) {
    PurchaseRecord purchase;
    for (const auto& [key, field] : saveKeys::purchaseFields) {
        readIfPresent(json, key, purchase.*field, &JsonValue::asText);
    }
    return purchase;
}

TutorialState readTutorialState(const std::optional<JsonValue>& json) {
    if (!json) {
        return TutorialState::absent;
    }
    if (json->isText() && json->asText() == "inProgress") {
        return TutorialState::inProgress;
    }
    return json->asBool() ? TutorialState::done : TutorialState::pending;
}

/// A measure can be a sum of counts (the loot held is gold and seven materials), and so lie beyond what any one count
/// may reach.
int readMeasure(const JsonValue& json) {
    constexpr double largestMeasure = 10.0 * maxCount;
    return static_cast<int>(std::llround(std::clamp(json.asNumber(HUGE_VAL), -largestMeasure, largestMeasure)));
}

void readHintCounter(const JsonValue& json, HintCounter& counter) {
    const std::size_t historyLength = counter.lastCounts.size();
    counter.count = readMeasure(json["count"]);
    counter.lastHint = readMeasure(json["lastHint"]);
    counter.lastCounts = json["lastCounts"].listOf(readMeasure);
    counter.lastCounts.resize(historyLength);
    if (const std::optional<JsonValue> revival = json.find("revival")) {
        counter.revival = count(*revival);
    }
}

/// Settings and possessions that came with a later format take the defaults together when their first is absent
/// from an older save, as the migration gives them.
void readSettings(const JsonValue& json, PlayerInfo& player, bool isCurrent, SaveReading& reading) {
    readOrReset(json, "name", player.name, &JsonValue::asText, reading);
    readOrReset(json, "language", player.language, &JsonValue::asText, reading);
    readOrReset(json, "weaponTest", player.weaponTest, &JsonValue::asBool, reading);
    readOrReset(json, "canSendNotifications", player.canSendNotifications, readConsent, reading);
    readOrReset(json, "gameVersion", player.gameVersion, readGameVersion, reading);
    if (isCurrent || json.find("soundFxVolume")) {
        readOrReset(json, "soundFxVolume", player.soundFxVolume, readVolume, reading);
        readOrReset(json, "musicVolume", player.musicVolume, readVolume, reading);
    }
}

void readPossessions(const JsonValue& json, PlayerInfo& player, bool isCurrent, SaveReading& reading) {
    attempt(reading, [&] { player.inventory = readInventory(json["inventory"], reading); });
    attempt(reading, [&] {
        if (const std::optional<JsonValue> parked = json.find("inventorySave")) {
            player.inventorySave = readInventory(*parked, reading);
        }
    });
    readOrReset(json, "inventorySlotsBase", player.inventorySlotsBase, wholeNumberIn(1, maxInventorySlotsBase),
                reading);
    readOrReset(json, "inventorySlotsAdditional", player.inventorySlotsAdditional,
                wholeNumberIn(0, PlayerInfo::maxInventorySlotsAdditional), reading);
    std::vector<JsonValue> purchases;
    attempt(reading, [&] {
        if (const std::optional<JsonValue> list = json.find("purchases")) {
            purchases = list->elements();
        }
    });
    for (const JsonValue& purchase : purchases) {
        attempt(reading, [&] { player.purchases.push_back(readPurchase(purchase)); });
    }
    if (isCurrent || json.find("starterPackOffered")) {
        readOrReset(json, "starterPackOffered", player.starterPackOffered, readOptionalTime, reading);
        readOrReset(json, "starterPackShows", player.starterPackShows, count, reading);
    }
}

void readStamina(const JsonValue& json, PlayerInfo& player, SaveReading& reading) {
    readOrReset(json, "staminaStart", player.staminaStart, count, reading);
    readOrReset(json, "staminaEnd", player.staminaEnd, count, reading);
    readOrReset(json, "staminaTextString", player.staminaTextString, &JsonValue::asText, reading);
    readOrReset(json, "staminaBought", player.staminaBought, count, reading);
    readOrReset(json, "staminaReminderScheduled", player.staminaReminderScheduled, readOptionalTime, reading);
    readOrReset(json, "staminaTimeStamp", player.staminaTimeStamp, readWallTime, reading);
    // A stamina above the meter is what weaker gear leaves, and stays; below nothing it is brought to nothing. One that
    // cannot be read is a full meter, as a new party's, once the meter is known.
    player.stamina = -1;
    readOrReset(json, "stamina", player.stamina, count, reading);
}

void readProgress(const JsonValue& json, PlayerInfo& player, SaveReading& reading) {
    readOrReset(json, "dungeonCount", player.dungeonCount, count, reading);
    const auto namesADungeon = [](const LevelId& id) { return id.dungeon >= 1; };
    readOrReset(json, "lastDungeonEntered", player.lastDungeonEntered, readLevelId, reading, namesADungeon);
    readOrReset(json, "lastDungeonFailed", player.lastDungeonFailed, readLevelId, reading, namesADungeon);
    readOrReset(json, "tollTime", player.tollTime, readWallTime, reading);
    for (const DungeonKind kind : allOf<DungeonKind>) {
        attempt(reading, [&] {
            if (const std::optional<JsonValue> times = json.find(saveKeys::dungeonTimes(kind))) {
                player.dungeonTimes[kind] = readDungeonTimes(*times, reading);
            }
        });
    }
}

/// The value under `key`, and why it is no table where it is not one. Whatever it holds is given all the same, so
/// that each entry looked up in it fails, and is noted, on its own.
std::optional<JsonValue> findTable(const JsonValue& json, std::string_view key, SaveReading& reading) {
    const std::optional<JsonValue> table = json.find(key);
    if (table) {
        attempt(reading, [&] { (void)table->members(); });
    }
    return table;
}

/// Flag by flag and counter by counter: only what cannot be read starts again.
void readLessons(const JsonValue& json, PlayerInfo& player, SaveReading& reading) {
    const std::optional<JsonValue> tutorials = findTable(json, "tutorials", reading);
    const Tutorials defaults;
    for (const Tutorial flag : allOf<Tutorial>) {
        if (!attempt(reading, [&] {
                if (tutorials) {
                    player.tutorials.set(flag, readTutorialState(tutorials->find(nameOf(flag))));
                }
            })) {
            player.tutorials.set(flag, defaults.state(flag));
        }
    }
    const std::optional<JsonValue> tracker = findTable(json, "hintTracker", reading);
    for (const Hint hint : allOf<Hint>) {
        HintCounter read = player.hintTracker[hint];
        attempt(reading, [&] {
            if (const std::optional<JsonValue> counter = tracker ? tracker->find(nameOf(hint)) : std::nullopt) {
                readHintCounter(*counter, read);
                player.hintTracker[hint] = std::move(read);
            }
        });
    }
}

Tutorials readOutdatedTutorials(const JsonValue& json) {
    Tutorials tutorials;
    const std::optional<JsonValue> flags = json.find("tutorials");
    for (const Tutorial flag : allOf<Tutorial>) {
        try {
            tutorials.set(flag, flags ? readTutorialState(flags->find(nameOf(flag))) : TutorialState::absent);
        } catch (const JsonError&) {
            tutorials.set(flag, TutorialState::absent);
        }
    }
    return tutorials;
}

/// The highest normal dungeon that the cached list shows as cleared; those before its first have all been cleared,
/// or the list would not have slid past them.
int highestClearedInList(const PlayerInfo& player) {
    const DungeonList& list = player.dungeonLists[DungeonKind::normal];
    int highest = list.empty() ? 0 : list.front().dungeon.index - 1;
    for (const DungeonEntry& entry : list) {
        if (entry.dungeon.status == ProgressStatus::clear) {
            highest = std::max(highest, entry.dungeon.index);
        }
    }
    return highest;
}

void readDungeonLists(const JsonValue& json, PlayerInfo& player, bool isCurrent, SaveReading& reading) {
    for (const DungeonKind kind : allOf<DungeonKind>) {
        std::optional<JsonValue> list;
        attempt(reading, [&] { list = json.find(saveKeys::dungeonList(kind)); });
        if (!list) {
            continue;  // Built as for a new player, or by the migration.
        }
        player.dungeonLists[kind] = readDungeonList(*list, kind, reading);
        if (!isCurrent) {
            // Of an older format only the progress counts: the migration builds every dungeon again.
            reading.dungeonsToRebuild.clear();
        }
    }
}

DecodedSave readSave(const JsonValue& json, const Tuning& tuning, SaveReading& reading) {
    const JsonValue formatJson = json["gameSaveVersion"];
    const double format = formatJson.asNumber(HUGE_VAL);
    const int current = tuning.inputVars.gameSaveVersion;
    if (format != std::trunc(format) || format < 1 || format > current) {
        return UnusableSave{fmt::format("its format {} is none that this game wrote", formatJson.asNumber(HUGE_VAL))};
    }
    if (format < tuning.inputVars.resetSaveDataBelow) {
        return OutdatedSave{readOutdatedTutorials(json)};
    }
    const bool isCurrent = format == current;

    // A save without `gameVersion` takes the Android entry, on whatever platform it is read.
    PlayerInfo player = getPlayerInfo({.systemOs = platform::SystemOs::android}, tuning);
    player.gameSaveVersion = static_cast<int>(format);
    if (!isCurrent) {
        for (const Tutorial flag : allOf<Tutorial>) {
            player.tutorials.set(flag, TutorialState::absent);
        }
    }
    readSettings(json, player, isCurrent, reading);
    readPossessions(json, player, isCurrent, reading);
    readStamina(json, player, reading);
    readProgress(json, player, reading);
    readLessons(json, player, reading);
    readDungeonLists(json, player, isCurrent, reading);

    // Progress that cannot be read, or lies below what the list shows, is counted again from the list, so none of it
    // starts afresh.
    readOrReset(json, "highestNormalDungeonCompleted", player.highestNormalDungeonCompleted, count, reading);
    player.highestNormalDungeonCompleted = std::max(player.highestNormalDungeonCompleted, highestClearedInList(player));

    // What follows from the worn gear is worked out from it, whatever the file says: the comparison with the file
    // tells when that changed anything. A slot left empty is filled at load, and worked out there.
    const bool allWorn = std::ranges::none_of(allOf<GearCategory>, [&](GearCategory slot) {
        return player.inventory.equipped[typeOf(slot)][raiderOf(slot)].name.empty();
    });
    if (isCurrent && allWorn) {
        applyWornGear(player, tuning);
        if (player.stamina < 0) {
            player.stamina = player.staminaMax;
        }
    }
    return player;
}

}  // namespace

DecodedSave decodePlayerInfo(std::string_view text, const Tuning& tuning, SaveReading* reading) {
    SaveReading ignored;
    SaveReading& noted = reading != nullptr ? *reading : ignored;
    noted = {};
    nlohmann::json document = parse(text);
    if (document.is_discarded()) {
        // Text that is not UTF-8 is read as the writer writes it.
        document = parse(replaceInvalidUtf8(text, "\xEF\xBF\xBD"));
        if (document.is_discarded()) {
            return UnusableSave{"it is not valid JSON"};
        }
        noted.hadInvalidText = true;
        noted.reasons.emplace_back("it holds text that is not UTF-8");
    }
    try {
        return readSave(JsonValue(document, "playerInfo"), tuning, noted);
    } catch (const JsonError& error) {
        return UnusableSave{error.what()};
    }
}

VersionTable decodeVersionFile(std::string_view text) {
    const nlohmann::json document = parse(text);
    const JsonValue json(document, "versions");
    return {.android = findVersionEntry(json, nameOf(platform::SystemOs::android)),
            .iPhone = findVersionEntry(json, nameOf(platform::SystemOs::iPhone))};
}

}  // namespace model
