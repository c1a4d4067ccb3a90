/*
 * Builds a raider's picture between its health and stamina meters, and switches all of it between
 * the normal and the fallen look. The lengths of the two dark bars are set from outside through
 * their MissingBar methods.
 */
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
    // The bar hangs from its top edge, so it starts at -67 / 2 = -33.5, the top of a meter centred
    // on 0. With half the health missing it reaches down to 0.
    health->setPosition({-meterX, -meterLength / 2});
    stamina = add<MissingBar>(meterLength, staminaColor_);
    stamina->setPosition({meterX, -meterLength / 2});
    portrait = kit::buildImageObject(ui, *this, {"character", "raiderPortrait", frame});
}

// Returning to normal also clears the filter of a flash still under way, and gives each part back
// its own fill.
void RaiderCard::setFallen(bool fallen) {
    // The meters lose their frames, and what is missing of them stays in sight, grey like the rest.
    const std::initializer_list<std::pair<engine::Shape*, Color>> parts{{&*healthBase, Color{}},
                                                                        {&*staminaBase, Color{}},
                                                                        {&*health, colors::characterBaseHealth},
                                                                        {&*stamina, staminaColor_},
                                                                        {&*portrait, Color{}}};
    for (const auto& [part, color] : parts) {
        if (fallen) {
            greyOut(*part, fallenGrey);
        } else {
            part->filter = {};
            part->fill = color;
        }
    }
    healthBase->isVisible = !fallen;
    staminaBase->isVisible = !fallen;
    // Even a full meter shows a sliver here, as the bar's scale is at least 0.01. On revival the
    // bars are left visible, and Portrait::show() has to set them again through jumpTo() or
    // glideTo(), which hide a bar with nothing missing.
    if (fallen) {
        health->isVisible = true;
        stamina->isVisible = true;
    }
    portrait->alpha = fallen ? fallenAlpha : 1;
}

}  // namespace battle
