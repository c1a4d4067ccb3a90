// The row of small tiles that pops up behind a portrait to show how far an attack has run through its hit pattern.
#pragma once

#include <vector>

#include "screens/battle/context.h"

namespace battle {

class HitPatternPreview : public Group {
public:
    HitPatternPreview(Group& parent, kit::GameUi& ui, Raider raider, const model::HitPattern& pattern);

    void flashFor(int groupSize);

private:
    int patternLength_;
    std::vector<Ref<Image>> slots_;
};

}  // namespace battle
