#pragma once
// Owners of GL object names: each deletes its name in its destructor (the context must still be current).
#include "platform/gl/GlFunctions.h"
#include "platform/gl/TextureBinding.h"

#include <utility>

namespace platform::gl {

class GlTextureName {
public:
    GlTextureName() { glGenTextures(1, &m_name); }
    ~GlTextureName()
    {
        if (m_name) {
            glDeleteTextures(1, &m_name);
            ForgetTexture(m_name);
        }
    }
    GlTextureName(const GlTextureName&) = delete;
    GlTextureName& operator=(const GlTextureName&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

// A framebuffer or buffer name, made and deleted through the loaded entry points.
template <auto GlFunctions::*Generate, auto GlFunctions::*Delete>
class GlObjectName {
public:
    GlObjectName() { (Gl().*Generate)(1, &m_name); }
    ~GlObjectName()
    {
        if (m_name) (Gl().*Delete)(1, &m_name);
    }
    GlObjectName(const GlObjectName&) = delete;
    GlObjectName& operator=(const GlObjectName&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlFramebufferName = GlObjectName<&GlFunctions::GenFramebuffers, &GlFunctions::DeleteFramebuffers>;
using GlBufferName = GlObjectName<&GlFunctions::GenBuffers, &GlFunctions::DeleteBuffers>;

} // namespace platform::gl
