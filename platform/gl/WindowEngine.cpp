#include "platform/gl/WindowEngine.h"
#include "platform/gl/MemoryReport.h"

#include "platform/StartupTrace.h"

#include "platform/gl/GlFunctions.h"
#include "platform/gl/KeyMap.h"
#include "platform/gl/StartCrashGuard.h"
#include "platform/gl/WindowSystemErrors.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/ImageCodec.h"
#include "platform/JpegDecode.h"
#include "platform/PngDecode.h"
#include "platform/QuadCover.h"
#include "platform/gl/GlTexture.h"
#include "platform/QuitSignals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace platform::gl {
namespace {

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsInputEvent(Uint32 type)
{
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEWHEEL ||
           (type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERDEVICEREMAPPED);
}

} // namespace

WindowEngine::WindowEngine() : m_pacer(&SteadySeconds, [this](double seconds) { RestFor(seconds); })
{
    m_bools = {{UseSound, true}, {HideMouse, true}, {ShowSplash, true}};
    m_ints = {{ScreenWidth, 800}, {ScreenHeight, 600}, {ScreenBpp, 32}};
}

WindowEngine::~WindowEngine() { System_Shutdown(); }

// ---- tests, tools ----

bool WindowEngine::LastPresented(std::vector<std::uint32_t>& pixels, int& width, int& height) const
{
    if (m_captured.empty()) return false;
    pixels = m_captured;
    width = m_capturedWidth;
    height = m_capturedHeight;
    return true;
}

bool WindowEngine::ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    if (!m_renderer) return false;
    m_renderer->ReadBackBuffer(pixels, width, height);
    return true;
}

std::uint32_t WindowEngine::WindowId() const { return m_window ? m_window->Id() : 0; }

// ---- system ----

void WindowEngine::Release() { ReleaseEngineReference(); }

namespace {
constexpr int kMappedBlockBytes = 1 << 20;
constexpr int kKeptHeapBytes = 4 << 20;
} // namespace

bool WindowEngine::System_Initiate()
{
    if (m_window) return true;
    m_error.clear();
    // Pictures decode through blocks of megabytes that live for a moment (the decoded file, the
    // converted pixels, a locked copy). Left to itself the C library soon serves such blocks from
    // its heap and keeps them until the frame ends (GiveBackFreedMemory), so a wallpaper paged in
    // counted its passing copies in the peak; mapped one by one they go back as each is freed.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    // Fixing that threshold also fixes the heap's trim threshold at its small default: the software
    // GL driver's storage of every draw, freed at the heap's top, went back to the system each time,
    // and each shrink stopped every thread of the driver (20,000 sprites: 0.5 s a frame instead of
    // 30 ms). Freed heap goes back at the end of a frame that let go of pictures (GiveBackFreedMemory).
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    StartupMark("window: opening");
    m_window = GlWindow::Open({m_strings[Title], GameWidth(), GameHeight(), m_bools[Windowed]}, m_error);
    if (!m_window) {
        EndStartGuard();
        return false;
    }
    if (!LoadGlFunctions()) {
        EndStartGuard();
        m_error = "OpenGL with framebuffer objects is not available";
        m_window.reset();
        return false;
    }
    StartupMark("window: open");
    m_renderer = std::make_unique<GlRenderer>();
    if (m_fillReport.On()) m_renderer->SetCountSamples(true);
    StartupMark("window: renderer");
    // Shown black at once, not with whatever its memory held until the game has loaded its first
    // screen; a game's first frame starts from black too (the first screen fades in).
    m_renderer->Clear(0xFF000000u);
    Present();
    EndStartGuard();
    m_controllers = std::make_unique<ControllerSet>();
    m_window->SetIcon(m_strings[Icon]);
    ApplyCursorStates();
    RefreshDisplay();
    SDL_StartTextInput();
    int mouseX = 0, mouseY = 0;
    SDL_GetMouseState(&mouseX, &mouseY);
    m_input.OnMouseMove(static_cast<float>(mouseX), static_cast<float>(mouseY));
    m_focused = true;
    m_pacer.SetFocused(true);
    m_pacer.SetVisible(true);
    m_pacer.SetVsync(m_window->VsyncOn());
    m_pacer.SetRefreshRate(m_window->RefreshRate());
    m_timer.Start();
    StartupMark("window: ready");
    return true;
}

void WindowEngine::System_Shutdown()
{
    if (!m_window) return;
    m_controllers.reset();
    if (WindowGone()) {
        // Nothing is said to the server about the window, and its GL objects are not deleted: the
        // process ends soon, and an end of either could wait for good on a reply that never comes.
        static auto* const abandoned = new std::vector<std::unique_ptr<GlRenderer>>(); // never freed, on purpose
        abandoned->push_back(std::move(m_renderer));
        m_window->Abandon();
        m_window.reset();
        return;
    }
    SDL_StopTextInput();
    m_renderer.reset();
    m_window.reset();
}

bool WindowEngine::System_Start()
{
    if (!m_window) {
        m_error = "System_Start: System_Initiate was not called";
        return false;
    }
    if (!Func(FrameFunc)) {
        m_error = "System_Start: no frame function";
        return false;
    }
    m_stop = false;
    m_timer.Start();
    m_pacer.Reset();
    for (;;) {
        m_input.BeginFrame();
        m_pacer.AwaitFrame();
        PumpEvents();
        if (m_stop) break;
        m_input.EndEvents();
        RefreshDisplay();
        m_timer.Tick();
        // Until the next pump the game may draw: the window lost meanwhile ends the game inside.
        const DrawingScope drawing;
        if (EngineCallback frame = Func(FrameFunc); !frame || frame()) break;
        StartupMark("frame: updated");
        const bool drawn = RenderFrame();
        m_rateReport.Count(drawn, m_presents);
        m_fillReport.Count(m_renderer->SamplesPassed(), m_renderer->FramesSampled(),
                           static_cast<double>(m_renderer->Display().DrawableWidth()) *
                               m_renderer->Display().DrawableHeight());
        GiveBackFreedMemory();
        m_memoryReport.Count(*m_renderer);
    }
    // No release comes from a window that is gone: what the game keeps at its end holds a drag as
    // let go where the pointer stands.
    if (WindowGone()) Input_LetGoOfHeld();
    return true;
}

bool WindowEngine::RenderFrame()
{
    // A resting window is not drawn: nobody looks (hidden), or the pause picture stands still over
    // the game (no focus). The picture shown stays until the window loses it.
    if (WindowGone() || (m_pacer.Resting() && !m_repaint)) return false;
    m_repaint = false;
    const std::uint64_t presents = m_presents;
    if (EngineCallback render = Func(RenderFunc)) render();
    m_pacer.SetShown(m_presents != presents);
    return true;
}

void WindowEngine::System_NoteTopScreen(const char* name) { NoteTopScreen(name ? name : ""); }

void WindowEngine::System_Log(const char* text)
{
    const std::string& file = m_strings[LogFile];
    if (file.empty()) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << (text ? text : "") << '\n';
}

void WindowEngine::GiveBackFreedMemory()
{
    // Freed pictures are blocks of megabytes that the C library keeps for later by default; once a
    // frame has let go of large textures (a screen closed), their memory goes back to the system.
    // The CPU copies the closed screen's hit tests and writes left behind go with them: the next
    // screen reads back only what it tests (a photo puzzle's cut pieces held theirs for the run).
    if (!m_freedLargeTexture) return;
    m_freedLargeTexture = false;
    if (m_renderer) m_renderer->DropCpuCopies();
    malloc_trim(0);
}

void WindowEngine::RestFor(double seconds)
{
    // Whole milliseconds, rounded up: a shorter sleep would spin until the frame is due.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (m_window && SDL_WaitEventTimeout(nullptr, std::max(1, ms)))
        PumpEvents(); // the events of the coming frame; a focus gain ends the rest at once
    if (m_stop) m_pacer.Interrupt();
}

EngineCallback WindowEngine::Func(EngineStateId state) const
{
    auto it = m_funcs.find(state);
    return it == m_funcs.end() ? nullptr : it->second;
}

int WindowEngine::GameWidth() { return std::max(1, m_ints[ScreenWidth]); }

int WindowEngine::GameHeight() { return std::max(1, m_ints[ScreenHeight]); }

// ---- events ----

void WindowEngine::PumpEvents()
{
    if (!m_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    // SDL turns only SIGINT and SIGTERM into its quit event; a closed terminal must save too.
    if (QuitRequested()) m_stop = true;
}

void WindowEngine::HandleEvent(const SDL_Event& event)
{
    if (IsInputEvent(event.type)) m_pacer.NoteInput();
    switch (event.type) {
    case SDL_QUIT:
        // The system asks the process to end (a signal, the session closing): the loop ends so that
        // the game shuts down in order and keeps its data. Closing the window is the game's to answer.
        m_stop = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == m_window->Id()) HandleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = VirtualKeyFor(event.key.keysym.sym);
        const bool down = event.type == SDL_KEYDOWN;
        m_input.OnKey(key, down, event.key.repeat != 0);
        if (down && ControlCharFor(key)) m_input.OnChar(ControlCharFor(key));
        break;
    }
    case SDL_TEXTINPUT: m_input.OnText(event.text.text); break;
    case SDL_MOUSEMOTION:
        m_input.OnMouseMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        m_buttons.OnPassed(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        m_input.OnButtonAt(VirtualKeyForButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                           static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    case SDL_SYSWMEVENT:
        if (m_window->IsDestroyNotice(event)) MarkWindowGone("the window system destroyed the window");
        OnWindowSystemPress(event);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (m_controllers) m_controllers->OnAdded(event.cdevice.which);
        break;
    default: break;
    }
}

// A press SDL will drop (it still believes the button held: its release came while the window was
// unmapped) reaches the game all the same, where the window system made it.
void WindowEngine::OnWindowSystemPress(const SDL_Event& event)
{
    const std::optional<GlWindow::Press> press = m_window->PressIn(event);
    if (!press || !m_buttons.DropsPress(press->button)) return;
    m_pacer.NoteInput();
    m_input.OnButtonAt(VirtualKeyForButton(press->button), true, press->x, press->y);
}

void WindowEngine::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: OnCloseRequest(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(true); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        RefreshDisplay();
        Repaint();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: m_pacer.SetVisible(false); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
        m_pacer.SetVisible(true);
        Repaint();
        break;
    default: break;
    }
}

void WindowEngine::Repaint()
{
    // The window system lost the window's picture: the next frame draws and shows it again, even
    // one that repeats the last or comes while the loop rests.
    m_repaint = true;
    if (m_renderer) m_renderer->ForgetLastFrame();
}

void WindowEngine::OnCloseRequest()
{
    // The game decides: its exit callback answers false to keep running.
    EngineCallback exit = Func(ExitFunc);
    if (!exit || exit()) m_stop = true;
}

void WindowEngine::OnFocus(bool gained)
{
    if (gained == m_focused) return;
    m_focused = gained;
    m_pacer.SetFocused(gained);
    if (!gained) Input_LetGoOfHeld();
    if (EngineCallback f = Func(gained ? FocusGainFunc : FocusLostFunc)) f();
    // What the focus loss put up (the pause picture) is drawn by the next frame, once all the
    // events that came with the loss are in: a window destroyed from outside loses its focus first.
    if (!gained) Repaint();
}

bool WindowEngine::WindowUsable() const { return m_window && !WindowGone(); }

bool WindowEngine::CanDraw() const { return m_renderer && !WindowGone(); }

void WindowEngine::RefreshDisplay()
{
    if (!WindowUsable() || !m_renderer) return;
    const bool keepRatio = m_window->IsWindowed() || m_bools[WideScreen];
    m_renderer->SetDisplay(m_window->Mapping(GameWidth(), GameHeight(), keepRatio));
}

void WindowEngine::ApplyCursorStates()
{
    if (!WindowUsable()) return;
    m_window->ShowCursor(!m_bools[HideMouse]);
    if (m_handles.count(SystemCursor)) m_window->SetSystemCursor(m_handles[SystemCursor]);
}

// ---- states ----

void WindowEngine::System_SetStateBool(EngineStateId state, bool value)
{
    m_bools[state] = value;
    if (!WindowUsable()) return;
    if (state == Windowed) {
        m_window->SetWindowed(value, GameWidth(), GameHeight());
        RefreshDisplay();
    } else if (state == WideScreen) {
        RefreshDisplay();
    } else if (state == HideMouse) {
        m_window->ShowCursor(!value);
    }
}

void WindowEngine::System_SetStateFunc(EngineStateId state, EngineCallback value)
{
    m_funcs[state] = value;
    if (state == DisplayLostFunc) SetDisplayLostWork(value); // the lost connection's handler has no engine
    if (state == WindowGoneFunc) SetWindowGoneWork(value);
}

void WindowEngine::System_SetStateHandle(EngineStateId state, std::uintptr_t value)
{
    if (state == WindowHandle) return; // the window handle is the engine's own
    m_handles[state] = value;
    if (state == SystemCursor && WindowUsable()) m_window->SetSystemCursor(value);
}

void WindowEngine::System_SetStateInt(EngineStateId state, int value)
{
    m_ints[state] = value;
    if (WindowUsable() && (state == ScreenWidth || state == ScreenHeight)) {
        if (m_window->IsWindowed()) SDL_SetWindowSize(m_window->Handle(), GameWidth(), GameHeight());
        RefreshDisplay();
    }
}

void WindowEngine::System_SetStateString(EngineStateId state, const char* value)
{
    m_strings[state] = value ? value : "";
    if (state == LogFile && !m_strings[state].empty())
        std::ofstream(m_strings[state], std::ios::trunc | std::ios::binary); // a new log for every run
    if (!WindowUsable()) return;
    if (state == Title)
        m_window->SetTitle(m_strings[state]);
    else if (state == Icon)
        m_window->SetIcon(m_strings[state]);
}

void WindowEngine::System_SetStateArea(EngineStateId, const EngineArea&)
{
    // The free areas are measured from the display; nothing can set them.
}

bool WindowEngine::System_GetStateBool(EngineStateId state)
{
    if (state == Windowed && WindowUsable())
        m_bools[Windowed] = m_window->IsWindowed(); // the desktop may have changed it
    auto it = m_bools.find(state);
    return it != m_bools.end() && it->second;
}

EngineCallback WindowEngine::System_GetStateFunc(EngineStateId state) { return Func(state); }

std::uintptr_t WindowEngine::System_GetStateHandle(EngineStateId state)
{
    if (state == WindowHandle) return m_window ? reinterpret_cast<std::uintptr_t>(m_window->Handle()) : 0;
    auto it = m_handles.find(state);
    return it == m_handles.end() ? 0 : it->second;
}

int WindowEngine::System_GetStateInt(EngineStateId state)
{
    auto it = m_ints.find(state);
    return it == m_ints.end() ? 0 : it->second;
}

const char* WindowEngine::System_GetStateString(EngineStateId state) { return m_strings[state].c_str(); }

EngineArea WindowEngine::System_GetStateArea(EngineStateId state)
{
    if (!m_renderer || (state != WideStubArea0 && state != WideStubArea1)) return {};
    RefreshDisplay();
    return m_renderer->Display().FreeArea(state == WideStubArea0 ? 0 : 1);
}

// ---- resources, input ----

void* WindowEngine::Resource_Load(const char* filename, std::uint32_t* size)
{
    return LoadContentBlock(filename, size);
}

void WindowEngine::Resource_Free(void* res) { FreeContentBlock(res); }

void WindowEngine::Input_GetMousePos(float* x, float* y)
{
    float gameX = m_input.MouseX(), gameY = m_input.MouseY();
    if (m_renderer) m_renderer->Display().WindowToGame(m_input.MouseX(), m_input.MouseY(), gameX, gameY);
    if (x) *x = gameX;
    if (y) *y = gameY;
}

bool WindowEngine::Input_IsMouseOver() { return WindowUsable() && m_window->MouseOver(); }

void WindowEngine::Input_LetGoOfHeld() { m_input.ReleaseAll(); }

bool WindowEngine::Input_GetHeldMove(int index, float* x, float* y)
{
    const auto& moves = m_input.HeldMoves();
    if (index < 0 || index >= static_cast<int>(moves.size())) return false;
    auto [gameX, gameY] = moves[static_cast<std::size_t>(index)];
    if (m_renderer) m_renderer->Display().WindowToGame(gameX, gameY, gameX, gameY);
    if (x) *x = gameX;
    if (y) *y = gameY;
    return true;
}

void WindowEngine::Input_RefreshPointer()
{
    if (WindowUsable()) m_window->RefreshPointer();
}

bool WindowEngine::Input_GetControllerState(int index, ControllerState* state)
{
    if (!state) return false;
    *state = ControllerState{};
    return m_controllers && m_controllers->Read(index, *state);
}

// ---- drawing ----

bool WindowEngine::Gfx_BeginScene(HTARGET target)
{
    if (!CanDraw()) return false;
    if (m_renderer->InScene()) {
        m_error = "Gfx_BeginScene: a scene is already being drawn";
        return false;
    }
    return m_renderer->BeginScene(target);
}

void WindowEngine::Gfx_EndScene()
{
    if (CanDraw() && m_renderer->EndScene()) Present();
}

void WindowEngine::Present()
{
    if (WindowGone()) return;
    m_renderer->ApplyPendingClear();
    if (m_capture) m_renderer->ReadBackBuffer(m_captured, m_capturedWidth, m_capturedHeight);
    StartupMark("frame: drawn");
    m_window->Present();
    ++m_presents;
    if (m_presents == 1) EndStartupTrace();
    if (m_presentObserver) m_presentObserver();
}

void WindowEngine::Gfx_Clear(std::uint32_t color)
{
    if (CanDraw()) m_renderer->Clear(color);
}

void WindowEngine::Gfx_RenderQuad(const EngineQuad* quad)
{
    if (CanDraw() && quad) m_renderer->RenderQuad(*quad);
}

void* WindowEngine::Gfx_StartBatch(int, HTEXTURE, int, int* maxPrim)
{
    if (maxPrim) *maxPrim = 0;
    if (CanDraw()) m_renderer->Flush();
    return nullptr;
}

void WindowEngine::Gfx_SetClipping(int x, int y, int w, int h)
{
    if (CanDraw()) m_renderer->SetClipping(x, y, w, h);
}

void WindowEngine::Gfx_SetAddressMode(int addressU, int addressV)
{
    if (CanDraw()) m_renderer->SetAddressMode(addressU, addressV);
}

// ---- targets and textures ----

HTARGET WindowEngine::Target_Create(int width, int height, bool)
{
    return CanDraw() ? m_renderer->CreateTarget(width, height) : 0;
}

void WindowEngine::Target_Free(HTARGET target)
{
    if (!CanDraw()) return;
    m_freedLargeTexture = true;
    m_renderer->FreeTarget(target);
}

HTEXTURE WindowEngine::Target_GetTexture(HTARGET target) { return m_renderer ? m_renderer->TargetTexture(target) : 0; }

void WindowEngine::Texture_CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy)
{
    if (CanDraw()) m_renderer->CopyBlock(src, x, y, w, h, dst, dx, dy);
}

HTEXTURE WindowEngine::Texture_Create(int width, int height)
{
    if (!CanDraw()) return 0;
    const int rows = m_renderer->TexturePageRows();
    const HTEXTURE tex = m_renderer->CreateBlank(width, height);
    NoteGrownPages(rows);
    return tex;
}

HTEXTURE WindowEngine::Texture_Load(const char* filename, std::uint32_t size, bool)
{
    if (!CanDraw() || !filename) return 0;
    if (size > 0) return LoadImageData(filename, size, {});
    return Texture_LoadFiltered(filename, {});
}

HTEXTURE WindowEngine::Texture_LoadFiltered(const char* filename, const PixelFilter& filter)
{
    std::vector<std::uint8_t> bytes;
    if (!CanDraw() || !filename || !ReadContentFile(filename, bytes)) return 0;
    return LoadImageData(bytes.data(), bytes.size(), filter);
}

HTEXTURE WindowEngine::LoadImageData(const void* data, std::size_t size, const PixelFilter& filter)
{
    // The header is read once: it picks the path, and neither decoder reads the size again.
    PictureHeader header;
    if (!ReadPictureHeader(data, size, header)) return 0;
    if (GlRenderer::IsLargePicture(header.width, header.height)) {
        // A frame header may claim far more rows than its scan codes (8192 x 8192 over a real scan
        // of a few kilobytes passes the data bound): its rows are read through first, so that no
        // texture of the claimed size is made for a picture that cannot fill it.
        if (header.kind == PictureKind::Jpeg && !JpegDirectColoursReadClean(data, size, header) &&
            !JpegOtherColoursReadClean(data, size, header))
            return 0;
        if (const HTEXTURE tex = LoadLargeByStrips(data, size, header, filter)) return tex;
    }
    ArgbImage image;
    if (!DecodeImage(data, size, header, image)) return 0;
    if (filter) filter(image.pixels.data(), 0, image.pixels.size());
    const int rows = m_renderer->TexturePageRows();
    const HTEXTURE tex = m_renderer->LoadPicture(image.width, image.height, image.pixels.data());
    NoteGrownPages(rows);
    return tex;
}

// A large JPEG or PNG reaches its texture a strip of rows at a time: its whole decoded copy is
// never held beside the texture (a wallpaper's is 5 MB), nor a PNG's decoded surface besides.
HTEXTURE WindowEngine::LoadLargeByStrips(const void* data, std::size_t size, const PictureHeader& header,
                                         const PixelFilter& filter)
{
    constexpr int kStripRows = 64;
    HTEXTURE tex = 0;
    GlTexture* texture = nullptr;
    bool opaque = true;
    JpegStripSink sink;
    sink.start = [&](int width, int height) {
        tex = m_renderer->CreateLargePicture(width, height);
        texture = tex ? m_renderer->FindTexture(tex)->Standalone() : nullptr;
        return texture != nullptr;
    };
    sink.strip = [&](std::uint32_t* pixels, int first, int rows) {
        const std::size_t count = static_cast<std::size_t>(texture->Width()) * rows;
        if (filter) filter(pixels, static_cast<std::size_t>(first) * texture->Width(), count);
        opaque = opaque && AllOpaque(pixels, count);
        texture->WriteRows(pixels, first, rows);
        return true;
    };
    const bool decoded = header.kind == PictureKind::Jpeg ? DecodeJpegStrips(data, size, header, kStripRows, sink)
                                                          : DecodePngStrips(data, size, header, kStripRows, sink);
    if (decoded) {
        texture->FilledByRows(opaque);
        return tex;
    }
    if (tex) m_renderer->FreeTexture(tex); // damaged on the way: the general decoder tries it
    return 0;
}

void WindowEngine::NoteGrownPages(int rowsBefore)
{
    // A page that grew let go of its former, shorter texture, and gathered pages went: megabytes to give back.
    if (m_renderer->TexturePageRows() != rowsBefore) m_freedLargeTexture = true;
}

HTEXTURE WindowEngine::Texture_LoadFromMemory(const void* data, std::uint32_t size)
{
    return size > 0 ? Texture_Load(static_cast<const char*>(data), size, false) : 0;
}

void WindowEngine::Texture_Free(HTEXTURE tex)
{
    if (!CanDraw()) return;
    // A megabyte or more (512 x 512 pixels): worth giving back at the end of the frame.
    const int rows = m_renderer->TexturePageRows();
    if (const EngineTexture* t = m_renderer->FindTexture(tex); t && t->Width() * t->Height() >= 512 * 512)
        m_freedLargeTexture = true;
    m_renderer->FreeTexture(tex);
    if (m_renderer->TexturePageRows() < rows)
        m_freedLargeTexture = true; // a page went with its last picture, or gave back its lower rows
}

int WindowEngine::Texture_GetWidth(HTEXTURE tex, bool)
{
    const EngineTexture* t = m_renderer ? m_renderer->FindTexture(tex) : nullptr;
    return t ? t->Width() : 0;
}

int WindowEngine::Texture_GetHeight(HTEXTURE tex, bool)
{
    const EngineTexture* t = m_renderer ? m_renderer->FindTexture(tex) : nullptr;
    return t ? t->Height() : 0;
}

std::uint32_t* WindowEngine::Texture_Lock(HTEXTURE tex, bool readOnly, int left, int top, int width, int height)
{
    return CanDraw() ? m_renderer->Lock(tex, readOnly, left, top, width, height) : nullptr;
}

void WindowEngine::Texture_Unlock(HTEXTURE tex)
{
    if (CanDraw()) m_renderer->Unlock(tex);
}

} // namespace platform::gl
