/*
 * Turns pixel rectangles of a sheet into frames measured in fractions, and maps a mask's fractions
 * to local coordinates.
 */
#include "engine/paint.h"

#include <algorithm>
#include <utility>

namespace engine {

Sheet Sheet::regular(std::string picture, Vec2 size, Vec2 frameSize, int numFrames) {
    Sheet sheet{std::move(picture), size};
    // Width 100 with frames of 30 gives 3 columns; index 4 then lands in row 1, column 1. Never 0,
    // since the loop divides by it.
    const int columns = frameSize.x > 0 ? std::max(1, static_cast<int>(size.x / frameSize.x)) : 1;
    for (int index = 0; index < numFrames; ++index) {
        const int row = index / columns;
        sheet.frames.push_back(Box::at({index % columns * frameSize.x, row * frameSize.y}, frameSize));
    }
    return sheet;
}

Frame Sheet::frame(int number) const {
    if (number < 1 || std::cmp_greater(number, frames.size())) {
        return {};
    }
    return cut(frames[number - 1]);
}

Frame Sheet::cut(const Box& rectangle) const {
    if (size.x <= 0 || size.y <= 0) {
        return {.size = rectangle.size()};
    }
    return {picture,
            rectangle.size(),
            {rectangle.left / size.x, rectangle.top / size.y, rectangle.right / size.x, rectangle.bottom / size.y}};
}

Transform Mask::toObject() const {
    // The inner transform takes (0, 0) and (1, 1) to minus and plus half the size, which centres
    // the picture.
    return Transform::place(position, scale, rotation) * Transform::place(size / -2, size, 0);
}

}  // namespace engine
