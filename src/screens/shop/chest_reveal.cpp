/*
 * Shows bought items one at a time in a loop of callbacks: a chest zooms in, rises to the middle
 * and glows, gives way to the card of an item, and the card's button starts the next chest.
 * `items_` drives the loop: `showCard` takes one off the back, and `revealChest` ends it when none
 * is left. For two items A and B, B is shown first.
 */
#include "screens/shop/chest_reveal.h"

#include "kit/game_ui.h"
#include "kit/item_card.h"
#include "kit/popup_parts.h"
#include "kit/reveal_glow.h"
#include "screens/shop/shop_icons.h"

namespace shop {
namespace {

using kit::PopupMove;

constexpr Vec2 chestPosition{kit::contentCentre.x - 1, 555};
constexpr Vec2 chestSpotScale{4, 4};
constexpr Millis pauseBeforeRise = 200ms;
constexpr Millis riseTime = 200ms;
constexpr Millis glowDelay = 200ms;
constexpr double glowScale = 2.5;

constexpr Vec2 cardSpotScale{5, 8};
constexpr double cardBorder = 16;
constexpr Vec2 okPosition{0, 118};

// The two scales are set apart because the card's spot is stretched to 5 by 8.
Ref<Image> addBlackSpot(GameUi& ui, Group& parent, Vec2 scale) {
    Ref<Image> spot = buildImageObject(ui, parent, {"dungeonInterface", "blackSpot"}, {.tint = kit::colors::black});
    spot->xScale = scale.x;
    spot->yScale = scale.y;
    return spot;
}

}  // namespace

ChestReveal::ChestReveal(Group& parent, GameUi& ui, ShopItem chest, std::vector<model::InventoryItem> items,
                         Action onFinished)
    : Group(parent), ui_(ui), chest_(chest), items_(std::move(items)), onFinished_(std::move(onFinished)) {
    revealChest();
}

void ChestReveal::revealChest() {
    // Clears what the last round left behind before the next chest is added.
    removeChildren();
    if (items_.empty()) {
        // The callback may take this object away with it, so nothing here is touched afterwards.
        onFinished_();
        return;
    }
    const Ref<Group> chest = addGroup(chestPosition);
    const Ref<Image> spot = addBlackSpot(ui_, *chest, chestSpotScale);
    buildImageObject(ui_, *chest, sellingIconSpec(chest_).icon);

    const Millis zoomTime = transitionPopUp(ui_, PopupMove::in, chest);
    ui_.sound.play(kit::Fx::recipeChest01);
    scope().transition(chest, {.y = kit::contentCentre.y,
                               .time = riseTime,
                               .delay = zoomTime + pauseBeforeRise,
                               .easing = Ease::inOutQuad,
                               .onComplete = [this, chest, spot] {
                                   // Both start as the chest arrives: the spot fades while the
                                   // glow still waits out its own delay of 200 ms.
                                   chestRevealGlow(chest);
                                   transitionPopUp(ui_, PopupMove::fadeOut, spot);
                               }});
}

void ChestReveal::chestRevealGlow(const Ref<Group>& chest) {
    revealGlow(ui_, *this,
               {.emissionPointXY = kit::contentCentre,
                .rootObject = chest,
                .delay = glowDelay,
                .glowScale = glowScale,
                .onReveal = [this, chest] {
                    // The chest goes at the moment of the reveal, and the card takes its place at
                    // the same centre.
                    chest.remove();
                    showCard();
                }});
}

// Needs at least one item; `revealChest` has checked that before the chest came in.
void ChestReveal::showCard() {
    const Ref<Group> card = addGroup(kit::contentCentre);
    // The card is the newest child and would otherwise cover the glow.
    card->toBack();
    addBlackSpot(ui_, *card, cardSpotScale);
    // Built before the window, whose height depends on it, and before `pop_back`, which destroys
    // the item it is made from.
    const Ref<Group> descriptor = buildDescriptor(ui_, *card, items_.back());
    items_.pop_back();
    const Vec2 face{ui_.art.size({"inventory", "itemDescriptorBackground"}).x, descriptor->size().y};
    // The border of 16 is for both sides together, 8 on each.
    buildDialogueWindow(ui_, *card, {.size = face + Vec2{cardBorder, cardBorder}});
    // The window was added later and would hide the descriptor.
    descriptor->toFront();

    // The next round starts only when this card has gone, as `revealChest` clears away all
    // children at once.
    const auto next = [this, card] { transitionPopUp(ui_, PopupMove::out, card, [this] { revealChest(); }); };
    buildOneWordButton(ui_, *card, {.text = ui_.texts["ok"], .position = okPosition, .action = next});
}

}  // namespace shop
