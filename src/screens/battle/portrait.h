// One raider in the HUD: its meters, and how it reacts to attacking, being struck, falling and being revived.
#pragma once

#include "model/battle/meters.h"
#include "screens/battle/context.h"
#include "screens/battle/hit_pattern_preview.h"
#include "screens/battle/knockout_stars.h"
#include "screens/battle/raider_card.h"

namespace battle {

/// Stands still at its home; only what is inside it moves.
class Portrait : public Group {
public:
    Portrait(Group& parent, const Context& context, Raider raider);

    Vec2 cardSize() const { return card_->portrait->size(); }
    const RaiderCard& card() const { return *card_; }

    void show(const model::MeterChange& change);

    void flashHitPatternPreview(int groupSize) { preview_->flashFor(groupSize); }
    /// For a hit that landed.
    void bump();
    /// For a hit that missed.
    void flashEmptyStamina();
    /// For the raider who receives health, and the one who gives it.
    void burst();
    void jolt();

    void setStarsPaused(bool paused);

    /// The revive lesson's arrow.
    void addArrow();
    void removeArrow() { arrow_.remove(); }

private:
    const model::RaiderStats& stats() const { return context_.state.battleStats.raiders[raider_]; }
    void shake();

    const Context& context_;
    Raider raider_;
    Ref<Group> body_;
    Ref<HitPatternPreview> preview_;
    Ref<RaiderCard> card_;
    Ref<KnockoutStars> stars_;
    Ref<Group> arrow_;
};

}  // namespace battle
