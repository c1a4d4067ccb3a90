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
    /// For something that a screen puts at the end of the name's line, from `left` (content coordinates) on: a
    /// name that would run under it is drawn smaller.
    void keepNameLeftOf(double left);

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
    void addName(const std::string& name);
    /// Drawn smaller only where it would run out of the bar, or under what stands at the end of its line.
    void fitName();
    void buildMeter();
    void updatePlayerStatusBar();

    GameUi& ui_;
    Ref<Label> name_;
    /// Where the name's letters must end, in the bar's coordinates.
    double nameRight_ = 0;
    double meterTextRoom_ = 0;
};

}  // namespace kit
