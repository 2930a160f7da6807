/*
 * Fills one table of GL entry points through SDL and hands it out read-only through Gl().
 * LoadGlFunctions needs a current context and must run before anything calls through the table,
 * whose slots start null.
 */
#include "platform/gl/GlFunctions.h"

#include <SDL.h>

namespace platform::gl {
namespace {

GlFunctions& Functions()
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
    GlFunctions& t = Functions();
    bool ok = Fetch(t.GenFramebuffers, "glGenFramebuffers");
    // Fetch stands left of && so that one missing name does not keep the later slots from being
    // filled.
    ok = Fetch(t.DeleteFramebuffers, "glDeleteFramebuffers") && ok;
    ok = Fetch(t.BindFramebuffer, "glBindFramebuffer") && ok;
    ok = Fetch(t.FramebufferTexture2D, "glFramebufferTexture2D") && ok;
    ok = Fetch(t.CheckFramebufferStatus, "glCheckFramebufferStatus") && ok;
    ok = Fetch(t.BlendFuncSeparate, "glBlendFuncSeparate") && ok;
    ok = Fetch(t.GenBuffers, "glGenBuffers") && ok;
    ok = Fetch(t.DeleteBuffers, "glDeleteBuffers") && ok;
    ok = Fetch(t.BindBuffer, "glBindBuffer") && ok;
    ok = Fetch(t.BufferData, "glBufferData") && ok;
    ok = Fetch(t.BufferSubData, "glBufferSubData") && ok;
    ok = Fetch(t.DrawRangeElements, "glDrawRangeElements") && ok;
    // An optional group is marked missing by its first slot alone, so callers test that one; its
    // absence does not make the load fail.
    if (!Fetch(t.MapBufferRange, "glMapBufferRange") || !Fetch(t.UnmapBuffer, "glUnmapBuffer"))
        t.MapBufferRange = nullptr;
    if (!Fetch(t.GenQueries, "glGenQueries") || !Fetch(t.DeleteQueries, "glDeleteQueries") ||
        !Fetch(t.BeginQuery, "glBeginQuery") || !Fetch(t.EndQuery, "glEndQuery") ||
        !Fetch(t.GetQueryObjectuiv, "glGetQueryObjectuiv"))
        t.GenQueries = nullptr;
    return ok;
}

const GlFunctions& Gl() { return Functions(); }

} // namespace platform::gl
