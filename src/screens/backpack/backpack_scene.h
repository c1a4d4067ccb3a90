// The backpack screen: owns its parts, takes them through the scene's phases and routes every tap.
#pragma once

#include "kit/screen.h"
#include "screens/backpack/fusion_mode.h"
#include "screens/backpack/guides.h"
#include "screens/backpack/instruction_arrow.h"
#include "screens/backpack/item_actions.h"
#include "screens/backpack/trader.h"
#include "screens/backpack/tutorials.h"

namespace backpack {

class BackpackScene : public kit::Screen {
public:
    BackpackScene(GameUi& context, const kit::BackpackParams& params);

    void willShow() override;
    void didShow() override;
    void willHide() override;

    /// Where a control is on the screen, if it is there and takes taps now. For tools and tests.
    [[nodiscard]] std::optional<Vec2> locate(const BackpackControl& control) const;
    [[nodiscard]] const BackpackSelection& selection() const { return view_.selection; }

private:
    void onTap(const BackpackControl& control);
    void onTapOf(ItemSlot slot);
    void onTapOf(LootDrop counter);
    void onTapOf(Raider raider);
    void onTapOf(GearCategory category);
    void onTapOf(model::FusionSlot slot);
    void onTapOf(DescriptorAction action);
    void onLockChanged(bool enabled);

    bool fromMainMenu_;
    /// Settled before anything is built, since a tutorial may change the inventory.
    std::optional<model::BackpackLesson> dueTutorial_;
    BackpackView view_;
    Selector selector_{view_};
    Guides guides_{view_};
    Tutorials tutorials_{view_};
    FusionMode fusion_{view_, selector_, guides_};
    ItemActions items_{view_, selector_, guides_, tutorials_};
    Trader trader_{view_, guides_};
    InstructionArrow instructionArrow_{view_, guides_};
};

}  // namespace backpack
