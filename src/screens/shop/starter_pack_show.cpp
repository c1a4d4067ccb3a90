/*
 * Plays the pack's goods one by one over a veil and then reveals the chest. The constructor starts
 * a chain in which each step schedules the next: icons pop in, effects play and land, icons go,
 * the chest opens, the veil fades and the object removes itself. A copy of the player's record
 * advances with the landings to feed the stamina display, while the real record is left alone.
 */
#include "screens/shop/starter_pack_show.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/popup_parts.h"
#include "model/purchases.h"
#include "screens/shop/chest_reveal.h"
#include "screens/shop/goods_effects.h"
#include "screens/shop/shop_icons.h"

namespace shop {
namespace {

using kit::PopupMove;

constexpr Vec2 iconsCentre = kit::contentCentre - Vec2{0, 50};
constexpr double iconSpacing = 100;
constexpr Millis popSpacing = 150ms;
constexpr Millis popTime = 300ms;
constexpr Millis fadeTime = 200ms;
/// Both the scale and the alpha of an icon that is coming or going.
constexpr double faint = 0.3;

bool isChest(ShopItem item) {
    return chestTierOf(item).has_value();
}

}  // namespace

StarterPackShow::StarterPackShow(Group& parent, GameUi& ui, std::vector<model::InventoryItem> chestItems,
                                 std::optional<model::PlayerInfo> recordBefore, ShowStamina showStamina,
                                 Action onFinished)
    : Group(parent),
      ui_(ui),
      chestItems_(std::move(chestItems)),
      shownRecord_(std::move(recordBefore)),
      showStamina_(std::move(showStamina)),
      onFinished_(std::move(onFinished)),
      veil_(buildBlackOut(ui, *this)),
      consumables_(ui.tuning.purchasedItemsVars.starterPackItems) {
    // The chest leaves only this copy of the list, so `showChest` has to search the tuning's full
    // one.
    std::erase_if(consumables_, isChest);
    // Centres the row: three consumables give `last` = 2 and offsets of -100, 0 and 100 from
    // `iconsCentre`.
    const double last = static_cast<double>(consumables_.size()) - 1;
    for (const ShopItem item : consumables_) {
        const auto place = static_cast<double>(icons_.size());
        icons_.push_back(
            buildSellingIcon(ui, *this, goodsOf(ui, item), iconsCentre + Vec2{(place - last / 2) * iconSpacing, 0}));
        scope().transitionFrom(
            icons_.back(),
            {.scale = faint, .alpha = faint, .time = popTime, .delay = popSpacing * place, .easing = Ease::outBack});
    }
    // With three icons the last starts at 300 ms and pops for 300 ms, so the first effect plays at
    // 600 ms. With none the wait is 150 ms and `showConsumable(0)` goes straight on to
    // `putIconsAway`.
    scope().after(popSpacing * last + popTime, [this] { showConsumable(0); });
}

void StarterPackShow::showConsumable(std::size_t index) {
    if (index == consumables_.size()) {
        putIconsAway();
        return;
    }
    const Millis time = playGoodsEffect(ui_, *parent(), *icons_[index], goodsOf(ui_, consumables_[index]));
    // The good lands when its effect is over, and only then does the next one start.
    scope().after(time, [this, index] {
        land(index);
        showConsumable(index + 1);
    });
}

/// The meter follows with the status bar's next tick.
void StarterPackShow::land(std::size_t index) {
    if (!shownRecord_) {
        return;
    }
    // The copy accumulates the goods, so each call shows the sum of all that have landed so far.
    applyConsumable(*shownRecord_, goodsOf(ui_, consumables_[index]), ui_.tuning);
    // The last good passes no figures: of three goods, indexes 0 and 1 send the copy's stamina and
    // index 2 sends `nullopt`.
    const bool allLanded = index + 1 == consumables_.size();
    showStamina_(allLanded ? std::nullopt : std::optional(staminaFiguresOf(*shownRecord_)));
}

/// The veil stays for the chest.
void StarterPackShow::putIconsAway() {
    for (const Ref<kit::ElementIcon>& icon : icons_) {
        scope().transition(icon, {.scale = faint, .alpha = faint, .time = popTime, .easing = Ease::inBack});
        // Starts when the shrinking ends and takes the alpha from 0.3 to 0, so an icon is gone
        // after 500 ms, which is what the timer below waits for.
        scope().transition(icon, {.alpha = 0, .time = fadeTime, .delay = popTime});
    }
    scope().after(popTime + fadeTime, [this] { showChest(); });
}

void StarterPackShow::showChest() {
    const auto close = [this] {
        transitionPopUp(ui_, PopupMove::fadeOut, veil_, [this] {
            remove();
            onFinished_();
        });
    };
    const std::vector<ShopItem>& items = ui_.tuning.purchasedItemsVars.starterPackItems;
    if (const auto chest = std::ranges::find_if(items, isChest); chest != items.end()) {
        add<ChestReveal>(ui_, *chest, chestItems_, close);
    } else {
        // A pack without a chest still closes the veil, so `onFinished_` is called either way.
        close();
    }
}

}  // namespace shop
