// Works the backpack: unpacks, trades, crafts, equips, and fuses or trashes what is left. Platinum is never spent.
#pragma once

#include <set>

#include "bot/campaign/backpack_sight.h"
#include "bot/campaign/plan.h"
#include "bot/play/hands.h"

namespace bot {

class BackpackPlayer {
public:
    explicit BackpackPlayer(Hands& hands) : hands_(hands) {}

    /// One move, chosen afresh from the screen, so a tutorial may cut in anywhere. Leaves when all is done.
    bool step(const Screen& screen, Plan& plan);

private:
    /// What the bot has seen of a worn piece.
    struct Worn {
        int gearLevel = 0;
        int fusions = 0;
    };
    using Piece = std::pair<model::GearCategory, int>;

    void noteWornGear(const BackpackSight& sight);
    [[nodiscard]] int gainOf(const GearSight& item) const;
    [[nodiscard]] std::optional<GearSight> nextUpgrade(const BackpackSight& sight) const;
    [[nodiscard]] std::vector<GearSight> itemsToClear(const BackpackSight& sight) const;
    [[nodiscard]] model::GearCategory weaponToFuse() const;

    [[nodiscard]] std::optional<Vec2> chooseTap(const Screen& screen, const BackpackSight& sight);
    [[nodiscard]] std::optional<Vec2> upgrade(const Screen& screen, const BackpackSight& sight, const GearSight& item);
    [[nodiscard]] std::optional<Vec2> startFusion(const Screen& screen, const BackpackSight& sight);

    Hands& hands_;
    model::EnumMap<model::GearCategory, Worn> worn_;

    // These two hold for one visit.
    std::set<Piece> unaffordable_;
    /// Still set if the press brought no fusion panel: the game has yet to teach fusion.
    bool fusionRefused_ = false;
};

}  // namespace bot
