// The top row of the grid: the three raiders, or the chosen one beside the gear they wear.
#pragma once

#include "screens/backpack/controls.h"
#include "screens/backpack/slots.h"

namespace backpack {

class FilterBar : public Group {
public:
    static constexpr Millis slideTime = 400ms;

    FilterBar(Group& parent, GameUi& ui, Controls& controls, const Ref<engine::ScrollView>& scrollView);

    /// Slides in anew, showing that raider or all three.
    void slideIn(std::optional<Raider> filter);
    /// For the raider who is shown, after an equip.
    void rebuildWornIcon(GearCategory category);
    GridIcon& wornIcon(GearCategory category) const { return *wornIcons_[category]; }

private:
    void show(std::optional<Raider> filter);

    GameUi& ui_;
    Controls& controls_;
    Ref<engine::ScrollView> scrollView_;
    Ref<Image> thumbGrip_;
    base::EnumMap<Raider, Ref<Portrait>> portraits_;
    base::EnumMap<GearCategory, Ref<GridIcon>> wornIcons_;
};

}  // namespace backpack
