#pragma once
// The engine without a display, for tests and tools. Textures are ARGB pixels in memory; quads are
// drawn in software into render targets and the back buffer, and every quad, clip rectangle, state
// change and log line is recorded. Time and input are scripted frame by frame. A loaded picture
// keeps its file's bytes and is decoded when its pixels are first read, drawn or written, so that
// following the game alone decodes nothing.
#include "platform/EngineInterface.h"
#include "platform/InputState.h"
#include "platform/QuadCover.h"
#include "platform/SoftwareRaster.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the player does during one frame.
struct FrameInput {
    std::optional<float> mouseX, mouseY; // unset: the pointer stays where it was
    std::vector<int> pressed;            // went down this frame (and are held from now on)
    std::vector<int> released;           // went up this frame
    int key = 0;                         // this frame's key code (Input_GetKey)
    int chr = 0;                         // this frame's character (Input_GetChar)
    std::optional<bool> mouseOver;
    // Pointer moves and button edges as a window sends them, read at this frame's start: spread over
    // this frame and the next as the window engine spreads them (the fields above are this frame's
    // as they stand, applied first).
    std::vector<InputState::PointerEvent> pointerEvents;
};

struct RecordedQuad {
    EngineQuad quad;
    HTARGET target = 0;
    PixelRect clip;
    int addressU = AddressWrap;
    int addressV = AddressWrap;
    // How the quad was drawn into the screen's pixels (Hidden: under a later opaque quad, so not at
    // all); Blended for every quad that was not drawn into the screen.
    QuadFate fate = QuadFate::Blended;
};

struct RecordedClip {
    HTARGET target = 0;
    int x = 0, y = 0, w = 0, h = 0; // as passed
};

class HeadlessEngine final : public EngineInterface {
public:
    HeadlessEngine();
    ~HeadlessEngine() override;

    // ---- scripting ----
    // How many frames System_Start runs at most (it also ends when the frame callback returns true);
    // 0 or less runs until a quit is asked, keeping the draw record of the last frame only.
    void SetFrameLimit(int frames) { m_frameLimit = frames; }
    // Frame times handed out one per frame; when used up, the default delta is used.
    void QueueDeltas(const std::vector<float>& deltas);
    void SetDefaultDelta(float seconds) { m_defaultDelta = seconds; }
    // Input for the frames to come, one entry per frame.
    void QueueInput(const FrameInput& input);
    // Applies input to the frame that is running now (for tests that call the code directly).
    void ApplyInput(const FrameInput& input);
    // Starts the next frame without running callbacks: next delta, next queued input, edges cleared.
    void AdvanceFrame();
    void SetControllers(const std::vector<std::optional<ControllerState>>& controllers);
    // Calls the exit, focus-lost or focus-gained callback, as the window would (a focus loss lets go
    // of the keys and buttons held first).
    bool SimulateExitRequest();
    void SimulateFocusLost();
    void SimulateFocusGained();
    int FramesRun() const { return m_framesRun; }
    // Called after each scene drawn to the screen ends, as a window would show it.
    void SetShownObserver(std::function<void()> observer) { m_shownObserver = std::move(observer); }
    // Off: quads and clears are still recorded but change no pixels (for measuring submission alone).
    void SetDrawPixels(bool draw);
    // The back buffer (what a window would show) is cleared and drawn only when screen pixels are
    // asked for: off by default, so a test or tool that only follows the game pays for no pixels.
    // Pixel tests and picture tools turn it on before they draw. Render targets are always drawn,
    // since the program itself reads them back (baked pieces, hit boxes, exported pictures).
    void SetScreenPixels(bool on);
    bool ScreenPixels() const { return m_screenPixels; }
    // On (the default): the screen's quads are drawn at the end of their scene, and those wholly
    // under a later opaque quad are left out, opaque ones drawn without blending (the same pixels).
    // Off: every quad is drawn, blended, as it comes.
    void SetCoverPlanning(bool on);
    // Pixels written into the screen by quads since the engine was made: all, and those blended.
    std::int64_t ScreenPixelsWritten() const { return m_screenWritten; }
    std::int64_t ScreenPixelsBlended() const { return m_screenBlended; }

    // ---- what happened ----
    const std::vector<RecordedQuad>& Quads() const { return m_quads; }
    const std::vector<RecordedClip>& Clips() const { return m_clips; }
    // Engine calls that change state, one text each, e.g. "BeginScene 0", "SetStateBool 8 1".
    const std::vector<std::string>& Events() const { return m_events; }
    const std::vector<std::string>& LogLines() const { return m_logLines; }
    void ClearRecord();
    // Only the quads and clips recorded so far, their room included: a long run (a whole campaign)
    // records millions of quads, hundreds of megabytes, that nobody will read.
    void ForgetQuads();

    // ---- pixels ----
    // The back buffer as a texture (ScreenWidth x ScreenHeight, made at System_Initiate or first use).
    HTEXTURE BackBuffer();
    const CpuTexture* FindTexture(HTEXTURE tex) const;
    // 0 when the texture or the pixel does not exist.
    std::uint32_t Pixel(HTEXTURE tex, int x, int y) const;
    bool SaveTexturePng(HTEXTURE tex, const std::string& path) const;
    int TextureCount() const { return static_cast<int>(m_textures.size()); }
    // Loaded pictures whose pixels nobody has asked for yet.
    int UndecodedCount() const { return static_cast<int>(m_encoded.size()); }

    // ---- EngineInterface ----
    void Release() override;
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    const char* System_GetErrorMessage() override { return m_error.c_str(); }
    void System_Log(const char* text) override;

    void System_SetStateBool(EngineStateId state, bool value) override;
    void System_SetStateFunc(EngineStateId state, EngineCallback value) override;
    void System_SetStateHandle(EngineStateId state, std::uintptr_t value) override;
    void System_SetStateInt(EngineStateId state, int value) override;
    void System_SetStateString(EngineStateId state, const char* value) override;
    void System_SetStateArea(EngineStateId state, const EngineArea& value) override;
    bool System_GetStateBool(EngineStateId state) override;
    EngineCallback System_GetStateFunc(EngineStateId state) override;
    std::uintptr_t System_GetStateHandle(EngineStateId state) override;
    int System_GetStateInt(EngineStateId state) override;
    const char* System_GetStateString(EngineStateId state) override;
    EngineArea System_GetStateArea(EngineStateId state) override;

    void* Resource_Load(const char* filename, std::uint32_t* size = nullptr) override;
    void Resource_Free(void* res) override;

    float Timer_GetDelta() override { return m_delta; }
    int Timer_GetFPS() override;

    void Input_GetMousePos(float* x, float* y) override;
    bool Input_KeyDown(int key) override;
    bool Input_KeyUp(int key) override;
    bool Input_GetKeyState(int key) override;
    int Input_GetKey() override { return m_key; }
    int Input_GetChar() override { return m_char; }
    bool Input_IsMouseOver() override { return m_mouseOver; }
    void Input_RefreshPointer() override;
    void Input_LetGoOfHeld() override;
    bool Input_GetHeldMove(int index, float* x, float* y) override;
    int Input_GetControllerCount() override { return static_cast<int>(m_controllers.size()); }
    bool Input_GetControllerState(int index, ControllerState* state) override;

    bool Gfx_BeginScene(HTARGET target = 0) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(std::uint32_t color) override;
    void Gfx_RenderQuad(const EngineQuad* quad) override;
    void* Gfx_StartBatch(int primType, HTEXTURE tex, int blend, int* maxPrim) override;
    void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
    void Gfx_SetAddressMode(int addressU, int addressV) override;

    HTARGET Target_Create(int width, int height, bool zbuffer) override;
    void Target_Free(HTARGET target) override;
    HTEXTURE Target_GetTexture(HTARGET target) override;
    void Texture_CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy) override;

    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_Load(const char* filename, std::uint32_t size = 0, bool mipmap = false) override;
    HTEXTURE Texture_LoadFromMemory(const void* data, std::uint32_t size) override;
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex, bool original = false) override;
    int Texture_GetHeight(HTEXTURE tex, bool original = false) override;
    std::uint32_t* Texture_Lock(HTEXTURE tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                                int height = 0) override;
    void Texture_Unlock(HTEXTURE tex) override;

private:
    // The texture with its pixels (a loaded picture is decoded first).
    CpuTexture* Texture(HTEXTURE tex) const;
    // The texture as it stands, for its size.
    const CpuTexture* Sized(HTEXTURE tex) const;
    HTEXTURE AddTexture(CpuTexture texture);
    CpuTexture* SceneTarget();
    // The texture that a clear or a quad changes now, or null when its pixels are not kept.
    CpuTexture* PixelTarget();
    void ResetClip();
    void Event(std::string text);
    // The screen's scene waits to be drawn whole (see SetCoverPlanning).
    bool Deferring();
    // Draws what the screen's scene has queued; before anything that may change a texture's pixels.
    void DrawPending();
    bool TextureOpaque(HTEXTURE tex);
    void Rasterise(CpuTexture& target, const RasterState& state, const EngineQuad& quad);

    std::map<int, bool> m_bools;
    std::map<int, EngineCallback> m_funcs;
    std::map<int, std::uintptr_t> m_handles;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
    std::map<int, EngineArea> m_areas;
    std::string m_error;
    bool m_initiated = false;

    mutable std::map<HTEXTURE, CpuTexture> m_textures;
    mutable std::map<HTEXTURE, std::vector<std::uint8_t>> m_encoded; // loaded, not yet decoded
    std::map<HTARGET, HTEXTURE> m_targets;
    HTEXTURE m_backBuffer = 0;
    bool m_inScene = false;
    bool m_drawPixels = true;
    bool m_screenPixels = false;
    bool m_coverPlanning = true;
    HTARGET m_sceneTarget = 0;
    std::function<void()> m_shownObserver;
    RasterState m_raster;
    std::int64_t m_screenWritten = 0, m_screenBlended = 0;

    // One queued step of the screen's scene: a quad (with its place in m_quads) or a clear.
    struct Pending {
        RecordedQuad quad;
        std::size_t record = 0;
        bool clear = false;
        std::uint32_t colour = 0;
    };
    std::vector<Pending> m_pending;
    std::size_t m_forgottenQuads = 0; // quads recorded before the first that m_quads holds
    std::vector<CoverQuad> m_cover;
    CoverPlan m_plan;

    int m_frameLimit = 1;
    int m_framesRun = 0;
    std::deque<float> m_deltas;
    float m_defaultDelta = 1.0f / 60.0f;
    float m_delta = 0.0f;

    std::deque<FrameInput> m_inputQueue;
    InputState m_input;
    bool m_mouseOver = true;
    int m_key = 0, m_char = 0;
    std::vector<std::optional<ControllerState>> m_controllers;

    std::vector<RecordedQuad> m_quads;
    std::vector<RecordedClip> m_clips;
    std::vector<std::string> m_events;
    std::vector<std::string> m_logLines;
};

// Installs a fresh headless engine as the one hgeCreate hands out, and returns it.
HeadlessEngine& InstallHeadlessEngine();

} // namespace platform
