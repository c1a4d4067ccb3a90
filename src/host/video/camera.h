// Takes pictures of draw lists without a window or a display.
#pragma once

#include "host/video/gl_surface.h"
#include "host/video/renderer.h"

namespace host {

class Camera {
public:
    /// Throws when there is no GL.
    Camera(PixelSize size, std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log)
        : size_(size), surface_(GlSurface::Place::offscreen, size), renderer_(std::move(dataDirectory), fonts, log) {
        // Pictures are taken now and then, of frames far apart.
        renderer_.setDrawsWhole(true);
    }

    [[nodiscard]] Bitmap shoot(const engine::DrawList& list) {
        surface_.makeCurrent();
        drawCalls_ = renderer_.draw(list, size_);
        return renderer_.readPixels();
    }

    /// What the last picture took.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    PixelSize size_;
    GlSurface surface_;
    Renderer renderer_;
    int drawCalls_ = 0;
};

}  // namespace host
