#include "kit/status_bar.h"

#include <algorithm>

#include "engine/stage.h"
#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/stamina.h"

namespace kit {
namespace {

// From the top-left corner of the stone, which has the three icons of the middle line painted in.
constexpr Vec2 namePosition{24, 27};
/// The right edge of the stone's recess, which a name may not run past.
constexpr double barInnerRight = 371;
/// Between the name and whatever a screen puts at the end of its line.
constexpr double nameClearance = 10;
constexpr Vec2 gearLevelPosition{54, 61};
constexpr Vec2 goldPosition{170, 61};
constexpr Vec2 platinumPosition{286, 61};
constexpr Vec2 staminaLabelPosition{24, 95};
constexpr Vec2 meterCentre{232, 95};
constexpr double meterBorder = 2;
constexpr double fontSize = 30;
constexpr double meterFontSize = 15;
/// Between the meter's text and its ends.
constexpr double meterTextMargin = 4;

constexpr Millis tickTime = 1000ms;

}  // namespace

StatusBar::StatusBar(Group& parent, GameUi& ui) : Group(parent), ui_(ui) {
    setPosition({ui.screen.screenZeroXY.x, ui.screen.separatorBottom(3)});
    buildImageObject(ui, *this, {"menus", "statusBar_stone"}, {.scaled = true, .anchor = {0, 0}});

    const model::PlayerInfo& player = ui.playerInfo;
    addName(player.name);
    playerLevelTextGroup = addText(fmt::format("{} ", player.gearLevel), gearLevelPosition, colors::blueText);
    playerGoldTextGroup = addText(fmt::format("{} ", player.inventory.gold), goldPosition, colors::blueText);
    playerPlatinumTextGroup =
        addText(fmt::format("{} ", player.inventory.platinum), platinumPosition, colors::blueText);
    addText(ui.texts["stamina"] + " ", staminaLabelPosition, colors::blueText);
    buildMeter();

    scope().every(tickTime, [this] { updatePlayerStatusBar(); });
    updatePlayerStatusBar();
}

void StatusBar::updatePlayerInfoBar() {
    playerLevelTextGroup->setText(std::to_string(ui_.playerInfo.gearLevel));
    playerGoldTextGroup->setText(std::to_string(ui_.playerInfo.inventory.gold));
    playerPlatinumTextGroup->setText(std::to_string(ui_.playerInfo.inventory.platinum));
}

Ref<Label> StatusBar::addText(const std::string& text, Vec2 position, Color color) {
    return textWithEffects(ui_, *this,
                           {.text = text,
                            .position = ui_.screen.stretch(position),
                            .fontSize = fontSize,
                            .color = color,
                            .isOneLine = true,
                            .anchor = {0, 0.5},
                            .hasShadow = false});
}

void StatusBar::addName(const std::string& name) {
    name_ = addText(name + " ", namePosition, colors::orangeText);
    nameRight_ = ui_.nw(barInnerRight);
    fitName();
}

void StatusBar::keepNameLeftOf(double left) {
    nameRight_ = std::min(nameRight_, contentToLocal({left, 0}).x - ui_.nw(nameClearance));
    fitName();
}

void StatusBar::fitName() {
    name_->setFontSize(fontSize);
    // The blank after the name may reach past the room; the letters may not.
    const double blank = fontSize * ui_.stage.fonts().advance(engine::Face::game, U' ');
    const double letters = name_->textSize().x - blank;
    const double room = nameRight_ - name_->x;
    if (letters > room) {
        name_->setFontSize(fontSize * room / letters);
    }
}

void StatusBar::buildMeter() {
    const ImageId bar{"menus", "staminaBar"};
    const Vec2 centre = ui_.screen.stretch(meterCentre);
    const Vec2 inside = ui_.screen.stretch(ui_.art.size(bar) - Vec2{meterBorder, meterBorder} * 2);

    meterTextRoom_ = inside.x - ui_.nw(meterTextMargin) * 2;
    add<engine::Rect>(inside, colors::orangeText)->setPosition(centre);
    staminaBarFilled = buildImageObject(ui_, *this, bar, {.position = centre, .scaled = true});
    staminaBarEmpty = add<engine::Rect>(inside, colors::orangeDarkText);
    staminaBarEmpty->anchor = {1, 0.5};
    staminaBarEmpty->setPosition(centre + Vec2{inside.x / 2, 0});

    // The system face takes no outline or shadow.
    staminaBarTextGroup = textWithEffects(ui_, *this,
                                          {.position = centre,
                                           .fontSize = ui_.nh(meterFontSize),
                                           .color = colors::whiteText,
                                           .face = engine::Face::system,
                                           .hasShadow = false});
}

void StatusBar::updatePlayerStatusBar() {
    model::PlayerInfo& player = ui_.playerInfo;
    catchUpStamina(player, ui_.now());

    // The meter shows the value from before this tick's refill.
    const auto [stamina, staminaMax] = shownStamina.value_or(StaminaFigures{player.stamina, player.staminaMax});
    const double emptyShare = stamina >= staminaMax ? 0 : 1 - static_cast<double>(stamina) / staminaMax;
    staminaBarEmpty->width = (staminaBarFilled->width - ui_.nw(meterBorder) * 2) * std::min(emptyShare, 1.0);
    staminaBarEmpty->isVisible = emptyShare > 0;
    player.staminaTextString = updateStaminaText(stamina, staminaMax, ui_.tuning, ui_.texts);
    // A long wait on a tall screen would run out of the meter.
    staminaBarTextGroup->setFontSize(ui_.nh(meterFontSize));
    staminaBarTextGroup->setText(*player.staminaTextString);
    staminaBarTextGroup->shrinkToWidth(meterTextRoom_);

    refillStamina(player, ui_.tuning);
}

}  // namespace kit
