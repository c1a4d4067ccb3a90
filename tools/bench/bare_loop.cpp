/*
 * Builds a fixed GL scene once and then draws it in one call as often as asked. The constructor
 * makes the surface first, since the program, texture and vertex buffer need its context. All
 * three stay bound there, so a later draw sets no state of its own. When several contexts take
 * turns, this one must be made current before each draw.
 */
#include "bench/bare_loop.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int fullScreenQuads = 3;
constexpr int tiles = 300;
constexpr int tilesInRow = 10;
// The 300 tiles fill 30 rows of ten, so the last 100 wrap round and blend over the first 100.
constexpr int tileRows = 20;
constexpr int tileSide = 64;
constexpr int verticesPerQuad = 6;

constexpr const char* vertexSource = R"(#version 100
attribute vec4 corner;
varying vec2 coordinates;
void main() {
    gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0);
    coordinates = corner.zw;
})";

constexpr const char* fragmentSource = R"(#version 100
precision highp float;
uniform sampler2D picture;
varying vec2 coordinates;
void main() {
    gl_FragColor = texture2D(picture, coordinates);
})";

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A location takes effect only at linking, so it must be bound before. Attribute 0 is the one
    // that useQuads fills.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

void useTexture(host::PixelSize size) {
    const host::Bitmap halfClear(size, {40, 80, 120, 128});
    // This is the context's default texture, as none is generated. GLES2 samples black from a
    // texture whose sides are no powers of two unless it clamps at the edges and needs no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClear.pixels.data());
}

/// Every quad shows the texture's corner, texel for pixel.
void useQuads(host::PixelSize size) {
    std::vector<std::array<float, 4>> vertices;
    const auto addQuad = [&](float left, float top, float width, float height) {
        for (const auto& [x, y] : {std::pair(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
            vertices.push_back({left + x * width, top + y * height, x * width, y * height});
        }
    };
    for (int quad = 0; quad < fullScreenQuads; ++quad) {
        addQuad(0, 0, 1, 1);
    }
    const float width = static_cast<float>(tileSide) / size.width;
    const float height = static_cast<float>(tileSide) / size.height;
    for (int tile = 0; tile < tiles; ++tile) {
        // Tile 215 comes to column 5 and row 21 % 20 = 1.
        addQuad(tile % tilesInRow * width, tile / tilesInRow % tileRows * height, width, height);
    }

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(vertices[0]), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

BareLoop::BareLoop(host::PixelSize size, host::GlSurface::Place place) : surface_(place, size) {
    useProgram();
    useTexture(size);
    useQuads(size);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // GL keeps an error until it is asked for, so one check after a first draw also catches what
    // failed in the setup, such as a program that did not link.
    draw();
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("the bare GL loop does not draw");
    }
    if (place == host::GlSurface::Place::desktop) {
        SDL_GL_SetSwapInterval(1);
        SDL_ShowWindow(surface_.window());
    }
}

void BareLoop::draw() const {
    drawQuads();
    glFinish();
}

void BareLoop::present() const {
    drawQuads();
    SDL_GL_SwapWindow(surface_.window());
}

void BareLoop::drawQuads() {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, (fullScreenQuads + tiles) * verticesPerQuad);
}

}  // namespace bench
