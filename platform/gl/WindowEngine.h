/*
 * Runs the game's frame loop over one window and its renderer, and carries the game's state, input
 * and drawing calls to them. States may be set before the window opens: they wait in maps, and
 * System_Initiate applies those the window needs. System_Start then needs an open window and a
 * frame function. A turn of the loop waits on the pacer, pumps events, ticks the timer, calls the
 * frame function and then the render function, whose Gfx_EndScene may present. Once the window is
 * gone, drawing calls fall through and shutdown leaves the renderer undeleted.
 */
#pragma once
// The engine a player uses: an SDL2 window, OpenGL drawing, real time and real input, with the
// same contract as the headless engine.
#include "platform/gl/ControllerSet.h"
#include "platform/gl/FramePacer.h"
#include "platform/gl/FillReport.h"
#include "platform/gl/FrameRateReport.h"
#include "platform/gl/FrameTimer.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/SdlButtonBelief.h"
#include "platform/InputState.h"
#include "platform/gl/MemoryReport.h"
#include "platform/EngineInterface.h"
#include "platform/ImageHeader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::gl {

class WindowEngine final : public EngineInterface {
public:
    WindowEngine();
    // Runs System_Shutdown, which returns at once without a window, so an earlier explicit
    // shutdown does no harm.
    ~WindowEngine() override;

    // ---- for tests, tools and benchmarks ----
    std::uint64_t DrawCalls() const { return m_renderer ? m_renderer->DrawCalls() : 0; }
    std::uint64_t QuadsDrawn() const { return m_renderer ? m_renderer->QuadsDrawn() : 0; }
    int TexturePageCount() const { return m_renderer ? m_renderer->TexturePageCount() : 0; }
    int TexturePageRows() const { return m_renderer ? m_renderer->TexturePageRows() : 0; }
    std::int64_t TexturePageUsedArea() const { return m_renderer ? m_renderer->TexturePageUsedArea() : 0; }
    void CountTextures(int& textures, std::uint64_t& cardBytes, std::uint64_t& cpuBytes) const
    {
        if (m_renderer) m_renderer->CountTextures(textures, cardBytes, cpuBytes);
    }
    int TexturePageOf(HTEXTURE tex) const { return m_renderer ? m_renderer->TexturePageOf(tex) : -1; }
    // Includes the black picture System_Initiate shows before the game's first frame.
    std::uint64_t Presents() const { return m_presents; }
    // Off: every quad is drawn, blended, and every frame shown (for comparisons).
    void SetCoverPlanning(bool on)
    {
        if (m_renderer) m_renderer->SetCoverPlanning(on);
    }
    void SetNearestSampling(bool on)
    {
        if (m_renderer) m_renderer->SetNearestSampling(on);
    }
    std::uint64_t NearestQuadsDrawn() const { return m_renderer ? m_renderer->NearestQuadsDrawn() : 0; }
    std::uint64_t StackedQuadsDrawn() const { return m_renderer ? m_renderer->StackedQuadsDrawn() : 0; }
    std::uint64_t Submissions() const { return m_renderer ? m_renderer->Submissions() : 0; }
    bool SetCountSamples(bool on) { return m_renderer && m_renderer->SetCountSamples(on); }
    std::uint64_t SamplesPassed() const { return m_renderer ? m_renderer->SamplesPassed() : 0; }
    std::uint64_t FramesSampled() const { return m_renderer ? m_renderer->FramesSampled() : 0; }
    // When on, every present first keeps a copy of the back buffer (LastPresented).
    void SetCapturePresents(bool on) { m_capture = on; }
    // False, with the outputs untouched, until a present has been captured. Turning capture off
    // keeps the last copy.
    bool LastPresented(std::vector<std::uint32_t>& pixels, int& width, int& height) const;
    void SetPresentObserver(void (*observer)()) { m_presentObserver = observer; }
    bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);
    std::uint32_t WindowId() const;
    // Handles the window events waiting now, as the frame loop does before each frame.
    void PumpEvents();

    // ---- EngineInterface ----
    void Release() override;
    // True at once if the window is already open. A failure leaves m_window null and the reason in
    // m_error, so a later call starts afresh.
    bool System_Initiate() override;
    void System_Shutdown() override;
    // Blocks until m_stop is set or the frame function returns true. m_stop is tested right after
    // the pump, so a quit runs no further frame.
    bool System_Start() override;
    const char* System_GetErrorMessage() override { return m_error.c_str(); }
    void System_Log(const char* text) override;
    void System_NoteTopScreen(const char* name) override;

    void System_SetStateBool(EngineStateId state, bool value) override;
    void System_SetStateFunc(EngineStateId state, EngineCallback value) override;
    void System_SetStateHandle(EngineStateId state, std::uintptr_t value) override;
    void System_SetStateInt(EngineStateId state, int value) override;
    // Null is stored as an empty string. Setting LogFile empties that file, so setting it again
    // mid-run loses the lines so far.
    void System_SetStateString(EngineStateId state, const char* value) override;
    void System_SetStateArea(EngineStateId state, const EngineArea& value) override;
    bool System_GetStateBool(EngineStateId state) override;
    EngineCallback System_GetStateFunc(EngineStateId state) override;
    std::uintptr_t System_GetStateHandle(EngineStateId state) override;
    int System_GetStateInt(EngineStateId state) override;
    // An unset state gives an empty string, not null. The pointer holds until that state is set
    // again.
    const char* System_GetStateString(EngineStateId state) override;
    EngineArea System_GetStateArea(EngineStateId state) override;

    void* Resource_Load(const char* filename, std::uint32_t* size = nullptr) override;
    void Resource_Free(void* res) override;

    float Timer_GetDelta() override { return m_timer.Delta(); }
    int Timer_GetFPS() override { return m_timer.Fps(); }

    void Input_GetMousePos(float* x, float* y) override;
    bool Input_KeyDown(int key) override { return m_input.KeyDown(key); }
    bool Input_KeyUp(int key) override { return m_input.KeyUp(key); }
    bool Input_GetKeyState(int key) override { return m_input.KeyHeld(key); }
    int Input_GetKey() override { return m_input.Key(); }
    int Input_GetChar() override { return m_input.Char(); }
    bool Input_IsMouseOver() override;
    void Input_RefreshPointer() override;
    void Input_LetGoOfHeld() override;
    bool Input_GetHeldMove(int index, float* x, float* y) override;
    int Input_GetControllerCount() override { return m_controllers ? m_controllers->Count() : 0; }
    // The state is reset before the read, so a missing controller leaves no stale buttons behind.
    bool Input_GetControllerState(int index, ControllerState* state) override;

    bool Gfx_BeginScene(HTARGET target = 0) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(std::uint32_t color) override;
    void Gfx_RenderQuad(const EngineQuad* quad) override;
    // Offers no batch: it flushes what is queued, sets maxPrim to 0 and returns null, so quads go
    // through Gfx_RenderQuad.
    void* Gfx_StartBatch(int primType, HTEXTURE tex, int blend, int* maxPrim) override;
    void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
    void Gfx_SetAddressMode(int addressU, int addressV) override;

    HTARGET Target_Create(int width, int height, bool zbuffer) override;
    void Target_Free(HTARGET target) override;
    HTEXTURE Target_GetTexture(HTARGET target) override;
    void Texture_CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy) override;

    HTEXTURE Texture_Create(int width, int height) override;
    // With size above 0, filename points to the picture's bytes in memory, not to a path. mipmap
    // is ignored.
    HTEXTURE Texture_Load(const char* filename, std::uint32_t size = 0, bool mipmap = false) override;
    // Goes through Texture_Load, so size 0 must be refused here: the data would be read as a file
    // name.
    HTEXTURE Texture_LoadFromMemory(const void* data, std::uint32_t size) override;
    HTEXTURE Texture_LoadFiltered(const char* filename, const PixelFilter& filter) override;
    // The size is read before the texture is freed. 512 x 512 is 262,144 pixels, at 4 bytes each 1
    // MB; 1024 x 200 stays below that and sets the flag only if the pages lose rows.
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex, bool original = false) override;
    int Texture_GetHeight(HTEXTURE tex, bool original = false) override;
    std::uint32_t* Texture_Lock(HTEXTURE tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                                int height = 0) override;
    void Texture_Unlock(HTEXTURE tex) override;

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void OnWindowSystemPress(const SDL_Event& event);
    void OnCloseRequest();
    // A repeated notice is ignored. On a loss, held input is let go before the game's callback
    // runs, so the callback already sees it released.
    void OnFocus(bool gained);
    void RefreshDisplay();
    // Whether the frame was drawn.
    bool RenderFrame();
    void Repaint();
    void ApplyCursorStates();
    // The pending clear comes before the capture so that the copy shows it, and the capture before
    // the swap, after which the back buffer's contents are undefined.
    void Present();
    // Sleeps until a window-system event or the given seconds pass; handles the events.
    void RestFor(double seconds);
    void NoteGrownPages(int rowsBefore);
    // If the strips fail, the whole picture is decoded anew and filtered from pixel 0, so a filter
    // may meet the first rows twice.
    HTEXTURE LoadImageData(const void* data, std::size_t size, const PixelFilter& filter);
    // The filter gets each strip's offset in the whole picture: at width 2000, the strip from row
    // 64 starts at pixel 128,000.
    HTEXTURE LoadLargeByStrips(const void* data, std::size_t size, const PictureHeader& header,
                               const PixelFilter& filter);
    void GiveBackFreedMemory();
    // At least 1, so a width set to 0 or below cannot give the display mapping an empty game area.
    int GameWidth();
    int GameHeight();
    EngineCallback Func(EngineStateId state) const;
    // The window is there to be asked about and drawn into (not gone); the renderer may draw.
    bool WindowUsable() const;
    bool CanDraw() const;

    std::map<int, bool> m_bools;
    std::map<int, EngineCallback> m_funcs;
    std::map<int, std::uintptr_t> m_handles;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
    std::string m_error;

    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<ControllerSet> m_controllers;
    // Holds the pointer in window coordinates; the queries convert to game coordinates, so a
    // resize needs no correction here.
    InputState m_input;
    SdlButtonBelief m_buttons;
    FrameTimer m_timer;
    // Its rest callback is RestFor, so events may be handled, and m_stop set, while the loop
    // waits.
    FramePacer m_pacer;
    FrameRateReport m_rateReport;
    MemoryReport m_memoryReport;
    FillReport m_fillReport;
    bool m_freedLargeTexture = false;
    bool m_focused = true;
    // Lets one frame through while the pacer rests. RenderFrame clears it before drawing, so a
    // request made meanwhile holds for the next frame.
    bool m_repaint = false;
    bool m_stop = false;

    std::uint64_t m_presents = 0;
    bool m_capture = false;
    void (*m_presentObserver)() = nullptr;
    std::vector<std::uint32_t> m_captured;
    int m_capturedWidth = 0, m_capturedHeight = 0;
};

} // namespace platform::gl
