/*
 * Maps each sound key to the stem of its sound file through a constant table. The lookup uses the
 * key's number as the row index, so the rows must stand in the order of the `Fx` enumerators,
 * which is checked at compile time.
 */
#include "kit/fx.h"

#include <algorithm>
#include <array>

namespace kit {
namespace {

// The lookup never reads `fx`; it is there so that the order of the rows can be checked and each
// row can be read by itself.
struct SoundFile {
    Fx fx;
    std::string_view stem;
};

// The stems can't be derived from the keys: `buttonDown` plays take 03, `shake02` is a `shakeBag`
// file and the `stamina` keys are `drink` files. A new sound needs its enumerator and its row at
// the same place in both lists. The array has `fxCount` rows, so one row too many does not
// compile.
constexpr std::array<SoundFile, fxCount> soundFiles{{
    {Fx::introMusic01, "introMusic_01"},
    {Fx::introMusic02, "introMusic_02"},
    {Fx::battleMusic01, "battleMusic_01"},
    {Fx::battleMusic02, "battleMusic_02"},
    {Fx::buttonDown, "buttonDown_03"},
    {Fx::buttonUp, "buttonUp_03"},
    {Fx::woodButtonDown, "buttonDown_04"},
    {Fx::woodButtonUp, "buttonUp_04"},
    {Fx::rockButtonDown, "buttonDown_05"},
    {Fx::rockButtonUp, "buttonUp_05"},
    {Fx::clicksDown, "buttonDown_06"},
    {Fx::clicksUp, "buttonUp_06"},
    {Fx::crankStart01, "crankStart_01"},
    {Fx::crank01, "crank_01"},
    {Fx::crankStop01, "crankStop_01"},
    {Fx::electricStart01, "electricStart_01"},
    {Fx::electric01, "electric_01"},
    {Fx::electricStop01, "electricStop_01"},
    {Fx::recipeCraft01, "recipeCraft_01"},
    {Fx::recipeUnpack01, "recipeUnpack_01"},
    {Fx::recipeChest01, "recipeChest_01"},
    {Fx::item01, "item_01"},
    {Fx::coin01, "coin_01"},
    {Fx::fusion01, "fusion_01"},
    {Fx::fusionAdd01, "fusionAdd_01"},
    {Fx::phaserIn01, "phaserIn_01"},
    {Fx::phaserOut01, "phaserOut_01"},
    {Fx::zoomIn01, "zoomIn_01"},
    {Fx::zoomOut01, "zoomOut_01"},
    {Fx::buttonUp01, "buttonUp_01"},
    {Fx::bagLand01, "bagLand_01"},
    {Fx::itemSlideDown01, "itemSlideDown_01"},
    {Fx::itemSlideUp01, "itemSlideUp_01"},
    {Fx::chestTouch01, "chestTouch_01"},
    {Fx::drumBeat01, "drumBeat_01"},
    {Fx::shake02, "shakeBag_02"},
    {Fx::shake03, "shakeBag_03"},
    {Fx::rockSliding, "rockSliding_01"},
    {Fx::slideUp01, "slideUp_01"},
    {Fx::walkGravel, "walkGravel_01"},
    {Fx::touchPrimary1, "touchPrimary_01"},
    {Fx::touchPrimary2, "touchPrimary_02"},
    {Fx::touchPrimary3, "touchPrimary_03"},
    {Fx::touchPrimary4, "touchPrimary_04"},
    {Fx::touchPrimary5, "touchPrimary_05"},
    {Fx::touchPrimary6, "touchPrimary_06"},
    {Fx::touchPrimary7, "touchPrimary_07"},
    {Fx::touchPrimary8, "touchPrimary_08"},
    {Fx::touchPrimary9, "touchPrimary_09"},
    {Fx::touchPrimary10, "touchPrimary_10"},
    {Fx::touchSecondary1, "touchSecondary_01"},
    {Fx::touchSecondary2, "touchSecondary_02"},
    {Fx::touchSecondary3, "touchSecondary_03"},
    {Fx::touchSecondary4, "touchSecondary_04"},
    {Fx::touchSecondary5, "touchSecondary_05"},
    {Fx::touchSecondary6, "touchSecondary_06"},
    {Fx::touchSecondary7, "touchSecondary_07"},
    {Fx::touchSecondary8, "touchSecondary_08"},
    {Fx::touchSecondary9, "touchSecondary_09"},
    {Fx::touchSecondary10, "touchSecondary_10"},
    {Fx::touchYellow1, "touchYellow_01"},
    {Fx::touchYellow2, "touchYellow_02"},
    {Fx::touchYellow3, "touchYellow_03"},
    {Fx::touchYellow4, "touchYellow_04"},
    {Fx::touchYellow5, "touchYellow_05"},
    {Fx::touchYellow6, "touchYellow_06"},
    {Fx::touchYellow7, "touchYellow_07"},
    {Fx::touchYellow8, "touchYellow_08"},
    {Fx::touchYellow9, "touchYellow_09"},
    {Fx::touchYellow10, "touchYellow_10"},
    {Fx::touchFail01, "touchFail_01"},
    {Fx::touchMiss01, "touchMiss_01"},
    {Fx::touchWobble01, "touchWobble_01"},
    {Fx::tic01, "tic_01"},
    {Fx::revive01, "revive_01"},
    {Fx::swing01, "swing_01"},
    {Fx::swing02, "swing_02"},
    {Fx::swing03, "swing_03"},
    {Fx::arrow01, "arrow_01"},
    {Fx::arrow02, "arrow_02"},
    {Fx::arrow03, "arrow_03"},
    {Fx::spell01, "spell_01"},
    {Fx::spell02, "spell_02"},
    {Fx::spell03, "spell_03"},
    {Fx::sword01, "sword_01"},
    {Fx::sword02, "sword_02"},
    {Fx::sword03, "sword_03"},
    {Fx::stamina01, "drink_01"},
    {Fx::stamina02, "drink_02"},
    {Fx::stamina03, "drink_03"},
    {Fx::gruntRed01, "gruntRed_01"},
    {Fx::gruntGreen01, "gruntGreen_01"},
    {Fx::gruntBlue01, "gruntBlue_01"},
    {Fx::gameWin01, "gameWin_01"},
    {Fx::gameLose01, "gameLose_01"},
    {Fx::gameLose02, "gameLose_02"},
    {Fx::gameLose03, "gameLose_03"},
}};
// If a row is left out, the array is filled up at its end with a zero key, which is lower than the
// key before it, so the order breaks and the build stops here. Two rows that have changed places
// are caught in the same way.
static_assert(std::ranges::is_sorted(soundFiles, {}, &SoundFile::fx), "one row for each key, in their order");

}  // namespace

// A direct index with no search: the value 22 picks the row of `coin01` and gives "coin_01". There
// is no range check, so `fx` has to be a real enumerator, below `fxCount`. The view points at a
// string literal, so it stays valid for the whole run and callers may keep it. The stem has no
// folder and no extension.
std::string_view fileStem(Fx fx) {
    return soundFiles[static_cast<std::size_t>(fx)].stem;
}

}  // namespace kit
