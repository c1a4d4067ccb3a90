/*
 * Draws the small scenes in the tutorials' popups: each public function fills the group it is
 * given and keeps nothing itself. The scenes reuse the screen's own `GridIcon` and `CounterSlot`,
 * so they follow any change to those. Some show the player's true stock or weapon and others fixed
 * samples: `oneNeeded` and a bare `greySlot` read the inventory, `sampleIcon` does not. Arrows are
 * built inside the icon or slot whose number they point at.
 */
#include "screens/backpack/tutorial_pictures.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "model/backpack/item_actions.h"
#include "screens/backpack/slots.h"

namespace backpack::pictures {
namespace {

constexpr double slotPairX = 40;
// One short of the need below, so `showNeededCount` paints the slot red whatever the player holds.
constexpr int stringHeld = 4;
constexpr int stringNeeded = 5;
constexpr Color stringSlotFill = Color::grey(0.4);
constexpr double trashSlotScale = 0.8;

/// From the centre of the icon or slot that they point into.
constexpr kit::TutorialArrowOptions atGearLevel{.position = {45, -23}, .rotation = 90, .arrowRotation = 180};
// The arrows stand beside the places where `CounterSlot` writes its numbers: held low on the
// right, needed high on the left.
constexpr kit::TutorialArrowOptions atHeldCount{.position = {45, 17}, .rotation = 90, .arrowRotation = 180};
constexpr kit::TutorialArrowOptions atNeededCount{.position = {-45, -23}, .rotation = -90, .arrowRotation = -180};

struct SampleWeapon {
    std::string_view picture;
    int backgroundFrame;
    int gearLevel;
    bool isBest;
};

// Level 2 is written in grey and the hatchet's 3 in orange: `isBest` is set by hand here, not
// worked out from the levels.
constexpr SampleWeapon knife{"melee1", 9, 2, false};
constexpr SampleWeapon hatchet{"melee2", 15, 3, true};

// `patternTiles` reads these with `at`, so a row can have five tiles at most. The third and fifth
// are hits and keep their colour.
constexpr std::array sampleHits{false, false, true, false, true};
constexpr double tilePitch = 30;
constexpr double tileScale = 0.8;
constexpr double patternScale = 1.5;

Ref<GridIcon> sampleIcon(GameUi& ui, Group& parent, const SampleWeapon& sample, bool crafted) {
    const InventoryItem item{.foregroundImageSheetOptions = {"inventory", std::string(sample.picture)},
                             .backgroundImageSheetOptions = {"inventory", "iconBackground", sample.backgroundFrame},
                             .crafted = crafted,
                             .gearLevel = sample.gearLevel};
    Ref<GridIcon> icon = parent.add<GridIcon>(ui, item);
    icon->showTint(model::IconTint::saturated, sample.isBest);
    return icon;
}

// Shows the player's own count from the start; a picture that needs a fixed number writes it
// afterwards.
Ref<CounterSlot> greySlot(GameUi& ui, Group& parent, LootDrop counter) {
    return parent.add<CounterSlot>(ui, counter, CounterSlot::Background::grey);
}

void oneNeeded(GameUi& ui, Group& parent, LootDrop material, double x) {
    const Ref<CounterSlot> slot = greySlot(ui, parent, material);
    slot->x = x;
    // Uses the true count, so the slot is red when none are held and green from one upward.
    slot->showNeededCount(ui.playerInfo.inventory.count(material), 1);
}

/// Inside the icon or slot, so that the number it points at is drawn over its tip and stays readable.
void pointInto(GameUi& ui, Group& host, kit::TutorialArrowOptions arrow) {
    arrow.staysBehindTexts = true;
    buildTutorialArrow(ui, host, arrow);
}

/// The window frames the first three tiles.
void patternTiles(GameUi& ui, Group& parent, int count, double firstX) {
    // Centred on the second tile: with a `firstX` of -60 it stands at -30, between the tiles at
    // -60 and 0.
    buildImageObject(ui, parent, {"inventory", "itemHitPattern"},
                     {.position = {firstX + tilePitch, 0}, .scale = patternScale});
    for (int tile = 0; tile < count; ++tile) {
        const Ref<Image> image = buildImageObject(ui, parent, {"dungeonInterface", "redTile"},
                                                  {.position = {firstX + tile * tilePitch, 0}, .scale = tileScale});
        image->filter = sampleHits.at(tile) ? engine::Filter{} : engine::Filter::greyscale();
    }
}

void patternSymbol(GameUi& ui, Group& parent, int frame, double x) {
    buildImageObject(ui, parent, {"inventory", "hitPatternSymbols", frame},
                     {.position = {x, 0}, .scale = patternScale});
}

}  // namespace

void redWeapon(GameUi& ui, Group& parent) {
    const InventoryItem& weapon = wornItem(ui.playerInfo, GearCategory::melee);
    buildImageObject(ui, parent, kit::imageOf(weapon.backgroundImageSheetOptions));
    buildImageObject(ui, parent, kit::imageOf(weapon.foregroundImageSheetOptions));
}

void boneSlot(GameUi& ui, Group& parent) {
    greySlot(ui, parent, LootDrop::bone);
}

void goldCoin(GameUi& ui, Group& parent) {
    buildImageObject(ui, parent, kit::imageOf(LootDrop::gold));
}

void recipeSlot(GameUi& ui, Group& parent) {
    greySlot(ui, parent, LootDrop::recipe);
}

void boneMissing(GameUi& ui, Group& parent) {
    oneNeeded(ui, parent, LootDrop::bone, 0);
}

void boneAndIronMet(GameUi& ui, Group& parent) {
    oneNeeded(ui, parent, LootDrop::bone, -slotPairX);
    oneNeeded(ui, parent, LootDrop::iron, slotPairX);
}

void platinumGift(GameUi& ui, Group& parent) {
    // Writes 1 over the true count that the slot was built with.
    greySlot(ui, parent, LootDrop::platinum)->showPlainCount(1);
}

void recipeIcon(GameUi& ui, Group& parent) {
    sampleIcon(ui, parent, knife, false);
}

void gearLevelNumber(GameUi& ui, Group& parent) {
    // The parent keeps the icon alive after the returned `Ref` has gone.
    GridIcon& icon = *sampleIcon(ui, parent, knife, false);
    pointInto(ui, icon, atGearLevel);
}

void bestGearLevelNumber(GameUi& ui, Group& parent) {
    GridIcon& icon = *sampleIcon(ui, parent, hatchet, false);
    pointInto(ui, icon, atGearLevel);
}

void heldNumber(GameUi& ui, Group& parent) {
    const Ref<CounterSlot> slot = greySlot(ui, parent, LootDrop::string);
    slot->showPlainCount(stringHeld);
    // Has to follow `showPlainCount`, which sets the background's fill itself.
    slot->background->fill = stringSlotFill;
    pointInto(ui, *slot, atHeldCount);
}

void neededNumber(GameUi& ui, Group& parent) {
    const Ref<CounterSlot> slot = greySlot(ui, parent, LootDrop::string);
    slot->showNeededCount(stringHeld, stringNeeded);
    pointInto(ui, *slot, atNeededCount);
}

void trashCan(GameUi& ui, Group& parent) {
    buildImageObject(ui, parent, {"inventory", "inventorySlot"},
                     {.scale = trashSlotScale, .tint = colors::inventorySlotFillColor});
    buildImageObject(ui, parent, imageOf(SmallIcon::trash));
}

void fusionIcon(GameUi& ui, Group& parent) {
    buildImageObject(ui, parent, imageOf(SmallIcon::fusion));
}

void craftedWeapon(GameUi& ui, Group& parent) {
    sampleIcon(ui, parent, hatchet, true);
}

void basicPattern(GameUi& ui, Group& parent) {
    // Five tiles, 30 apart, run from -60 to 60 and so are centred on the group.
    patternTiles(ui, parent, 5, -60);
}

void repeatPattern(GameUi& ui, Group& parent) {
    // Starts 15 farther left than the basic row, so the tiles end at 45 and leave room for the
    // symbol at 83.
    patternTiles(ui, parent, 5, -75);
    patternSymbol(ui, parent, 2, 83);
}

void loopPattern(GameUi& ui, Group& parent) {
    // Three tiles end at 15, with only the last a hit, and the symbol follows at 38.
    patternTiles(ui, parent, 3, -45);
    patternSymbol(ui, parent, 1, 38);
}

}  // namespace backpack::pictures
