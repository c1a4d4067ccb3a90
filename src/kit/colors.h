// The named colours of the game.
#pragma once

#include "engine/geometry.h"

namespace kit::colors {

using engine::Color;

// `grey` takes one level as a fraction, while `bytes` takes three whole numbers from 0 to 255.
// Don't mix the scales: the slot fill further down is `grey(0.25)`, a quarter of the way from
// black.
inline constexpr Color black = Color::grey(0);
// Not quite black: blue is the strongest channel, at 12 against 7 for red, which leaves a faint
// cold cast.
inline constexpr Color titleBlack = Color::bytes(7, 9, 12);

// Texts
inline constexpr Color whiteText = Color::bytes(230, 230, 230);
// The counters in the currency row are written in this grey, so a change here shows in all four of
// them.
inline constexpr Color greyText = Color::bytes(169, 169, 169);
// The three text greys are neutral steps around 169: this one is 15 above it, and the dark one 19
// below.
inline constexpr Color greyLightText = Color::bytes(184, 184, 184);
inline constexpr Color greyDarkText = Color::bytes(150, 150, 150);
inline constexpr Color orangeText = Color::bytes(248, 169, 0);
inline constexpr Color orangeAltText = Color::bytes(184, 184, 184);
inline constexpr Color orangeMediumText = Color::bytes(190, 128, 14);
inline constexpr Color orangeDarkText = Color::bytes(70, 40, 8);
inline constexpr Color blueText = Color::bytes(0, 144, 255);
// Equal to `blueText` but a constant of its own, so a change to one does not reach the other.
inline constexpr Color blueAltText = Color::bytes(0, 144, 255);
inline constexpr Color yellowText = Color::bytes(255, 228, 0);
inline constexpr Color redText = Color::bytes(209, 39, 39);
inline constexpr Color mediumRedText = Color::bytes(183, 103, 103);
inline constexpr Color darkRedText = Color::bytes(226, 96, 80);
inline constexpr Color greenText = Color::bytes(20, 113, 25);
inline constexpr Color greenDarkText = Color::bytes(20, 46, 12);
inline constexpr Color brightGreenText = Color::bytes(93, 164, 61);
inline constexpr Color brightRedText = Color::bytes(183, 29, 29);
inline constexpr Color burntUmber = Color::bytes(138, 51, 36);
inline constexpr Color peachText = Color::bytes(255, 168, 90);

// Buttons
inline constexpr Color closeRed = Color::bytes(234, 105, 105);
// A nearly black red to go with `closeRed`. Fill and outline are separate values, so a new hue for
// the button means editing both.
inline constexpr Color closeRedOutline = Color::bytes(54, 0, 0);
inline constexpr Color startButtonGreen = Color::bytes(104, 184, 58);

// Level lamps and the speed notices
inline constexpr Color difficultyIndicatorRed = Color::bytes(180, 85, 92);
inline constexpr Color difficultyIndicatorYellow = Color::bytes(208, 203, 87);
inline constexpr Color difficultyIndicatorGreen = Color::bytes(125, 187, 123);
// The two speed colours are darker than the lamps of the same hue: this green is 67, 124, 65
// against 125, 187, 123 for the lamp.
inline constexpr Color difficultyIndicatorFaster = Color::bytes(67, 124, 65);
inline constexpr Color difficultyIndicatorSlower = Color::bytes(144, 45, 45);

// Battle
inline constexpr Color iceTileColor = Color::bytes(31, 155, 255);
inline constexpr Color iceTileOutlineColor = Color::bytes(236, 247, 255);
inline constexpr Color attackCubeSpriteRed = Color::bytes(235, 41, 41);
inline constexpr Color attackCubeSpriteGreen = Color::bytes(50, 237, 39);
inline constexpr Color attackCubeSpriteBlue = Color::bytes(79, 128, 255);
inline constexpr Color attackCubeSpriteYellow = Color::bytes(255, 201, 51);
// The three stamina bases are very dark, with no channel above 56, and each is told apart by its
// one strongest channel.
inline constexpr Color characterBaseStaminaRed = Color::bytes(52, 16, 14);
inline constexpr Color characterBaseStaminaGreen = Color::bytes(14, 42, 18);
inline constexpr Color characterBaseStaminaBlue = Color::bytes(14, 24, 56);
inline constexpr Color characterBaseHealth = Color::bytes(38, 20, 16);

// Backpack
inline constexpr Color inventorySlotTintGrey = Color::bytes(99, 99, 99);
inline constexpr Color inventorySlotTintGreen = Color::bytes(33, 170, 22);
inline constexpr Color inventorySlotTintRed = Color::bytes(152, 21, 21);
inline constexpr Color inventoryDialogueGreenOff = Color::bytes(72, 140, 52);
inline constexpr Color inventoryDialogueRedOff = Color::bytes(140, 44, 38);
inline constexpr Color inventoryDialogueLightRed = Color::bytes(184, 88, 72);
inline constexpr Color inventoryDialogueBlueOff = Color::bytes(56, 106, 178);
inline constexpr Color inventoryDialoguePurpleOn = Color::bytes(128, 72, 172);
// The tint of each slot background that `ElementIcon` builds. It is copied there into a constexpr
// local, so it must remain a compile-time constant.
inline constexpr Color inventorySlotFillColor = Color::grey(0.25);

// Raiding party
inline constexpr Color raidingPartyRed = Color::bytes(221, 74, 61);
// Each fill in this group is followed by its own much darker outline; red, for example, drops from
// 221, 74, 61 to 56, 13, 9. Change them in pairs to keep the contrast.
inline constexpr Color raidingPartyOutlineRed = Color::bytes(56, 13, 9);
inline constexpr Color raidingPartyGreen = Color::bytes(72, 150, 72);
inline constexpr Color raidingPartyOutlineGreen = Color::bytes(9, 25, 9);
inline constexpr Color raidingPartyBlue = Color::bytes(29, 113, 177);
inline constexpr Color raidingPartyOutlineBlue = Color::bytes(29, 32, 41);

// Popups
inline constexpr Color popupBackgroundTint = Color::bytes(55, 76, 48);
// Neutral, with the same red level of 55 as the background tint, which differs from it by more
// green and a little less blue.
inline constexpr Color popupForegroundTint = Color::bytes(55, 55, 55);
inline constexpr Color popupGreenButtonTint = Color::bytes(108, 153, 55);

// Shop
inline constexpr Color blueGearTint = Color::bytes(96, 160, 255);
inline constexpr Color greenGearTint = Color::bytes(120, 214, 84);
inline constexpr Color yellowGearTint = Color::bytes(255, 214, 72);

}  // namespace kit::colors
