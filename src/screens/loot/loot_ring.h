// The ring in which the drops gather round the opening point, one slot for each kind.
#pragma once

#include <vector>

#include "kit/label.h"
#include "model/loot.h"
#include "screens/loot/vocabulary.h"

namespace loot {

/// Its origin is the opening point.
class LootRing : public Group {
public:
    static constexpr Millis lootMoveToAngleIndexTime = 500ms;

    LootRing(Group& parent, GameUi& ui, Vec2 lootCenterXY);

    /// Flies one drop out of the middle. A new kind turns the ring on by a slot; a known one is counted.
    void releaseDrop(model::LootDrop drop);
    /// Draws the entries into the middle one after another. Returns when the last of them is there.
    Millis drawIn();

private:
    struct LootCircleEntry {
        model::LootDrop id;
        Ref<Group> group;
        Ref<kit::Label> quantityText;
        int quantity = 1;
    };

    void addKind(model::LootDrop drop);
    void countAgain(std::size_t index);
    Vec2 placeOf(std::size_t index) const;

    GameUi& ui_;
    /// In order of first arrival.
    std::vector<LootCircleEntry> lootCircle_;
};

}  // namespace loot
