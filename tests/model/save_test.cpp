/*
 * Checks how a player's record is written, read back, put right and migrated. Most tests turn the
 * record into JSON with saved(), damage that, place it in the files in memory and start the game
 * again through restart(). The result tells which way the loader took: the record as saved, a
 * record put right with the changed keys named, or a new player with the unreadable save moved
 * aside. Player, files and log are shared within a test, so loops over cases clear the files to
 * start afresh.
 */
#include <nlohmann/json.hpp>

#include "model/catalogue/dungeon_lists.h"
#include "model/formulas.h"
#include "model/hint_choice.h"
#include "model/progress.h"
#include "model/record_check.h"
#include "model/record_fixture.h"
#include "model/save/save_format.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using enum DungeonKind;
using Json = nlohmann::json;

class Saves : public RecordTest {
protected:
    /// Moves the record away from its defaults, and uses every form that a field can take.
    void playForAWhile() {
        // A letter outside ASCII, quotes and a line break, which the writer has to encode or
        // escape.
        player.name = "Åsa's \"Band\"\n";
        player.weaponTest = true;
        player.canSendNotifications = NotificationConsent::allowed;
        player.gameVersion = {start, true, true, start - 5s, VersionEntry{1.06, true, 600s}};
        player.soundFxVolume = 0.37;
        player.musicVolume = 0;
        player.starterPackOffered = start + 1h;
        player.starterPackShows = 0;
        // One purchase with its fields filled and one that leaves nearly all at their defaults.
        player.purchases = {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {.productIdentifier = "desktop"}};
        player.inventory = {{{toll, 4}, {normal, 2}},
                            1,
                            2,
                            3,
                            4,
                            5,
                            6,
                            7,
                            8,
                            9,
                            {gear(GearCategory::spell, 20), gear(GearCategory::itemRed, 50)},
                            player.inventory.equipped};
        player.inventory.items[0].hitPattern.end = PatternEnd::repeat;
        player.inventorySave = Inventory{.gold = 11, .equipped = player.inventory.equipped};
        player.inventorySlotsAdditional = 10;
        player.staminaBought = 1000;
        // The maximum has to follow from the stamina bought, or the loader would put it right and
        // name it. The stamina itself is set afterwards.
        calculateStaminaMeter(player, tuning);
        player.stamina = 123;
        player.staminaReminderScheduled = start + 9s;
        player.staminaTextString = "25 / 300";
        player.dungeonCount = 17;
        player.lastDungeonEntered = {special, 2, 3, 2};
        player.lastDungeonFailed = {toll, 1, 2, 1};
        player.tollTime = start + 4min;
        player.highestNormalDungeonCompleted = 1;
        clearDungeon(normal, 1);
        // A cleared level whose chest has been won. Later tests use it to tell a kept level from
        // one built again, which would have its chest back.
        removeChests(dungeon(normal, 1).levels[2]);
        dungeon(normal, 1).levels[2].id.justCleared = false;
        dungeon(normal, 1).levels[2].id.tries = 4;
        dungeon(toll, 1).dungeon.tag2.reset();
        dungeon(normal, 2).levels[0].status = ProgressStatus::entered;
        dungeon(normal, 2).levels[0].tries = 3;
        dungeon(special, 1).levels[0].staminaCost = 250;
        // Dungeon 2 has an entry without times, and the special times start at dungeon 7 and level
        // 2, so empty entries and gaps have to survive as well.
        player.dungeonTimes[normal] = {{1, {{1, 61234ms}}}, {2, {}}};
        player.dungeonTimes[special] = {{7, {{2, 5ms}}}};
        player.tutorials.markDone(Tutorial::dungeon1);
        player.tutorials.markInProgress(Tutorial::inventoryBasics6);
        // Absent is a state of its own, different from pending, and has to come back as such.
        player.tutorials.set(Tutorial::follower, TutorialState::absent);
        player.hintTracker[Hint::reviveCharacter] = {1, 2, {1, -2, 0, 0, 0, 0, -1, -1}, 3};
    }

    /// Keeps the save small enough to damage in every way.
    void shrinkDungeonLists() {
        for (DungeonList& list : player.dungeonLists) {
            list.resize(1);
        }
        player.inventorySave.reset();
    }

    Json saved() const { return Json::parse(encodePlayerInfo(player)); }

    StartingPlayer startWith(const std::string& save) {
        files.contents[saveFileName] = save;
        return restart();
    }

    StartingPlayer restart() { return loadOrBuildPlayer(saveFile, {.now = start}, catalogues, tuning, log); }

    /// Whatever the loader lets through has to survive the rules and another save.
    void expectPlayable(PlayerInfo loaded) {
        // Migration has to come first, as the rules below expect a record in the current format.
        // An empty log is passed on because strange but playable values may well be reported.
        migrateIfOlder(loaded, catalogues, tuning, log);
        checkForHint(loaded, tuning, random, {});
        setTollWaitTime(loaded, loaded.lastDungeonEntered, start, tuning, {});
        (void)nextDungeonIsLockedMission(loaded, tuning, {});
        applyWornGear(loaded, tuning);
        EXPECT_EQ(findUnusablePart(loaded), std::nullopt);
    }
};

TEST_F(Saves, AFirstStartBuildsAPlayableRecordAndWritesNothing) {
    const StartingPlayer first = restart();
    EXPECT_TRUE(first.isNewPlayer);
    EXPECT_FALSE(first.oldSaveWiped);
    // Building a player leaves the files alone; nothing is stored before the first save point.
    EXPECT_TRUE(files.contents.empty());
    EXPECT_EQ(findBrokenInvariant(first.playerInfo), std::nullopt);
    EXPECT_EQ(first.playerInfo.gearLevel, 9);
    EXPECT_EQ(first.playerInfo.stamina, first.playerInfo.staminaMax);
    EXPECT_FALSE(first.playerInfo.gameVersion.version) << "a desktop has no version of its own";
}

TEST_F(Saves, ARecordComesBackExactlyAsItWasSaved) {
    // The step runs after the first round, so that round saves a new player and the second one a
    // record with its fields changed.
    for (int round = 0; round < 2; ++round, playForAWhile()) {
        ASSERT_TRUE(saveFile.savePlayerInfo(player));
        const StartingPlayer restarted = restart();
        ASSERT_FALSE(restarted.isNewPlayer) << logged.back();
        // A migration fills the stamina up, so the 123 of the second round would not survive one.
        EXPECT_EQ(restarted.playerInfo.stamina, player.stamina) << "the current format is not migrated";
        // Read without the start-up steps, to compare what the file alone gives back. The
        // difference in JSON is only the message of a failure.
        const PlayerInfo loaded = saveFile.loadTable(saveFileName).value();
        EXPECT_TRUE(loaded == player) << Json::diff(saved(), Json::parse(encodePlayerInfo(loaded)));
    }
}

TEST_F(Saves, TheFileKeepsItsLongStandingShape) {
    playForAWhile();
    const Json json = saved();
    // These forms have to stay readable by the loader: recipes as a count beside a list of kinds,
    // durations as bare numbers, a hit pattern closed by 0 when it repeats and by -2 in the worn
    // weapon's case, monsters closed by an end mark, and best times keyed by numbers as text.
    const std::pair<const char*, const char*> cases[] = {
        {"/gameSaveVersion", "35"},
        {"/gameVersion/version", "[1.06,true,600]"},
        {"/canSendNotifications", "true"},
        {"/inventory/recipe", "2"},
        {"/inventory/recipeType", R"(["toll","normal"])"},
        {"/inventory/items/0/hitPatterns/2", "0"},
        {"/inventory/equipped/weapon/2/hitPattern", "[0,0,1,-2]"},
        {"/characterRed/health", "10"},
        {"/characterYellow", R"({"hitPattern":[1]})"},
        {"/normalDungeonList/0/levels/0/monsters", R"([["wasp"],["spider"],["end"]])"},
        {"/normalDungeonList/1/levels/3/monsters/4", R"(["chest",3,"unlocked"])"},
        {"/normalDungeonList/1/dungeon/status", R"("new")"},
        {"/normalDungeonList/0/levels/2/id",
         R"({"dungeon":1,"dungeonIndex":1,"justCleared":false,"level":3,"tries":4,"type":"normal"})"},
        {"/specialDungeonTimes", R"({"7":{"2":5}})"},
        {"/tutorials/inventoryBasics6", R"("inProgress")"},
    };
    for (const auto& [path, text] : cases) {
        // Comparing the text also catches a change of number type, since a whole number written
        // from a floating-point value would read 600.0 and not 600.
        EXPECT_EQ(json.at(Json::json_pointer(path)).dump(), text) << path;
    }
}

TEST_F(Saves, ANameThatIsNotUtf8StillSaves) {
    // The JSON library throws on such a byte by default, so the encoder has to replace it. It
    // comes back as U+FFFD, the replacement character.
    player.name = "Bad\xff";
    ASSERT_TRUE(saveFile.savePlayerInfo(player));
    EXPECT_EQ(restart().playerInfo.name, "Bad\uFFFD");
}

TEST_F(Saves, TimesAndSumsBeyondTheLargestCountStillLoad) {
    // 172,800,000 milliseconds, which must come back whole and not cut down to a limit meant for
    // counts.
    player.dungeonTimes[normal][1][1] = 48h;
    player.hintTracker[Hint::lootValue].count = 8 * maxCount;
    ASSERT_TRUE(saveFile.savePlayerInfo(player));
    const StartingPlayer started = restart();
    EXPECT_EQ(bestTime(started.playerInfo, {normal, 1, 1}), 48h) << logged.back();
    EXPECT_FALSE(started.repairs) << "the game reads what it wrote";
}

TEST_F(Saves, WhicheverFileOperationFailsOneWholeRecordRemains) {
    for (const bool forGood : {false, true}) {
        int failures = 0;
        // A save makes two changes, so failing after 0 hits the write and after 1 the rename. With
        // 2 or 3 let through, nothing fails, which gives the two failures counted below.
        for (int operations = 0; operations < 4; ++operations) {
            player.inventory.gold = 1;
            ASSERT_TRUE(saveFile.savePlayerInfo(player));
            player.inventory.gold = 2;
            files.failAfter(operations, forGood);
            const bool succeeded = saveFile.savePlayerInfo(player);
            EXPECT_EQ(logged.back() == "upLink.dat could not be saved", !succeeded);
            files.recover();
            // The halved content of a failed write lies beside the save and not in it, so the
            // loader still finds the record with 1 gold. On success it finds the one with 2.
            EXPECT_EQ(restart().playerInfo.inventory.gold, succeeded ? 2 : 1);
            failures += succeeded ? 0 : 1;
        }
        EXPECT_EQ(failures, 2) << "the write and the rename";
    }
}

TEST_F(Saves, DisabledSavesTouchNoFile) {
    tuning.inputVars.disableSaves = true;
    // The junk is not moved aside either, as it would be with saves enabled.
    startWith("junk");
    saveFile.savePlayerInfo(player);
    EXPECT_THAT(files.contents, testing::ElementsAre(testing::Pair(saveFileName, "junk")));
}

TEST_F(Saves, EachUnusableSaveIsMovedAsideUnderANewName) {
    // Builds a JSON Patch of one operation. The value is passed for a removal as well, where it is
    // ignored.
    const auto patched = [&](const char* operation, const char* path, const Json& value = {}) {
        return saved().patch({{{"op", operation}, {"path", path}, {"value", value}}}).dump();
    };
    // Nothing at all, valid JSON that is no object or lacks a version, nesting deep enough to
    // exhaust a recursive reader, and versions that are missing, of the wrong type or out of
    // range. The last, 36, is newer than the current 35.
    const std::string saves[] = {
        "",
        "42",
        "\"text\"",
        "{}",
        std::string(100'000, '['),
        patched("remove", "/gameSaveVersion"),
        patched("replace", "/gameSaveVersion", "35"),
        // Formats that no build wrote.
        patched("replace", "/gameSaveVersion", -1),
        patched("replace", "/gameSaveVersion", 0),
        patched("replace", "/gameSaveVersion", 34.5),
        patched("replace", "/gameSaveVersion", 36),
    };
    // The files are not cleared between the rounds, so each save needs a name that is still free.
    for (const std::string& save : saves) {
        const StartingPlayer started = startWith(save);
        EXPECT_TRUE(started.isNewPlayer && !started.oldSaveWiped) << &save - saves;
        EXPECT_FALSE(files.exists(saveFileName));
    }
    // Checked only after the last round, to show that no later save replaced an earlier one: the
    // first stands under 1, the last under 11.
    for (const std::string& save : saves) {
        EXPECT_TRUE(files.read(fmt::format("upLink.dat.unreadable{}", &save - saves + 1)) == save);
    }
}

TEST_F(Saves, AFormatBelowFourStartsAgainWithANoticeAndKeepsTheOldSaveAside) {
    const std::string old = R"({"gameSaveVersion": 3, "inventory": "of another age"})";
    const StartingPlayer started = startWith(old);
    EXPECT_TRUE(started.isNewPlayer);
    // This tells a save too old to carry over from a damaged one, for which the flag stays false.
    // The inventory of the wrong type does not matter, as the version decides first.
    EXPECT_TRUE(started.oldSaveWiped);
    EXPECT_EQ(started.unreadableKeptAs, "upLink.dat.unreadable1");
    EXPECT_EQ(files.read("upLink.dat.unreadable1"), old);
    EXPECT_FALSE(files.exists(saveFileName));
}

/// Whether every key that `changed` names begins with one of `expected`, and each of those begins one of them.
testing::AssertionResult namesJust(const std::vector<std::string>& changed, const std::vector<std::string>& expected) {
    // The character after the start must be a dot or a bracket, so that stamina covers neither
    // staminaMax nor staminaBase, while hintTracker covers hintTracker.tries.
    const auto begins = [](const std::string& key, const std::string& start) {
        return key.starts_with(start) &&
               (key.size() == start.size() || key[start.size()] == '.' || key[start.size()] == '[');
    };
    for (const std::string& key : changed) {
        if (std::ranges::none_of(expected, [&](const std::string& start) { return begins(key, start); })) {
            return testing::AssertionFailure() << key << " was not expected to change";
        }
    }
    // The second direction: without it a repair that went unnamed would pass.
    for (const std::string& start : expected) {
        if (std::ranges::none_of(changed, [&](const std::string& key) { return begins(key, start); })) {
            return testing::AssertionFailure() << start << " is not named";
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(Saves, WhatTheGameCanWorkOutOrStartAfreshIsPutRightNamedAndTheRestKept) {
    playForAWhile();
    shrinkDungeonLists();
    const Json original = saved();
    // A JSON Patch operation. Replace and remove need a path that exists, so a key that the save
    // lacks, such as the stray time, has to be added.
    struct Fault {
        const char* operation;
        const char* path;
        Json value;
        std::vector<std::string> changed;
    };
    const Fault faults[] = {
        {"replace", "/inventory/gold", -50, {"inventory.gold"}},
        {"replace", "/inventory/platinum", "plenty", {"inventory.platinum"}},
        {"replace", "/stamina", "full", {"stamina"}},
        {"replace", "/stamina", -100, {"stamina"}},
        {"replace", "/soundFxVolume", "loud", {"soundFxVolume"}},
        {"remove", "/soundFxVolume", {}, {"soundFxVolume"}},
        {"remove", "/starterPackOffered", {}, {"starterPackOffered"}},
        {"remove", "/name", {}, {"name"}},
        {"remove", "/staminaTimeStamp", {}, {"staminaTimeStamp"}},
        {"replace", "/tutorials/dungeon1", "yes", {"tutorials.dungeon1"}},
        {"replace", "/hintTracker/tries/count", "many", {"hintTracker.tries"}},
        {"replace", "/hintTracker", 7, {"hintTracker"}},
        {"replace", "/highestNormalDungeonCompleted", -1, {"highestNormalDungeonCompleted"}},
        {"remove", "/gearLevel", {}, {"gearLevel"}},
        {"replace", "/gearLevel", 99999, {"gearLevel"}},
        {"replace", "/staminaMax", 7, {"staminaMax"}},
        {"replace", "/staminaBase", 50000, {"staminaBase"}},
        {"remove", "/characterGreen", {}, {"characterGreen"}},
        {"replace", "/characterRed/damage", 5000, {"characterRed.damage"}},
        {"replace", "/inventorySlotsBase", 300'000, {"inventorySlotsBase"}},
        {"replace", "/inventorySlotsAdditional", 200'000'000, {"inventorySlotsAdditional"}},
        {"add", "/normalDungeonTimes/stray", 5, {"normalDungeonTimes.stray"}},
        {"replace", "/tollTime", 1e300, {"tollTime"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.path);
        // An empty set of files makes the name of the kept save end in 1 for each fault.
        files.contents.clear();
        const std::string text =
            original.patch({{{"op", fault.operation}, {"path", fault.path}, {"value", fault.value}}}).dump();
        const StartingPlayer started = startWith(text);
        ASSERT_FALSE(started.isNewPlayer) << logged.back();
        ASSERT_TRUE(started.repairs);
        EXPECT_TRUE(namesJust(started.repairs->changed, fault.changed));
        ASSERT_TRUE(started.mended);
        EXPECT_TRUE(started.mended->replaced);
        // The damaged text is kept under this name while the mended record takes over the save's
        // own name.
        EXPECT_EQ(started.mended->originalAt, "upLink.dat.unreadable1");
        EXPECT_EQ(files.read("upLink.dat.unreadable1"), text) << "the save stands aside as it was";

        const PlayerInfo& mended = started.playerInfo;
        EXPECT_EQ(findBrokenInvariant(mended), std::nullopt);
        EXPECT_TRUE(mended.inventory.items == player.inventory.items);
        EXPECT_TRUE(mended.dungeonLists == player.dungeonLists);
        // Worked out again from the gear worn, whether the number was missing or was 99999. The
        // characters and the maximum stamina are likewise restored to what they were.
        EXPECT_EQ(mended.gearLevel, player.gearLevel);
        EXPECT_TRUE(mended.characters == player.characters);
        EXPECT_EQ(mended.staminaMax, player.staminaMax);
        EXPECT_EQ(mended.dungeonTimes, player.dungeonTimes);
        // The party lost nothing of its progress, even with nothing reached in the list.
        EXPECT_EQ(mended.highestNormalDungeonCompleted, player.highestNormalDungeonCompleted);

        // The record as put right is the save now, and loads as it stands.
        const StartingPlayer again = restart();
        // A second start that still found something to repair would mean that the mended record
        // was not fully stored, or that it breaks a rule itself.
        EXPECT_FALSE(again.repairs);
        EXPECT_TRUE(again.playerInfo == mended);
    }
}

TEST_F(Saves, APartyWhoseNameIsLostIsCalledAsANewOneWouldBeAndAnEmptyNameStays) {
    struct Case {
        std::optional<Json> name;
        std::string expected;
    };
    for (const Case& named : {Case{std::nullopt, "New Party"}, Case{Json(7), "New Party"}, Case{Json(""), ""}}) {
        // The removed name and the number 7 are losses and take the name that a new player would
        // get. An empty text is a valid name, so it is neither replaced nor reported.
        Json save = Json::parse(encodePlayerInfo(player));
        if (named.name) {
            save["name"] = *named.name;
        } else {
            save.erase("name");
        }
        files.contents.clear();
        files.contents[saveFileName] = save.dump();
        // The name has to be passed here, which restart() does not do.
        const StartingPlayer started =
            loadOrBuildPlayer(saveFile, {.name = "New Party", .now = start}, catalogues, tuning, log);
        EXPECT_EQ(started.playerInfo.name, named.expected) << named.expected;
        EXPECT_EQ(started.repairs.has_value(), !named.expected.empty()) << named.expected;
    }
}

TEST_F(Saves, EachSlotCountBeyondItsCapComesDownToTheCap) {
    for (const auto& [key, slots] :
         {std::pair{"inventorySlotsBase", 1e8}, std::pair{"inventorySlotsAdditional", 1e9}}) {
        SCOPED_TRACE(key);
        files.contents.clear();
        Json json = saved();
        json[key] = slots;
        const PlayerInfo loaded = startWith(json.dump()).playerInfo;
        // Only the damaged count moves, to its cap. The other keeps the new player's value, 5 for
        // the base and 0 for the additional slots.
        EXPECT_EQ(loaded.inventorySlotsBase, key == std::string_view("inventorySlotsBase") ? maxInventorySlotsBase : 5);
        EXPECT_EQ(loaded.inventorySlotsAdditional,
                  key == std::string_view("inventorySlotsAdditional") ? PlayerInfo::maxInventorySlotsAdditional : 0);
    }
}

TEST_F(Saves, OneBadEntryCostsThatEntryAlone) {
    playForAWhile();
    shrinkDungeonLists();
    const Json original = saved();
    const std::string_view firstLevel = "/normalDungeonList/0/levels/0";
    struct Fault {
        std::string path;
        Json value;
        std::vector<std::string> changed;
    };
    // The names show how far each repair reaches. A recipe is spread over a count and two lists,
    // so dropping one changes three keys. A weapon in an armor slot costs that slot's kind only.
    // Names count dungeons and levels from 1, where JSON paths count from 0.
    const Fault faults[] = {
        {"/inventory/items/1/gearLevel", "high", {"inventory.items"}},
        {"/inventory/recipeQuality/0", 0, {"inventory.recipe", "inventory.recipeType", "inventory.recipeQuality"}},
        {"/inventory/equipped/armor/1", original["inventory"]["equipped"]["weapon"][1], {"inventory.equipped.armor"}},
        {"/name", "Bad\uFFFF", {"name"}},
        {"/tollDungeonList", nullptr, {"tollDungeonList"}},
        {"/normalDungeonList/0/dungeon/status", "bogus", {"normalDungeonList[1].dungeon.status"}},
        {std::string(firstLevel) + "/staminaCost", -50, {"normalDungeonList[1].levels[1].staminaCost"}},
        {std::string(firstLevel) + "/monsters/0",
         Json::array({"noSuchMonster"}),
         {"normalDungeonList[1].levels[1].monsters"}},
        {std::string(firstLevel) + "/monsters",
         Json::parse(R"([[], ["end"]])"),
         {"normalDungeonList[1].levels[1].monsters"}},
        {std::string(firstLevel) + "/status", "bogus", {"normalDungeonList[1].levels[1].status"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.path);
        files.contents.clear();
        Json damaged = original;
        damaged[Json::json_pointer(fault.path)] = fault.value;
        std::string text = damaged.dump();
        // A byte that is not UTF-8, which the JSON writer cannot write.
        if (const std::size_t mark = text.find("\xEF\xBF\xBF"); mark != std::string::npos) {
            text.replace(mark, 3, "\xFF");
        }
        const StartingPlayer started = startWith(text);
        ASSERT_FALSE(started.isNewPlayer) << logged.back();
        ASSERT_TRUE(started.repairs);
        EXPECT_TRUE(namesJust(started.repairs->changed, fault.changed));
        const PlayerInfo& mended = started.playerInfo;
        EXPECT_EQ(findBrokenInvariant(mended), std::nullopt);
        EXPECT_EQ(mended.inventory.gold, player.inventory.gold);
        EXPECT_EQ(mended.dungeonTimes, player.dungeonTimes);
        // In the case where the dungeon's own status is bogus, it is recovered all the same and
        // does not fall back to new.
        EXPECT_EQ(mended.dungeonLists[normal].front().dungeon.status, ProgressStatus::clear) << "its status is kept";
        // The content has a chest in this level, so taking the whole dungeon from there would
        // offer it a second time.
        EXPECT_FALSE(hasChest(mended.dungeonLists[normal].front().levels[2])) << "its chest stays won";
        EXPECT_FALSE(restart().repairs);
    }
}

TEST_F(Saves, AParkedInventoryWithAnUnreadableSlotIsKeptAndGivenBackWithANewItemThere) {
    player.inventorySave = Inventory{.gold = 11, .equipped = player.inventory.equipped};
    Json json = saved();
    // A number where the first item slot should hold gear. The repair names it item[1], counting
    // from 1.
    json["inventorySave"]["equipped"]["item"][0] = 7;
    const StartingPlayer started = startWith(json.dump());
    ASSERT_FALSE(started.isNewPlayer) << logged.back();
    ASSERT_TRUE(started.repairs);
    EXPECT_TRUE(namesJust(started.repairs->changed, {"inventorySave.equipped.item[1]"}));
    // The parked inventory with its 11 gold is the player's own, so it becomes the one in use.
    EXPECT_EQ(started.playerInfo.inventory.gold, 11) << "the lesson that was running is given up";
    EXPECT_EQ(findBrokenInvariant(started.playerInfo), std::nullopt);
}

TEST_F(Saves, ALevelThatWouldBeWonAtOnceIsBuiltAgainFromTheContent) {
    const DungeonLevel content = dungeon(normal, 1).levels[0];
    // An unknown monster, an empty entry and the end mark alone each leave the level without a
    // wave to fight.
    for (const Json& monsters : {Json::parse(R"([["noSuchMonster"], ["end"]])"), Json::parse(R"([[], ["end"]])"),
                                 Json::parse(R"([["end"]])")}) {
        SCOPED_TRACE(monsters.dump());
        files.contents.clear();
        Json json = saved();
        json["normalDungeonList"][0]["levels"][0]["monsters"] = monsters;
        const StartingPlayer started = startWith(json.dump());
        ASSERT_FALSE(started.isNewPlayer);
        ASSERT_TRUE(started.repairs);
        // The monsters were copied from the untouched player before the damage, so this compares
        // with the shipped content.
        EXPECT_TRUE(findLevel(started.playerInfo, {normal, 1, 1})->monsters == content.monsters);
    }
}

TEST_F(Saves, APutRightSaveThatCannotBeWrittenStaysInItsPlaceUntilAWriteSucceeds) {
    Json json = saved();
    json["inventory"]["gold"] = -50;
    const std::string text = json.dump();
    // The write beside it, the move aside and the move in can each fail.
    for (int operations = 0; operations < 3; ++operations) {
        SCOPED_TRACE(operations);
        files.contents.clear();
        files.contents[saveFileName] = text;
        // Exactly one operation fails and those after it work, which lets the loader undo what it
        // has begun.
        files.failAfter(operations);
        const StartingPlayer started = restart();
        files.recover();
        ASSERT_TRUE(started.mended);
        EXPECT_FALSE(started.mended->replaced);
        EXPECT_EQ(started.mended->originalAt, saveFileName);
        // When only the last move fails, the save already stands aside and has to be moved back
        // under its own name.
        EXPECT_EQ(files.read(saveFileName), text) << "the save stays as it was";

        // A save point that fails keeps it in place too; the next one that works keeps it aside first.
        files.failAfter(0);
        EXPECT_FALSE(saveFile.savePlayerInfo(started.playerInfo));
        EXPECT_EQ(files.read(saveFileName), text);
        // The original is still unsaved elsewhere, so this save has to move it aside before taking
        // its place. Simply writing over it would lose the one copy of what the player had.
        EXPECT_TRUE(saveFile.savePlayerInfo(started.playerInfo));
        EXPECT_EQ(files.read("upLink.dat.unreadable1"), text);
        // The -50 gold was put right to 0, and that is what the save now holds.
        EXPECT_EQ(restart().playerInfo.inventory.gold, 0);
    }
}

TEST_F(Saves, AnOlderSaveThatIsPutRightTakesItsPlaceOnlyOnceMigrated) {
    clearDungeon(normal, 1);
    player.gameSaveVersion = 34;
    Json old = saved();
    old["inventory"]["gold"] = -50;
    const StartingPlayer started = startWith(old.dump());
    ASSERT_TRUE(started.repairs);
    // A repair makes the loader write at once. The file must then hold the migrated record,
    // because a mended one still marked 34 would be migrated again at the next start.
    EXPECT_EQ(Json::parse(files.contents.at(saveFileName))["gameSaveVersion"], 35);
    const StartingPlayer again = restart();
    EXPECT_FALSE(again.repairs);
    EXPECT_TRUE(again.playerInfo == started.playerInfo);
    EXPECT_EQ(again.playerInfo.dungeonLists[normal].front().dungeon.status, ProgressStatus::clear);
}

TEST_F(Saves, AnOlderSaveChangesOnlyAsItsMigrationSaysOrIsPutRightAndNamed) {
    playForAWhile();
    player.gameSaveVersion = 34;
    const Json old = saved();
    // A save that lacks all of these is simply older than they are, so none is reported. If just
    // one is missing while the others are there, as in the musicVolume row, it was lost and is
    // named.
    const std::vector<std::string> introducedLater{"gameVersion",
                                                   "staminaReminderScheduled",
                                                   "canSendNotifications",
                                                   "tollTime",
                                                   "soundFxVolume",
                                                   "musicVolume",
                                                   "starterPackOffered",
                                                   "starterPackShows",
                                                   "tollDungeonList",
                                                   "normalDungeonTimes",
                                                   "tollDungeonTimes",
                                                   "specialDungeonTimes",
                                                   "purchases"};
    const struct {
        std::vector<std::string> removed;
        std::vector<std::string> named;
    } cases[] = {
        {{}, {}},
        {introducedLater, {}},
        {{"/tutorials/push", "/tutorials/slime", "/tutorials/rateUsRequested", "/tutorials/dungeon1"}, {}},
        {{"name"}, {"name"}},
        {{"inventorySlotsAdditional", "staminaBought"}, {"inventorySlotsAdditional", "staminaBought"}},
        {{"musicVolume"}, {"musicVolume"}},
        {{"starterPackShows"}, {"starterPackShows"}},
        {{"/hintTracker/tries", "/inventory/gold"}, {"hintTracker.tries", "inventory.gold"}},
    };
    for (const auto& [removed, named] : cases) {
        SCOPED_TRACE(testing::PrintToString(removed));
        Json damaged = old;
        for (const std::string& key : removed) {
            // A leading slash marks a path into a nested object, whose last part is removed from
            // its parent. Other entries are keys of the save itself.
            if (key.starts_with('/')) {
                const Json::json_pointer pointer(key);
                damaged[pointer.parent_pointer()].erase(pointer.back());
            } else {
                damaged.erase(key);
            }
        }
        files.contents.clear();
        const StartingPlayer started = startWith(damaged.dump());
        ASSERT_FALSE(started.isNewPlayer);
        // Compared as whole lists, so a further name or another order fails too.
        EXPECT_EQ(started.repairs ? started.repairs->changed : std::vector<std::string>{}, named);
        // With nothing named there was no repair, and then no copy of the original is made.
        if (!named.empty()) {
            EXPECT_EQ(files.contents.at("upLink.dat.unreadable1"), damaged.dump()) << "the original is kept";
        }
    }

    // The migration builds the cached dungeons again, but the progress in them that cannot be read is a change.
    for (const auto& [pointer, value] : {std::pair{"/normalDungeonList/0/levels/0/status", Json("bogus")},
                                         std::pair{"/normalDungeonList/0/levels/0", Json::object({{"x", 5}})},
                                         std::pair{"/normalDungeonList/1/levels/0/tries", Json("three")},
                                         std::pair{"/normalDungeonList/0/dungeon/status", Json(7)}}) {
        SCOPED_TRACE(pointer);
        Json damaged = old;
        damaged[Json::json_pointer(pointer)] = value;
        files.contents.clear();
        const StartingPlayer started = startWith(damaged.dump());
        // Needed before the names are looked at, since there are none to read without a repair.
        ASSERT_TRUE(started.repairs);
        EXPECT_THAT(started.repairs->changed, testing::Each(testing::StartsWith("normalDungeonList[")));
        EXPECT_EQ(files.contents.at("upLink.dat.unreadable1"), damaged.dump());
    }
}

TEST_F(Saves, ASaveOfAnotherLanguageKeepsItsProgressAndItsListsSlide) {
    for (const int format : {34, 35}) {
        SCOPED_TRACE(format);
        player = restart().playerInfo;
        clearDungeon(normal, 1);
        player.highestNormalDungeonCompleted = 1;
        player.language = "deutsch";
        // Both paths are covered: 34 goes through the migration, 35 is taken as it is.
        player.gameSaveVersion = format;
        files.contents.clear();
        PlayerInfo loaded = startWith(saved().dump()).playerInfo;
        EXPECT_EQ(loaded.language, "deutsch");
        EXPECT_EQ(loaded.dungeonLists[normal].front().dungeon.status, ProgressStatus::clear);

        const int last = loaded.dungeonLists[normal].back().dungeon.index;
        // Clearing one dungeon more than the number shown beside the current one moves the window
        // on. The list can only grow if its entries are still matched with the catalogue, whatever
        // the language.
        updateDungeonList(
            loaded, {.highestConsecutivelyClearedNormalDungeon = 1 + tuning.levelVars.howManyOtherNormalDungeonsToShow},
            catalogues.dungeons, tuning, log);
        EXPECT_GT(loaded.dungeonLists[normal].back().dungeon.index, last) << "the next dungeon is offered";
    }
}

TEST_F(Saves, ASaveThatCanBeNeitherReadNorMovedIsNotOverwritten) {
    files.readsFail = true;
    // Moving the file aside fails as well, so the game starts with a new player while the old save
    // stays where it is.
    files.failAfter(0, true);
    EXPECT_TRUE(startWith("precious").isNewPlayer);
    files.failAfter(0);
    // The saver remembers that the file was never read and has to move it aside first. That fails
    // once here, so it refuses to save.
    EXPECT_FALSE(saveFile.savePlayerInfo(player));
    EXPECT_EQ(files.contents.at(saveFileName), "precious");

    EXPECT_TRUE(saveFile.savePlayerInfo(player));
    // The second save replaces the first one and moves nothing aside, which leaves two files: the
    // save and the one kept.
    EXPECT_TRUE(saveFile.savePlayerInfo(player));
    EXPECT_EQ(files.contents.at("upLink.dat.unreadable1"), "precious");
    EXPECT_EQ(files.contents.size(), 2U);
}

TEST_F(Saves, Format34KeepsItsProgressAndTakesTodaysContent) {
    playForAWhile();
    player.inventorySave.reset();
    // Copied before the content is spoiled below, so it holds the shipped levels together with the
    // player's progress.
    DungeonList expected = player.dungeonLists[normal];
    // Of an older format's levels only the progress is taken, and the note of the last win is not progress.
    expected[0].levels[2].id = {.dungeon = 1, .level = 3};
    player.gameSaveVersion = 34;
    // Three things that today's content does not have: another par, a monster that is gone, and a
    // special dungeon 999. The first two are replaced from the catalogue and the third drops out
    // of the list.
    dungeon(normal, 1).levels[0].par = 1ms;
    dungeon(normal, 2).levels[1].monsters = {MonsterWave{{"retiredMonster"}}};
    player.dungeonLists[special].back().dungeon.index = 999;

    const PlayerInfo migrated = startWith(saved().dump()).playerInfo;
    EXPECT_EQ(findBrokenInvariant(migrated), std::nullopt);
    EXPECT_EQ(migrated.gameSaveVersion, 35);
    EXPECT_TRUE(migrated.dungeonLists[normal] == expected);
    EXPECT_TRUE(hasChest(migrated.dungeonLists[normal][1].levels[3]));
    EXPECT_EQ(migrated.dungeonLists[special].size(), player.dungeonLists[special].size() - 1);
    EXPECT_EQ(bestTime(migrated, {normal, 1, 1}), 61234ms);
    // This level was cleared without a recorded time, so the migration gives it one. Level 1 keeps
    // its own 61,234 ms, and dungeon 2, which is not clear, gets none.
    EXPECT_EQ(bestTime(migrated, {normal, 1, 3}), 89550ms);
    EXPECT_EQ(bestTime(migrated, {normal, 2, 1}), std::nullopt);
    EXPECT_TRUE(migrated.inventory == player.inventory);
    // The saved stamina was 123; the migration fills the meter.
    EXPECT_EQ(migrated.stamina, player.staminaMax);
    EXPECT_EQ(Json::parse(files.contents.at(saveFileName))["gameSaveVersion"], 34) << "a migration does not save";
}

TEST_F(Saves, AMuchOlderFormatGetsWhatLaterOnesIntroduced) {
    Json old{{"gameSaveVersion", 4},
             {"name", "Veterans"},
             {"highestNormalDungeonCompleted", 3},
             {"musicVolume", 0.9},
             {"inventory", saved()["inventory"]},
             {"tutorials", {{"dungeon1", true}, {"slime", true}}}};
    // An empty list may also stand as an empty object in a save, and the reader has to take both.
    old["inventory"]["items"] = Json::object();
    old["specialDungeonList"] = Json::array();
    // The lists start at dungeon 3, and the monsters are unreadable or missing. Only the index,
    // the statuses and the tries are needed, as the levels are built again from the catalogue.
    old["normalDungeonList"] = Json::parse(R"([
        {"dungeon": {"index": 3, "status": "clear"}, "levels": [{"status": "clear", "monsters": [[7], ["end"]]}]},
        {"dungeon": {"index": 4, "status": "entered"}, "levels": [{"status": "entered", "tries": 2, "monsters": []}]}])");

    const StartingPlayer started = startWith(old.dump());
    const PlayerInfo& migrated = started.playerInfo;
    ASSERT_FALSE(started.isNewPlayer) << logged.front();
    EXPECT_EQ(findBrokenInvariant(migrated), std::nullopt);
    EXPECT_TRUE(migrated.dungeonLists[toll] == player.dungeonLists[toll]);
    // Dungeon 3 is clear, so the next level is level 1 of dungeon 4, at position 2 of the list.
    EXPECT_EQ(findFirstIncompleteDungeonAndLevel(migrated, normal), (LevelId{normal, 4, 1, 2}));
    EXPECT_EQ(findLevel(migrated, {normal, 4, 1})->tries, 2);
    // Dungeons 1 and 2 lie below the listed ones and get empty entries. The cleared level of
    // dungeon 3 has no time in the save and is given its par.
    EXPECT_EQ(migrated.dungeonTimes[normal],
              (DungeonTimes{{1, {}}, {2, {}}, {3, {{1, findLevel(migrated, {normal, 3, 1})->par}}}}));
    // The 0.9 in the save does not survive a migration from this format.
    EXPECT_EQ(migrated.musicVolume, 0.4);
    EXPECT_EQ(migrated.gameVersion.version, tuning.inputVars.gameVersion.android);
    EXPECT_EQ(migrated.starterPackShows, tuning.purchasedItemsVars.starterPackShows);
    EXPECT_TRUE(migrated.tutorials.isDone(Tutorial::inventoryInstructionArrow));
    // The save says slime is done, and that is kept. Of the lessons it does not mention, push
    // becomes pending while rock stays absent.
    EXPECT_TRUE(migrated.tutorials.isDone(Tutorial::slime));
    EXPECT_TRUE(migrated.tutorials.isPending(Tutorial::push));
    EXPECT_TRUE(migrated.tutorials.isPending(Tutorial::rateUsRequested));
    EXPECT_EQ(migrated.tutorials.state(Tutorial::rock), TutorialState::absent);

    ASSERT_TRUE(saveFile.savePlayerInfo(migrated));
    // Once stored, the migrated record loads as a current one and is not changed a second time.
    EXPECT_TRUE(restart().playerInfo == migrated);
}

TEST_F(Saves, AnEmptyEntryEndsALevelLikeTheEndMarkAndIsTold) {
    Json json = saved();
    // Reading stops at the empty entry, so the wasp stays and the spider behind it is lost. The
    // number of battles follows the waves and drops to 1, which is why two keys are named.
    json["normalDungeonList"][0]["levels"][0]["monsters"] = Json::parse(R"([["wasp"], [], ["spider"]])");
    const StartingPlayer started = startWith(json.dump());
    ASSERT_FALSE(started.isNewPlayer);
    const DungeonLevel& level = *findLevel(started.playerInfo, {normal, 1, 1});
    EXPECT_EQ(level.monsters.size(), 1U);
    EXPECT_EQ(level.battles, 1);
    ASSERT_TRUE(started.repairs);
    EXPECT_TRUE(namesJust(started.repairs->changed,
                          {"normalDungeonList[1].levels[1].monsters", "normalDungeonList[1].levels[1].battles"}));
}

TEST_F(Saves, BestTimesAlsoLoadFromListsWithGaps) {
    Json json = saved();
    // The place in a list stands for the number, counted from 1. The first null is skipped, the
    // empty list is dungeon 2 without times, and the third holds 70.4 for level 2, cut to 70 ms.
    json["specialDungeonTimes"] = Json::parse("[null, [], [null, 70.4]]");
    EXPECT_EQ(startWith(json.dump()).playerInfo.dungeonTimes[special], (DungeonTimes{{2, {}}, {3, {{2, 70ms}}}}));
}

TEST_F(Saves, ATruncatedSaveIsNeverTakenForAWholeOne) {
    shrinkDungeonLists();
    const std::string text = encodePlayerInfo(player);
    // The lengths start at 0 and stay below the full size, so the closing brace is missing in each
    // case.
    for (std::size_t length = 0; length < text.size(); length += 97) {
        ASSERT_TRUE(std::holds_alternative<UnusableSave>(decodePlayerInfo(text.substr(0, length), tuning)));
    }
}

TEST_F(Saves, AMutatedSaveIsEitherRefusedOrPlayable) {
    playForAWhile();
    shrinkDungeonLists();
    const Json original = saved();
    // Flattened to one path for each value at the bottom of the tree, so each of them is the
    // starting point of one round.
    const Json leaves = original.flatten();
    const Json junk = Json::parse(R"([null, true, 0, -1, 0.5, 101, 100000000, 1e300, "", "end", [], [[]], {"1": {}}])");
    int accepted = 0;
    for (const auto& [leaf, value] : leaves.items()) {
        Json::json_pointer path(leaf);
        // One time in four the path climbs a step, so that whole objects and lists are hit too. It
        // stops at a key of the save and never replaces the entire document.
        while (!path.parent_pointer().empty() && random.between(1, 4) == 1) {
            path.pop_back();
        }
        Json mutated = original;
        // Set before the junk goes in, so that a path that is the version itself still receives
        // the junk.
        mutated["gameSaveVersion"] = random.between(34, 35);
        mutated[path] = junk[random.between(1, static_cast<int>(junk.size())) - 1];
        SCOPED_TRACE(path.to_string() + " = " + mutated[path].dump());
        SaveReading reading;
        DecodedSave decoded = decodePlayerInfo(mutated.dump(), tuning, &reading);
        if (auto* record = std::get_if<PlayerInfo>(&decoded)) {
            ++accepted;
            // A decoded record is not ready for play yet: what the reading noted as unreadable is
            // filled in here, and the checks below would be premature without it.
            completeLoadedRecord(*record, reading, catalogues, tuning, log);
            expectPlayable(*record);
        }
    }
    // Without this the test would also pass if the decoder refused everything.
    EXPECT_GT(accepted, 50);
}

}  // namespace
}  // namespace model
