/*
 * Picks the script for a lesson, hands it to the runner and does the closing work in the callback
 * that the runner gets with it. Most lessons go through `teach`, which turns tutorial mode on and,
 * at the end, undoes the view's flags and lock, saves, and runs an optional last action. The
 * basics and the fusion announcement bypass it, because they end by leaving for the main menu and
 * building the backpack anew.
 */
#include "screens/backpack/tutorials.h"

#include "kit/game_ui.h"
#include "model/gear_advice.h"
#include "screens/backpack/tutorial_scripts.h"

namespace backpack {

using model::BackpackLesson;
using model::Tutorial;

void Tutorials::start(BackpackLesson lesson) {
    // Goes as the last action to the two lessons that can complete the set, so it runs after their
    // save.
    const auto graduate = [this] { ui_.gameOnline.unlockAchievement(kit::AchievementKey::tutorialsComplete); };
    switch (lesson) {
        case BackpackLesson::basics:
            view_.inTutorialMode = true;
            runner_.run(scripts::basics(), [this] { finishBasics(); });
            break;
        case BackpackLesson::intermediate:
            teach(scripts::intermediate(!ui_.playerInfo.inventory.items.empty()));
            break;
        case BackpackLesson::fusionAnnouncement:
            runner_.run(scripts::fusionAnnouncement(), [this] { reenter(); });
            break;
        case BackpackLesson::fusion:
            // Set before the script runs; the end of `teach` clears it together with tutorial
            // mode.
            view_.teachingFusion = true;
            teach(scripts::fusion(findLowestWeapon(ui_.playerInfo).value().raider), graduate);
            break;
        case BackpackLesson::weaponBasic:
            teach(scripts::weaponBasic(), graduate);
            break;
        case BackpackLesson::weaponRepeat:
            teach(scripts::weaponRepeat());
            break;
        case BackpackLesson::weaponLoop:
            teach(scripts::weaponLoop());
            break;
    }
}

void Tutorials::onEquipped(const InventoryItem& item) {
    const std::optional<BackpackLesson> lesson = lessonAfterEquip(item, ui_.playerInfo, ui_.tuning);
    // A lesson that comes up while another runs is dropped, not queued.
    if (lesson && !runner_.isRunning()) {
        start(*lesson);
    }
}

void Tutorials::advance() {
    runner_.advance();
}

void Tutorials::onInventoryTap() {
    const model::Tutorials& flags = ui_.playerInfo.tutorials;
    if (!runner_.isRunning() && flags.isDone(Tutorial::inventoryIntermediate) &&
        flags.isPending(Tutorial::inventoryIntermediate2)) {
        // A record that was saved after that tutorial's first step takes it up from its second.
        TutorialScript rest = scripts::intermediate(true);
        // The script for a player with items is used whatever the inventory holds, since its
        // opening step is dropped here.
        rest.erase(rest.begin());
        teach(std::move(rest));
    }
}

void Tutorials::teach(TutorialScript script, Action afterwards) {
    view_.inTutorialMode = true;
    // The view is back to normal and the record saved before the last action runs.
    runner_.run(std::move(script), [this, afterwards = std::move(afterwards)] {
        view_.inTutorialMode = false;
        view_.teachingFusion = false;
        view_.lock.release();
        ui_.savePlayerInfo();
        if (afterwards) {
            afterwards();
        }
    });
}

void Tutorials::finishBasics() {
    finishBasicsTutorial(ui_.playerInfo);
    // The save comes before the scene change, so the rebuilt backpack starts from a record with
    // the basics finished.
    ui_.savePlayerInfo();
    ui_.gameOnline.unlockAchievement(kit::AchievementKey::backpackBeginner);
    reenter();
}

void Tutorials::reenter() {
    ui_.gotoScene(kit::scenes::mainMenu, kit::Change::back, {.forwardToBackpack = true});
}

}  // namespace backpack
