// What a player makes of the backpack screen, with its grid scrolled to the top.
#pragma once

#include "bot/play/screen.h"
#include "model/gear.h"
#include "model/loot.h"

namespace bot {

struct GearSight {
    Vec2 centre;
    model::GearCategory category{};
    int gearLevel = 0;
    bool isCrafted = false;
    bool isSelected = false;
};

struct CounterSight {
    Vec2 centre;
    int held = 0;
    /// By the item on the left panel.
    int needed = 0;
    bool isSelected = false;

    [[nodiscard]] int spare() const { return held - needed; }
};

struct BackpackSight {
    model::EnumMap<model::LootDrop, CounterSight> counters;
    /// The spare gear, in its order.
    std::vector<GearSight> items;
    bool hasFreeSlot = false;
    /// The three pieces of the raider that the filter shows; none while it is off.
    std::vector<GearSight> worn;
    /// The raiders' banners in the filter bar.
    model::EnumMap<model::Raider, std::optional<Vec2>> banners;
};

[[nodiscard]] BackpackSight readBackpack(const Screen& screen);

}  // namespace bot
