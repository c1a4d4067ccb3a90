/*
 * Builds a row of small tiles that spells out a raider's hit pattern, and flashes as much of it as
 * a group covers. The constructor lays out the slots once, hidden. flashFor then animates a
 * leading part of them, and may be called again during a flash, because it first cancels the
 * running transitions and hides all slots.
 */
#include "screens/battle/hit_pattern_preview.h"

#include <algorithm>

#include "kit/images.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

using model::PatternEnd;

constexpr int slotCount = 8;
constexpr double slotPitch = 11.25;
constexpr double rowY = -43;
constexpr double tileScale = 0.3;
constexpr model::EnumMap<Raider, double> missGrey{{0.7, 0.4, 0.5}};
constexpr double markShift = 3;
constexpr Vec2 loopMarkScale{1, 0.85};
constexpr Vec2 repeatMarkScale{0.7, 0.85};
constexpr double riseDistance = 20;
constexpr Millis riseTime = 150ms;
constexpr Millis stagger = 50ms;
constexpr Millis lingerTime = 200ms;

Ref<Image> buildEndMark(kit::GameUi& ui, Group& parent, bool loops) {
    const Ref<Image> mark = kit::buildImageObject(ui, parent, {"inventory", "hitPatternSymbols", loops ? 1 : 2},
                                                  {.position = {loops ? -markShift : markShift, 0}});
    const Vec2 scale = loops ? loopMarkScale : repeatMarkScale;
    mark->xScale = scale.x;
    mark->yScale = scale.y;
    return mark;
}

}  // namespace

HitPatternPreview::HitPatternPreview(Group& parent, kit::GameUi& ui, Raider raider, const model::HitPattern& pattern)
    : Group(parent), patternLength_(static_cast<int>(pattern.hits.size())) {
    y = rowY;
    const bool loops = pattern.end == PatternEnd::loop;
    // A pattern that stops shows its own tiles, at most 8, and no mark. The others fill all 8
    // slots, with the mark right after the pattern if a slot is left for it.
    const int slots = pattern.end == PatternEnd::stop ? std::min(patternLength_, slotCount) : slotCount;
    const std::vector<bool> hits = model::calculateTilesThatDoDamage(pattern, slotCount);
    for (int slot = 0; slot < slots; ++slot) {
        Ref<Image> image;
        if (slot == patternLength_) {
            image = buildEndMark(ui, *this, loops);
        } else {
            image = kit::buildImageObject(ui, *this, tileImage(model::colorCodeOf(raider)), {.scale = tileScale});
            // The mark takes up a slot, so behind it slot n stands for hits[n - 1]: in a looping
            // pattern of 3, slot 3 is the mark and slot 4 shows hits[3]. If the pattern does not
            // loop, tiles behind the mark are not greyed.
            if (slot < patternLength_ ? !hits[slot] : loops && !hits[slot - 1]) {
                greyOut(*image, missGrey[raider]);
            }
        }
        // Eight slots run from -39.375 to 39.375, and a shorter row still starts at the left.
        // Added rather than assigned, to keep the mark's own shift.
        image->x += (slot - (slotCount - 1) / 2.0) * slotPitch;
        image->alpha = 0;
        slots_.push_back(image);
    }
    // The loop mark leans over the pattern's last tile, which is to read as standing behind it.
    if (loops && patternLength_ > 0 && patternLength_ < std::ssize(slots_)) {
        slots_[patternLength_]->toBack();
        slots_[patternLength_ - 1]->toBack();
    }
}

// For a looping pattern of 3, a group of 2 shows 2 slots and a group of 5 shows 6. A stopping
// pattern of 3 is capped at its 3 slots.
void HitPatternPreview::flashFor(int groupSize) {
    // A group that outruns the pattern also shows the mark at its end.
    const int shown = std::min(groupSize + (groupSize > patternLength_ ? 1 : 0), static_cast<int>(slots_.size()));
    // With 6 slots shown, the last has risen after 5 * 50 + 150 = 400 ms. The first begins to sink
    // 200 ms later, at 600 ms, and the rest follow at the same stagger.
    const Millis onShow = lingerTime + riseTime + stagger * (shown - 1);
    scope().cancelAll();
    for (const Ref<Image>& slot : slots_) {
        slot->alpha = 0;
        slot->y = riseDistance;
    }
    for (int slot = 0; slot < shown; ++slot) {
        const Millis delay = stagger * slot;
        scope().transition(slots_[slot],
                           {.y = 0, .alpha = 1, .time = riseTime, .delay = delay, .easing = Ease::outExpo});
        scope().transition(
            slots_[slot],
            {.y = riseDistance, .alpha = 0, .time = riseTime, .delay = onShow + delay, .easing = Ease::inExpo});
    }
}

}  // namespace battle
