#pragma once
// Every glBindTexture of the renderer goes through here, with a record of the texture bound, so
// that a flush drawing from the texture already bound changes no GL state.
#include <GL/gl.h>

namespace platform::gl {

void BindTexture(GLuint name);
// A texture name was deleted: GL bound 0 in its place if it was bound.
void ForgetTexture(GLuint name);
// A new context binds nothing yet.
void ResetTextureBinding();

} // namespace platform::gl
