/*
 * Carries out what the debug buttons ask by writing straight into the shared player record and
 * tuning, then saving or changing scene where needed. Skipping dungeons only raises a count in the
 * tuning; a reset turns that count into a record, so the skip has to come first. The next gear
 * level is kept apart from both and follows the last skip, upgrade or clearing.
 */
#include "screens/title/debug_actions.h"

#include "kit/game_ui.h"
#include "model/catalogue/loot_rolls.h"
#include "screens/title/debug_records.h"

namespace title {
namespace {

using platform::SystemOs;

constexpr const char* backupFileName = "upLink2.dat";
constexpr engine::SceneChange jump{engine::SceneEffect::fade, 500ms};

constexpr int demoDungeonsComplete = 27;
constexpr int testLootBags = 5;
constexpr double testLootQuality = 3;
constexpr int testLootGearLevel = 18;
constexpr int storeMoney = 15;
constexpr int smallestGroup = 3;

}  // namespace

DebugActions::DebugActions(kit::GameUi& ui) : ui_(ui), upgradeLevel_(ui.tuning.inputVars.setDungeonsComplete + 1) {}

std::string DebugActions::dungeonCompleteLabel() const {
    return fmt::format("Mark Dungeon {} complete", ui_.tuning.inputVars.setDungeonsComplete + 1);
}

std::string DebugActions::tutorialsLabel() const {
    return ui_.playerInfo.tutorials.isPending(model::Tutorial::dungeon1) ? " Mark Tutorials Complete   "
                                                                         : "Mark Tutorials Incomplete";
}

std::string DebugActions::upgradeLabel() const {
    return fmt::format("Upgrade Items to {}", upgradeLevel_);
}

std::string DebugActions::weaponsLabel() const {
    // The label names the step that the next press takes, so it tests the two flags in the same
    // order as `cycleTestWeapons`.
    if (!ui_.playerInfo.weaponTest) {
        return "Enable Debug Weapons  ";
    }
    return ui_.tuning.inputVars.weaponPoweredUp ? "Turn Off Debug Weapons" : "Power Weapons Up      ";
}

void DebugActions::skipDungeons(int count) {
    // From a count of 4, a skip of 20 gives 24 and sets the next gear level to 25, whatever level
    // the upgrades had reached.
    ui_.tuning.inputVars.setDungeonsComplete += count;
    upgradeLevel_ = ui_.tuning.inputVars.setDungeonsComplete + 1;
}

void DebugActions::resetPlayer() {
    ui_.playerInfo = buildResetPlayer({.name = "New Player", .systemOs = ui_.systemOs, .now = ui_.now()},
                                      ui_.catalogues, ui_.tuning, ui_.log);
    ui_.localizeText(ui_.playerInfo.language);
    ui_.savePlayerInfo();
}

void DebugActions::upgradeItems() {
    // Equips the level that the label shows, and leaves the label one higher for the next press.
    equipAllSlots(ui_.playerInfo, upgradeLevel_++, ui_.catalogues, ui_.tuning);
}

void DebugActions::setUpDemo() {
    model::InputVars& vars = ui_.tuning.inputVars;
    // The difference may be negative, so the count lands on 27 from either side, and the gear
    // level on 28. The reset reads the count, so this goes first.
    skipDungeons(demoDungeonsComplete - vars.setDungeonsComplete);
    resetPlayer();

    model::PlayerInfo& player = ui_.playerInfo;
    toggleTutorials(player.tutorials);
    player.name = ui_.services.settings.demoPlayerName;
    player.soundFxVolume = vars.defaultSoundVolume;
    player.musicVolume = vars.defaultMusicVolume;
    stockDemoInventory(player, upgradeLevel_, ui_.catalogues, ui_.tuning);
}

void DebugActions::clearDungeon() {
    if (const std::optional<model::LevelId> level = nextNormalLevel(ui_.playerInfo)) {
        clearDungeonAt(ui_.playerInfo, *level);
        // Clearing dungeon 6 sets the next gear level to 6, where a skip to 6 sets it to 7.
        upgradeLevel_ = level->dungeon;
    }
}

void DebugActions::copySavedGame() {
    ui_.saveFile.saveTable(ui_.playerInfo, backupFileName);
}

void DebugActions::restoreSavedGame() {
    if (std::optional<model::PlayerInfo> backup = ui_.saveFile.loadTable(backupFileName)) {
        // Migrated before it replaces the live record. If no backup loads, both the live record
        // and the save stay as they are.
        model::migrateIfOlder(*backup, ui_.catalogues, ui_.tuning, ui_.log);
        ui_.playerInfo = *std::move(backup);
        ui_.savePlayerInfo();
    }
}

void DebugActions::resetAchievements() {
    if (!ui_.services.gameServices.isConnected()) {
        ui_.log.line("Achievements cannot be reset: the game services are not connected");
    } else if (ui_.systemOs == SystemOs::iPhone) {
        ui_.services.gameServices.resetAchievements();
    } else if (ui_.systemOs == SystemOs::android) {
        ui_.log.line("Achievements cannot be reset on Android");
    }
}

void DebugActions::enterLootDrop() {
    if (std::optional<model::LevelId> level = nextNormalLevel(ui_.playerInfo)) {
        std::vector<model::LootContainer> loot(testLootBags, *model::getLootBag(testLootQuality));
        loot.emplace_back(model::getChest(testLootQuality, false));
        // `level` is a copy, so these changes reach the loot scene but not the player record.
        level->tries = 1;
        level->dungeonType = model::DungeonKind::normal;
        level->gearLevel = testLootGearLevel;
        ui_.gotoScene(kit::scenes::lootDropA, kit::Change::titleScreen, {.levelId = *level, .loot = std::move(loot)});
    }
}

void DebugActions::enterStore() {
    ui_.playerInfo.inventory.platinum = storeMoney;
    ui_.playerInfo.inventory.gold = storeMoney;
    ui_.gotoScene({kit::scenes::storeA, {.reloadCurrencyStore = true}}, jump);
}

void DebugActions::enterInventory() {
    ui_.playerInfo.inventory.platinum = 1;
    ui_.gotoScene(kit::scenes::backpack, jump);
}

void DebugActions::prepareForBattle() {
    ui_.tuning.tileGame.minimumNumberOfTouchingTiles = smallestGroup;
    if (const int skipped = ui_.tuning.inputVars.setDungeonsComplete; skipped > 0) {
        // Goes by the count and not by `upgradeLevel_`, so the repeated calls during one touch all
        // equip the same level: 21 when 20 are skipped.
        equipAllSlots(ui_.playerInfo, skipped + 1, ui_.catalogues, ui_.tuning);
    }
}

void DebugActions::enterDungeon() {
    if (const std::optional<model::LevelId> level = nextNormalLevel(ui_.playerInfo)) {
        ui_.gotoScene({kit::scenes::enterDungeon, {.dungeonLevelToLoad = *level}}, jump);
    }
}

}  // namespace title
