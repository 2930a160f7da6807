#pragma once
// A render target: a framebuffer object drawing into one of the renderer's textures.
#include "platform/gl/GlHandles.h"
#include "platform/EngineInterface.h"

namespace platform::gl {

struct GlRenderTarget {
    GlFramebufferName framebuffer;
    HTEXTURE texture = 0;
    int width = 0;
    int height = 0;
};

} // namespace platform::gl
