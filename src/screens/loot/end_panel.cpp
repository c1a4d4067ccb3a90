/*
 * Builds the closing message and either the store button or three exits, then fades the whole
 * panel in. The exits are kept as members so that a lesson can lock them with disableLootButtons
 * and later open a single one with enable. Beside the offer those members stay unset, and both
 * calls do nothing.
 */
#include "screens/loot/end_panel.h"

#include "kit/game_ui.h"

namespace loot {
namespace {

using kit::Destination;

constexpr Vec2 dungeonIconOffset{2, -17};
constexpr Vec2 backpackIconOffset{-2, -14};
constexpr Vec2 storeIconOffset{0, -13};

constexpr Vec2 messagePosition{0, 198};
constexpr double messageHeight = 84;
constexpr double messageFontSize = 28;
constexpr Millis fadeInTime = 400ms;

// The offer takes precedence: a recipe found in the same loot is then not mentioned.
const char* messageKey(const EndPanel::Options& options) {
    if (options.offersStarterPack) {
        return "seeNewOffer";
    }
    return options.recipeFound ? "newRecipeFound" : "noRecipeFound";
}

// An unset button is skipped, which lets the callers ignore whether the panel was built with the
// offer.
void setEnabled(const Ref<kit::PressButton>& button, bool enabled) {
    if (button) {
        button->setEnabled(enabled);
    }
}

}  // namespace

EndPanel::EndPanel(Group& parent, GameUi& ui, const Options& options)
    : ChoicePanel(parent, ui, {.stretchInset = false}) {
    textWithEffects(ui, *this,
                    {.text = ui.texts[messageKey(options)],
                     .position = messagePosition,
                     .fontSize = messageFontSize,
                     .color = kit::colors::greyText,
                     .width = insetSize.x,
                     .height = messageHeight,
                     .align = kit::Align::center});
    if (options.offersStarterPack) {
        buildMainMenuButton(
            ui, *this,
            {.icon = {"menus", "storeIcon"},
             .text = ui.texts["store"],
             .iconPosition = storeIconOffset,
             .sceneToLoad = Destination(kit::scenes::itemStore, {.itemsToLoad = kit::ShopList::currency})});
    } else {
        addExits(ui, options.dungeonTypeLoaded);
    }

    scope().transitionFrom(this, {.alpha = 0, .time = fadeInTime});
    ui.sound.play(kit::Fx::zoomIn01);
}

void EndPanel::disableLootButtons() {
    for (const auto& button : {dungeonButton_, backpackButton_, closeButton_}) {
        setEnabled(button, false);
    }
}

// Opens one way and leaves the others as they are. After disableLootButtons the close button
// therefore stays locked, and the lesson's exit is the one way on.
void EndPanel::enable(Exit exit) {
    setEnabled(exit == Exit::dungeon ? dungeonButton_ : backpackButton_, true);
}

void EndPanel::addExits(GameUi& ui, model::DungeonKind dungeonTypeLoaded) {
    // Carries the kind of dungeon just played, so the menu opens on that same kind.
    const kit::MainMenuButtonSpec dungeon{
        .icon = {"menus", "dungeonIcon"},
        .text = ui.texts["dungeon"],
        .position = upperButtonPosition,
        .iconPosition = dungeonIconOffset,
        .sceneToLoad = Destination(kit::scenes::dungeonMenuA, {.dungeonsToLoad = dungeonTypeLoaded})};
    const kit::MainMenuButtonSpec backpack{.icon = {"menus", "backpack"},
                                           .text = ui.texts["inventory"],
                                           .position = lowerButtonPosition,
                                           .iconPosition = backpackIconOffset,
                                           .sceneToLoad = kit::scenes::backpack};
    // Holds ui by reference, so ui must outlive the panel.
    const auto close = [&ui] { ui.gotoScene(kit::scenes::mainMenu, kit::Change::fromDungeon); };

    // The builders return a larger object; what is kept is the button inside it, on which
    // setEnabled works.
    dungeonButton_ = buildMainMenuButton(ui, *this, dungeon)->mainMenuButton;
    backpackButton_ = buildMainMenuButton(ui, *this, backpack)->mainMenuButton;
    closeButton_ = buildCloseButton(ui, *this, {box.right, box.top}, close)->button;
}

}  // namespace loot
