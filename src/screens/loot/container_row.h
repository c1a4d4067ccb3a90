// The row of chests and loot bags at the foot of the screen, from which one after another is raised.
#pragma once

#include <vector>

#include "model/loot_award.h"
#include "screens/loot/tap_target.h"

namespace loot {

struct LootContainerView {
    Ref<TapTarget> group;
    /// Only a bag with something in it counts: an empty one is handled like a chest.
    bool isLootBag = false;
    std::vector<model::LootDrop> contents;
};

class ContainerRow : public Group {
public:
    /// Lays the containers out, hidden, with the first in the middle of the screen.
    ContainerRow(Group& parent, GameUi& ui, const std::vector<model::RolledContainer>& loot);

    /// From the left, the last first. Returns the time after which the first may be raised.
    Millis slideIn();
    /// Lifts a container to `point`, and moves the rest of the row up behind it.
    void raise(std::size_t index, Vec2 point, Action onArrival);
    void fadeOut(std::size_t index);

    std::vector<LootContainerView> lootContainers;

private:
    void closeGapAfter(std::size_t index);

    GameUi& ui_;
};

}  // namespace loot
