/*
 * Writes the tutorials down as data: each public function returns a list of steps, and nothing is
 * drawn or changed until the list is played. A step with a popup and a pointer explains first and
 * points afterwards; one with only a pointer goes straight to its arrow. A pointer with a control
 * waits until that control has been used, while one without asks for a tap on NEXT. The order
 * matters, as later steps point at buttons that earlier taps bring up.
 */
#include "screens/backpack/tutorial_scripts.h"

#include "screens/backpack/tutorial_pictures.h"

namespace backpack::scripts {
namespace {

using enum kit::PopupStyle;
using enum Flagged;
using enum DescriptorAction;
using model::Tutorial;

/// Time for a panel to slide in and be seen.
constexpr Millis glance = 700ms;

/// The arrows point down unless turned: by a quarter turn to the left, and the other way to the right.
constexpr Pointer down(BackpackControl control, Vec2 at, double rotation = 0) {
    // Names a control, so the script halts there until it has been used. The buy button's step
    // passes a `rotation` of 180, which turns the arrow upward.
    return {.control = control, .at = at, .rotation = rotation};
}

constexpr Pointer left(BackpackControl control, Vec2 at) {
    return {.control = control, .at = at, .rotation = 90, .arrowRotation = -180};
}

constexpr Pointer right(BackpackControl control, Vec2 at) {
    return {.control = control, .at = at, .rotation = -90};
}

/// At the hit pattern of the weapon on the right.
constexpr Pointer atHitPattern(double x) {
    // Has no control, so the arrow is shown together with NEXT. Only `x` differs between its uses,
    // 190 or 195.
    return {.at = {x, 273}, .rotation = -90};
}

constexpr Vec2 atRedPortrait{75, 350};
constexpr Vec2 atWornWeapon{195, 350};
constexpr Vec2 atBoneSlot{263, 430};
constexpr Vec2 atLeftPanelButton{75, 270};
/// The portraits of raiders 1 to 3, before one is chosen.
constexpr base::EnumMap<Raider, Vec2> atPortrait{{{93, 355}, {193, 355}, {320, 355}}};
constexpr Vec2 atChosenRaidersWeapon{195, 355};
constexpr Vec2 atFirstItem{83, 620};

/// Once the new weapon's panel has settled.
constexpr TutorialStep lookAtNewPattern{.delay = 1000ms, .pointer = atHitPattern(190)};

// clang-format off
constexpr std::array<TutorialStep, 3> basicPatternPopups{{
    {.popup = "showWeaponBasic1", .style = tutorialShort, .width = 270},
    {.popup = "showWeaponBasic2", .picture = pictures::basicPattern, .pictureY = 55},
    {.popup = "showWeaponBasic3", .width = 280, .flag = Tutorial::tilePatternBasic},
}};
// clang-format on

TutorialScript endingWithBasicPattern(TutorialScript script) {
    // The popups go to the very end, so the flag for the basic pattern belongs to the last step of
    // the whole script. `weaponBasic` grows from one step to four, `fusion` from nine to twelve.
    script.insert(script.end(), basicPatternPopups.begin(), basicPatternPopups.end());
    return script;
}

}  // namespace

// clang-format off
TutorialScript basics() {
    // The taps build on each other. The bone picked in the third step is sold in the fourth; the
    // sixth points at the bone once more, and the seventh, an arrow without a popup, has one
    // bought before the eighth asks for the craft and the ninth for wearing the result. The flags
    // of the sixth and the last step are in progress during their delays of 4000 and 2250 ms, and
    // done once the popups show. The last step has no pointer, so closing its popup ends the
    // script.
    return {
        {.popup = "showInventoryBasics1", .style = tutorialShort,
         .flag = Tutorial::inventoryBasics1, .pointer = down(Raider::red, atRedPortrait)},
        {.delay = glance, .popup = "showInventoryBasics2", .style = tutorialTall,
         .picture = pictures::redWeapon, .pictureY = 53,
         .flag = Tutorial::inventoryBasics2, .flagged = whenShown, .pointer = down(GearCategory::melee, atWornWeapon)},
        {.delay = glance, .popup = "showInventoryBasics3", .style = tutorialTall,
         .picture = pictures::boneSlot, .pictureY = 53,
         .flag = Tutorial::inventoryBasics3, .flagged = whenShown, .pointer = down(LootDrop::bone, atBoneSlot)},
        {.delay = glance, .popup = "showInventoryBasics4", .style = tutorialTall,
         .picture = pictures::goldCoin, .pictureY = 60,
         .flag = Tutorial::inventoryBasics4, .flagged = whenShown, .pointer = down(sellItem, {290, 270})},
        {.delay = glance, .popup = "showInventoryBasics5", .style = tutorialTall,
         .picture = pictures::recipeSlot, .pictureY = 53,
         .flag = Tutorial::inventoryBasics5, .flagged = whenShown, .pointer = down(LootDrop::recipe, {45, 430})},
        {.delay = 4000ms, .popup = "showInventoryBasics6", .style = tutorialTall,
         .picture = pictures::boneMissing, .pictureY = 53,
         .flag = Tutorial::inventoryBasics6, .flagged = inProgressUntilShown, .pointer = down(LootDrop::bone, atBoneSlot)},
        {.delay = 600ms,
         .flag = Tutorial::inventoryBasics6b, .flagged = whenScheduled, .pointer = down(buyItem, {330, 120}, 180)},
        {.delay = glance, .popup = "showInventoryBasics7", .style = tutorialTall,
         .picture = pictures::boneAndIronMet, .pictureY = 53,
         .flag = Tutorial::inventoryBasics7, .flagged = whenScheduled, .pointer = down(craftItem, atLeftPanelButton)},
        {.delay = glance, .popup = "showInventoryBasics8", .style = tutorialShort, .width = 250,
         .flag = Tutorial::inventoryBasics8, .flagged = whenScheduled, .pointer = down(equipItem, atLeftPanelButton)},
        {.delay = 2250ms, .popup = "showInventoryBasics9", .style = tutorialTall,
         .picture = pictures::platinumGift, .pictureY = 53,
         .flag = Tutorial::inventoryBasics9, .flagged = inProgressUntilShown},
    };
}

TutorialScript intermediate(bool hasItems) {
    // Without items there is no first slot to point at, so the arrow goes to the recipe counter
    // instead. This first step is the only one that waits for a control. The second keeps that
    // arrow through the 1000 ms before its popup. The fourth carries an arrow placed 317 above the
    // NEXT button, and both leave together.
    return {
        {.popup = "showInventoryIntermediate1", .style = tutorialShort, .titleSize = 45,
         .picture = pictures::recipeIcon, .pictureY = 21,
         .flag = Tutorial::inventoryIntermediate, .pointer = hasItems ? left(ItemSlot{0}, {75, 620}) : left(LootDrop::recipe, {75, 475})},
        {.delay = 1000ms, .keepsArrow = true, .popup = "showInventoryIntermediate2", .style = tutorialTall,
         .titleSize = 50, .picture = pictures::gearLevelNumber, .pictureY = 50},
        {.popup = "showInventoryIntermediate3", .style = tutorialTall, .titleSize = 50,
         .picture = pictures::bestGearLevelNumber, .pictureY = 53},
        {.popup = "showInventoryIntermediate4", .titleSize = 50,
         .picture = pictures::trashCan, .pictureY = 40,
         .pointer = Pointer{.at = {0, -317}, .rotation = 90, .carried = true}},
        {.popup = "showInventoryIntermediate5", .style = tutorialTall, .titleSize = 40,
         .picture = pictures::heldNumber, .pictureY = 40},
        {.popup = "showInventoryIntermediate6", .style = tutorialTall, .titleSize = 40, .width = 270,
         .picture = pictures::neededNumber, .pictureY = 50, .flag = Tutorial::inventoryIntermediate2},
    };
}

// One popup with neither flag nor pointer: playing it marks no tutorial as done, and closing it
// ends the script.
TutorialScript fusionAnnouncement() {
    return {{.delay = 1500ms, .popup = "showItemFusion1", .titleSize = 45,
             .picture = pictures::fusionIcon, .pictureY = 35}};
}

TutorialScript fusion(Raider raider) {
    // The raider decides only the portrait and the weapon slot in the second and third steps.
    // Steps three, four and eight are arrows alone, each waiting for its control. The fifth and
    // seventh look up `ItemSlot{0}` and `ItemSlot{1}`, so two items must be on show by then. The
    // sixth points at no control and goes on with NEXT.
    return endingWithBasicPattern({
        {.popup = "showInventoryFusion1", .style = tutorialTall, .titleSize = 45,
         .picture = pictures::fusionIcon, .pictureY = 68},
        {.popup = "showInventoryFusion2", .titleSize = 45, .picture = pictures::craftedWeapon, .pictureY = 40,
         .pointer = down(raider, atPortrait[raider])},
        {.pointer = down(categoryOf(GearType::weapon, raider), atChosenRaidersWeapon)},
        {.pointer = right(fusionItem, {195, 318})},
        {.delay = 500ms, .keepsArrow = true, .popup = "showInventoryFusion3", .titleSize = 45,
         .picture = pictures::recipeIcon, .pictureY = 37,
         .flag = Tutorial::inventoryFusion1, .pointer = left(ItemSlot{0}, atFirstItem)},
        {.delay = 750ms, .keepsArrow = true, .popup = "showInventoryFusion4", .titleSize = 45,
         .picture = pictures::fusionIcon, .pictureY = 50,
         .pointer = Pointer{.at = {275, 280}, .rotation = -90, .arrowRotation = -90}},
        {.popup = "showInventoryFusion5", .titleSize = 45, .picture = pictures::fusionIcon, .pictureY = 50,
         .flag = Tutorial::inventoryFusion2, .pointer = left(ItemSlot{1}, {160, 620})},
        {.pointer = down(fuseItems, {96, 300})},
        {.delay = 2500ms, .popup = "showInventoryFusion6", .style = tutorialTall, .titleSize = 45,
         .picture = pictures::basicPattern, .pictureY = 68,
         .flag = Tutorial::inventoryFusion3, .pointer = atHitPattern(195)},
    });
}

TutorialScript weaponBasic() {
    // The opening step has no popup: after 1000 ms it points at the new pattern and waits for
    // NEXT, and then the shared popups follow.
    return endingWithBasicPattern({lookAtNewPattern});
}

TutorialScript weaponRepeat() {
    // The flag sits on the last of the five steps, so a script broken off earlier leaves it unset.
    return {
        lookAtNewPattern,
        {.popup = "showWeaponRepeat1", .style = tutorialShort},
        {.popup = "showWeaponRepeat2", .style = tutorialTall, .picture = pictures::repeatPattern, .pictureY = 65},
        {.popup = "showWeaponRepeat3", .style = tutorialTall, .picture = pictures::repeatPattern, .pictureY = 65},
        {.popup = "showWeaponRepeat4", .flag = Tutorial::tilePatternRepeat},
    };
}

TutorialScript weaponLoop() {
    // Three popups in a row repeat one picture, set at 70 in the tall popup and at 55 in the other
    // two. As above, only the last step carries the flag.
    return {
        lookAtNewPattern,
        {.popup = "showWeaponLoop1", .style = tutorialShort},
        {.popup = "showWeaponLoop2", .picture = pictures::loopPattern, .pictureY = 55},
        {.popup = "showWeaponLoop3", .picture = pictures::loopPattern, .pictureY = 55},
        {.popup = "showWeaponLoop4", .style = tutorialTall, .picture = pictures::loopPattern, .pictureY = 70},
        {.popup = "showWeaponLoop5", .style = tutorialShort, .flag = Tutorial::tilePatternLoop},
    };
}
// clang-format on

}  // namespace backpack::scripts
