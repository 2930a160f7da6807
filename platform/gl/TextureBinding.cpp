#include "platform/gl/TextureBinding.h"

namespace platform::gl {
namespace {

// One GL context at a time is current in the program; 0 = nothing or not known.
GLuint& Bound()
{
    static GLuint bound = 0;
    return bound;
}

} // namespace

void BindTexture(GLuint name)
{
    if (name != 0 && name == Bound()) return;
    glBindTexture(GL_TEXTURE_2D, name);
    Bound() = name;
}

void ForgetTexture(GLuint name)
{
    if (name == Bound()) Bound() = 0;
}

void ResetTextureBinding() { Bound() = 0; }

} // namespace platform::gl
