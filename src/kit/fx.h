// The sound table: every sound of the game, by key.
#pragma once

#include <cstddef>
#include <string_view>

namespace kit {

/// The members of a numbered series follow each other.
// clang-format off
enum class Fx {
    introMusic01, introMusic02, battleMusic01, battleMusic02, buttonDown, buttonUp, woodButtonDown, woodButtonUp,
    rockButtonDown, rockButtonUp, clicksDown, clicksUp, crankStart01, crank01, crankStop01, electricStart01,
    electric01, electricStop01, recipeCraft01, recipeUnpack01, recipeChest01, item01, coin01, fusion01, fusionAdd01,
    phaserIn01, phaserOut01, zoomIn01, zoomOut01, buttonUp01, bagLand01, itemSlideDown01, itemSlideUp01,
    chestTouch01, drumBeat01, shake02, shake03, rockSliding, slideUp01, walkGravel, touchPrimary1, touchPrimary2,
    touchPrimary3, touchPrimary4, touchPrimary5, touchPrimary6, touchPrimary7, touchPrimary8, touchPrimary9,
    touchPrimary10, touchSecondary1, touchSecondary2, touchSecondary3, touchSecondary4, touchSecondary5,
    touchSecondary6, touchSecondary7, touchSecondary8, touchSecondary9, touchSecondary10, touchYellow1,
    touchYellow2, touchYellow3, touchYellow4, touchYellow5, touchYellow6, touchYellow7, touchYellow8, touchYellow9,
    touchYellow10, touchFail01, touchMiss01, touchWobble01, tic01, revive01, swing01, swing02, swing03, arrow01,
    arrow02, arrow03, spell01, spell02, spell03, sword01, sword02, sword03, stamina01, stamina02, stamina03,
    gruntRed01, gruntGreen01, gruntBlue01, gameWin01, gameLose01, gameLose02, gameLose03,
};
// clang-format on

inline constexpr std::size_t fxCount = static_cast<std::size_t>(Fx::gameLose03) + 1;

/// The name of the sound's file under audio/, without its extension.
[[nodiscard]] std::string_view fileStem(Fx fx);

}  // namespace kit
