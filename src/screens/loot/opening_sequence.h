// The show of the loot-drop screen: the containers are opened into a ring, and the backpack swallows it.
#pragma once

#include "screens/loot/container_row.h"
#include "screens/loot/loot_ring.h"

namespace loot {

/// Runs by itself but for two taps, on the first container and on the backpack. It changes nothing in the record.
class OpeningSequence : public Group {
public:
    /// `onFinished` comes once, when all of it has left the screen. Lessons open in `overlay`.
    OpeningSequence(Group& parent, GameUi& ui, Group& overlay, const std::vector<model::RolledContainer>& loot,
                    Vec2 lootCenterXY, Action onFinished);

private:
    /// Raises that container; after the last, calls the backpack.
    void runLootSequence(std::size_t step);
    void armFirstContainer();
    void enableFirstContainer();
    void open(std::size_t index);
    void showBackpack();
    void fillBackpack();

    GameUi& ui_;
    Ref<Group> overlay_;
    Vec2 lootCenterXY_;
    Action onFinished_;
    Ref<ContainerRow> row_;
    Ref<LootRing> ring_;
    Ref<TapTarget> backpack_;
    /// While the first container's lesson is open.
    bool lootTutorialLock_ = false;
};

}  // namespace loot
