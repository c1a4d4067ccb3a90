// Starts the backpack's tutorials, and does what each one's end calls for.
#pragma once

#include "model/backpack/lessons.h"
#include "screens/backpack/tutorial_runner.h"

namespace backpack {

/// Nothing is saved from a tutorial's start to its end, so one that is broken off begins again from the old record.
class Tutorials {
public:
    explicit Tutorials(BackpackView& view) : view_(view), ui_(view.ui), runner_(view) {}

    void start(model::BackpackLesson lesson);
    /// Starts the lesson that the item calls for, unless another is running.
    void onEquipped(const InventoryItem& item);
    /// A tapped control has done its work.
    void advance();
    /// An item, a worn item, a currency or a material has been opened or closed by a tap, outside fusion mode.
    void onInventoryTap();

private:
    void teach(TutorialScript script, Action afterwards = {});
    void finishBasics();
    /// Builds the backpack anew, by way of the main menu.
    void reenter();

    BackpackView& view_;
    GameUi& ui_;
    TutorialRunner runner_;
};

}  // namespace backpack
