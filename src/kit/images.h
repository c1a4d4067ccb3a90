// Builders of images from the art catalogue: single frames, stretchable panels and tiled areas.
#pragma once

#include <array>

#include "kit/art_catalogue.h"
#include "kit/vocabulary.h"
#include "model/loot.h"

namespace kit {

[[nodiscard]] inline ImageId imageOf(const model::SheetFrame& frame) {
    return {frame.directoryName, frame.fileName, frame.frameIndex};
}

[[nodiscard]] inline ImageId imageOf(model::LootDrop drop) {
    return {"global", "loot", base::numberOf(drop)};
}

struct ImageOptions {
    Vec2 position;
    /// In place of the frame's own.
    std::optional<Vec2> size;
    /// Stretches the size with `nw` and `nh`.
    bool scaled = false;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
    Vec2 anchor{0.5, 0.5};
    Color tint;
    engine::BlendMode blendMode = engine::BlendMode::normal;
};

Ref<Image> buildImageObject(GameUi& ui, Group& parent, const ImageId& image, const ImageOptions& options = {});

/// A whole picture by its path, such as "art/menus/crest.png".
Ref<Image> buildPicture(GameUi& ui, Group& parent, std::string_view path, const ImageOptions& options = {});

struct NineSliceOptions {
    Vec2 size;
    Vec2 position;
    /// Which point of the panel is its origin: the centre, or with {0, 0} its top-left corner.
    Vec2 anchor{0.5, 0.5};
    Color tint;
    engine::BlendMode blendMode = engine::BlendMode::normal;
    /// The first of the nine frames to draw; a sheet may hold several sets.
    int appendFrameIndex = 1;
};

/// A panel whose corners keep their size while its edges and middle stretch.
class NineSlice : public Group {
public:
    NineSlice(Group& parent, const engine::Sheet& slices, const NineSliceOptions& options);

    void setTint(Color tint);

    /// Row by row from the top left.
    std::array<Ref<Image>, 9> parts;
};

/// `slices` is usually `ui.art.slices(directory, sheet)`. A size that leaves no room between the corners is logged
/// and gives a handle that is already removed.
Ref<NineSlice> newNineSliceImage(GameUi& ui, Group& parent, const engine::Sheet& slices,
                                 const NineSliceOptions& options);

struct NineSliceSpec {
    /// In pixels of the picture.
    Box region;
    /// Fractions of the region; the right column and the bottom row take the rest.
    double leftWidthSize = 0;
    double centerWidthSize = 0;
    double topHeightSize = 0;
    double centerHeightSize = 0;
};

/// The nine frames of a region, row by row.
[[nodiscard]] std::vector<Box> nineSliceFrameSetup(const NineSliceSpec& spec);

struct TiledImageSpec {
    Box area;
    Vec2 tileSize;
    /// Stretches whole tiles to fill the area exactly; otherwise they overhang it at the right and the bottom.
    bool exactSize = true;
    /// Lets the number of tiles be rounded down as well as up.
    bool exactSizeCanShrink = true;
};

/// The group's origin is the area's top-left corner, and its children are the tiles.
Ref<Group> newTiledImage(Group& parent, const engine::Frame& tile, const TiledImageSpec& spec);

}  // namespace kit
