/*
 * Chooses the lesson due from the player's pending tutorials and shows it in the overlay, with
 * arrows to what should be tapped. Lessons come at two moments: at the first container, and at the
 * end panel, whose exits stay locked until the lesson is closed. The flags are just read here, so
 * a lesson stays due until other code clears its flag.
 */
#include "screens/loot/loot_tutorials.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "model/gear_advice.h"

namespace loot {
namespace {

using kit::PopupStyle;
using model::Tutorial;
using Exit = EndPanel::Exit;

constexpr Vec2 containerArrowPosition{-30, -20};
constexpr Millis containerArrowDelay = 2000ms;
constexpr Vec2 backpackArrowPosition{-30, -40};
constexpr Millis backpackArrowDelay = 500ms;
constexpr Vec2 dungeonExitArrowPosition{-45, -125};
constexpr Vec2 backpackExitArrowPosition{-45, 20};
constexpr Millis endLessonDelay = 750ms;

// Names one frame of a picture sheet and its height within the popup's notice; it is centred
// sideways.
struct Picture {
    const char* directory;
    const char* sheet;
    int frame;
    double y;
    double scale = 1;
};

// The lessons are constants that live as long as the program, so a pointer to one may be kept in a
// delayed action.
struct Lesson {
    const char* key;
    PopupStyle style;
    double titleSize;
    std::optional<double> width;
    std::optional<Picture> picture;
    /// Where a lesson of the end panel sends the player.
    Exit exit = Exit::dungeon;
};

constexpr Picture bag{"global", "loot", numberOf(model::LootDrop::bag), 40};
constexpr Picture bronzeChest{"global", "chests", 5, 55, 0.6};
constexpr Picture recipe{"global", "loot", numberOf(model::LootDrop::recipe), 55};
constexpr Picture fusion{"inventory", "inventoryIconSmall", 5, 38};

constexpr Lesson firstBag{"loot1", PopupStyle::tutorial, 50, {}, bag};
constexpr Lesson secondLevel{"loot2", PopupStyle::tutorial, 50};
constexpr Lesson thirdLevel{"loot3", PopupStyle::tutorialShort, 50};
constexpr Lesson firstChest{"loot4", PopupStyle::tutorialTall, 38, {}, bronzeChest};
constexpr Lesson backpackBasics{"loot5", PopupStyle::tutorialTall, 50, 230, recipe, Exit::backpack};
constexpr Lesson backpackIntermediate{"loot6", PopupStyle::tutorialTall, 40, 280, recipe, Exit::backpack};
constexpr Lesson backpackFusion{"loot7", PopupStyle::tutorial, 40, {}, fusion, Exit::backpack};

// Returns the first match, so at most one lesson is shown and the order of the tests is the order
// of teaching. Null means that nothing is due.
const Lesson* dueEndLesson(const model::PlayerInfo& player, const model::InputVars& vars) {
    const model::Tutorials& flags = player.tutorials;
    const int next = player.nextNormalDungeon();
    if (flags.isPending(Tutorial::dungeon2)) {
        return &secondLevel;
    }
    if (flags.isPending(Tutorial::dungeon6)) {
        return &thirdLevel;
    }
    if (flags.isPending(Tutorial::inventoryBasics1)) {
        return &backpackBasics;
    }
    // Being pending is not enough: if the threshold were 10, a player whose next dungeon is 9
    // would not get this lesson yet.
    if (flags.isPending(Tutorial::inventoryIntermediate) && next >= vars.showSecondInventoryTutorial) {
        return &backpackIntermediate;
    }
    // Fusion is taught only if findLowestWeapon finds a weapon for it.
    if (flags.isPending(Tutorial::inventoryFusion1) && next >= vars.itemFusionAvailible && findLowestWeapon(player)) {
        return &backpackFusion;
    }
    return nullptr;
}

void show(GameUi& ui, Group& overlay, const Lesson& lesson, Action onClosed) {
    const Ref<kit::Popup> popup = buildTutorialPopup(ui, overlay,
                                                     {.popupToBuild = lesson.key,
                                                      .style = lesson.style,
                                                      .titleSize = lesson.titleSize,
                                                      .width = lesson.width,
                                                      .enableButtons = std::move(onClosed)});
    // Most lessons carry a picture; without one the popup holds just its text.
    if (const auto& picture = lesson.picture) {
        buildImageObject(ui, *popup->notice, {picture->directory, picture->sheet, picture->frame},
                         {.position = {0, picture->y}, .scale = picture->scale});
    }
}

}  // namespace

// True means that a popup is up and has taken onClosed. On false onClosed is dropped without being
// called, so the caller has to go on by itself.
bool teachFirstContainer(GameUi& ui, Group& overlay, TapTarget& container, Action onClosed) {
    const model::Tutorials& flags = ui.playerInfo.tutorials;
    if (flags.isPending(Tutorial::dungeon2)) {
        show(ui, overlay, firstBag, std::move(onClosed));
        container.pointAt(containerArrowPosition, containerArrowDelay);
        return true;
    }
    // With dungeon2 done and dungeon6 still pending there is no lesson here; the chest is
    // explained once both are done and the backpack basics are still to come.
    if (!flags.isPending(Tutorial::dungeon6) && flags.isPending(Tutorial::inventoryBasics1)) {
        show(ui, overlay, firstChest, std::move(onClosed));
        return true;
    }
    return false;
}

void teachBackpack(GameUi& ui, TapTarget& backpack) {
    if (ui.playerInfo.tutorials.isPending(Tutorial::dungeon2)) {
        backpack.pointAt(backpackArrowPosition, backpackArrowDelay);
    }
}

void teachWayOn(GameUi& ui, Group& overlay, EndPanel& panel) {
    const Lesson* lesson = dueEndLesson(ui.playerInfo, ui.tuning.inputVars);
    if (!lesson) {
        return;
    }
    // Locks the exits at once and not with the popup, or the player could leave during the 750 ms
    // before it appears.
    panel.disableLootButtons();
    // Runs in the overlay's scope, which LootDropScene cancels as it hides. The panel and overlay
    // are held by reference and must still exist when this runs.
    overlay.scope().after(endLessonDelay, [&ui, &overlay, &panel, lesson] {
        // Closing the popup opens the exit the lesson names, the same one the arrow points to.
        show(ui, overlay, *lesson, [&panel, lesson] { panel.enable(lesson->exit); });
        buildLootArrow(ui, panel, lesson->exit == Exit::dungeon ? dungeonExitArrowPosition : backpackExitArrowPosition);
    });
}

}  // namespace loot
