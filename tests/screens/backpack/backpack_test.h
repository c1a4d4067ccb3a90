// The backpack among blank neighbours, with a player past its tutorials and fingers for its controls and arrows.
#pragma once

#include "kit/screen.h"
#include "model/backpack/item_actions.h"
#include "model/catalogue/catalogues.h"
#include "model/formulas.h"
#include "screens/backpack/backpack_scene.h"
#include "support/screen_test.h"

namespace backpack {

using model::Tutorial;
using enum DescriptorAction;
using enum GearCategory;

class BackpackTest : public support::ScreenTest {
protected:
    /// The player has seen every lesson and switched the arrow off.
    void SetUp() override {
        standInFor(kit::scenes::mainMenu, mainMenu);
        standInFor(kit::scenes::itemStore, itemStore);
        standInFor(kit::scenes::dungeonMenuA, dungeonMenu);
        skipTitle();
        for (const Tutorial flag : base::allOf<Tutorial>) {
            player().tutorials.markDone(flag);
        }
        player().tutorials.markPending(Tutorial::inventoryInstructionArrow);
    }

    void open(kit::BackpackParams params = {}) {
        ui().savePlayerInfo();
        ui().gotoScene(kit::scenes::backpack, kit::Change::mainMenu, params);
        ASSERT_TRUE(waitForScene("code.backpack"));
    }

    model::Inventory& inventory() { return player().inventory; }
    InventoryItem& worn(GearCategory category) { return wornItem(player(), category); }

    InventoryItem gear(GearCategory category, int gearLevel, bool crafted = true) {
        InventoryItem item = ui().catalogues.gear.getInventoryItem(gearLevel, category, ui().tuning);
        item.crafted = crafted;
        return item;
    }

    void wear(GearCategory category, int gearLevel) {
        worn(category) = gear(category, gearLevel);
        worn(category).equipped = true;
        applyWornGear(player(), ui().tuning);
    }

    void markPending(Tutorial first, Tutorial last) {
        for (const Tutorial flag : base::allOf<Tutorial>) {
            if (flag >= first && flag <= last) {
                player().tutorials.markPending(flag);
            }
        }
    }

    /// Null once the backpack is being left.
    BackpackScene* scene() { return dynamic_cast<BackpackScene*>(ui().scenes.current()); }
    const BackpackSelection& selection() { return scene()->selection(); }
    bool isUnlocked() { return scene() && scene()->locate(LootDrop::gold) && scene()->locate(LootDrop::rock); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return isUnlocked(); }));
    }

    /// Taps and lets no time pass.
    void touch(const BackpackControl& control) {
        const std::optional<Vec2> point = scene()->locate(control);
        ASSERT_TRUE(point) << "no such control takes taps";
        tap(*point);
    }

    /// Taps each, and waits after each until the screen is free again.
    void use(std::initializer_list<BackpackControl> controls) {
        for (const BackpackControl& control : controls) {
            touch(control);
            settle();
        }
    }

    void answer(std::string_view button) {
        ASSERT_TRUE(waitForText(button));
        wait(250ms);
        tapText(button);
        wait(250ms);
    }

    /// Just beyond the tip of the arrow on the screen, where its bobbing ends.
    std::optional<Vec2> arrowTip() { return arrowTipIn(ui().stage.root()); }

    /// Does the one thing that the screen asks for, if it asks for something. Returns whether it did.
    bool obey() {
        for (const std::string_view button : {"OK", "NEXT"}) {
            if (findText(button)) {
                answer(button);
                return true;
            }
        }
        if (!arrowTip()) {
            return false;
        }
        // Let what it points at come to rest.
        wait(450ms);
        const std::optional<Vec2> tip = arrowTip();
        if (tip && !findText("OK")) {
            tap(*tip);
        }
        return true;
    }

    /// The parameters with which each neighbour was last opened.
    std::optional<kit::MainMenuParams> mainMenu;
    std::optional<kit::ItemStoreParams> itemStore;
    std::optional<kit::DungeonChoiceParams> dungeonMenu;

private:
    static std::optional<Vec2> arrowTipIn(Group& group) {
        for (const Ref<Node>& child : group.children()) {
            const Ref<Image> image = child.as<Image>();
            if (image && image->picture().ends_with("/arrow.png")) {
                return group.localToContent() + image->localToContent({0, -28}) - image->localToContent();
            }
            if (const std::optional<Vec2> tip = child->asGroup() ? arrowTipIn(*child->asGroup()) : std::nullopt) {
                return tip;
            }
        }
        return std::nullopt;
    }
};

}  // namespace backpack
