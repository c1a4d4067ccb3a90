// The player's status bar at the foot of every menu screen. Stamina comes back only while one exists.
#pragma once

#include <optional>

#include "kit/label.h"

namespace kit {

/// Refreshes its stamina at once, and then every second until it is removed.
class StatusBar : public Group {
public:
    StatusBar(Group& parent, GameUi& ui);

    /// Shows the record's gear level, gold and platinum; call it after spending or buying.
    void updatePlayerInfoBar();

    Ref<Label> playerLevelTextGroup;
    Ref<Label> playerGoldTextGroup;
    Ref<Label> playerPlatinumTextGroup;
    Ref<Image> staminaBarFilled;
    /// Covers the missing share of the meter from the right.
    Ref<engine::Rect> staminaBarEmpty;
    Ref<Label> staminaBarTextGroup;

    struct StaminaFigures {
        int stamina = 0;
        int staminaMax = 0;
    };
    /// While set, the meter shows these from its next tick on, in place of the record's: for goods that the record
    /// holds already and that are still on their way to the meter.
    std::optional<StaminaFigures> shownStamina;

private:
    Ref<Label> addText(const std::string& text, Vec2 position, Color color);
    /// Drawn smaller only where it would run out of the bar.
    void addName(const std::string& name);
    void buildMeter();
    void updatePlayerStatusBar();

    GameUi& ui_;
    double meterTextRoom_ = 0;
};

}  // namespace kit
