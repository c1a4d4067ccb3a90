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

constexpr Pointer above(BackpackControl control, double height = 48) {
    return {.control = control, .offset = {0, -height}};
}

constexpr Pointer rightOf(BackpackControl control) {
    return {.control = control, .offset = {38, 0}, .rotation = 90};
}

constexpr Pointer belowBuyButton{.control = buyItem, .offset = {0, 40}, .rotation = 180};
constexpr Pointer leftOfFusionButton{.control = fusionItem, .offset = {-96, 0}, .rotation = -90};
constexpr Pointer atTrashButton{.control = trashItem, .offset = {38, 0}, .rotation = 90, .justLook = true};
/// Points down and sweeps along the meter.
constexpr Pointer atFusionMeter{
    .control = fusionItem, .offset = {-12, -26}, .rotation = -90, .arrowRotation = -90, .justLook = true};
constexpr Pointer atHitPattern{.control = fusionItem, .offset = {-104, -45}, .rotation = -90, .justLook = true};

/// Once the new weapon's panel has settled.
constexpr TutorialStep lookAtNewPattern{.delay = 1000ms, .pointer = atHitPattern};

// clang-format off
constexpr std::array<TutorialStep, 3> basicPatternPopups{{
    {.popup = "showWeaponBasic1", .style = tutorialShort, .width = 270},
    {.popup = "showWeaponBasic2", .picture = pictures::basicPattern, .pictureY = 55},
    {.popup = "showWeaponBasic3", .width = 280, .flag = Tutorial::tilePatternBasic},
}};
// clang-format on

TutorialScript endingWithBasicPattern(TutorialScript script) {
    script.insert(script.end(), basicPatternPopups.begin(), basicPatternPopups.end());
    return script;
}

}  // namespace

// clang-format off
TutorialScript basics() {
    return {
        {.popup = "showInventoryBasics1", .style = tutorialShort,
         .flag = Tutorial::inventoryBasics1, .pointer = above(Raider::red)},
        {.delay = glance, .popup = "showInventoryBasics2", .style = tutorialTall,
         .picture = pictures::redWeapon, .pictureY = 53,
         .flag = Tutorial::inventoryBasics2, .flagged = whenShown, .pointer = above(GearCategory::melee)},
        {.delay = glance, .popup = "showInventoryBasics3", .style = tutorialTall,
         .picture = pictures::boneSlot, .pictureY = 53,
         .flag = Tutorial::inventoryBasics3, .flagged = whenShown, .pointer = above(LootDrop::bone)},
        {.delay = glance, .popup = "showInventoryBasics4", .style = tutorialTall,
         .picture = pictures::goldCoin, .pictureY = 60,
         .flag = Tutorial::inventoryBasics4, .flagged = whenShown, .pointer = above(sellItem)},
        {.delay = glance, .popup = "showInventoryBasics5", .style = tutorialTall,
         .picture = pictures::recipeSlot, .pictureY = 53,
         .flag = Tutorial::inventoryBasics5, .flagged = whenShown, .pointer = above(LootDrop::recipe)},
        {.delay = 4000ms, .popup = "showInventoryBasics6", .style = tutorialTall,
         .picture = pictures::boneMissing, .pictureY = 53,
         .flag = Tutorial::inventoryBasics6, .flagged = inProgressUntilShown, .pointer = above(LootDrop::bone)},
        {.delay = 600ms,
         .flag = Tutorial::inventoryBasics6b, .flagged = whenScheduled, .pointer = belowBuyButton},
        {.delay = glance, .popup = "showInventoryBasics7", .style = tutorialTall,
         .picture = pictures::boneAndIronMet, .pictureY = 53,
         .flag = Tutorial::inventoryBasics7, .flagged = whenScheduled, .pointer = above(craftItem)},
        {.delay = glance, .popup = "showInventoryBasics8", .style = tutorialShort, .width = 250,
         .flag = Tutorial::inventoryBasics8, .flagged = whenScheduled, .pointer = above(equipItem)},
        {.delay = 2250ms, .popup = "showInventoryBasics9", .style = tutorialTall,
         .picture = pictures::platinumGift, .pictureY = 53,
         .flag = Tutorial::inventoryBasics9, .flagged = inProgressUntilShown},
    };
}

TutorialScript intermediate(const BackpackControl& opener) {
    return {
        {.popup = "showInventoryIntermediate1", .style = tutorialShort, .titleSize = 45,
         .picture = pictures::recipeIcon, .pictureY = 21,
         .flag = Tutorial::inventoryIntermediate, .pointer = rightOf(opener)},
        {.delay = 1000ms, .keepsArrow = true, .popup = "showInventoryIntermediate2", .style = tutorialTall,
         .titleSize = 50, .picture = pictures::gearLevelNumber, .pictureY = 50},
        {.popup = "showInventoryIntermediate3", .style = tutorialTall, .titleSize = 50,
         .picture = pictures::bestGearLevelNumber, .pictureY = 53},
        {.popup = "showInventoryIntermediate4", .titleSize = 50,
         .picture = pictures::trashCan, .pictureY = 40, .pointer = atTrashButton},
        {.popup = "showInventoryIntermediate5", .style = tutorialTall, .titleSize = 40,
         .picture = pictures::heldNumber, .pictureY = 40},
        {.popup = "showInventoryIntermediate6", .style = tutorialTall, .titleSize = 40, .width = 270,
         .picture = pictures::neededNumber, .pictureY = 50, .flag = Tutorial::inventoryIntermediate2},
    };
}

TutorialScript fusionAnnouncement() {
    return {{.delay = 1500ms, .popup = "showItemFusion1", .titleSize = 45,
             .picture = pictures::fusionIcon, .pictureY = 35}};
}

TutorialScript fusion(Raider raider) {
    return endingWithBasicPattern({
        {.popup = "showInventoryFusion1", .style = tutorialTall, .titleSize = 45,
         .picture = pictures::fusionIcon, .pictureY = 68},
        {.popup = "showInventoryFusion2", .titleSize = 45, .picture = pictures::craftedWeapon, .pictureY = 40,
         .pointer = above(raider)},
        {.pointer = above(categoryOf(GearType::weapon, raider))},
        {.pointer = leftOfFusionButton},
        {.delay = 500ms, .keepsArrow = true, .popup = "showInventoryFusion3", .titleSize = 45,
         .picture = pictures::recipeIcon, .pictureY = 37,
         .flag = Tutorial::inventoryFusion1, .pointer = rightOf(ItemSlot{0})},
        {.delay = 750ms, .keepsArrow = true, .popup = "showInventoryFusion4", .titleSize = 45,
         .picture = pictures::fusionIcon, .pictureY = 50, .pointer = atFusionMeter},
        {.popup = "showInventoryFusion5", .titleSize = 45, .picture = pictures::fusionIcon, .pictureY = 50,
         .flag = Tutorial::inventoryFusion2, .pointer = rightOf(ItemSlot{1})},
        {.pointer = above(fuseItems, 32)},
        {.delay = 2500ms, .popup = "showInventoryFusion6", .style = tutorialTall, .titleSize = 45,
         .picture = pictures::basicPattern, .pictureY = 68,
         .flag = Tutorial::inventoryFusion3, .pointer = atHitPattern},
    });
}

TutorialScript weaponBasic() {
    return endingWithBasicPattern({lookAtNewPattern});
}

TutorialScript weaponRepeat() {
    return {
        lookAtNewPattern,
        {.popup = "showWeaponRepeat1", .style = tutorialShort},
        {.popup = "showWeaponRepeat2", .style = tutorialTall, .picture = pictures::repeatPattern, .pictureY = 65},
        {.popup = "showWeaponRepeat3", .style = tutorialTall, .picture = pictures::repeatPattern, .pictureY = 65},
        {.popup = "showWeaponRepeat4", .flag = Tutorial::tilePatternRepeat},
    };
}

TutorialScript weaponLoop() {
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
