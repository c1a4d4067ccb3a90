// The three portraits with their buttons, and the counters along the top of the screen.
#pragma once

#include "kit/currency_row.h"
#include "kit/press_button.h"
#include "screens/battle/context.h"
#include "screens/battle/portrait.h"

namespace battle {

class Hud : public Group {
public:
    enum class Loot { chest, lootBag };

    /// The buttons begin switched off.
    Hud(Group& parent, const Context& context);

    Portrait& portrait(Raider raider) const { return *portraits_[raider]; }

    void setButtonsEnabled(bool enabled);
    void setStarsPaused(bool paused);

    /// Where won loot flies to.
    Vec2 counterPosition(Loot loot) const { return counterOf(loot).object->position(); }
    void bumpLootCounter(Loot loot);
    void updatePlatinum();

private:
    const kit::GameDollarsInventory::Counter& counterOf(Loot loot) const;
    void touchPortrait(Raider raider);

    const Context& context_;
    model::EnumMap<Raider, Ref<Portrait>> portraits_;
    model::EnumMap<Raider, Ref<kit::PressButton>> buttons_;
    Ref<kit::GameDollarsInventory> gameDollars_;
};

}  // namespace battle
