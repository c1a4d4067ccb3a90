#include "host/video/batcher.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace host {
namespace {

/// Plain quads may ride along in a batch of filtered ones, which saves calls but shades them dearly. This is how
/// much of the surface they may cover there.
constexpr double plainShareOfFilteredBatch = 1.0 / 8;

double areaOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto dx = [](const Vertex& from, const Vertex& to) { return to.position[0] - from.position[0]; };
    const auto dy = [](const Vertex& from, const Vertex& to) { return to.position[1] - from.position[1]; };
    return std::abs(dx(a, c) * dy(b, d) - dy(a, c) * dx(b, d)) / 2;
}

template <typename... Values>
std::array<float, sizeof...(Values)> floats(Values... values) {
    return {static_cast<float>(values)...};
}

}  // namespace

Batcher::Batcher() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Shaders::declareVertexLayout();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Batcher::begin(PixelSize surface) {
    surface_ = surface;
    drawCalls_ = 0;
    glViewport(0, 0, surface.width, surface.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void Batcher::setClip(const PixelClip& clip) {
    if (clip != clip_) {
        flush();
        clip_ = clip;
    }
}

void Batcher::add(const Quad& quad) {
    const double plainArea = quad.isFiltered ? 0 : areaOf(quad);
    const bool tooDear = (hasFiltered_ || quad.isFiltered) &&
                         plainArea_ + plainArea > plainShareOfFilteredBatch * surface_.width * surface_.height;
    if (quad.texture != texture_ || quad.multiplies != multiplies_ || tooDear) {
        flush();
    }
    texture_ = quad.texture;
    multiplies_ = quad.multiplies;
    hasFiltered_ = hasFiltered_ || quad.isFiltered;
    plainArea_ += plainArea;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(quad.corners[corner]);
    }
}

void Batcher::flush() {
    if (vertices_.empty()) {
        return;
    }
    const Shader& shader = shaders_.use({.filters = hasFiltered_, .masks = static_cast<int>(clip_.masks.size())});
    glUniform2fv(shader.surfaceSize, 1, floats(surface_.width, surface_.height).data());
    applyClip(shader);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBlendFunc(multiplies_ ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));

    ++drawCalls_;
    vertices_.clear();
    hasFiltered_ = false;
    plainArea_ = 0;
}

void Batcher::applyClip(const Shader& shader) const {
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const engine::Box& box = clip_.box;
    glScissor(whole(box.left), surface_.height - whole(box.bottom), whole(box.right) - whole(box.left),
              whole(box.bottom) - whole(box.top));

    // GL counts a fragment's y from the bottom.
    const engine::Transform fragmentToPixels{.d = -1, .ty = static_cast<double>(surface_.height)};
    for (std::size_t index = 0; index < clip_.masks.size(); ++index) {
        const auto& [texture, area, toMask] = clip_.masks[index];
        const engine::Transform map = toMask * fragmentToPixels;
        glUniform3fv(shader.masks[index].rows, 2, floats(map.a, map.c, map.tx, map.b, map.d, map.ty).data());
        glUniform4fv(shader.masks[index].area, 1, floats(area.left, area.top, area.right, area.bottom).data());
        glActiveTexture(GL_TEXTURE1 + index);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

}  // namespace host
