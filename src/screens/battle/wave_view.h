// What stands in the corridor: the wave's monsters with their bars, bags and the reticle, or a chest.
#pragma once

#include <functional>
#include <map>

#include "screens/battle/context.h"
#include "screens/battle/monster_bar.h"
#include "screens/battle/target_view.h"

namespace battle {

class WaveView : public Group {
public:
    static constexpr Millis lootFallTime = 1000ms;

    WaveView(Group& parent, const Context& context, Vec2 farPoint);

    /// Removes what is left of the last entry.
    void clear();
    /// Brings in the battle's present wave. Once it has arrived, its bars show and touches on it are reported.
    void showMonsters(std::function<void(Vec2 point)> onTap);
    /// Brings in a chest that shakes until it is tapped, and then flies to `counter`.
    void showChest(const model::Chest& chest, Vec2 counter, std::function<void()> onCollected);

    /// Unset for an empty slot.
    Ref<TargetView> monster(int slot) const;
    void showHealth(int slot, bool fromFull);

    void showReticle(int slot);
    bool isReticleShown() const { return reticleSlot_ != 0; }

    void fadeOutMonster(int slot);
    void dropLootBag(int slot);
    void collectLootBag(int slot, Vec2 counter, std::function<void()> onCollected);

    /// For the defeat: the monsters stay, all else fades.
    void fadeOutBarsAndReticle();

private:
    struct Slot {
        Ref<TargetView> monster;
        Ref<MonsterBar> bar;
        Ref<Image> bag;
    };

    double placeX(int slot) const;
    void flyToCounter(const Ref<engine::Node>& loot, Vec2 counter, std::function<void()> onCollected);

    const Context& context_;
    Vec2 farPoint_;
    Ref<Group> targets_;
    /// The last bag may still be in the air when the next wave comes.
    Ref<Group> bags_;
    Ref<Group> bars_;
    Ref<Group> reticle_;
    int reticleSlot_ = 0;
    std::map<int, Slot> slots_;
};

/// The two halves of the target reticle round the group's origin.
Ref<Group> buildReticle(kit::GameUi& ui, Group& parent);

}  // namespace battle
