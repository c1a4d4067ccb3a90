// A monster's health bar, with the row of its special attacks beneath.
#pragma once

#include "screens/battle/context.h"
#include "screens/battle/missing_bar.h"

namespace battle {

class MonsterBar : public Group {
public:
    /// `widthScale` narrows the bar, but not the row, to make room for the wave's other monsters.
    MonsterBar(Group& parent, const Context& context, const model::MonsterRecord& monster, double widthScale);

    void showHealth(const model::Meter& health, bool fromFull);
    /// The row of special attacks always takes its own time.
    void fadeTo(double alpha, Millis time);

private:
    const Context& context_;
    Ref<Group> bar_;
    Ref<MissingBar> missing_;
    Ref<Group> specialAttackRow_;
};

}  // namespace battle
