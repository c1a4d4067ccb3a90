/*
 * Turns one look at the backpack screen into a BackpackSight, without making a move. The grid is
 * split into three horizontal bands, and the band a picture lies in decides its meaning: gear in
 * the filter bar is worn, gear in the item row is spare, and loot pictures between them are
 * counters. Numbers and marks are then sought relative to the picture's centre, in the upper or
 * lower half of its slot. What is not on the screen keeps its default value.
 */
#include "bot/campaign/backpack_sight.h"

namespace bot {
namespace {

using model::LootDrop;

// The grid's bands, from the top.
constexpr Box filterBar{0, 360, 384, 435};
constexpr Box counterRows{0, 435, 384, 580};
constexpr Box itemRow{0, 580, 384, 660};

constexpr Vec2 slotSize{64, 64};

// A slot centred at (100, 500) gives x 68 to 132 and y 468 to 500; lowerHalf moves that down by
// 32, to y 500 to 532.
Box upperHalf(Vec2 slot) {
    return Box::at(slot - slotSize / 2, {slotSize.x, slotSize.y / 2});
}

Box lowerHalf(Vec2 slot) {
    return upperHalf(slot + Vec2{0, slotSize.y / 2});
}

bool isSelected(const Screen& screen, Vec2 slot) {
    // Only the middle 16 by 16 of the slot is searched, which keeps a neighbour's mark out.
    return screen.picture("iconInventorySelected", 0, Box::around(slot, slotSize / 4)) != nullptr;
}

/// A gear picture's name begins with its category.
std::optional<model::GearCategory> categoryOf(const Picture& picture) {
    for (const model::GearCategory category : model::allOf<model::GearCategory>) {
        if (picture.name.starts_with(model::nameOf(category))) {
            return category;
        }
    }
    return std::nullopt;
}

std::vector<GearSight> readGear(const Screen& screen, const Box& band) {
    std::vector<GearSight> gear;
    for (const Picture& picture : screen.pictures) {
        const Vec2 centre = picture.box.centre();
        if (const auto category = band.contains(centre) ? categoryOf(picture) : std::nullopt) {
            // An unreadable gear level counts as 0. Nothing on the screen says "crafted" outright:
            // it is inferred from the lack of a recipe picture in the lower half.
            gear.push_back({.centre = centre,
                            .category = *category,
                            .gearLevel = screen.numberIn(upperHalf(centre)).value_or(0),
                            .isCrafted = !screen.picture("loot", numberOf(LootDrop::recipe), lowerHalf(centre)),
                            .isSelected = isSelected(screen, centre)});
        }
    }
    return gear;
}

bool hasFreeSlot(const Screen& screen) {
    for (const Picture& slot : screen.picturesNamed("inventorySlot", itemRow)) {
        if (!screen.picture("loot", numberOf(LootDrop::none), slot.box)) {
            return true;
        }
    }
    return false;
}

}  // namespace

BackpackSight readBackpack(const Screen& screen) {
    BackpackSight sight{
        .items = readGear(screen, itemRow), .hasFreeSlot = hasFreeSlot(screen), .worn = readGear(screen, filterBar)};
    for (const LootDrop drop : model::allOf<LootDrop>) {
        if (const Picture* picture = screen.picture("loot", numberOf(drop), counterRows)) {
            const Vec2 centre = picture->box.centre();
            // The upper number is the need and the lower one the stock: 5 above 7 makes spare() 2.
            // Either counts as 0 if it cannot be read.
            sight.counters[drop] = {.centre = centre,
                                    .held = screen.numberIn(lowerHalf(centre)).value_or(0),
                                    .needed = screen.numberIn(upperHalf(centre)).value_or(0),
                                    .isSelected = isSelected(screen, centre)};
        }
    }
    for (const model::Raider raider : model::allOf<model::Raider>) {
        if (const Picture* banner = screen.picture("portraitBanner", numberOf(raider), filterBar)) {
            sight.banners[raider] = banner->box.centre();
        }
    }
    return sight;
}

}  // namespace bot
