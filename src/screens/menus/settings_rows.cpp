/*
 * Builds what lies on a settings plank: a lamp, a title and a value text common to both kinds of
 * row, and a slider or a switch beside them. A volume row writes each change straight into the
 * player record and the sound, but does not save it. A switch row keeps no state of its own: it
 * asks `isOn`, hands presses to `onPress`, and redraws itself in `refresh`, so the state must have
 * changed before `refresh` is called.
 */
#include "screens/menus/settings_rows.h"

#include "base/numbers.h"
#include "engine/widgets/slider.h"
#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/menus/board_rows.h"

namespace menus {
namespace {

using namespace kit;

// From the plank's centre, before stretching.
constexpr double textLeft = plankTextLeft + 10;
constexpr double titleY = -20;
constexpr double titleSize = 34;
constexpr double controlY = 19;
constexpr double valueSize = 30;

constexpr Vec2 sliderPosition{33, controlY};
constexpr double sliderWidth = 250;

constexpr Vec2 switchPosition{0, controlY};
constexpr double switchPlateShare = 0.77;
constexpr double knobOffset = 11;
constexpr int knobFrame = 5;
// Added to the track's size to make the touch area 10 wider and 20 taller than the picture.
constexpr Vec2 switchReach{10, 20};
constexpr Vec2 slotPosition{138, 0};

Ref<Label> addText(GameUi& ui, Group& row, double y, double fontSize) {
    return textWithEffects(ui, row,
                           {.position = ui.screen.stretch({textLeft, y}),
                            .fontSize = fontSize,
                            .color = colors::whiteText,
                            .anchor = {0, 0.5},
                            .hasShadow = false});
}

Ref<Image> addPlate(GameUi& ui, Group& row, Vec2 position) {
    return buildImageObject(ui, row, {"menus", "volumeBackground"},
                            {.position = ui.screen.stretch(position), .scaled = true});
}

}  // namespace

SettingsRow::SettingsRow(Group& parent, GameUi& ui)
    : Group(parent),
      ui_(ui),
      lamp_(addLamp(ui, *this, colors::difficultyIndicatorGreen)),
      title_(addText(ui, *this, titleY, titleSize)),
      value_(addText(ui, *this, controlY, valueSize)) {}

void SettingsRow::showValue(const std::string& text, bool isOn) {
    value_->setText(text);
    lamp_->fill = isOn ? colors::difficultyIndicatorGreen : colors::difficultyIndicatorRed;
}

// The pointer to member picks which volume of the record the row edits, so one class serves both
// effects and music.
VolumeRow::VolumeRow(Group& parent, GameUi& ui, const std::string& title, double model::PlayerInfo::*volume)
    : SettingsRow(parent, ui) {
    const auto onChange = [this, volume](int percent) {
        showPercent(percent);
        // The slider counts whole percents and the record holds a share: 35 is stored as 0.35. The
        // record must be set before `setVolume`, which is given the whole record.
        ui_.playerInfo.*volume = percent / 100.0;
        ui_.sound.setVolume(ui_.playerInfo);
    };
    addPlate(ui, *this, sliderPosition);
    const Ref<engine::Slider> slider =
        add<engine::Slider>(engine::SliderOptions{.sheet = ui.art.sheet("menus", "volumeSlider"),
                                                  .width = ui.nw(sliderWidth),
                                                  .value = base::roundToInt(ui.playerInfo.*volume * 100),
                                                  .onChange = onChange});
    slider->setPosition(ui.screen.stretch(sliderPosition));
    title_->setText(title);
    showPercent(slider->value());
}

void VolumeRow::showPercent(int percent) {
    // The lamp is red only at 0%; even 1% counts as on.
    showValue(fmt::format("{}%", percent), percent > 0);
}

SwitchRow::SwitchRow(Group& parent, GameUi& ui, Options options)
    : SettingsRow(parent, ui), options_(std::move(options)) {
    addPlate(ui, *this, switchPosition)->xScale = switchPlateShare;
    Group& control = *addGroup(ui.screen.stretch(switchPosition));
    const Ref<Image> track = buildImageObject(ui, control, {"menus", "volumeSwitch"});
    knob_ = buildImageObject(ui, control, {"menus", "volumeSlider", knobFrame});
    button_ = makeButton(
        ui, control,
        {.action = [this] { options_.onPress(*this); }, .size = track->size() + switchReach, .scaledUpButtonSize = 1});
    buildImageObject(ui, *this, {"inventory", "inventorySlot"},
                     {.position = ui.screen.stretch(slotPosition), .tint = colors::inventorySlotFillColor});
    // Comes last, because it uses the knob and the button made above and fills in the title, value
    // and icon for the first time.
    refresh();
}

void SwitchRow::refresh() {
    const bool isOn = options_.isOn();
    const Look& look = isOn ? options_.on : options_.off;
    title_->setText(look.title);
    showValue(ui_.texts[isOn ? "on" : "off"], isOn);
    // Measured from the middle of the control's group, so the two ends lie 11 to either side of 0.
    knob_->x = isOn ? knobOffset : -knobOffset;
    // The two looks may differ in picture, scale and rotation, so the icon is built anew; without
    // the removal each press would leave another one in the slot.
    icon_.remove();
    icon_ = buildImageObject(ui_, *this, look.icon,
                             {.position = ui_.screen.stretch(slotPosition) + look.iconOffset,
                              .scale = look.iconScale,
                              .rotation = look.iconRotation});
    button_->setEnabled(true);
}

}  // namespace menus
