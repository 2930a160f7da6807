#include "platform/gl/GlFunctions.h"

#include <SDL.h>

namespace platform::gl {
namespace {

GlFunctions& Table()
{
    static GlFunctions table;
    return table;
}

template <class Fn>
bool Fetch(Fn& slot, const char* name)
{
    slot = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
    return slot != nullptr;
}

} // namespace

bool LoadGlFunctions()
{
    GlFunctions& t = Table();
    bool ok = Fetch(t.GenFramebuffers, "glGenFramebuffers");
    ok = Fetch(t.DeleteFramebuffers, "glDeleteFramebuffers") && ok;
    ok = Fetch(t.BindFramebuffer, "glBindFramebuffer") && ok;
    ok = Fetch(t.FramebufferTexture2D, "glFramebufferTexture2D") && ok;
    ok = Fetch(t.CheckFramebufferStatus, "glCheckFramebufferStatus") && ok;
    ok = Fetch(t.BlendFuncSeparate, "glBlendFuncSeparate") && ok;
    return ok;
}

const GlFunctions& Gl()
{
    return Table();
}

} // namespace platform::gl
