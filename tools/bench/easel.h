// Draws a driven game as its window would, on no screen.
#pragma once

#include <GLES2/gl2.h>

#include "bench/staging.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"

namespace bench {

struct EaselOptions {
    /// Redraws every frame whole, as a window did before it kept its last picture and redrew only what changed.
    bool drawsWhole = false;
    host::PixelSize size = screenSize;
};

class Easel {
public:
    explicit Easel(app::App& app, EaselOptions options = {})
        : app_(app),
          size_(options.size),
          surface_(host::GlSurface::Place::offscreen, options.size),
          renderer_(app.dataDirectory(), app.fonts(), app.log()) {
        renderer_.setDrawsWhole(options.drawsWhole);
        // As the game's window does where it can keep its picture.
        renderer_.setSurfaceKeepsPicture(surface_.keepsPicture());
    }

    void makeCurrent() const { surface_.makeCurrent(); }

    /// From the display tree to finished pixels. Returns the number of draw calls.
    int draw() {
        app_.engine().stage().draw(list_);
        return draw(list_);
    }

    /// Needs this easel's context to be current.
    int draw(const engine::DrawList& list) {
        const int drawCalls = renderer_.draw(list, size_);
        renderer_.rehearse();
        glFinish();
        return drawCalls;
    }

    /// Of the last draw, from 0 for nothing to 1 for the whole surface.
    [[nodiscard]] double redrawnShare() const { return renderer_.redrawnShare(); }
    [[nodiscard]] host::Bitmap readPixels() const { return renderer_.readPixels(); }

private:
    app::App& app_;
    host::PixelSize size_;
    host::GlSurface surface_;
    host::Renderer renderer_;
    engine::DrawList list_;
};

}  // namespace bench
