#pragma once
// Owners of SDL handles: each one frees its handle exactly once, in its destructor.
#include <SDL.h>

#include <memory>

namespace platform::gl {

template <auto Free>
struct SdlFree {
    template <class T>
    void operator()(T* handle) const
    {
        if (handle) Free(handle);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, SdlFree<SDL_FreeCursor>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using ControllerPtr = std::unique_ptr<SDL_GameController, SdlFree<SDL_GameControllerClose>>;

// The GL context of one window (SDL_GLContext is a bare pointer type).
class GlContextOwner {
public:
    GlContextOwner() = default;
    explicit GlContextOwner(SDL_GLContext context) : m_context(context) {}
    ~GlContextOwner() { Reset(); }
    GlContextOwner(const GlContextOwner&) = delete;
    GlContextOwner& operator=(const GlContextOwner&) = delete;

    SDL_GLContext Get() const { return m_context; }
    explicit operator bool() const { return m_context != nullptr; }
    // Forgets the context without deleting it.
    void Abandon() { m_context = nullptr; }
    void Reset(SDL_GLContext context = nullptr)
    {
        if (m_context) SDL_GL_DeleteContext(m_context);
        m_context = context;
    }

private:
    SDL_GLContext m_context = nullptr;
};

// One reference to SDL subsystems; SDL counts them, so several owners may coexist.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : m_flags(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    ~SdlSubsystem()
    {
        if (m_flags) SDL_QuitSubSystem(m_flags);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool Ok() const { return m_flags != 0; }

private:
    Uint32 m_flags;
};

} // namespace platform::gl
