/*
 * Builds the screen's shared pieces and keeps them in step with the selection and the player's
 * record. The lock's callback ends in setEnabled(), which switches the controls, the top buttons
 * and scrolling together and then tells the listener. After a change, refresh() redraws marks,
 * counts and panels; it reads the selection and does not repair it, so the panels have to match
 * the selection first.
 */
#include "screens/backpack/backpack_view.h"

#include "kit/game_ui.h"
#include "screens/backpack/counter_panel.h"
#include "screens/backpack/grid_layout.h"
#include "screens/backpack/item_panel.h"

namespace backpack {

BackpackView::BackpackView(GameUi& context, engine::Scene& scene, Controls::Handler onTap,
                           std::function<void(bool)> onLockChanged)
    : ui(context),
      scope(scene.scope()),
      overlay(scene.overlay()),
      controls(ui, std::move(onTap)),
      lock(ui.scheduler, [this](bool enabled) { setEnabled(enabled); }),
      background(buildBackpackBackground(ui, scene.view())),
      grid(ui, scene.view(), controls, background.scrollArea),
      descriptors(ui, scene.view()),
      topButtons(createTopMenuButtons(ui, scene.view(), {.back = kit::scenes::mainMenu})),
      effects(scene.view().addGroup()) {
    // Runs while `onLockChanged_` is still unset, so the listener does not hear of this first
    // disabling.
    setEnabled(false);
    // Only now, since the listener's owner may not be built yet.
    onLockChanged_ = std::move(onLockChanged);
    refresh();
}

void BackpackView::setEnabled(bool enabled) {
    controls.setEnabled(enabled);
    topButtons->setEnabled(enabled);
    grid.scrollView().setLocked(!enabled);
    if (onLockChanged_) {
        onLockChanged_(enabled);
    }
}

void BackpackView::refresh() {
    grid.refreshItemTints(selection);
    showIngredientNeeds();
    // A selected item must be a valid place in the inventory, with an ItemPanel open on the left;
    // a worn one needs an ItemPanel on the right.
    if (selection.item) {
        descriptors.panel<ItemPanel>(Side::left)->refresh(ui.playerInfo.inventory.items.at(*selection.item));
    }
    if (selection.worn) {
        descriptors.panel<ItemPanel>(Side::right)->refresh(wornItem(ui.playerInfo, *selection.worn));
    }
}

void BackpackView::showIngredientNeeds() {
    const InventoryItem* open = selection.item ? &ui.playerInfo.inventory.items.at(*selection.item) : nullptr;
    for (const LootDrop counter : grid::counters) {
        // Needs appear only for an uncrafted item, and only on the counters it uses. Holding 2
        // where 5 are needed passes both numbers; the other counters go back to their plain count.
        if (open && !open->crafted && open->ingredients.contains(counter)) {
            grid.counterSlot(counter).showNeededCount(shownCount(counter), open->ingredients.at(counter));
        } else {
            grid.counterSlot(counter).showPlainCount(shownCount(counter));
        }
    }
    if (selection.counter) {
        descriptors.panel<CounterPanel>(Side::right)->showCount(shownCount(*selection.counter));
    }
}

int BackpackView::shownCount(LootDrop counter) const {
    const int held = ui.playerInfo.inventory.count(counter);
    // With 120 gold held and 30 in flight the screen shows 90. Spending can bring the held gold
    // below what is in flight, so the result stops at 0.
    return counter == LootDrop::gold ? std::max(held - goldInFlight, 0) : held;
}

// Only starts the animation; the node is not removed here.
void BackpackView::shrinkAway(const Ref<Node>& node) {
    scope.transition(node, {.scale = 0.01, .alpha = 0, .time = shrinkTime, .easing = Ease::inOutCubic});
}

void BackpackView::saveOutsideTutorial() {
    if (!inTutorialMode) {
        ui.savePlayerInfo();
    }
}

}  // namespace backpack
