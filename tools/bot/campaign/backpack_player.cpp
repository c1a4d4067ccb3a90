/*
 * Plays the backpack one tap at a time, choosing each from what the screen shows now. step reads
 * the screen, notes the worn gear and asks chooseTap, which works in a fixed order: an open fusion
 * panel, recipes to unpack, upgrades, then fusing or trashing the rest. Between calls it remembers
 * only the worn gear, the upgrades it could not pay for and whether fusion failed to open. When no
 * tap is left, the last two are forgotten and the bot leaves.
 */
#include "bot/campaign/backpack_player.h"

#include <algorithm>

#include "bot/campaign/simple_screens.h"
#include "model/store_prices.h"

namespace bot {
namespace {

using model::GearCategory;
using model::LootDrop;

constexpr std::array weapons{GearCategory::melee, GearCategory::ranged, GearCategory::spell};
constexpr std::ptrdiff_t fusionSlots = 4;
constexpr int trashIcon = 2;
constexpr int fusionIcon = 5;

std::optional<Vec2> smallIcon(const Screen& screen, int frame) {
    const Picture* icon = screen.picture("inventoryIconSmall", frame);
    return icon ? std::optional(icon->box.centre()) : std::nullopt;
}

/// Opens a counter's panel, then presses one of its buttons.
std::optional<Vec2> trade(const Screen& screen, const CounterSight& counter, std::string_view label) {
    // Takes two steps: the first tap selects the counter, and the button is pressed once a later
    // screen shows it selected.
    return counter.isSelected ? screen.button(label) : counter.centre;
}

/// The next tap towards the ingredients that the selected item lacks; nothing if selling all else would not do.
std::optional<Vec2> tradeForIngredients(const Screen& screen, const BackpackSight& sight) {
    const model::PurchasedItemsVars prices;
    const int gold = sight.counters[LootDrop::gold].held;
    int balance = gold;
    for (const LootDrop material : model::materials) {
        // A surplus counts at its selling price, a shortage at its buying price. With 100 gold, 3
        // spare that sell at 10 and 2 lacking that cost 50, the balance is 100 + 30 - 100 = 30, so
        // the trade can work.
        const int spare = sight.counters[material].spare();
        balance += spare * (spare > 0 ? prices.sellPrice(material) : prices.buyPrice(material));
    }
    if (balance < 0) {
        return std::nullopt;
    }
    const auto [scarcest, commonest] =
        std::ranges::minmax(model::materials, {}, [&](LootDrop material) { return sight.counters[material].spare(); });
    // Buys as soon as the gold covers the scarcest material, and otherwise sells from the largest
    // surplus. The next step works it all out again.
    return gold >= prices.buyPrice(scarcest) ? trade(screen, sight.counters[scarcest], "BUY")
                                             : trade(screen, sight.counters[commonest], "SELL");
}

std::optional<Vec2> fillFusionSlots(const Screen& screen, const BackpackSight& sight,
                                    const std::vector<GearSight>& fodder) {
    const auto next = std::ranges::find(fodder, false, &GearSight::isSelected);
    // With six pieces of fodder, four are tapped one by one and then GO; with two, GO follows the
    // second.
    const bool hasRoom = std::ranges::count(sight.items, true, &GearSight::isSelected) < fusionSlots;
    return next != fodder.end() && hasRoom ? next->centre : screen.button("GO");
}

}  // namespace

bool BackpackPlayer::step(const Screen& screen, Plan& plan) {
    if (followPrompt(hands_, screen)) {
        return true;
    }
    if (!screen.button("BACK")) {
        return false;
    }
    const BackpackSight sight = readBackpack(screen);
    // Has to come before chooseTap, which weighs each item against the worn gear.
    noteWornGear(sight);
    if (hands_.tapIf(chooseTap(screen, sight))) {
        return true;
    }
    plan.hasNewLoot = false;
    unaffordable_.clear();
    fusionRefused_ = false;
    return leave(hands_, screen);
}

void BackpackPlayer::noteWornGear(const BackpackSight& sight) {
    for (const GearSight& piece : sight.worn) {
        // Another level means another piece, so its count of fusions starts again at 0.
        if (piece.gearLevel != worn_[piece.category].gearLevel) {
            worn_[piece.category] = {.gearLevel = piece.gearLevel};
        }
    }
}

/// Until a raider's gear has been seen, everything looks like a gain; selecting the item shows that gear.
int BackpackPlayer::gainOf(const GearSight& item) const {
    return item.gearLevel - worn_[item.category].gearLevel;
}

std::optional<GearSight> BackpackPlayer::nextUpgrade(const BackpackSight& sight) const {
    std::optional<GearSight> best;
    for (const GearSight& item : sight.items) {
        // The strict comparison passes over items without gain and keeps the first of equals. A
        // refused item also rules out others of its category and level.
        if (gainOf(item) > (best ? gainOf(*best) : 0) && !unaffordable_.contains({item.category, item.gearLevel})) {
            best = item;
        }
    }
    return best;
}

/// What is no better than the worn gear or, when a recipe waits for a slot, the least promising item.
std::vector<GearSight> BackpackPlayer::itemsToClear(const BackpackSight& sight) const {
    std::vector<GearSight> items;
    const auto gain = [this](const GearSight& item) { return gainOf(item); };
    std::ranges::copy_if(
        sight.items, std::back_inserter(items), [](int levels) { return levels <= 0; }, gain);
    // A held recipe needs a free slot, so one item goes even though it would be a gain.
    if (items.empty() && !sight.items.empty() && sight.counters[LootDrop::recipe].held > 0) {
        items.push_back(std::ranges::min(sight.items, {}, gain));
    }
    return items;
}

/// The least fused; of equals, the one that will be worn longest.
GearCategory BackpackPlayer::weaponToFuse() const {
    return std::ranges::min(weapons, {}, [this](GearCategory weapon) {
        // The level is negated so that min prefers the higher one. Of (1, -8), (0, -5) and (0, -7)
        // it picks the last: no fusions yet, and level 7 over 5.
        return std::pair(worn_[weapon].fusions, -worn_[weapon].gearLevel);
    });
}

std::optional<Vec2> BackpackPlayer::chooseTap(const Screen& screen, const BackpackSight& sight) {
    const std::vector<GearSight> fodder = itemsToClear(sight);
    if (screen.button("GO")) {
        fusionRefused_ = false;
        const std::optional<Vec2> tap = fillFusionSlots(screen, sight, fodder);
        // Counted only when GO itself is tapped, not while slots are being filled. The higher
        // count steers later fusions to other weapons.
        worn_[weaponToFuse()].fusions += tap == screen.button("GO") ? 1 : 0;
        return tap;
    }
    if (const CounterSight& recipes = sight.counters[LootDrop::recipe]; recipes.held > 0 && sight.hasFreeSlot) {
        return recipes.centre;
    }
    // Ends because each item without a tap joins unaffordable_, which nextUpgrade skips.
    while (const std::optional<GearSight> item = nextUpgrade(sight)) {
        if (const std::optional<Vec2> tap = upgrade(screen, sight, *item)) {
            return tap;
        }
        unaffordable_.emplace(item->category, item->gearLevel);
    }
    if (fodder.empty()) {
        return std::nullopt;
    }
    if (!fusionRefused_) {
        return startFusion(screen, sight);
    }
    // Reached when the fusion icon was pressed and no panel followed. Selects the item first, then
    // trashes it on a later step.
    return fodder.front().isSelected ? smallIcon(screen, trashIcon) : fodder.front().centre;
}

std::optional<Vec2> BackpackPlayer::upgrade(const Screen& screen, const BackpackSight& sight, const GearSight& item) {
    if (!item.isSelected) {
        return item.centre;
    }
    if (item.isCrafted) {
        return screen.button("EQUIP");
    }
    // The counters are judged only once the item is selected, as they then show what it needs.
    const bool hasAll = std::ranges::all_of(sight.counters, [](const CounterSight& held) { return held.spare() >= 0; });
    return hasAll ? screen.button("CRAFT") : tradeForIngredients(screen, sight);
}

std::optional<Vec2> BackpackPlayer::startFusion(const Screen& screen, const BackpackSight& sight) {
    const GearCategory category = weaponToFuse();
    if (sight.worn.empty()) {
        return sight.banners[model::raiderOf(category)];
    }
    // An item left open would go straight into the first slot. Turning the filter off closes it.
    const auto weapon = std::ranges::find(sight.worn, category, &GearSight::category);
    // Either another raider's gear is shown or an item is open. Tapping the current raider's
    // banner again clears the filter, and the next step starts from the empty case above.
    if (weapon == sight.worn.end() || std::ranges::any_of(sight.items, &GearSight::isSelected)) {
        return sight.banners[model::raiderOf(sight.worn.front().category)];
    }
    if (!weapon->isSelected) {
        return weapon->centre;
    }
    // Set before the result is known; a panel with GO clears it on the next look.
    fusionRefused_ = true;
    return smallIcon(screen, fusionIcon);
}

}  // namespace bot
