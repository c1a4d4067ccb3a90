/*
 * Gathers quads as triangles and sends them to GL in one draw call per flush. A quad that cannot
 * share the waiting batch's state makes that batch go out first, so quads reach the surface in the
 * order in which they were added. Changing the area or the clip flushes too, because both are
 * applied only when a batch is drawn. A frame starts with begin and needs a flush after its last
 * quad, or the waiting ones slip into a later draw.
 */
#include "host/video/batcher.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace host {
namespace {

/// Plain quads may ride along in a batch of filtered ones, which saves calls but shades them dearly. This is how
/// much of the surface they may cover there.
constexpr double plainShareOfFilteredBatch = 1.0 / 8;
/// An opaque quad that covers this much of the surface is worth a call of its own without blending. Smaller ones ride
/// along with the quads around them.
constexpr double shareOfUnblendedQuad = 1.0 / 32;

// Half the cross product of the diagonals, whichever way round the corners run. A 4 by 2 rectangle
// has the diagonals (4, 2) and (4, -2), which give |-8 - 8| / 2 = 8.
double areaOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto dx = [](const Vertex& from, const Vertex& to) { return to.position[0] - from.position[0]; };
    const auto dy = [](const Vertex& from, const Vertex& to) { return to.position[1] - from.position[1]; };
    return std::abs(dx(a, c) * dy(b, d) - dy(a, c) * dx(b, d)) / 2;
}

// The returned array lives until the end of the calling statement, long enough for the GL call
// that is handed its data().
template <typename... Values>
std::array<float, sizeof...(Values)> floats(Values... values) {
    return {static_cast<float>(values)...};
}

}  // namespace

Batcher::Batcher() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Stays bound from here on: the vertex layout refers to the buffer bound when it is declared,
    // and flush uploads into it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Shaders::declareVertexLayout();
    // Has to agree with the initial value of blendingIsOn_, or setBlending would skip a switch
    // that is needed.
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Batcher::begin(PixelSize surface) {
    surface_ = surface;
    area_ = {0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)};
    drawCalls_ = 0;
    glViewport(0, 0, surface.width, surface.height);
    glEnable(GL_SCISSOR_TEST);
}

void Batcher::setArea(const engine::Box& area) {
    flush();
    area_ = area;
}

void Batcher::clear() {
    flush();
    // glClear is bounded by the scissor, which may still be that of the last batch's clip.
    scissor(area_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::setClip(const PixelClip& clip) {
    if (clip != clip_) {
        flush();
        clip_ = clip;
    }
}

void Batcher::add(const Quad& quad) {
    const double surfaceArea = static_cast<double>(surface_.width) * surface_.height;
    const double area = areaOf(quad);
    const double plainArea = quad.isFiltered ? 0 : area;
    // One shader draws the whole batch, so a single filtered quad makes the plain ones pay as
    // well. On a surface of 800 by 600 they may cover 60000 pixels together, the new quad
    // included.
    const bool tooDear =
        (hasFiltered_ || quad.isFiltered) && plainArea_ + plainArea > plainShareOfFilteredBatch * surfaceArea;
    const bool wantsNoBlending = quad.isOpaque && area >= shareOfUnblendedQuad * surfaceArea;
    // An empty batch takes its mode from this quad. After that, a blending batch still accepts
    // small opaque quads, and an unblended one accepts opaque quads of any size.
    const bool blends = vertices_.empty() ? !wantsNoBlending : blends_;
    if (quad.texture != texture_ || quad.multiplies != multiplies_ || tooDear || (blends && wantsNoBlending) ||
        (!blends && !quad.isOpaque)) {
        flush();
        blends_ = !wantsNoBlending;
    } else {
        blends_ = blends;
    }
    // These may change only after the flush above, which draws the old batch with the old values.
    texture_ = quad.texture;
    multiplies_ = quad.multiplies;
    hasFiltered_ = hasFiltered_ || quad.isFiltered;
    plainArea_ += plainArea;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(quad.corners[corner]);
    }
}

void Batcher::flush() {
    if (vertices_.empty()) {
        return;
    }
    const Shader& shader =
        shaders_.use({.filters = hasFiltered_, .masks = static_cast<int>(clip_.masks.size()), .copies = copies_});
    glUniform2fv(shader.surfaceSize, 1, floats(surface_.width, surface_.height).data());
    applyClip(shader);
    // applyClip may have left a mask's texture unit active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    setBlending(blends_);
    // Colours are premultiplied, so the source counts in full. When multiplying, the result is
    // source times destination plus destination times (1 - alpha), so a fully transparent texel
    // leaves the surface unchanged.
    glBlendFunc(multiplies_ ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));

    ++drawCalls_;
    vertices_.clear();
    hasFiltered_ = false;
    plainArea_ = 0;
}

void Batcher::copy(unsigned texture, std::span<const engine::Box> rectangles) {
    // Area and clip still span the whole surface after the copy, until they are set again.
    setArea({0, 0, static_cast<double>(surface_.width), static_cast<double>(surface_.height)});
    setClip({.box = area_});
    const auto width = static_cast<float>(surface_.width);
    const auto height = static_cast<float>(surface_.height);
    const auto corner = [&](double x, double y) {
        // GL's rows run from the bottom up, in the texture as on the surface.
        return Vertex{.position = {static_cast<float>(x), static_cast<float>(y), 1},
                      .coordinates = {static_cast<float>(x) / width, 1 - static_cast<float>(y) / height},
                      .tint = {1, 1, 1, 1}};
    };
    flush();
    for (const engine::Box& box : rectangles) {
        add({.corners = {corner(box.left, box.top), corner(box.left, box.bottom), corner(box.right, box.bottom),
                         corner(box.right, box.top)},
             .texture = texture,
             .isOpaque = true});
    }
    // Opaque, and a program that does nothing but fetch: the driver copies the texels as they are.
    blends_ = false;
    copies_ = true;
    flush();
    copies_ = false;
}

void Batcher::setBlending(bool blends) {
    if (blends != blendingIsOn_) {
        blendingIsOn_ = blends;
        if (blends) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
}

void Batcher::scissor(const engine::Box& box) const {
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const int left = std::max(whole(box.left), whole(area_.left));
    const int top = std::max(whole(box.top), whole(area_.top));
    const int right = std::min(whole(box.right), whole(area_.right));
    const int bottom = std::min(whole(box.bottom), whole(area_.bottom));
    // GL measures from the bottom: on a surface 600 high, rows 40 to 100 become y 500 and height
    // 60. Boxes that do not meet would give a negative size, which GL rejects, hence the 0.
    glScissor(left, surface_.height - bottom, std::max(right - left, 0), std::max(bottom - top, 0));
}

void Batcher::applyClip(const Shader& shader) const {
    scissor(clip_.box);

    // GL counts a fragment's y from the bottom.
    const engine::Transform fragmentToPixels{.d = -1, .ty = static_cast<double>(surface_.height)};
    for (std::size_t index = 0; index < clip_.masks.size(); ++index) {
        const auto& [texture, area, toMask] = clip_.masks[index];
        // Flips the fragment first, then maps it to the mask: on a surface 600 high, y 0.5 becomes
        // 599.5.
        const engine::Transform map = toMask * fragmentToPixels;
        glUniform3fv(shader.masks[index].rows, 2, floats(map.a, map.c, map.tx, map.b, map.d, map.ty).data());
        glUniform4fv(shader.masks[index].area, 1, floats(area.left, area.top, area.right, area.bottom).data());
        // Unit 0 belongs to the quads' own texture, so the masks start at unit 1.
        glActiveTexture(GL_TEXTURE1 + index);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

}  // namespace host
