#include "host/video/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/utf8.h"

namespace host {
namespace {

using engine::BlendMode;
using engine::Box;
using engine::Color;
using engine::Filter;
using engine::Transform;
using engine::Vec2;
using Corners = std::array<Vec2, 4>;

/// Lengths this close count as equal, in pixels.
constexpr double tolerance = 0.01;

/// A frame that differs from the last over more of the surface than this is painted whole, straight onto it, which
/// saves the copy.
constexpr double largestPartialShare = 0.55;
/// Where the surface keeps its picture there is no copy to save, and only the passes over the rectangles cost more.
constexpr double largestPartialShareOfAKeptSurface = 0.85;
/// Each is a pass over the items that meet it.
constexpr std::size_t mostDamageRectangles = 6;

constexpr double largestGlyphSize = 512;
/// Up to this font size in pixels, glyphs are kept at up to twice the size at which they show.
constexpr double oversampledGlyphSize = 64;

struct Rehearsal {
    Filter filter;
    std::size_t masks = 0;
    BlendMode blendMode = BlendMode::normal;
};

constexpr Filter anyFilter{.kind = Filter::Kind::desaturate, .amount = 1};
constexpr std::array<Rehearsal, 6> rehearsals{{{.blendMode = BlendMode::multiply},
                                               {.masks = 1},
                                               {.filter = anyFilter},
                                               {.filter = anyFilter, .masks = 1},
                                               {.masks = 2},
                                               {.filter = anyFilter, .masks = 2}}};

double lengthOf(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

double largestScaleOf(const Transform& transform) {
    return std::max(lengthOf({transform.a, transform.b}), lengthOf({transform.c, transform.d}));
}

Corners cornersOf(const Box& box) {
    return {{{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}}};
}

Corners mapped(const Transform& transform, Corners corners) {
    std::ranges::transform(corners, corners.begin(), [&](Vec2 corner) { return transform(corner); });
    return corners;
}

/// Whether the corners show a picture of this size upright and texel for pixel.
bool isOneToOne(const Corners& corners, Vec2 size) {
    return std::ranges::equal(corners, cornersOf(Box::at(corners[0], size)),
                              [](Vec2 a, Vec2 b) { return lengthOf(a - b) < tolerance; });
}

/// Glyph sizes come in steps of half an octave, so that a text that grows or shrinks needs only a few of them.
/// Shrinking a larger glyph places it to a fraction of a pixel without blurring it.
int glyphSizeFor(double fontSize) {
    const double wanted =
        std::clamp(fontSize * (fontSize <= oversampledGlyphSize ? std::numbers::sqrt2 : 1), 4.0, largestGlyphSize);
    return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

std::array<float, 4> tintOf(const Color& color, BlendMode blendMode) {
    const auto unit = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    const float alpha = unit(color.a);
    return {unit(color.r) * alpha, unit(color.g) * alpha, unit(color.b) * alpha,
            blendMode == BlendMode::add ? 0 : alpha};
}

Quad makeQuad(const Corners& corners, const Patch& patch, const Color& color, BlendMode blendMode) {
    const Corners coordinates = cornersOf(patch.coordinates());
    const std::array<float, 4> tint = tintOf(color, blendMode);
    Quad quad{.texture = patch.texture, .multiplies = blendMode == BlendMode::multiply};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        quad.corners[index] = {
            .position = {static_cast<float>(corners[index].x), static_cast<float>(corners[index].y), 1},
            .coordinates = {static_cast<float>(coordinates[index].x), static_cast<float>(coordinates[index].y)},
            .tint = tint};
    }
    return quad;
}

void applyFilter(Quad& quad, const Filter& filter) {
    if (filter.kind == Filter::Kind::none || filter.amount == 0) {
        return;
    }
    const auto amountOf = [&](Filter::Kind kind) {
        return static_cast<float>(filter.kind == kind ? filter.amount : 0);
    };
    quad.isFiltered = true;
    for (Vertex& corner : quad.corners) {
        corner.filters = {amountOf(Filter::Kind::desaturate), amountOf(Filter::Kind::monotone),
                          amountOf(Filter::Kind::brightness),
                          amountOf(Filter::Kind::hue) * std::numbers::pi_v<float> / 180};
        corner.monotoneColor = {static_cast<float>(filter.color.r), static_cast<float>(filter.color.g),
                                static_cast<float>(filter.color.b)};
    }
}

/// Items that digest alike are compared in full. Zeros of either sign are alike, as they are equal.
class Digest {
public:
    void add(std::uint64_t value) { value_ = (value_ ^ value) * 0x100000001b3; }
    void add(double value) { add(std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value)); }
    void add(std::string_view text) { add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text))); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void add(Enum value) { add(static_cast<std::uint64_t>(value)); }
    void add(Vec2 point) { add(point.x), add(point.y); }
    void add(const Box& box) { add(box.left), add(box.top), add(box.right), add(box.bottom); }
    void add(const Color& color) { add(color.r), add(color.g), add(color.b), add(color.a); }
    void add(const Transform& transform) {
        for (const double value : {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty}) {
            add(value);
        }
    }
    void add(const engine::DrawClip& clip) {
        add(clip.box);
        for (const engine::DrawMask& mask : clip.masks) {
            add(mask.picture), add(mask.toPicture);
        }
    }
    void add(const engine::DrawQuad& quad) {
        add(quad.picture), add(quad.region), add(quad.topColor), add(quad.bottomColor);
        for (std::size_t index = 0; index < quad.corners.size(); ++index) {
            add(quad.corners[index]), add(quad.q[index]);
        }
        add(quad.filter.kind), add(quad.filter.amount), add(quad.filter.color);
    }
    void add(const engine::DrawDisc& disc) {
        add(disc.transform), add(disc.radius), add(disc.innerRadius), add(disc.color);
    }
    void add(const engine::DrawText& text) {
        add(text.transform), add(text.line), add(text.face), add(text.size), add(text.color);
    }

    [[nodiscard]] std::size_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::size_t digestOf(const engine::DrawItem& item, const engine::DrawClip& clip) {
    Digest digest;
    digest.add(static_cast<std::uint64_t>(item.shape.index()));
    std::visit([&](const auto& shape) { digest.add(shape); }, item.shape);
    digest.add(item.blendMode);
    digest.add(clip);
    return digest.value();
}

Box boundsOf(const Corners& corners) {
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2 corner : corners) {
        box = box.united({corner.x, corner.y, corner.x, corner.y});
    }
    return box;
}

/// Whether the picture lies flat on a parallelogram, where a round of it maps to an ellipse. Weights that are all alike
/// do not make it so: a quad that is not convex has no view in perspective, and is mapped flat on its triangles.
bool isFlatParallelogram(const engine::DrawQuad& quad, const Corners& placed) {
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = placed;
    const bool isParallelogram = lengthOf(topLeft + bottomRight - bottomLeft - topRight) < tolerance;
    return isParallelogram && std::ranges::all_of(quad.q, [&](double q) { return q == quad.q[0]; });
}

/// Where a turned picture can leave a mark: within the box of its corners, and for a round one on a parallelogram
/// within the box of its visible round, which does not grow as it turns.
Box reachOf(const engine::DrawQuad& quad, const Corners& placed, double reach) {
    const Box corners = boundsOf(placed);
    if (reach >= std::numbers::sqrt2 || !isFlatParallelogram(quad, placed)) {
        return corners;
    }
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = placed;
    // The picture's axes, each from its middle to an edge.
    const Vec2 across = (topRight - topLeft) * 0.5;
    const Vec2 down = (bottomLeft - topLeft) * 0.5;
    const Vec2 centre = (topLeft + bottomRight) * 0.5;
    const Vec2 half{reach * std::hypot(across.x, down.x), reach * std::hypot(across.y, down.y)};
    return corners.intersected(Box{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y});
}

bool meets(const Box& a, const Box& b) {
    return !a.intersected(b).empty();
}

bool holds(const Box& outer, const Box& inner) {
    return !outer.empty() && outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

Transform fitInto(const Box& visibleArea, PixelSize surface) {
    const double scale = std::min(surface.width / visibleArea.width(), surface.height / visibleArea.height());
    const Vec2 margin{std::round((surface.width - visibleArea.width() * scale) / 2),
                      std::round((surface.height - visibleArea.height() * scale) / 2)};
    const Vec2 origin = margin - visibleArea.topLeft() * scale;
    return {.a = scale, .d = scale, .tx = origin.x, .ty = origin.y};
}

int variantFor(double pixelsPerUnit) {
    if (pixelsPerUnit >= 4 - tolerance) {
        return 4;
    }
    return pixelsPerUnit >= 2 - tolerance ? 2 : 1;
}

Renderer::Renderer(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log)
    : fonts_(fonts), textures_(std::move(dataDirectory), fonts, log) {}

template <class Use>
void Renderer::forEachGlyph(const engine::DrawText& text, Use use) {
    const Transform transform = toPixels_ * text.transform;
    const double sizeInPixels = text.size * largestScaleOf(transform);
    if (!(sizeInPixels > tolerance)) {
        return;
    }
    const int glyphSize = glyphSizeFor(sizeInPixels);
    const double unitsPerTexel = text.size / glyphSize;
    double pen = 0;
    for (std::string_view rest = text.line; !rest.empty();) {
        const char32_t character = engine::takeCharacter(rest);
        if (const auto [patch, offset] = textures_.glyph(text.face, character, glyphSize); patch) {
            const Patch inner = patch->inset();
            const Vec2 topLeft = Vec2{pen, 0} + (offset + Vec2{0.5, 0.5}) * unitsPerTexel;
            const Box box = Box::at(topLeft, inner.area.size() * unitsPerTexel);
            use(mapped(transform, cornersOf(box)), inner);
        }
        pen += text.size * fonts_.advance(text.face, character);
    }
}

int Renderer::draw(const engine::DrawList& list, PixelSize surface) {
    const Transform toPixels = fitInto(list.visibleArea, surface);
    const int variant = variantFor(toPixels.a);
    const bool isSameView = !isInvalid_ && surface == surface_ && list.visibleArea == visibleArea_ &&
                            toPixels == toPixels_ && variant == variant_;
    isInvalid_ = false;
    surface_ = surface;
    visibleArea_ = list.visibleArea;
    toPixels_ = toPixels;
    variant_ = variant;
    textures_.beginFrame(variant_);

    clips_.clear();
    for (const engine::DrawClip& clip : list.clips) {
        clips_.push_back(pixelClip(clip, list.visibleArea));
    }
    trace(list);

    const Box whole{0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)};
    Damage damage(mostDamageRectangles);
    bool isWhole = drawsWhole_ || !isSameView;
    if (!isWhole) {
        addChanges(
            shownTraces_, traces_, [&](std::size_t before, std::size_t after) { return isSame(before, list, after); },
            damage);
        const double largest = surfaceKeepsPicture_ ? largestPartialShareOfAKeptSurface : largestPartialShare;
        isWhole = damage.area() > largest * whole.width() * whole.height();
    }

    // Everything is drawn on the surface, and the kept frame copies what is new there: its picture is then the very one
    // that a whole frame would leave.
    batcher_.begin(surface);
    if (isWhole) {
        paintArea(list, whole);
        keptFrameIsStale_ = true;
        redrawnShare_ = 1;
    } else if (!surfaceKeepsPicture_ && std::exchange(keptFrameIsStale_, false)) {
        paintArea(list, whole);
        batcher_.flush();
        keptFrame_.resize(surface);
        keptFrame_.keep(whole);
        redrawnShare_ = 1;
    } else {
        // A surface that keeps its picture still holds what did not change; elsewhere the kept frame brings it back.
        if (!surfaceKeepsPicture_) {
            batcher_.copy(keptFrame_.texture(), damage.rest(whole));
        }
        for (const Box& rectangle : damage.rectangles()) {
            paintArea(list, rectangle.intersected(whole));
        }
        if (!surfaceKeepsPicture_) {
            batcher_.flush();
            for (const Box& rectangle : damage.rectangles()) {
                keptFrame_.keep(rectangle.intersected(whole));
            }
        }
        redrawnShare_ = damage.area() / (whole.width() * whole.height());
    }
    batcher_.flush();
    remember(list);
    return batcher_.drawCalls();
}

void Renderer::paintArea(const engine::DrawList& list, const Box& area) {
    if (area.empty()) {
        return;
    }
    batcher_.setArea(area);
    // What lies under an item that hides all of the area needs no drawing, nor does the black beneath.
    std::size_t first = 0;
    bool isHidden = false;
    for (std::size_t index = covers_.size(); index-- > 0 && !isHidden;) {
        isHidden = holds(covers_[index], area);
        first = index;
    }
    if (!isHidden) {
        first = 0;
        batcher_.clear();
    }
    for (std::size_t index = first; index < list.items.size(); ++index) {
        if (!meets(traces_[index].box, area)) {
            continue;
        }
        const engine::DrawItem& item = list.items[index];
        const PixelClip& clip = clips_[item.clip];
        batcher_.setClip(clip);
        std::visit(
            [&]<class Shape>(const Shape& shape) {
                if constexpr (std::is_same_v<Shape, engine::DrawQuad>) {
                    if (const std::optional<Placed>& placed = placed_[index]) {
                        paint(shape, item.blendMode, clip, *placed);
                    }
                } else {
                    paint(shape, item.blendMode);
                }
            },
            item.shape);
    }
}

void Renderer::trace(const engine::DrawList& list) {
    const Box whole{0, 0, static_cast<double>(surface_.width), static_cast<double>(surface_.height)};
    traces_.clear();
    covers_.clear();
    placed_.clear();
    for (const engine::DrawItem& item : list.items) {
        const PixelClip& clip = clips_.at(item.clip);
        // Every picture of the list is looked up, whatever is painted, so that none that is on screen makes room for
        // another. Where it lies in the atlas does not change how it looks.
        const auto* quad = std::get_if<engine::DrawQuad>(&item.shape);
        const std::optional<Placed>& placed =
            placed_.emplace_back(quad && !clip.box.empty() ? place(*quad) : std::nullopt);
        Box box;
        if (!clip.box.empty()) {
            if (quad) {
                box = placed ? reachOf(*quad, placed->corners, placed->patch.reach) : Box{};
            } else if (const auto* disc = std::get_if<engine::DrawDisc>(&item.shape)) {
                box = boundsOf(*disc);
            } else {
                box = boundsOf(std::get<engine::DrawText>(item.shape));
            }
            box = box.intersected(clip.box);
        }
        if (std::isnan(box.left) || std::isnan(box.top) || std::isnan(box.right) || std::isnan(box.bottom)) {
            box = whole;
        } else if (!box.empty()) {
            // The spare pixel allows for the rounding of the clip.
            box = Box{std::floor(box.left) - 1, std::floor(box.top) - 1, std::ceil(box.right) + 1,
                      std::ceil(box.bottom) + 1}
                      .intersected(whole);
        }
        traces_.push_back({.digest = digestOf(item, list.clips[item.clip]), .box = box.empty() ? Box{} : box});
        covers_.push_back(placed ? coverOf(*quad, item.blendMode, clip, *placed) : Box{});
    }
}

Box Renderer::boundsOf(const engine::DrawDisc& disc) const {
    const Transform transform = toPixels_ * disc.transform;
    const double scale = largestScaleOf(transform);
    if (!(disc.radius * scale > tolerance)) {
        return {};
    }
    // The feather reaches half a pixel beyond the radius.
    const double reach = disc.radius + 0.5 / scale;
    return transform(Box{-reach, -reach, reach, reach});
}

Box Renderer::boundsOf(const engine::DrawText& text) {
    Box bounds;
    forEachGlyph(text, [&](const Corners& corners, const Patch&) {
        bounds = bounds.empty() ? host::boundsOf(corners) : bounds.united(host::boundsOf(corners));
    });
    return bounds;
}

Box Renderer::coverOf(const engine::DrawQuad& quad, BlendMode blendMode, const PixelClip& clip, const Placed& placed) {
    if (blendMode != BlendMode::normal || !clip.masks.empty() || quad.topColor.a < 1 || quad.bottomColor.a < 1 ||
        !placed.patch.isOpaque) {
        return {};
    }
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = placed.corners;
    const auto near = [](double a, double b) { return std::abs(a - b) < tolerance; };
    if (!near(topLeft.x, bottomLeft.x) || !near(topRight.x, bottomRight.x) || !near(topLeft.y, topRight.y) ||
        !near(bottomLeft.y, bottomRight.y)) {
        return {};
    }
    // The pixels whose middles lie inside, within the clip's pixels as the scissor rounds them.
    const Box box = host::boundsOf(placed.corners);
    return Box{std::ceil(box.left - tolerance), std::ceil(box.top - tolerance), std::floor(box.right + tolerance),
               std::floor(box.bottom + tolerance)}
        .intersected({std::round(clip.box.left), std::round(clip.box.top), std::round(clip.box.right),
                      std::round(clip.box.bottom)});
}

bool Renderer::isSame(std::size_t before, const engine::DrawList& list, std::size_t after) const {
    const engine::DrawItem& old = shown_.items[before];
    const engine::DrawItem& item = list.items[after];
    return old.blendMode == item.blendMode && old.shape == item.shape &&
           shown_.clips[old.clip] == list.clips[item.clip];
}

void Renderer::remember(const engine::DrawList& list) {
    shown_ = list;
    for (engine::DrawItem& item : shown_.items) {
        if (auto* quad = std::get_if<engine::DrawQuad>(&item.shape)) {
            quad->picture = kept(quad->picture);
        }
    }
    for (engine::DrawClip& clip : shown_.clips) {
        for (engine::DrawMask& mask : clip.masks) {
            mask.picture = kept(mask.picture);
        }
    }
    std::swap(shownTraces_, traces_);
}

std::string_view Renderer::kept(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    auto found = paths_.find(path);
    if (found == paths_.end()) {
        found = paths_.emplace(path).first;
    }
    return *found;
}

void Renderer::rehearse() {
    if (rehearsed_ == rehearsals.size()) {
        return;
    }
    const auto& [filter, masks, blendMode] = rehearsals[rehearsed_++];
    const Patch white = textures_.white();
    const Box pixel{0, 0, 1, 1};
    Quad clear = makeQuad(cornersOf(pixel), white, Color().withAlpha(0), blendMode);
    applyFilter(clear, filter);
    batcher_.setClip({pixel, std::vector<PixelClip::Mask>(masks, {.texture = white.texture})});
    batcher_.add(clear);
    batcher_.flush();
}

Bitmap Renderer::readPixels() const {
    const auto [width, height] = surface_;
    Bitmap bitmap(surface_);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's rows run from the bottom up.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

PixelClip Renderer::pixelClip(const engine::DrawClip& clip, const Box& visibleArea) {
    const Box box = clip.box.intersected(visibleArea);
    PixelClip result{.box = box.empty() ? Box{} : toPixels_(box)};
    const Transform toContent = toPixels_.inverse().value_or(Transform{});
    for (const engine::DrawMask& mask : clip.masks) {
        if (!mask.picture.empty()) {
            const Patch patch = textures_.picture(mask.picture, variant_).value_or(textures_.white()).inset();
            result.masks.push_back({patch.texture, patch.coordinates(), mask.toPicture * toContent});
        }
    }
    return result;
}

std::optional<Patch> Renderer::patchFor(const engine::DrawQuad& quad, const Corners& corners) {
    if (quad.picture.empty()) {
        return textures_.white();
    }
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
    const double width = std::max(lengthOf(topRight - topLeft), lengthOf(bottomRight - bottomLeft));
    const double height = std::max(lengthOf(bottomLeft - topLeft), lengthOf(bottomRight - topRight));
    // A picture shown at half its size or less would flicker, so the smaller variants serve as its mipmaps.
    for (int variant = variant_;; variant /= 2) {
        const std::optional<Patch> whole = textures_.picture(quad.picture, variant);
        if (!whole) {
            return std::nullopt;
        }
        const Patch patch = whole->part(quad.region);
        if (variant == 1 || width > patch.area.width() / 2 + tolerance ||
            height > patch.area.height() / 2 + tolerance) {
            return patch;
        }
    }
}

std::optional<Renderer::Placed> Renderer::place(const engine::DrawQuad& quad) {
    Corners corners = mapped(toPixels_, quad.corners);
    std::optional<Patch> patch = patchFor(quad, corners);
    if (!patch) {
        return std::nullopt;
    }
    // Only a part whose edges fall on texel borders is shown texel for pixel; any other is inset, or the filter would
    // read a little of the texels beyond it, which may be another picture's.
    if (patch->hasWholeEdges() && isOneToOne(corners, patch->area.size())) {
        // Rounded the way GL picks the first pixel of any other quad, so that no gap opens between neighbours.
        const Vec2 topLeft{std::ceil(corners[0].x - 0.5), std::ceil(corners[0].y - 0.5)};
        corners = cornersOf(Box::at(topLeft, patch->area.size()));
    } else {
        patch = patch->inset();
    }
    return Placed{corners, *patch};
}

void Renderer::paint(const engine::DrawQuad& quad, BlendMode blendMode, const PixelClip& clip, const Placed& placed) {
    const auto& [corners, patch] = placed;
    Quad result = makeQuad(corners, patch, quad.topColor, blendMode);
    result.corners[1].tint = result.corners[2].tint = tintOf(quad.bottomColor, blendMode);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        result.corners[index].position[2] = static_cast<float>(quad.q[index]);
    }
    applyFilter(result, quad.filter);
    result.isOpaque = patch.isOpaque && blendMode == BlendMode::normal && quad.topColor.a >= 1 &&
                      quad.bottomColor.a >= 1 && clip.masks.empty() && !result.isFiltered;
    batcher_.add(result);
}

void Renderer::paint(const engine::DrawDisc& disc, BlendMode blendMode) {
    const Transform transform = toPixels_ * disc.transform;
    const double scale = largestScaleOf(transform);
    if (!(disc.radius * scale > tolerance)) {
        return;
    }
    const int segments = static_cast<int>(std::clamp(6 * std::sqrt(disc.radius * scale), 12.0, 128.0));
    const Patch white = textures_.white();
    const auto band = [&](double inner, double innerAlpha, double outer, double outerAlpha) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto direction = [&](int step) {
                const double angle = 2 * std::numbers::pi * (step % segments) / segments;
                return Vec2{std::cos(angle), std::sin(angle)};
            };
            const Vec2 from = direction(segment);
            const Vec2 to = direction(segment + 1);
            Quad quad = makeQuad(mapped(transform, {from * inner, from * outer, to * outer, to * inner}), white,
                                 disc.color.withAlpha(disc.color.a * innerAlpha), blendMode);
            quad.corners[1].tint = quad.corners[2].tint =
                tintOf(disc.color.withAlpha(disc.color.a * outerAlpha), blendMode);
            batcher_.add(quad);
        }
    };

    // Each edge fades over the pixel it lies in.
    const double feather = std::min(0.5 / scale, (disc.radius - disc.innerRadius) / 2);
    const double solidFrom = disc.innerRadius > 0 ? disc.innerRadius + feather : 0;
    if (solidFrom > 0) {
        band(std::max(disc.innerRadius - feather, 0.0), 0, solidFrom, 1);
    }
    band(solidFrom, 1, disc.radius - feather, 1);
    band(disc.radius - feather, 1, disc.radius + feather, 0);
}

void Renderer::paint(const engine::DrawText& text, BlendMode blendMode) {
    forEachGlyph(text, [&](const Corners& corners, const Patch& patch) {
        batcher_.add(makeQuad(corners, patch, text.color, blendMode));
    });
}

}  // namespace host
