#include "host/video/kept_frame.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "host/video/texture_atlas.h"

namespace host {

void KeptFrame::resize(PixelSize size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    glDeleteTextures(1, &texture_);
    // It is shown texel for pixel. Without alpha it has the surface's own layout, which the driver copies fastest.
    texture_ = createTexture(size, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size.width, size.height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
}

void KeptFrame::keep(const engine::Box& area) const {
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const int left = whole(area.left);
    const int bottom = size_.height - whole(area.bottom);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // GL's rows run from the bottom up, in the texture as on the surface.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, left, bottom, whole(area.right) - left,
                        whole(area.bottom) - whole(area.top));
}

}  // namespace host
