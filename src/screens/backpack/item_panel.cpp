/*
 * Completes an item card with the parts that depend on the item's state. The constructor sorts
 * items into three cases: worn gear gets its raider's colours and perhaps a fusion button, a
 * crafted item gets EQUIP and trash, and an uncrafted one gets CRAFT and trash. Afterwards refresh
 * follows changes in the inventory, and showCrafted turns the uncrafted form into the crafted one
 * in place. The gear direction label has a life of its own, from showGearDirection to
 * dismissGearDirection.
 */
#include "screens/backpack/item_panel.h"

#include "kit/game_ui.h"
#include "model/backpack/fusion.h"
#include "model/backpack/item_actions.h"
#include "model/gear_advice.h"

namespace backpack {
namespace {

constexpr double spacing = kit::inventoryObjectPosition::inventoryDescriptorObjectSpacing;
constexpr kit::StripStyle stripStyle{.window = "itemHitPattern", .loopShift = -4, .repeatShift = 5, .longestRepeat = 7};
constexpr double recipeScale = 1.1;
constexpr double wordsOffset = 23;
constexpr base::EnumMap<Raider, Color> wornTint{{{1, 0.66, 0.66}, {0.66, 1, 0.66}, {0.66, 0.66, 1}}};

constexpr Vec2 directionPosition{0, 118.5};
constexpr Vec2 directionTextOffset{-4, -1};
constexpr Millis directionSlideTime = 500ms;
// 1000 ms less the slide's 500 ms: the label waits half a second, then comes to rest exactly at
// directionLabelTime.
constexpr Millis directionDelay = ItemPanel::directionLabelTime - directionSlideTime;
/// The label lies over a weapon's fusion button, which it leaves once it has been read.
constexpr Millis directionTimeOverFusionButton = 1000ms;

}  // namespace

ItemPanel::ItemPanel(Group& parent, GameUi& ui, Controls& controls, const InventoryItem& item)
    : ItemCard(parent, ui, item, stripStyle), controls_(controls) {
    dressIcon(item);
    if (item.type == GearType::weapon) {
        showWeapon(item);
    }
    if (item.equipped) {
        dressAsWorn(item);
        // Worn gear can be neither crafted, equipped nor trashed from its panel, so it gets none
        // of the buttons below.
        return;
    }
    if (item.crafted) {
        addEquipButton();
    } else {
        craftButtonGroup = addItemButton({.action = DescriptorAction::craftItem,
                                          .tint = colors::inventoryDialogueGreenOff,
                                          .icon = imageOf(SmallIcon::craft),
                                          .iconOnLeft = true},
                                         "craft");
    }
    addTrashButton();
}

void ItemPanel::dressIcon(const InventoryItem& item) {
    kit::ItemIcon& icon = *itemIconGroup;
    if (item.equipped) {
        lightRaiderMark(ui_, icon, item.character);
    } else {
        buildSelectionMark(ui_, icon);
    }
    if (!item.crafted) {
        // Here the recipe stands in the item's place.
        icon.itemForeground->isVisible = false;
        icon.itemRecipe->setPosition({});
        icon.itemRecipe->setScale(recipeScale);
        icon.itemRecipe->toFront();
    }
    // The large icon is itself a button that closes its own side: worn gear stands on the right,
    // carried gear on the left.
    controls_.add(icon, item.equipped ? DescriptorAction::closeRight : DescriptorAction::closeLeft, slotSize);
}

void ItemPanel::dressAsWorn(const InventoryItem& item) {
    background->fill = captionBox->fill = wornTint[item.character];
    const Ref<Portrait> portrait = add<Portrait>(ui_, item.character, colors::inventorySlotTintGrey);
    // The portrait takes over the place that the card has set aside for it.
    portrait->setPosition(unequipItemPortraitObject->position());
    controls_.add(*portrait, DescriptorAction::equippedItem, portraitSize);
    if (item.type == GearType::weapon) {
        fusionButtonGroup = add<FusionButton>(ui_, controls_, item, background->width - 2 * spacing);
        fusionButtonGroup->placeUnderCaption(*this);
    }
}

Ref<DialogueButton> ItemPanel::addItemButton(DialogueButtonSpec spec, std::string_view textKey) {
    // Leaves room for the trash button beside it, with one spacing at each edge and one between
    // the two. A panel 150 wide with icons of 30 and a spacing of 4 would give a button 108 wide.
    spec.size = {background->width - smallIconSize - 3 * spacing, dialogueButtonHeight};
    Ref<DialogueButton> button = add<DialogueButton>(ui_, controls_, spec);
    // The words move away from the icon: 23 to the right when it is on the left, otherwise 23 to
    // the left.
    button->addWords(ui_.texts[textKey], ui_.texts["item"], spec.iconOnLeft ? wordsOffset : -wordsOffset);
    button->placeUnderCaption(*this);
    return button;
}

void ItemPanel::addEquipButton() {
    addItemButton({.action = DescriptorAction::equipItem,
                   .tint = colors::inventoryDialogueBlueOff,
                   .icon = imageOf(SmallIcon::equip)},
                  "equip");
}

void ItemPanel::addTrashButton() {
    constexpr Vec2 size{smallIconSize, smallIconSize};
    // Groups are placed by their centre, so half the button's size is added to the spacing from
    // the panel's right edge and from the caption.
    trashButtonGroup = addGroup({background->boundsInParent().right - spacing - size.x / 2,
                                 captionBox->boundsInParent().bottom + spacing + size.y / 2});
    buildSlotPanel(ui_, *trashButtonGroup, {.size = size, .tint = colors::inventorySlotFillColor});
    buildImageObject(ui_, *trashButtonGroup, imageOf(SmallIcon::trash));
    controls_.add(*trashButtonGroup, DescriptorAction::trashItem, size,
                  {.sound = {kit::Fx::buttonDown, kit::Fx::zoomIn01}});
}

void ItemPanel::refresh(const InventoryItem& item) {
    gearLevelAmountText->setColor(isBestGearLevel(item, ui_.playerInfo) ? colors::orangeText : colors::greyText);
    // Between the crafting and showCrafted the button is still there although the item is already
    // crafted. It is then left as it is, so that the ingredients just spent do not turn it red.
    if (craftButtonGroup && !item.crafted) {
        const bool canCraft = checkForIngredientsToCraft(item, ui_.playerInfo).canCraft;
        craftButtonGroup->frame->setTint(canCraft ? colors::inventoryDialogueGreenOff
                                                  : colors::inventoryDialogueRedOff);
        craftButtonGroup->icon->setFrame(ui_.art.frame(imageOf(canCraft ? SmallIcon::craft : SmallIcon::cannotCraft)));
    }
}

void ItemPanel::showWeapon(const InventoryItem& weapon) {
    // Fusion levels count from 1 and the patterns from 0, so level 3 reads entry 2.
    const model::HitPatternEntry& entry = *weapon.hitPatterns[fusionLevelWithPattern(weapon, weapon.experience) - 1];
    hitPatternStrip->show(entry.hitPattern, weapon.character);
    showAmount(*statAmountTexts.front(), entry.damage);
}

void ItemPanel::showCrafted() {
    itemIconGroup->itemRecipe->isVisible = false;
    itemIconGroup->itemForeground->isVisible = true;
    // The craft button goes before EQUIP is added, as both use the same spot under the caption.
    // The trash button stays.
    craftButtonGroup.remove();
    addEquipButton();
}

void ItemPanel::showGearDirection(bool increased) {
    const Vec2 glowSize = ui_.art.screenSize("menus", "boostGlow");
    gearDirection_ = addGroup(directionPosition);
    buildImageObject(ui_, *gearDirection_, {"menus", "boostGlow"}, {.size = glowSize});
    buildHeading(ui_, *gearDirection_, increased ? "increased" : "decreased", directionTextOffset);
    // These are the values the label starts from: one glow's width to the right of its place, and
    // transparent.
    scope().transitionFrom(
        gearDirection_,
        {.x = glowSize.x,
         .alpha = 0,
         .time = directionSlideTime,
         .delay = directionDelay,
         .easing = Ease::inOutExpo,
         .onStart = [this, increased] { ui_.sound.play(increased ? kit::Fx::phaserOut01 : kit::Fx::phaserIn01); },
         .onComplete =
             [this] {
                 // Only a worn weapon's panel has this button. There the label starts to leave
                 // 2000 ms after the call: 500 of delay, 500 of sliding and 1000 at rest. On other
                 // panels it stays until the left side changes.
                 if (fusionButtonGroup) {
                     scope().after(directionTimeOverFusionButton, [this] { dismissGearDirection(); });
                 }
             }});
}

void ItemPanel::dismissGearDirection() {
    // The timer and the Selector can both ask for this. Emptying the member first means that only
    // the first request finds the label, while the callback keeps its own reference for the
    // removal.
    const Ref<Group> label = std::exchange(gearDirection_, {});
    scope().transition(label, {.x = ui_.art.screenSize("menus", "boostGlow").x,
                               .alpha = 0,
                               .time = directionSlideTime,
                               .easing = Ease::inOutExpo,
                               .onComplete = [label] { label.remove(); }});
}

}  // namespace backpack
