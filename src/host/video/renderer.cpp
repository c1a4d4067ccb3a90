#include "host/video/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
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

int Renderer::draw(const engine::DrawList& list, PixelSize surface) {
    surface_ = surface;
    toPixels_ = fitInto(list.visibleArea, surface);
    variant_ = variantFor(toPixels_.a);
    textures_.beginFrame(variant_);
    batcher_.begin(surface);

    std::vector<PixelClip> clips;
    for (const engine::DrawClip& clip : list.clips) {
        clips.push_back(pixelClip(clip, list.visibleArea));
    }
    for (const engine::DrawItem& item : list.items) {
        if (const PixelClip& clip = clips.at(item.clip); !clip.box.empty()) {
            batcher_.setClip(clip);
            std::visit([&](const auto& shape) { paint(shape, item.blendMode); }, item.shape);
        }
    }
    batcher_.flush();
    return batcher_.drawCalls();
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

void Renderer::paint(const engine::DrawQuad& quad, BlendMode blendMode) {
    Corners corners = mapped(toPixels_, quad.corners);
    std::optional<Patch> patch = patchFor(quad, corners);
    if (!patch) {
        return;
    }
    if (isOneToOne(corners, patch->area.size())) {
        // Rounded the way GL picks the first pixel of any other quad, so that no gap opens between neighbours.
        const Vec2 topLeft{std::ceil(corners[0].x - 0.5), std::ceil(corners[0].y - 0.5)};
        corners = cornersOf(Box::at(topLeft, patch->area.size()));
    } else {
        patch = patch->inset();
    }
    Quad result = makeQuad(corners, *patch, quad.topColor, blendMode);
    result.corners[1].tint = result.corners[2].tint = tintOf(quad.bottomColor, blendMode);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        result.corners[index].position[2] = static_cast<float>(quad.q[index]);
    }
    applyFilter(result, quad.filter);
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
            batcher_.add(makeQuad(mapped(transform, cornersOf(box)), inner, text.color, blendMode));
        }
        pen += text.size * fonts_.advance(text.face, character);
    }
}

}  // namespace host
