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

class GlFramebufferName {
public:
    GlFramebufferName() { Gl().GenFramebuffers(1, &m_name); }
    ~GlFramebufferName()
    {
        if (m_name)
            Gl().DeleteFramebuffers(1, &m_name);
    }
    GlFramebufferName(const GlFramebufferName&) = delete;
    GlFramebufferName& operator=(const GlFramebufferName&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

class GlBufferName {
public:
    GlBufferName() { Gl().GenBuffers(1, &m_name); }
    ~GlBufferName()
    {
        if (m_name)
            Gl().DeleteBuffers(1, &m_name);
    }
    GlBufferName(const GlBufferName&) = delete;
    GlBufferName& operator=(const GlBufferName&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

} // namespace platform::gl
