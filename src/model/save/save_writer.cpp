/*
 * Turns a player's state into the JSON text of a save. `encodePlayerInfo` builds one object and
 * fills it through small writers, each of which takes model values and returns a JSON value
 * without changing what it was given. Lists go through `listOf`, which is handed the writer for
 * one entry, so the writers nest: a dungeon list calls `writeDungeon`, then `writeLevel`, then
 * `writeWave`. A value that is not set is left out in some places and written as false or 0 in
 * others, so the choice at each field is part of the format.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "model/save/save_format.h"
#include "model/save/save_keys.h"

namespace model {
namespace {

using Json = nlohmann::json;

/// Whole numbers are written without ".0".
Json number(double value) {
    // The bound keeps the cast within the range of a 64-bit integer and keeps out infinities,
    // which equal their own truncation. NaN fails the comparison and stays a double. So 3.0
    // becomes 3, while 2.5 stays 2.5.
    const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

// A bare tick count in the unit of `WallTime`, so changing that type's duration would change the
// meaning of every saved time.
Json writeTime(WallTime time) {
    return time.time_since_epoch().count();
}

Json listOf(const auto& values, auto writeValue) {
    // Starts as an explicit array, so that no values give [] and not null.
    Json list = Json::array();
    for (const auto& value : values) {
        list.push_back(writeValue(value));
    }
    return list;
}

Json writeSheetFrame(const SheetFrame& frame) {
    return {{"directoryName", frame.directoryName}, {"fileName", frame.fileName}, {"frameIndex", frame.frameIndex}};
}

Json writeFusionLevel(const std::optional<HitPatternEntry>& entry) {
    // A missing entry becomes 0 instead of being dropped, which keeps the later entries at their
    // own positions in the list.
    if (!entry) {
        return 0;
    }
    return {{"dmgBase", entry->dmgBase}, {"damage", entry->damage}, {"hitPattern", hitPatternCodes(entry->hitPattern)}};
}

Json writeItem(const InventoryItem& item) {
    const ItemNameEntry& texts = item.string;
    Json json{
        {"name", item.name},
        {"string", Json::array({texts.title, texts.description, texts.artSuffix, texts.backgroundFrame})},
        {"foregroundImageSheetOptions", writeSheetFrame(item.foregroundImageSheetOptions)},
        {"backgroundImageSheetOptions", writeSheetFrame(item.backgroundImageSheetOptions)},
        {"character", nameOf(item.character)},
        {"type", nameOf(item.type)},
        {"foregroundEffect", "none"},
        {"backgroundEffect", "none"},
        {"equipped", item.equipped},
        {"crafted", item.crafted},
        {"gearLevel", item.gearLevel},
        {"ingredients", Json::object()},
        {"damage", item.damage},
    };
    // The object was created empty above, so an item without ingredients is written with {}.
    for (const auto& [material, units] : item.ingredients) {
        json["ingredients"][nameOf(material)] = units;
    }
    // The two sets of keys exclude each other, so the type decides which of them a reader can
    // expect. `damage` is written for both.
    if (item.type == GearType::weapon) {
        json["hitPatterns"] = listOf(item.hitPatterns, writeFusionLevel);
        json["hitPattern"] = hitPatternCodes(item.hitPattern);
        json["dmgBase"] = item.dmgBase;
        json["experience"] = item.experience;
    } else {
        json["health"] = item.health;
        json["armor"] = item.armor;
        json["strength"] = item.strength;
    }
    return json;
}

Json writeInventory(const Inventory& inventory) {
    // Recipes are split into two parallel lists: the entries at one index of `recipeType` and
    // `recipeQuality` describe the same recipe. Both must walk `inventory.recipes` in the same
    // order and skip nothing.
    Json json{
        {"recipeType", listOf(inventory.recipes, [](const UnopenedRecipe& recipe) { return nameOf(recipe.type); })},
        {"recipeQuality", listOf(inventory.recipes, [](const UnopenedRecipe& recipe) { return recipe.quality; })},
        {"items", listOf(inventory.items, writeItem)},
    };
    // Counters sit directly in the inventory's object, beside `items`, and are written even at
    // zero. Other kinds of loot are passed over.
    for (const LootDrop counter : allOf<LootDrop>) {
        if (isCounter(counter)) {
            json[nameOf(counter)] = inventory.count(counter);
        }
    }
    // Each gear type gets a list, even when nothing of that type is worn.
    for (const GearType type : allOf<GearType>) {
        json["equipped"][nameOf(type)] = listOf(inventory.equipped[type], writeItem);
    }
    return json;
}

Json writeStats(const CharacterStats& stats) {
    return {
        {"health", number(stats.health)},
        {"stamina", number(stats.stamina)},
        {"armor", number(stats.armor)},
        {"strength", number(stats.strength)},
        {"damage", number(stats.damage)},
        {"damageAdd", number(stats.damageAdd)},
        {"damageCombo", number(stats.damageCombo)},
        {"hitPattern", hitPatternCodes(stats.hitPattern)},
    };
}

Json writeLevelId(const LevelId& id) {
    Json json{
        {"type", nameOf(id.type)}, {"dungeon", id.dungeon}, {"level", id.level}, {"dungeonIndex", id.dungeonIndex}};
    // Tests whether a value is present, not what it is: a stored false or 0 is still written, and
    // only an unset one leaves no key.
    if (id.justCleared) {
        json["justCleared"] = *id.justCleared;
    }
    if (id.tries) {
        json["tries"] = *id.tries;
    }
    return json;
}

Json writeWave(const Wave& wave) {
    // A locked chest of quality 3 becomes ["chest", 3, "locked"]. A monster wave is written as its
    // specs alone, so the leading text is what marks a chest.
    if (const auto* chest = std::get_if<ChestWave>(&wave)) {
        return Json::array({"chest", number(chest->quality), chest->locked ? "locked" : "unlocked"});
    }
    return std::get<MonsterWave>(wave).specs;
}

Json writeIndicator(const DifficultyIndicator& indicator) {
    // Writes whichever alternative is held as its own JSON type, with no tag to say which it was.
    return std::visit([](auto value) { return Json(value); }, indicator);
}

Json writeLevel(const DungeonLevel& level) {
    const CorridorArt& art = level.dungeonType;
    Json json{
        {"id", writeLevelId(level.id)},
        {"index", level.index},
        {"name", level.name},
        {"status", nameOf(level.status)},
        {"tries", level.tries},
        {"yellowDifficultyIndicator", writeIndicator(level.yellowDifficultyIndicator)},
        {"redDifficultyIndicator", writeIndicator(level.redDifficultyIndicator)},
        {"par", level.par.count()},
        {"gameSpeed", level.gameSpeed.count()},
        {"monsters", listOf(level.monsters, writeWave)},
        {"battles", level.battles},
        {"dungeonType",
         {{"wallLeft", art.wallLeft}, {"wallRight", art.wallRight}, {"ceiling", art.ceiling}, {"floor", art.floor}}},
    };
    // The closing marker exists only in the save, so the written list is one longer than
    // `level.monsters`, and a level without waves still has [["end"]].
    json["monsters"].push_back(Json::array({"end"}));
    // Only a special level that costs nothing goes without this key; other kinds write their cost
    // even when it is 0.
    if (level.id.type != DungeonKind::special || level.staminaCost != 0) {
        json["staminaCost"] = level.staminaCost;
    }
    // A level has either a required gear level or a difficulty, never both.
    if (level.id.type == DungeonKind::normal) {
        json["gearLevelRequired"] = level.gearLevelRequired;
    } else {
        json["difficulty"] = nameOf(level.difficulty);
    }
    return json;
}

Json writeDungeon(const DungeonEntry& entry) {
    const DungeonInfo& info = entry.dungeon;
    Json json{{"levels", listOf(entry.levels, writeLevel)}};
    // A tag that is not set is written as false and keeps its key. Both branches are wrapped in
    // `Json` because the conditional operator needs a common type.
    json["dungeon"] = {
        {"name", info.name},
        {"tag1", info.tag1 ? Json(*info.tag1) : Json(false)},
        {"tag2", info.tag2 ? Json(*info.tag2) : Json(false)},
        {"index", info.index},
        {"status", nameOf(info.status)},
        {"experienceModifier", number(info.experienceModifier)},
        {"lootModifier", number(info.lootModifier)},
        {"staminaModifier", number(info.staminaModifier)},
    };
    // 0 stands for no value here and leaves no key.
    if (entry.availableAtDungonLevel != 0) {
        json["availableAtDungonLevel"] = entry.availableAtDungonLevel;
    }
    return json;
}

/// Objects keyed by the numbers' text, since both levels may have gaps.
Json writeTimes(const DungeonTimes& times) {
    Json json = Json::object();
    for (const auto& [dungeon, levels] : times) {
        // The inner object is created before its loop, so a dungeon without times is kept as {}. A
        // time for level 1 of dungeon 2 ends up under "2" and then "1". Keys are sorted as text,
        // which puts "10" before "2".
        Json& levelsJson = json[std::to_string(dungeon)] = Json::object();
        for (const auto& [level, time] : levels) {
            levelsJson[std::to_string(level)] = time.count();
        }
    }
    return json;
}

Json writeTutorials(const Tutorials& tutorials) {
    Json json = Json::object();
    for (const Tutorial flag : allOf<Tutorial>) {
        // Three outcomes: an absent flag leaves no key, one in progress is written as text, and
        // the rest are written as a boolean.
        if (tutorials.state(flag) != TutorialState::absent) {
            json[nameOf(flag)] = tutorials.isInProgress(flag) ? Json("inProgress") : Json(tutorials.isDone(flag));
        }
    }
    return json;
}

Json writeHintTracker(const HintTracker& tracker) {
    Json json;
    for (const Hint hint : allOf<Hint>) {
        const HintCounter& counter = tracker[hint];
        json[nameOf(hint)] = {
            {"count", counter.count}, {"lastHint", counter.lastHint}, {"lastCounts", counter.lastCounts}};
    }
    // Has to follow the loop, which assigns a whole new object to each hint and would wipe out a
    // `revival` added earlier.
    json[nameOf(Hint::reviveCharacter)]["revival"] = tracker[Hint::reviveCharacter].revival;
    return json;
}

Json writeGameVersion(const GameVersionState& state) {
    Json json{
        {"lastCheckTime", writeTime(state.lastCheckTime)},
        {"currentlyDownLoading", state.currentlyDownLoading},
        {"downloadFailed", state.downloadFailed},
        {"updateFoundTime", writeTime(state.updateFoundTime)},
    };
    // The three values are told apart only by position, so their order is part of the format.
    // Without a version there is no key.
    if (const std::optional<VersionEntry>& version = state.version) {
        json["version"] = Json::array({number(version->number), version->updateRequired, version->grace.count()});
    }
    return json;
}

Json writePurchase(const PurchaseRecord& purchase) {
    Json json = Json::object();
    // The table pairs each key with a pointer to a member, so it alone decides what is written and
    // under which name. Empty fields are skipped, and a purchase with nothing set becomes {}.
    for (const auto& [key, field] : saveKeys::purchaseFields) {
        if (!(purchase.*field).empty()) {
            json[key] = purchase.*field;
        }
    }
    return json;
}

Json writeConsent(NotificationConsent consent) {
    // Mixed types: consent is the boolean true, and the other states are text. Any state not named
    // here comes out as "offerNotification".
    if (consent == NotificationConsent::allowed) {
        return true;
    }
    return consent == NotificationConsent::offerPurchase ? "offerPurchase" : "offerNotification";
}

}  // namespace

std::string encodePlayerInfo(const PlayerInfo& player) {
    // Two optional times differ when unset: `starterPackOffered` becomes false, while
    // `staminaReminderScheduled` becomes the time of a default `WallTime`.
    Json json{
        {"name", player.name},
        {"weaponTest", player.weaponTest},
        {"canSendNotifications", writeConsent(player.canSendNotifications)},
        {"gameSaveVersion", player.gameSaveVersion},
        {"gameVersion", writeGameVersion(player.gameVersion)},
        {"language", player.language},
        {"soundFxVolume", number(player.soundFxVolume)},
        {"musicVolume", number(player.musicVolume)},
        {"starterPackOffered", player.starterPackOffered ? writeTime(*player.starterPackOffered) : Json(false)},
        {"starterPackShows", player.starterPackShows},
        {"purchases", listOf(player.purchases, writePurchase)},
        {"gearLevel", player.gearLevel},
        {"inventory", writeInventory(player.inventory)},
        {"inventorySlotsBase", player.inventorySlotsBase},
        {"inventorySlotsAdditional", player.inventorySlotsAdditional},
        {"stamina", player.stamina},
        {"staminaStart", player.staminaStart},
        {"staminaEnd", player.staminaEnd},
        {"staminaMax", player.staminaMax},
        {"staminaReminderScheduled", writeTime(player.staminaReminderScheduled.value_or(WallTime{}))},
        {"staminaBase", player.staminaBase},
        {"staminaBought", player.staminaBought},
        {"staminaTimeStamp", writeTime(player.staminaTimeStamp)},
        {"dungeonCount", player.dungeonCount},
        {"lastDungeonEntered", writeLevelId(player.lastDungeonEntered)},
        {"lastDungeonFailed", writeLevelId(player.lastDungeonFailed)},
        {"tollTime", writeTime(player.tollTime)},
        {"highestNormalDungeonCompleted", player.highestNormalDungeonCompleted},
        {"tutorials", writeTutorials(player.tutorials)},
        {"hintTracker", writeHintTracker(player.hintTracker)},
    };
    // Each kind of dungeon has two keys of its own, one for its list and one for its times, both
    // written even when empty.
    for (const DungeonKind kind : allOf<DungeonKind>) {
        json[saveKeys::dungeonList(kind)] = listOf(player.dungeonLists[kind], writeDungeon);
        json[saveKeys::dungeonTimes(kind)] = writeTimes(player.dungeonTimes[kind]);
    }
    for (const Raider raider : allOf<Raider>) {
        json[saveKeys::character(raider)] = writeStats(player.characters[raider]);
    }
    // Has to follow the loop: a character is assigned there as a whole, which would discard a
    // pattern set earlier under the same key. Only this one entry is replaced; the other stats
    // stay.
    json["characterYellow"]["hitPattern"] = hitPatternCodes(player.characterYellow);
    if (player.staminaTextString) {
        json["staminaTextString"] = *player.staminaTextString;
    }
    // A second, complete inventory in the same form as `inventory`, written only when one is held.
    if (player.inventorySave) {
        json["inventorySave"] = writeInventory(*player.inventorySave);
    }
    // Compact output on one line, with non-ASCII text left unescaped. The `replace` handler turns
    // invalid UTF-8 into the replacement character; the default handler would throw, and one bad
    // byte in a name would then cost the whole save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace model
