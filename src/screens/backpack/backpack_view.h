// All that the backpack shows and the lock on it, shared by the classes that act on the player's taps.
#pragma once

#include "engine/scene.h"
#include "kit/top_menu_buttons.h"
#include "screens/backpack/background.h"
#include "screens/backpack/descriptors.h"
#include "screens/backpack/input_lock.h"
#include "screens/backpack/inventory_grid.h"

namespace backpack {

class BackpackView {
public:
    static constexpr Millis shrinkTime = 400ms;

    /// `onLockChanged` hears true whenever the controls come back, and false whenever they are switched off.
    BackpackView(GameUi& context, engine::Scene& scene, Controls::Handler onTap,
                 std::function<void(bool)> onLockChanged);

    /// Shows the selection and the record as they are now: marks, tints, counts, needs and the panels' colours.
    void refresh();
    /// Only the counts and needs, which is safe while the items' icons lag behind the record.
    void showIngredientNeeds();

    /// How an item's icon, or its panel, goes when the item does.
    void shrinkAway(const Ref<Node>& node);

    /// Saves after an action, unless a tutorial is running: that saves once, at its end.
    void saveOutsideTutorial();

    GameUi& ui;
    engine::Scope& scope;
    /// For popups and the tutorials' arrow.
    Group& overlay;

    BackpackSelection selection;
    /// Gold that the record has already but whose coins are still flying, and so is not counted on the screen yet.
    int goldInFlight = 0;
    bool inTutorialMode = false;
    /// Lights the fusion button before the player's flags say that fusion is known.
    bool teachingFusion = false;

    Controls controls;
    InputLock lock;
    Background background;
    InventoryGrid grid;
    Descriptors descriptors;
    Ref<kit::TopMenuButtons> topButtons;
    /// In front of the grid and the panels, for whatever flies between them.
    Ref<Group> effects;

private:
    void setEnabled(bool enabled);
    [[nodiscard]] int shownCount(LootDrop counter) const;

    std::function<void(bool)> onLockChanged_;
};

}  // namespace backpack
