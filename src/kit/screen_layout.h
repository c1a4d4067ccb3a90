// The content area that layouts are written for, and how they stretch to the area a screen really shows.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace kit {

inline constexpr engine::Vec2 contentSize{384, 680};
inline constexpr engine::Vec2 contentCentre = contentSize / 2;

/// Spacing of the backpack and the item cards; not stretched.
namespace inventoryObjectPosition {
inline constexpr double bottomSeperator = 352;
inline constexpr double inventoryDescriptorGap = 5;
inline constexpr double inventoryDescriptorObjectSpacing = 5;
}  // namespace inventoryObjectPosition

/// Fixed at start.
struct ScreenLayout {
    explicit ScreenLayout(const engine::Box& visible)
        : visibleArea(visible),
          screenZeroXY(visible.topLeft()),
          normalizedWidth(visible.width() / contentSize.x),
          normalizedHeight(visible.height() / contentSize.y),
          menuSeparatorHeight(nh(3)),
          menuSeparatorPosition{nh(41), nh(126), nh(554)} {}

    double nw(double width) const { return width * normalizedWidth; }
    double nh(double height) const { return height * normalizedHeight; }
    /// `nw` and `nh` at once.
    engine::Vec2 stretch(engine::Vec2 size) const { return {nw(size.x), nh(size.y)}; }
    /// Where a point of the content area lies once that is stretched over the visible area.
    engine::Vec2 onScreen(engine::Vec2 point) const { return screenZeroXY + stretch(point); }

    /// The content y of the top and bottom edge of a menu screen's separator 1, 2 or 3.
    double separatorTop(int number) const { return screenZeroXY.y + menuSeparatorPosition[number - 1]; }
    double separatorBottom(int number) const { return separatorTop(number) + menuSeparatorHeight; }
    /// What a menu screen has to itself, between the title banner and the status bar.
    engine::Box menuArea() const { return {visibleArea.left, separatorBottom(2), visibleArea.right, separatorTop(3)}; }

    engine::Box visibleArea;
    /// The visible area's top-left corner; zero or negative.
    engine::Vec2 screenZeroXY;
    double normalizedWidth;
    double normalizedHeight;
    double menuSeparatorHeight;
    /// The tops of the three separators, measured from the top of the visible area.
    std::array<double, 3> menuSeparatorPosition;
};

}  // namespace kit
