// An SDL window with an OpenGL ES 2 context, on the desktop or on no screen at all.
#pragma once

#include <memory>

#include "host/video/bitmap.h"

struct SDL_Window;

namespace host {

class GlSurface {
public:
    enum class Place { desktop, offscreen };

    /// Starts hidden, with its context current. Throws when there is no display or no GL.
    GlSurface(Place place, PixelSize size);

    void makeCurrent() const;
    [[nodiscard]] SDL_Window* window() const { return window_.get(); }
    /// Whether what is drawn stays on the surface from one frame to the next, also once it has been shown.
    [[nodiscard]] bool keepsPicture() const { return keepsPicture_; }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Place place);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool keepsPicture_ = false;
};

}  // namespace host
