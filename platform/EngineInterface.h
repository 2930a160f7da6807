#pragma once
// The engine the whole program draws, times and reads input through. One object from hgeCreate;
// two backends implement it: the headless one (tests, tools) and the SDL2/OpenGL one (the window).
#include <cstddef>
#include <cstdint>
#include <functional>

using HTEXTURE = std::uintptr_t;
using HTARGET = std::uintptr_t;
using HWND = std::uintptr_t;    // opaque window handle
using HCURSOR = std::uintptr_t; // opaque system-cursor handle

constexpr int ENGINE_VERSION = 0x182;

enum EngineStateId : int {
    // bools
    Windowed = 1,
    ZBuffer = 2,
    UseSound = 4,
    HideMouse = 6,
    ShowSplash = 7,
    WideScreen = 8,
    StateBool9 = 9,
    StateBool11 = 11, // true hides the wide-screen side fill
    // callbacks
    FrameFunc = 100,
    RenderFunc = 101,
    FocusLostFunc = 102,
    FocusGainFunc = 103,
    ExitFunc = 105, // returns false: keep running
    // The connection to the display is gone: what must be kept is kept; the process then ends,
    // and no engine call may be made from it.
    DisplayLostFunc = 106,
    // The window went (destroyed from outside) while the game was drawing into it: what must be
    // kept is kept, false when that failed; the process then ends, and no engine call may be made
    // from it.
    WindowGoneFunc = 107,
    // handles
    WindowHandle = 200,
    SystemCursor = 600,
    // integers
    ScreenWidth = 300,
    ScreenHeight = 301,
    ScreenBpp = 302,
    // strings
    Icon = 400,
    Title = 401,
    LogFile = 403,
    // areas: int32 left, top, right, bottom in pixels
    WideStubArea0 = 500,
    WideStubArea1 = 501,
};

using EngineCallback = bool (*)();

struct EngineArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct EngineVertex {
    float x = 0, y = 0, z = 0;
    std::uint32_t col = 0xFFFFFFFF; // ARGB
    float tx = 0, ty = 0;
};

struct EngineQuad {
    EngineVertex v[4];
    HTEXTURE tex = 0;
    std::int32_t blendSrc = 1; // 1 texture x colour, 5 texture + colour
    std::int32_t blendDst = 6; // 6 alpha blend, 1 additive
};

// Texture address modes (the values Direct3D uses: 1 wrap, 2 mirror, 3 clamp, 4 border).
enum EngineAddressMode : int { AddressWrap = 1, AddressMirror = 2, AddressClamp = 3, AddressBorder = 4 };

// Standard system cursors for the SystemCursor handle state.
enum EngineSystemCursor : HCURSOR { CursorArrow = 1, CursorHand = 2, CursorWait = 3, CursorIBeam = 4, CursorHelp = 5 };

// The 80-byte joystick record of one game controller.
struct ControllerState {
    std::int32_t axes[8] = {}; // x, y, z, rx, ry, rz, slider 0, slider 1
    std::uint32_t pov[4] = {};
    std::uint8_t buttons[32] = {};
};
static_assert(sizeof(ControllerState) == 80);

class EngineInterface {
public:
    virtual ~EngineInterface() = default;

    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual const char* System_GetErrorMessage() = 0;
    // The text is written literally (it is data, never a format).
    virtual void System_Log(const char* text) = 0;
    // The screen on top is now of this class (its compiler's name; empty: none). A backend that
    // reports on a run (the window engine's memory report) notes the change; others let it pass.
    virtual void System_NoteTopScreen(const char* /*name*/) {}

    virtual void System_SetStateBool(EngineStateId state, bool value) = 0;
    virtual void System_SetStateFunc(EngineStateId state, EngineCallback value) = 0;
    virtual void System_SetStateHandle(EngineStateId state, std::uintptr_t value) = 0;
    virtual void System_SetStateInt(EngineStateId state, int value) = 0;
    virtual void System_SetStateString(EngineStateId state, const char* value) = 0;
    virtual void System_SetStateArea(EngineStateId state, const EngineArea& value) = 0;
    virtual bool System_GetStateBool(EngineStateId state) = 0;
    virtual EngineCallback System_GetStateFunc(EngineStateId state) = 0;
    virtual std::uintptr_t System_GetStateHandle(EngineStateId state) = 0;
    virtual int System_GetStateInt(EngineStateId state) = 0;
    virtual const char* System_GetStateString(EngineStateId state) = 0;
    virtual EngineArea System_GetStateArea(EngineStateId state) = 0;

    // Whole content file through the content resolver; null when missing. Free with Resource_Free.
    virtual void* Resource_Load(const char* filename, std::uint32_t* size = nullptr) = 0;
    virtual void Resource_Free(void* res) = 0;

    virtual float Timer_GetDelta() = 0;
    virtual int Timer_GetFPS() = 0;

    virtual void Input_GetMousePos(float* x, float* y) = 0;
    virtual bool Input_KeyDown(int key) = 0;
    virtual bool Input_KeyUp(int key) = 0;
    virtual bool Input_GetKeyState(int key) = 0;
    virtual int Input_GetKey() = 0;
    virtual int Input_GetChar() = 0;
    // The pointer over the window's client area (the windowed-mode inside test).
    virtual bool Input_IsMouseOver() = 0;
    // Re-sets the system pointer where it is, so the window system refreshes its look.
    virtual void Input_RefreshPointer() = 0;
    // Every key and button still held counts as released from now on, as at a focus loss: a window
    // that is gone sends no release.
    virtual void Input_LetGoOfHeld() = 0;
    // The index-th place the pointer moved to with a button held this frame, in order, in game
    // coordinates; false past the last.
    virtual bool Input_GetHeldMove(int index, float* x, float* y) = 0;
    virtual int Input_GetControllerCount() = 0;
    // False when the controller could not be read this frame (state is then left zero).
    virtual bool Input_GetControllerState(int index, ControllerState* state) = 0;

    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(std::uint32_t color) = 0;
    virtual void Gfx_RenderQuad(const EngineQuad* quad) = 0;
    // Flushes pending quads; the arguments are accepted for the callers' sake and not used.
    virtual void* Gfx_StartBatch(int primType, HTEXTURE tex, int blend, int* maxPrim) = 0;
    virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
    // Texture-stage address modes for the quads that follow (replaces the device's stage state).
    virtual void Gfx_SetAddressMode(int addressU, int addressV) = 0;

    virtual HTARGET Target_Create(int width, int height, bool zbuffer) = 0;
    virtual void Target_Free(HTARGET target) = 0;
    virtual HTEXTURE Target_GetTexture(HTARGET target) = 0;
    // Copies the block (x, y, w, h) of the source texture to (dx, dy) of the destination, clipped
    // to both textures (replaces the device's surface copy).
    virtual void Texture_CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy) = 0;

    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    virtual HTEXTURE Texture_Load(const char* filename, std::uint32_t size = 0, bool mipmap = false) = 0;
    virtual HTEXTURE Texture_LoadFromMemory(const void* data, std::uint32_t size) = 0;
    // Changes `count` of a picture's pixels, the first being pixel `first` of the picture counted row
    // after row (row pitch = picture width).
    using PixelFilter = std::function<void(std::uint32_t* pixels, std::size_t first, std::size_t count)>;
    // A picture file loaded with its pixels passed through the filter. This default filters the
    // loaded texture through a writing lock; a backend that can filters the decoded rows before the
    // texture has them.
    virtual HTEXTURE Texture_LoadFiltered(const char* filename, const PixelFilter& filter)
    {
        const HTEXTURE tex = Texture_Load(filename);
        if (!tex || !filter) return tex;
        if (std::uint32_t* pixels = Texture_Lock(tex, false)) {
            filter(pixels, 0, static_cast<std::size_t>(Texture_GetWidth(tex)) * Texture_GetHeight(tex));
            Texture_Unlock(tex);
        }
        return tex;
    }
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex, bool original = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE tex, bool original = false) = 0;
    // First pixel of the rectangle (all 0 = whole texture); row pitch = texture width. Null on failure.
    virtual std::uint32_t* Texture_Lock(HTEXTURE tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                                        int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE tex) = 0;
};

// Returns the one engine object (counted; balance with Release). The backend is the one installed
// last (see EngineBackends.h); with none installed, a headless engine is made.
EngineInterface* hgeCreate(int version);
