// Everything that the battle shows, in its layers.
#pragma once

#include "screens/battle/attack_effects.h"
#include "screens/battle/board_cover.h"
#include "screens/battle/board_notices.h"
#include "screens/battle/board_view.h"
#include "screens/battle/context.h"
#include "screens/battle/corridor.h"
#include "screens/battle/hud.h"
#include "screens/battle/wave_view.h"

namespace battle {

/// From back to front.
struct Views {
    explicit Views(const Context& context);

    Ref<Corridor> corridor;
    Ref<BoardView> board;
    Ref<BoardCover> cover;
    Ref<WaveView> wave;
    Ref<Hud> hud;
    Ref<AttackEffects> effects;
    Ref<BoardNotices> notices;
};

}  // namespace battle
