// The fixture of the kit's tests: the real game, with a new player, on a menu screen that shows only the frame.
#pragma once

#include "kit/menu_scene.h"
#include "support/screen_test.h"

namespace kit {

class KitTest : public support::ScreenTest {
protected:
    /// Opens the frame with these options in place of the template screen.
    MenuScene& openFrame(const MenuSceneOptions& frame = {}) {
        ui().scenes.add(scenes::baseMenuNothing,
                        [this, frame](NoParams) { return std::make_unique<MenuScene>(ui(), frame); });
        ui().gotoScene(scenes::baseMenuNothing, Change::forward);
        EXPECT_TRUE(waitForScene(scenes::baseMenuNothing.name));
        return dynamic_cast<MenuScene&>(*ui().scenes.current());
    }

    /// Something to build in that is above every scene.
    Group& canvas() { return *ui().stage.root().addGroup(); }
};

}  // namespace kit
