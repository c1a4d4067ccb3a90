// Plays the shop by touch, as a player who has just started.
#pragma once

#include <algorithm>

#include "kit/menu_scene.h"
#include "model/formulas.h"
#include "support/screen_test.h"

namespace shop {

class ShopTest : public support::ScreenTest {
protected:
    void start(platform::SystemOs os = platform::SystemOs::mac) {
        kill();
        options.game.os = os;
        skipTitle();
    }

    host::LocalStore& store() { return device().store; }
    model::Inventory& inventory() { return player().inventory; }
    const model::StorePriceEntry& entry(model::StoreKey key) { return ui().tuning.storePrices[key]; }

    void makeOffer(std::chrono::seconds time = 1h) { player().starterPackOffered = ui().now() + time; }

    /// From another screen, so that the shop is built afresh.
    void enter(kit::ShopList list) {
        ui().gotoScene(kit::scenes::baseMenuNothing, kit::Change::back);
        ASSERT_TRUE(waitForScene("code.baseMenuNothing"));
        ui().gotoScene(kit::scenes::itemStore, kit::Change::forward, {.itemsToLoad = list});
    }

    bool takesTap(std::string_view text) {
        const std::optional<engine::Box> box = findText(text);
        return box &&
               std::ranges::any_of(driver().targets(), [&](auto target) { return target.contains(box->centre()); });
    }

    testing::AssertionResult waitUntilUnlocked() {
        return waitUntil([&] { return takesTap("BACK"); });
    }

    void openList(kit::ShopList list) {
        enter(list);
        ASSERT_TRUE(waitUntilUnlocked());
    }

    /// Waits until the text stands on a button that works.
    void press(std::string_view text) {
        ASSERT_TRUE(waitUntil([&] { return takesTap(text); }, 40s)) << text;
        tapText(text);
    }

    /// Scrolls down until the row is well inside the list.
    void pressRow(std::string_view text) {
        for (int drags = 0; drags < 8 && (!findText(text) || findText(text)->centre().y > 520); ++drags) {
            driver().drag({192, 400}, {192, 280}, 600ms);
            wait(1s);
        }
        press(text);
    }

    /// Waits for the message and presses its OK.
    void acknowledge(std::string_view message) {
        ASSERT_TRUE(waitForText(message, 40s));
        press("OK");
    }

    /// The status bar's stamina, without the time until full.
    std::string staminaShown() {
        const std::string& text =
            dynamic_cast<kit::MenuScene&>(*ui().scenes.current()).statusBar().staminaBarTextGroup->text();
        return text.substr(0, text.find(' ', text.find('/') + 2));
    }

    std::ptrdiff_t timesReported(std::string_view name) {
        return std::ranges::count(device().analytics.events, name, &host::LocalAnalytics::Event::name);
    }
};

}  // namespace shop
