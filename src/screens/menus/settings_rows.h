// The rows of the settings list that hold a value: a volume on a slider, and a switch.
#pragma once

#include "kit/art_catalogue.h"
#include "kit/label.h"
#include "kit/press_button.h"
#include "model/player_info.h"

namespace menus {

/// What lies on the plank of every such row: the lamp, a title, and the value as text.
class SettingsRow : public engine::Group {
protected:
    SettingsRow(engine::Group& parent, kit::GameUi& ui);

    void showValue(const std::string& text, bool isOn);

    kit::GameUi& ui_;
    engine::Ref<engine::Image> lamp_;
    engine::Ref<kit::Label> title_;
    engine::Ref<kit::Label> value_;
};

/// Changes one of the record's volumes, audibly, as the finger moves.
class VolumeRow : public SettingsRow {
public:
    VolumeRow(engine::Group& parent, kit::GameUi& ui, const std::string& title, double model::PlayerInfo::*volume);

private:
    void showPercent(int percent);
};

class SwitchRow : public SettingsRow {
public:
    /// How the row looks in one of its two states.
    struct Look {
        std::string title;
        kit::ImageId icon;
        double iconScale = 1;
        double iconRotation = 0;
        /// From the slot's middle, for a picture whose drawing is not centred in it.
        engine::Vec2 iconOffset;
    };

    struct Options {
        Look on;
        Look off;
        std::function<bool()> isOn;
        /// The switch stays off-limits until `refresh` is called, which may be later.
        std::function<void(SwitchRow&)> onPress;
    };

    SwitchRow(engine::Group& parent, kit::GameUi& ui, Options options);

    /// Shows the present state, and lets the switch be pressed again.
    void refresh();

private:
    Options options_;
    engine::Ref<engine::Image> knob_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<kit::PressButton> button_;
};

}  // namespace menus
