/*
 * Carries out what the player does with an item: the model changes the record, the icons that
 * moved are rebuilt, the Selector opens the matching panels, and the lock is held while the effect
 * plays. Rebuilding comes before the Selector's calls, because these refresh the grid, which
 * matches icons to items by place.
 */
#include "screens/backpack/item_actions.h"

#include "kit/game_ui.h"
#include "model/backpack/item_actions.h"
#include "model/catalogue/catalogues.h"
#include "screens/backpack/craft_effect.h"
#include "screens/backpack/gear_level_panel.h"
#include "screens/backpack/guides.h"
#include "screens/backpack/item_panel.h"
#include "screens/backpack/tutorials.h"
#include "screens/backpack/unpack_effect.h"

namespace backpack {

bool ItemActions::unpackRecipe() {
    GameUi& ui = view_.ui;
    if (!model::unpackRecipe(ui.playerInfo, ui.catalogues.gear, ui.tuning, ui.random, ui.log)) {
        guides_.lacksSpace();
        return false;
    }
    // The new recipe is expected at place 0, so every icon is rebuilt.
    view_.grid.rebuildItemIcons();
    selector_.compareWithWorn(0);
    view_.saveOutsideTutorial();
    view_.lock.holdFor(playUnpackEffect(view_));
    ui.sound.play(kit::Fx::recipeUnpack01);
    return true;
}

void ItemActions::craftItem() {
    model::PlayerInfo& player = view_.ui.playerInfo;
    const std::size_t place = view_.selection.item.value();
    if (!model::craftItem(player, place, view_.ui.log)) {
        guides_.showLacksIngredients();
        return;
    }
    view_.showIngredientNeeds();
    view_.saveOutsideTutorial();
    // The record already counts the item as crafted, but its icon and panel show the recipe until
    // the effect calls revealCrafted.
    view_.lock.holdFor(
        playCraftEffect(view_, player.inventory.items[place].ingredients, [this, place] { revealCrafted(place); }));
}

void ItemActions::revealCrafted(std::size_t place) {
    if (!view_.selection.worn) {
        selector_.openWorn(categoryOf(view_.ui.playerInfo.inventory.items.at(place)));
        tutorials_.onInventoryTap();
    }
    view_.grid.itemIcon(place).itemRecipe.remove();
    view_.descriptors.panel<ItemPanel>(Side::left)->showCrafted();
    tutorials_.advance();
}

void ItemActions::equipItem() {
    GameUi& ui = view_.ui;
    // Copied now, since opening the gear level panel clears the selected item.
    const std::size_t place = view_.selection.item.value();
    const auto [category, gearLevelDelta] = model::equipItem(ui.playerInfo, place, ui.tuning).value();
    view_.grid.rebuildItemIcons(place);
    view_.grid.filterBar().rebuildWornIcon(category);

    selector_.openGearLevelPanel(gearLevelDelta);
    selector_.openWorn(category, Entrance::equip);
    if (gearLevelDelta != 0) {
        view_.descriptors.panel<ItemPanel>(Side::right)->showGearDirection(gearLevelDelta > 0);
        // The longer of the two decides: a ticker of 600 ms would still leave the lock on for the
        // label's 1000 ms.
        view_.lock.holdFor(std::max(GearLevelPanel::tickerTime(gearLevelDelta), ItemPanel::directionLabelTime));
    }
    tutorials_.onEquipped(wornItem(ui.playerInfo, category));
    view_.saveOutsideTutorial();
}

void ItemActions::trashItem() {
    // The selection is emptied along with the discard, or it would point at the item that moves up
    // into this place.
    const std::size_t place = std::exchange(view_.selection.item, std::nullopt).value();
    discardItems(view_.ui.playerInfo, {place});

    // Until the rebuild, the icons no longer match the record, so no tap may come through.
    // closeLeft takes its own hold before this one is released, which keeps the controls off
    // without a gap.
    view_.lock.hold();
    view_.shrinkAway(view_.grid.itemIcon(place));
    view_.shrinkAway(view_.descriptors.panel(Side::left));
    view_.scope.after(BackpackView::shrinkTime, [this, place] {
        view_.grid.rebuildItemIcons(place);
        selector_.closeLeft();
        view_.lock.release();
    });
}

}  // namespace backpack
