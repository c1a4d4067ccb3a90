/*
 * Builds display images from the art catalogue, panels from nine slices, and areas filled with
 * repeated tiles. Single images share buildImage(), which applies their options. Panels and frame
 * lists share Grid, which turns three widths and three heights into nine boxes. A panel gets its
 * corner sizes from the sheet, while nineSliceFrameSetup() divides a region by given shares.
 */
#include "kit/images.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "kit/game_ui.h"

namespace kit {
namespace {

Ref<Image> buildImage(GameUi& ui, Group& parent, const engine::Frame& frame, const ImageOptions& options) {
    // Without a size in the options the frame's own is used; either one is stretched to the screen
    // only when `scaled` is set.
    const Vec2 size = options.size.value_or(frame.size);
    Ref<Image> image = parent.add<Image>(frame, options.scaled ? ui.screen.stretch(size) : size);
    image->setPosition(options.position);
    image->setScale(options.scale);
    image->rotation = options.rotation;
    image->alpha = options.alpha;
    image->anchor = options.anchor;
    image->fill = options.tint;
    image->blendMode = options.blendMode;
    return image;
}

/// The three columns and rows of a panel.
struct Grid {
    std::array<double, 3> widths;
    std::array<double, 3> heights;

    /// Cells are numbered row by row from 0.
    Box cell(int number, Vec2 topLeft) const {
        // Cell 5 is column 2, row 1. With widths 10, 80, 10 and heights 10, 30, 10 it starts 90
        // right of and 10 below the top-left corner and measures 10 by 30.
        const int column = number % 3;
        const int row = number / 3;
        const Vec2 offset{std::accumulate(widths.begin(), widths.begin() + column, 0.0),
                          std::accumulate(heights.begin(), heights.begin() + row, 0.0)};
        return Box::at(topLeft + offset, {widths[column], heights[row]});
    }
};

/// Every set of nine in a sheet has the corners of the first.
Grid gridFor(const engine::Sheet& slices, Vec2 size) {
    // Sheet frames count from 1, so 1, 3 and 7 are the top-left, top-right and bottom-left
    // corners. The corners keep their size and the middle takes the rest: 12-wide corners in a
    // width of 100 leave 76. The middle becomes zero or negative when the panel is too small,
    // which newNineSliceImage() tests for.
    const Vec2 first = slices.frame(1).size;
    const double right = slices.frame(3).size.x;
    const double bottom = slices.frame(7).size.y;
    return {{first.x, size.x - first.x - right, right}, {first.y, size.y - first.y - bottom, bottom}};
}

int tileCount(double length, double tileLength, const TiledImageSpec& spec) {
    const double exact = length / tileLength;
    // Rounding up covers the whole length, while rounding to nearest may choose fewer tiles, which
    // newTiledImage() then stretches. For a length of 100 and tiles of 30, that is 4 against 3. At
    // least one tile is always laid.
    return std::max(1, base::roundToInt(spec.exactSize && spec.exactSizeCanShrink ? exact : std::ceil(exact)));
}

}  // namespace

Ref<Image> buildImageObject(GameUi& ui, Group& parent, const ImageId& image, const ImageOptions& options) {
    return buildImage(ui, parent, ui.art.frame(image), options);
}

Ref<Image> buildPicture(GameUi& ui, Group& parent, std::string_view path, const ImageOptions& options) {
    return buildImage(ui, parent, ui.art.picture(path), options);
}

NineSlice::NineSlice(Group& parent, const engine::Sheet& slices, const NineSliceOptions& options) : Group(parent) {
    setPosition(options.position);
    const Grid grid = gridFor(slices, options.size);
    // The anchor is worked into the positions of the parts: 0.5 by 0.5 on a panel of 100 by 60
    // puts the corner at (-50, -30).
    const Vec2 topLeft{-options.size.x * options.anchor.x, -options.size.y * options.anchor.y};
    for (int part = std::ssize(parts) - 1; part >= 0; --part) {
        const Box cell = grid.cell(part, topLeft);
        // appendFrameIndex is the sheet frame of part 0, so a second set of nine starts at 10.
        // Parts are added from the last to the first, which makes part 0 the last child.
        parts[part] = add<Image>(slices.frame(options.appendFrameIndex + part), cell.size());
        parts[part]->setPosition(cell.centre());
        parts[part]->blendMode = options.blendMode;
    }
    setTint(options.tint);
}

void NineSlice::setTint(Color tint) {
    for (const Ref<Image>& part : parts) {
        part->fill = tint;
    }
}

Ref<NineSlice> newNineSliceImage(GameUi& ui, Group& parent, const engine::Sheet& slices,
                                 const NineSliceOptions& options) {
    Ref<NineSlice> panel = parent.add<NineSlice>(slices, options);
    const Grid grid = gridFor(slices, options.size);
    // The panel has already been built and is taken away again if its corners leave no middle.
    // With corners of 12, a width of 24 fails and 25 passes. Width is tested first, so a panel too
    // small both ways logs only its width.
    if (grid.widths[1] <= 0) {
        ui.log.line("9-Slice Image Generation: Image Width is too small = {}", options.size.x);
        panel.remove();
    } else if (grid.heights[1] <= 0) {
        ui.log.line("9-Slice Image Generation: Image Height is too small = {}", options.size.y);
        panel.remove();
    }
    return panel;
}

std::vector<Box> nineSliceFrameSetup(const NineSliceSpec& spec) {
    const auto split = [](double length, double first, double middle) {
        // The last share is whatever the first two leave, so together they must not exceed 1. A
        // length of 60 with 0.25 and 0.5 gives 15, 30 and 15.
        return std::array{length * first, length * middle, length * (1 - first - middle)};
    };
    const Grid grid{split(spec.region.width(), spec.leftWidthSize, spec.centerWidthSize),
                    split(spec.region.height(), spec.topHeightSize, spec.centerHeightSize)};
    std::vector<Box> frames;
    for (int part = 0; part < 9; ++part) {
        frames.push_back(grid.cell(part, spec.region.topLeft()));
    }
    return frames;
}

Ref<Group> newTiledImage(Group& parent, const engine::Frame& tile, const TiledImageSpec& spec) {
    Ref<Group> tiles = parent.addGroup(spec.area.topLeft());
    // Prevents a division by zero in tileCount(); the caller still gets a group, but an empty one.
    if (spec.tileSize.x <= 0 || spec.tileSize.y <= 0) {
        return tiles;
    }
    const int columns = tileCount(spec.area.width(), spec.tileSize.x, spec);
    const int rows = tileCount(spec.area.height(), spec.tileSize.y, spec);
    for (int column = columns - 1; column >= 0; --column) {
        for (int row = rows - 1; row >= 0; --row) {
            tiles->add<Image>(tile, spec.tileSize)
                ->setPosition({(column + 0.5) * spec.tileSize.x, (row + 0.5) * spec.tileSize.y});
        }
    }
    // The group is scaled as a whole from its top-left corner: 4 columns of 30 on a width of 100
    // get the scale 100 / 120. Without exactSize the tiles keep their size and may reach past the
    // right and bottom edges.
    if (spec.exactSize) {
        tiles->xScale = spec.area.width() / (columns * spec.tileSize.x);
        tiles->yScale = spec.area.height() / (rows * spec.tileSize.y);
    }
    return tiles;
}

}  // namespace kit
