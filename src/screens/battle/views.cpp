/*
 * Creates the layers in an order that also meets their needs: the wave takes the corridor's far
 * point, the effects take the HUD and wave, and the notices take the green card's lower edge.
 */
#include "screens/battle/views.h"

#include "screens/battle/backdrop.h"

namespace battle {

Views::Views(const Context& context) {
    Group& view = context.view;
    corridor = view.add<Corridor>(context);
    buildBackdrop(context, view);
    board = view.add<BoardView>(context);
    cover = view.add<BoardCover>(context);
    wave = view.add<WaveView>(context, corridor->farPoint());
    hud = view.add<Hud>(context);
    effects = view.add<AttackEffects>(context, hud, wave);
    const Portrait& middle = hud->portrait(Raider::green);
    notices = view.add<BoardNotices>(context, middle.y + middle.cardSize().y / 2);
}

}  // namespace battle
