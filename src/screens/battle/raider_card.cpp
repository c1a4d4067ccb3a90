#include "screens/battle/raider_card.h"

#include "kit/colors.h"
#include "kit/images.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

namespace colors = kit::colors;

constexpr double meterLength = 67;
constexpr int healthBaseFrame = 4;
constexpr double fallenGrey = 0.5;
constexpr double fallenAlpha = 0.5;
constexpr Color fallenBarColor = Color::grey(0.06);
constexpr model::EnumMap<Raider, Color> staminaColors{
    {colors::characterBaseStaminaRed, colors::characterBaseStaminaGreen, colors::characterBaseStaminaBlue}};

}  // namespace

RaiderCard::RaiderCard(Group& parent, kit::GameUi& ui, Raider raider)
    : Group(parent), staminaColor_(staminaColors[raider]) {
    const int frame = model::numberOf(raider);
    healthBase = kit::buildImageObject(ui, *this, {"character", "raiderPortrait_meter", healthBaseFrame},
                                       {.position = {-meterX, 0}});
    staminaBase =
        kit::buildImageObject(ui, *this, {"character", "raiderPortrait_meter", frame}, {.position = {meterX, 0}});
    health = add<MissingBar>(meterLength, colors::characterBaseHealth);
    health->setPosition({-meterX, -meterLength / 2});
    stamina = add<MissingBar>(meterLength, staminaColor_);
    stamina->setPosition({meterX, -meterLength / 2});
    portrait = kit::buildImageObject(ui, *this, {"character", "raiderPortrait", frame});
}

void RaiderCard::setFallen(bool fallen) {
    healthBase->isVisible = !fallen;
    staminaBase->isVisible = !fallen;
    health->fill = fallen ? fallenBarColor : colors::characterBaseHealth;
    stamina->fill = fallen ? fallenBarColor : staminaColor_;
    portrait->alpha = fallen ? fallenAlpha : 1;
    if (fallen) {
        greyOut(*portrait, fallenGrey);
        health->jumpTo(1);
        stamina->jumpTo(1);
    } else {
        portrait->filter = {};
        portrait->fill = {};
    }
}

}  // namespace battle
