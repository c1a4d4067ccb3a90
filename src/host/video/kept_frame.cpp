#include "host/video/kept_frame.h"

#include <GLES2/gl2.h>

#include "host/video/texture_atlas.h"

namespace host {

bool KeptFrame::drawInto(PixelSize size) {
    if (!works_ || size.width <= 0 || size.height <= 0) {
        drawOnSurface();
        return false;
    }
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (size != size_) {
        size_ = size;
        glDeleteTextures(1, &texture_);
        // It is shown texel for pixel.
        texture_ = createTexture(size, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        works_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!works_) {
        drawOnSurface();
    }
    return works_;
}

void KeptFrame::drawOnSurface() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace host
