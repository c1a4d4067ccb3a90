/*
 * Offers two buttons, one for each list of the item store, or passes straight on to the currency
 * list. The constructor builds the buttons disabled, `onDidShow` enables them or jumps on, and
 * `onWillHide` disables them again. Taps therefore count only while the scene is fully shown.
 */
#include "screens/shop/store_entry_scene.h"

#include "engine/scheduler.h"
#include "kit/choice_panel.h"

namespace shop {
namespace {

using kit::ChoicePanel;

constexpr Vec2 platinumIconOffset{3, -14};
constexpr Vec2 itemsIconOffset{0, -13};
constexpr Vec2 captionPosition{5, 188};
constexpr double captionHeight = 57.5;
constexpr double captionFontSize = 23;

// Both buttons and the automatic jump lead to the same scene and differ only in the list it loads.
kit::Destination itemStore(kit::ShopList list) {
    return {kit::scenes::itemStore, {.itemsToLoad = list}};
}

}  // namespace

StoreEntryScene::StoreEntryScene(GameUi& context, const kit::StoreEntryParams& params)
    : MenuScene(context, {.title = context.texts["storeMain"], .topButtons = {.back = kit::scenes::mainMenu}}),
      reloadCurrencyStore_(params.reloadCurrencyStore) {
    buildStoreChoicePanel();
    // Has to follow the building of the panel, which fills `choices_`. Until then there are no
    // buttons to reach through it.
    setChoiceEnabled(false);
}

void StoreEntryScene::onDidShow() {
    if (reloadCurrencyStore_) {
        // The buttons stay disabled on this path, so a tap can't ask for a second change of scene
        // while this one runs.
        ui.gotoScene(itemStore(kit::ShopList::currency), ui.change(kit::Change::forward));
    } else {
        setChoiceEnabled(true);
    }
}

void StoreEntryScene::onWillHide() {
    setChoiceEnabled(false);
    // Acts on the scheduler shared through `ui`, so it isn't limited to transitions that this
    // scene started.
    ui.scheduler.cancelAllTransitions();
}

void StoreEntryScene::buildStoreChoicePanel() {
    const Ref<ChoicePanel> panel = view().add<ChoicePanel>(ui, ChoicePanel::Options{});
    choices_ = {buildMainMenuButton(ui, *panel,
                                    {.icon = {"menus", "platinumBarSingle"},
                                     .text = ui.texts["platinumUpper"],
                                     .position = ChoicePanel::upperButtonPosition,
                                     .iconPosition = platinumIconOffset,
                                     .sceneToLoad = itemStore(kit::ShopList::currency)}),
                buildMainMenuButton(ui, *panel,
                                    {.icon = {"menus", "storeIcon"},
                                     .text = ui.texts["items"],
                                     .position = ChoicePanel::lowerButtonPosition,
                                     .iconPosition = itemsIconOffset,
                                     .sceneToLoad = itemStore(kit::ShopList::items)})};
    textWithEffects(ui, *panel,
                    {.text = ui.texts["storeChoiceText"],
                     .position = captionPosition + Vec2{0, panel->captionShift},
                     .fontSize = captionFontSize,
                     .color = kit::colors::greyText,
                     .width = panel->box.width(),
                     .height = captionHeight,
                     .align = kit::Align::center});
}

void StoreEntryScene::setChoiceEnabled(bool enabled) {
    for (const Ref<kit::MainMenuButton>& choice : choices_) {
        choice->setEnabled(enabled);
    }
    // The back button follows the same switch, so it can't leave the scene while the choices are
    // off.
    topButtons().setEnabled(enabled);
}

}  // namespace shop
