/*
 * Places the containers at their final positions first, and then animates them from and away from
 * there. The constructor fills lootContainers in loot order, and the index into it is what raise
 * and fadeOut take, unchecked. slideIn tells the caller how long to wait before the first raise;
 * each raise also closes the gap it leaves, so the next container comes to stand where the raised
 * one was.
 */
#include "screens/loot/container_row.h"

#include "kit/game_ui.h"
#include "kit/images.h"

namespace loot {
namespace {

using kit::Fx;

constexpr double lootDroppedY = 515;
constexpr double chestScale = 0.75;
constexpr double lootOffset = 25;
constexpr double lootBagOffset = 23;
constexpr double chestOffset = 55;
constexpr double chestShadowWidth = 7;

constexpr Millis transitionBeginDelay = 300ms;
constexpr Millis transitionOffsetDelay = 300ms;
constexpr Millis transitionTime = 600ms;
constexpr Millis slideInSoundEnd = 750ms;
constexpr Millis oneFrame = 33ms;

constexpr Millis lootMoveUpTime = 500ms;
constexpr Millis lootMoveUpTimeDelay = 300ms;
constexpr Millis lootIndexLeftDelay = 500ms;
constexpr Millis lootIndexLeftTime = 300ms;
constexpr double raisedChestScale = 0.9;
constexpr double fadedBagScale = 1.4;

// A chest gives a null pointer here and so counts as no bag; so does a bag of quality 0, which
// then gets the empty picture and a chest's spacing.
bool isFullBag(const model::LootContainer& container) {
    const auto* bag = std::get_if<model::LootBag>(&container);
    return bag && bag->quality != 0;
}

Ref<TapTarget> buildContainer(GameUi& ui, Group& row, const model::LootContainer& container) {
    if (const auto* chest = std::get_if<model::Chest>(&container)) {
        return row.add<TapTarget>(ui, kit::imageOf(chest->look.image), chestScale);
    }
    return row.add<TapTarget>(ui, kit::imageOf(isFullBag(container) ? model::LootDrop::bag : model::LootDrop::none));
}

// Two full bags stand 23 + 25 + 23 = 71 apart, two chests 55 + 25 + 62 = 142. The shadow widens
// just the right-hand chest.
double distanceBetween(const LootContainerView& left, const LootContainerView& right) {
    return (left.isLootBag ? lootBagOffset : chestOffset) + lootOffset +
           (right.isLootBag ? lootBagOffset : chestOffset + chestShadowWidth);
}

}  // namespace

ContainerRow::ContainerRow(Group& parent, GameUi& ui, const std::vector<model::RolledContainer>& loot)
    : Group(parent), ui_(ui) {
    Vec2 place{kit::contentCentre.x, lootDroppedY};
    for (const auto& [container, contents] : loot) {
        LootContainerView view{buildContainer(ui, *this, container), isFullBag(container), contents};
        // Measured before the new view is pushed, while back() is still its left neighbour.
        if (!lootContainers.empty()) {
            place.x += distanceBetween(lootContainers.back(), view);
        }
        view.group->setPosition(place);
        lootContainers.push_back(std::move(view));
    }
}

Millis ContainerRow::slideIn() {
    const double distance = size().x + kit::contentSize.x / 2;
    Millis start = transitionBeginDelay;
    for (auto view = lootContainers.rbegin(); view != lootContainers.rend(); ++view) {
        // Hidden until its own start, or it would be seen standing at its final place before it
        // slides there.
        view->group->isVisible = false;
        scope().after(start, [this, distance, group = view->group] {
            group->isVisible = true;
            scope().transitionFrom(group, {.x = group->x - distance, .time = transitionTime, .easing = Ease::outSine});
            ui_.sound.playBeforeEnd(Fx::zoomIn01, slideInSoundEnd);
        });
        // Three containers start at 300, 600 and 900 ms, and the result is 1233. The first lands
        // at 1500, before a raise at 1233 begins to move at 1566.
        start += transitionOffsetDelay;
    }
    // The first container is still landing then, but a raise begins with a pause.
    return start + oneFrame;
}

void ContainerRow::raise(std::size_t index, Vec2 point, Action onArrival) {
    const LootContainerView& view = lootContainers[index];
    const Millis delay = lootMoveUpTimeDelay + oneFrame;
    scope().transition(view.group, {.position = point,
                                    .scale = view.isLootBag ? 1 : raisedChestScale,
                                    .time = lootMoveUpTime,
                                    .delay = delay,
                                    .easing = Ease::inOutCubic,
                                    .onComplete = std::move(onArrival)});
    ui_.sound.playBeforeEnd(Fx::itemSlideDown01, delay + lootMoveUpTime);

    if (index + 1 < lootContainers.size()) {
        // closeGapAfter waits another 300 ms, so the row moves from 800 to 1100 ms, when the
        // raised container is nearly at its point.
        scope().after(lootIndexLeftDelay, [this, index] { closeGapAfter(index); });
        ui_.sound.playBeforeEnd(Fx::itemSlideDown01, lootIndexLeftDelay + lootMoveUpTimeDelay + lootIndexLeftTime);
    }
}

void ContainerRow::fadeOut(std::size_t index) {
    const LootContainerView& view = lootContainers[index];
    // Starts 408 ms after the call and lasts 125 ms. The scale grows on from what raise left: a
    // bag from 1 to 1.4, a chest from 0.9 to 1.
    scope().transition(view.group, {.scale = view.isLootBag ? fadedBagScale : 1,
                                    .alpha = 0,
                                    .time = lootMoveUpTime * 0.25,
                                    .delay = lootMoveUpTime * 0.75 + oneFrame});
}

void ContainerRow::closeGapAfter(std::size_t index) {
    // The raised container is already moving when its x is read, so the gap holds as long as it
    // rises straight up. The rest shift by this one distance and keep their spacing.
    const double gap = lootContainers[index + 1].group->x - lootContainers[index].group->x;
    for (std::size_t behind = index + 1; behind < lootContainers.size(); ++behind) {
        const Ref<TapTarget>& group = lootContainers[behind].group;
        scope().transition(
            group,
            {.x = group->x - gap, .time = lootIndexLeftTime, .delay = lootMoveUpTimeDelay, .easing = Ease::inOutCubic});
    }
}

}  // namespace loot
