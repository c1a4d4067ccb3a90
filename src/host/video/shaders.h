// The renderer's GL programs: one source, compiled with only the features that a batch needs.
#pragma once

#include <array>
#include <compare>
#include <map>

namespace host {

/// A corner of a triangle, as the programs read it.
struct Vertex {
    /// x and y in pixels from the top-left corner, and the perspective weight.
    std::array<float, 3> position;
    std::array<float, 2> coordinates;
    /// Premultiplied. Additive light is a colour whose alpha is 0.
    std::array<float, 4> tint;
    /// The strengths of desaturate, monotone and brightness, and the hue angle in radians.
    std::array<float, 4> filters;
    std::array<float, 3> monotoneColor;
};

struct ShaderFeatures {
    bool filters = false;
    int masks = 0;
    /// Shows the picture as it is, without tint, filters or masks.
    bool copies = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// Reads its picture from texture unit 0 and its masks from units 1 and 2.
struct Shader {
    struct MaskUniforms {
        /// Two rows that take a fragment's window position to fractions of the mask.
        int rows = -1;
        /// Where the mask lies in its texture: left, top, right, bottom.
        int area = -1;
    };

    unsigned program = 0;
    int surfaceSize = -1;
    std::array<MaskUniforms, 2> masks;
};

/// Needs its GL context to be current. The programs end with the context.
class Shaders {
public:
    /// Describes `Vertex` to GL, for the array buffer that is bound.
    static void declareVertexLayout();

    /// Compiles the program on first use, and throws if that fails.
    const Shader& use(ShaderFeatures features);

private:
    std::map<ShaderFeatures, Shader> shaders_;
};

}  // namespace host
