// The frame last drawn, kept in a texture of its own: what a surface holds after it has been shown is undefined, so
// only a kept copy lets the next frame paint no more than what has changed.
#pragma once

#include "host/video/bitmap.h"

namespace host {

/// Needs its GL context to be current. The texture ends with the context.
class KeptFrame {
public:
    /// Sends what is drawn from now on into the kept frame, which takes this size, and loses its picture when the size
    /// changes. Sends it to the surface again, and says so, when the graphics driver cannot draw into a texture.
    [[nodiscard]] bool drawInto(PixelSize size);
    /// What is drawn from now on goes to the surface.
    static void drawOnSurface();

    [[nodiscard]] unsigned texture() const { return texture_; }

private:
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    PixelSize size_;
    bool works_ = true;
};

}  // namespace host
