/*
 * Builds GL programs on demand from one GLSL source and keeps them by their combination of
 * features. `use` looks a combination up, and on a miss `build` has `link` compile both stages
 * through `attach`, then notes the uniform locations and sets the mask samplers. The attribute
 * table gives every program the same attribute locations, so the layout set by
 * `declareVertexLayout` serves whichever program is in use.
 */
#include "host/video/shaders.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace host {
namespace {

struct Attribute {
    const char* name;
    int components;
    std::size_t offset;
};

// The place in this table is the attribute's location, both in `link` and in
// `declareVertexLayout`. A name must match the vertex source, and `components` the length of the
// array in `Vertex`.
constexpr std::array attributes{
    Attribute{"position", 3, offsetof(Vertex, position)},
    Attribute{"coordinates", 2, offsetof(Vertex, coordinates)},
    Attribute{"tint", 4, offsetof(Vertex, tint)},
    Attribute{"filters", 4, offsetof(Vertex, filters)},
    Attribute{"monotoneColor", 3, offsetof(Vertex, monotoneColor)},
};

// GLSL ES gives fragment shaders no default float precision, so it is set here. Both stages get
// the same varyings, which must agree for the program to link.
constexpr const char* sharedSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec2 vCoordinates;
varying vec4 vTint;
#if FILTERS
varying vec3 vStrengths;
varying vec2 vHue;
varying vec3 vMonotoneColor;
#endif
)";

// On a 200 by 100 surface, pixel (50, 25) becomes (-0.5, 0.5), with y turned over because GL
// counts upwards. A weight of 2 makes that (-0.25, 0.25) with w 0.5, which GL's own division by w
// undoes. The weight must be above 0, or the point is clipped away.
constexpr const char* vertexSource = R"(
uniform vec2 surfaceSize;
attribute vec3 position;
attribute vec2 coordinates;
attribute vec4 tint;
attribute vec4 filters;
attribute vec3 monotoneColor;

void main() {
    // Dividing by the weight leaves the point in place and makes GL interpolate with perspective.
    vec2 place = (position.xy / surfaceSize * 2.0 - 1.0) * vec2(1.0, -1.0);
    gl_Position = vec4(place, 0.0, 1.0) / position.z;
    vCoordinates = coordinates;
    vTint = tint;
#if FILTERS
    vStrengths = filters.xyz;
    vHue = vec2(cos(filters.w), sin(filters.w));
    vMonotoneColor = monotoneColor;
#endif
}
)";

// Texels are premultiplied, so `filtered` divides by alpha first and multiplies again at the end.
// The overlay's two branches meet at grey 0.5, where both give the monotone colour; with a channel
// of 0.8, grey 0.25 gives 0.4 and grey 0.75 gives 0.9. `cover` yields 0 outside the mask, where
// the sample could come from a neighbour in the same texture.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask0;
uniform sampler2D mask1;
uniform vec3 maskRows0[2];
uniform vec3 maskRows1[2];
uniform vec4 maskArea0;
uniform vec4 maskArea1;

#if FILTERS
vec4 filtered(vec4 texel) {
    vec3 color = texel.rgb / max(texel.a, 0.001);
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    vec3 overlaid = grey < 0.5 ? 2.0 * grey * vMonotoneColor : 1.0 - 2.0 * (1.0 - grey) * (1.0 - vMonotoneColor);
    color = mix(color, vec3(grey), vStrengths.x);
    color = mix(color, overlaid, vStrengths.y) + vStrengths.z;

    // The hue turns about the grey diagonal of the colour cube: a third of a turn takes red to green.
    const vec3 axis = vec3(0.57735027);
    color = color * vHue.x + cross(axis, color) * vHue.y + axis * dot(axis, color) * (1.0 - vHue.x);
    // A quad without a filter that rides along with filtered ones keeps its texel as it is, to the last bit, as it would
    // in a batch of its own.
    bool unfiltered = vStrengths == vec3(0.0) && vHue.y == 0.0;
    return unfiltered ? texel : vec4(clamp(color, 0.0, 1.0) * texel.a, texel.a);
}
#endif

float cover(sampler2D mask, vec3 xRow, vec3 yRow, vec4 area) {
    vec3 fragment = vec3(gl_FragCoord.xy, 1.0);
    vec2 at = vec2(dot(xRow, fragment), dot(yRow, fragment));
    vec2 inside = step(0.0, at) * step(at, vec2(1.0));
    return texture2D(mask, mix(area.xy, area.zw, at)).g * inside.x * inside.y;
}

void main() {
#if COPIES
    gl_FragColor = texture2D(picture, vCoordinates);
#else
    vec4 color = texture2D(picture, vCoordinates);
#if FILTERS
    color = filtered(color);
#endif
#if MASKS > 0
    color *= cover(mask0, maskRows0[0], maskRows0[1], maskArea0);
#endif
#if MASKS > 1
    color *= cover(mask1, maskRows1[0], maskRows1[1], maskArea1);
#endif
    gl_FragColor = color * vTint;
#endif
}
)";

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only flags the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint link(ShaderFeatures features) {
    // `#version` has to come before all else in the source. Filters with one mask give FILTERS 1,
    // MASKS 1 and COPIES 0.
    const std::string opening =
        fmt::format("#version 100\n#define FILTERS {:d}\n#define MASKS {}\n#define COPIES {:d}\n{}", features.filters,
                    features.masks, features.copies, sharedSource);
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, opening + vertexSource);
    attach(program, GL_FRAGMENT_SHADER, opening + fragmentSource);
    // Locations take effect at the next link, so they are bound before it. GL accepts names that a
    // variant does not use.
    for (GLuint index = 0; index < attributes.size(); ++index) {
        glBindAttribLocation(program, index, attributes[index].name);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}", reason.data()));
    }
    return program;
}

Shader build(ShaderFeatures features) {
    const GLuint program = link(features);
    const auto uniform = [program](const std::string& name) { return glGetUniformLocation(program, name.c_str()); };
    // `glUniform1i` writes to the program in use, so this comes before the samplers are set.
    glUseProgram(program);
    Shader shader{.program = program, .surfaceSize = uniform("surfaceSize")};
    // `masks` may be at most 2, the length of `shader.masks`. Sampler `mask0` reads unit 1 and
    // `mask1` unit 2, while `picture` keeps GL's initial value, unit 0.
    for (int mask = 0; mask < features.masks; ++mask) {
        glUniform1i(uniform(fmt::format("mask{}", mask)), mask + 1);
        shader.masks[mask] = {.rows = uniform(fmt::format("maskRows{}", mask)),
                              .area = uniform(fmt::format("maskArea{}", mask))};
    }
    return shader;
}

}  // namespace

void Shaders::declareVertexLayout() {
    for (GLuint index = 0; index < attributes.size(); ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attributes[index].components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[index].offset));
    }
}

const Shader& Shaders::use(ShaderFeatures features) {
    auto found = shaders_.find(features);
    if (found == shaders_.end()) {
        // If `build` throws, nothing is stored and the next call tries again. References handed
        // out earlier stay valid, as a map does not move its entries.
        found = shaders_.emplace(features, build(features)).first;
    }
    glUseProgram(found->second.program);
    return found->second;
}

}  // namespace host
