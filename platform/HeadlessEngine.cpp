/*
 * Runs a game without a window: frame times and input come from queues, textures are pixel arrays
 * in memory, and draws and state changes are recorded for later inspection. System_Start drives
 * it, taking the next scripted input, then calling the frame function and the render function.
 * Quads are accepted only inside a scene. With cover planning on, screen quads and clears wait in
 * m_pending until DrawPending replays them, so code that changes textures or drawing settings has
 * to empty that queue first. Loaded pictures stay encoded until their pixels are needed.
 */
#include "platform/HeadlessEngine.h"
#include "platform/BlockCopy.h"
#include <tuple>

#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/ImageCodec.h"
#include "platform/QuitSignals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace platform {
namespace {

// Reported as the window handle between System_Initiate and System_Shutdown; outside that span the
// handle reads 0.
constexpr std::uintptr_t kWindowHandle = 1;

// Handles never repeat within the process, so a handle kept past its engine names nothing in the next.
std::uintptr_t NextHandle()
{
    static std::uintptr_t next = 0x1000;
    return next++;
}

// Eight digits with leading zeros, so 0xFF becomes "000000FF" and colours line up in the event
// list.
std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

} // namespace

HeadlessEngine::HeadlessEngine()
{
    m_bools = {{UseSound, true}, {HideMouse, true}, {ShowSplash, true}};
    m_ints = {{ScreenWidth, 800}, {ScreenHeight, 600}, {ScreenBpp, 32}};
}

HeadlessEngine::~HeadlessEngine() = default;

// ---- scripting ----

void HeadlessEngine::QueueDeltas(const std::vector<float>& deltas)
{
    m_deltas.insert(m_deltas.end(), deltas.begin(), deltas.end());
}

void HeadlessEngine::QueueInput(const FrameInput& input) { m_inputQueue.push_back(input); }

void HeadlessEngine::ApplyInput(const FrameInput& input)
{
    // A script may give one coordinate alone, and the other keeps its value: x = 5 with the
    // pointer at (2, 9) moves it to (5, 9).
    if (input.mouseX || input.mouseY)
        m_input.PlacePointer(input.mouseX.value_or(m_input.MouseX()), input.mouseY.value_or(m_input.MouseY()));
    if (input.mouseOver) m_mouseOver = *input.mouseOver;
    // Presses go in before releases, so a key listed in both is pressed and then let go within the
    // same frame.
    for (int key : input.pressed)
        m_input.OnButton(key, true);
    for (int key : input.released)
        m_input.LetGo(key);
    // The window's events, spread over the frames as the window engine spreads them.
    for (const InputState::PointerEvent& event : input.pointerEvents)
        m_input.OnPointerEvent(event);
    if (input.key) m_key = input.key;
    if (input.chr) m_char = input.chr;
}

// Takes at most one entry from each queue per frame. With two deltas queued, the third frame falls
// back to the default delta. The per-frame input is reset before the new input is applied; the
// other way round, the reset would wipe what the script has just supplied. The key and character
// last one frame, while mouseOver stays until an input changes it.
void HeadlessEngine::AdvanceFrame()
{
    m_input.BeginFrame();
    m_key = 0;
    m_char = 0;
    if (!m_deltas.empty()) {
        m_delta = m_deltas.front();
        m_deltas.pop_front();
    } else {
        m_delta = m_defaultDelta;
    }
    if (!m_inputQueue.empty()) {
        ApplyInput(m_inputQueue.front());
        m_inputQueue.pop_front();
    }
}

void HeadlessEngine::SetControllers(const std::vector<std::optional<ControllerState>>& controllers)
{
    m_controllers = controllers;
}

bool HeadlessEngine::SimulateExitRequest()
{
    // With no exit function set, the request is granted.
    EngineCallback exit = m_funcs[ExitFunc];
    return !exit || exit();
}

void HeadlessEngine::SimulateFocusLost()
{
    // As a window does: what is held is let go before the game hears of the loss.
    Input_LetGoOfHeld();
    if (EngineCallback f = m_funcs[FocusLostFunc]) f();
}

void HeadlessEngine::SimulateFocusGained()
{
    if (EngineCallback f = m_funcs[FocusGainFunc]) f();
}

void HeadlessEngine::SetDrawPixels(bool draw)
{
    // Quads already queued were accepted under the old setting, so they are drawn before it
    // changes.
    DrawPending();
    m_drawPixels = draw;
}

void HeadlessEngine::SetScreenPixels(bool on)
{
    DrawPending();
    m_screenPixels = on;
}

void HeadlessEngine::SetCoverPlanning(bool on)
{
    // After planning is switched off, quads are drawn at once. Without this they would land
    // beneath older ones still in the queue.
    DrawPending();
    m_coverPlanning = on;
}

void HeadlessEngine::ClearRecord()
{
    // Queued quads know their record by a number counted from the start of the run. Adding up what
    // is dropped lets DrawPending turn that number into an index, or see that the record is gone.
    m_forgottenQuads += m_quads.size();
    m_quads.clear();
    m_clips.clear();
    m_events.clear();
    m_logLines.clear();
}

void HeadlessEngine::ForgetQuads()
{
    m_forgottenQuads += m_quads.size();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Events and log lines are left alone.
    std::vector<RecordedQuad>().swap(m_quads);
    std::vector<RecordedClip>().swap(m_clips);
}

// ---- pixels ----

HTEXTURE HeadlessEngine::BackBuffer()
{
    // The size is at least 1 x 1, so a zero screen size still yields a texture.
    const int w = std::max(1, m_ints[ScreenWidth]);
    const int h = std::max(1, m_ints[ScreenHeight]);
    const CpuTexture* current = Texture(m_backBuffer);
    if (!current || current->width != w || current->height != h) {
        // A changed screen size gives a new texture under a new handle, with its pixels at zero. A
        // back buffer handle kept from before then finds nothing.
        m_textures.erase(m_backBuffer);
        m_backBuffer = Texture_Create(w, h);
    }
    return m_backBuffer;
}

const CpuTexture* HeadlessEngine::FindTexture(HTEXTURE tex) const { return Texture(tex); }

std::uint32_t HeadlessEngine::Pixel(HTEXTURE tex, int x, int y) const
{
    const CpuTexture* t = FindTexture(tex);
    if (!t || x < 0 || y < 0 || x >= t->width || y >= t->height) return 0;
    return t->pixels[static_cast<size_t>(y) * t->width + x];
}

bool HeadlessEngine::SaveTexturePng(HTEXTURE tex, const std::string& path) const
{
    const CpuTexture* t = FindTexture(tex);
    return t && WritePng(path, t->width, t->height, t->pixels.data());
}

// Gives access to pixels, decoding a loaded picture on first use, which is why a const method
// fills in the texture. Callers that need only the size use Sized and avoid the decoding.
CpuTexture* HeadlessEngine::Texture(HTEXTURE tex) const
{
    auto it = m_textures.find(tex);
    if (it == m_textures.end()) return nullptr;
    if (auto encoded = m_encoded.find(tex); encoded != m_encoded.end()) {
        CpuTexture& texture = it->second;
        ArgbImage image;
        // The header was read at load; a body that does not decode reads as transparent pixels.
        if (DecodeImage(encoded->second.data(), encoded->second.size(), image) && image.width == texture.width &&
            image.height == texture.height)
            texture.pixels = std::move(image.pixels);
        else
            texture.pixels.resize(static_cast<size_t>(texture.width) * texture.height);
        // Dropped whether or not it decoded, so a broken picture is tried only once.
        m_encoded.erase(encoded);
    }
    return &it->second;
}

const CpuTexture* HeadlessEngine::Sized(HTEXTURE tex) const
{
    auto it = m_textures.find(tex);
    return it == m_textures.end() ? nullptr : &it->second;
}

HTEXTURE HeadlessEngine::AddTexture(CpuTexture texture)
{
    const HTEXTURE handle = NextHandle();
    m_textures.emplace(handle, std::move(texture));
    return handle;
}

// The texture the current scene draws into, or null outside a scene. Target 0 means the back
// buffer.
CpuTexture* HeadlessEngine::SceneTarget()
{
    if (!m_inScene) return nullptr;
    return Texture(m_sceneTarget ? Target_GetTexture(m_sceneTarget) : m_backBuffer);
}

// Null means that no pixels are to be written, though the draw may still be recorded. Switching
// screen pixels off affects the back buffer alone; offscreen targets are still drawn.
CpuTexture* HeadlessEngine::PixelTarget()
{
    if (!m_drawPixels || (m_sceneTarget == 0 && !m_screenPixels)) return nullptr;
    return SceneTarget();
}

void HeadlessEngine::ResetClip()
{
    const CpuTexture* target = SceneTarget();
    // With no target the clip is an empty rectangle. In a scene it covers the whole target.
    m_raster.clip = target ? PixelRect{0, 0, target->width, target->height} : PixelRect{};
}

void HeadlessEngine::Event(std::string text) { m_events.push_back(std::move(text)); }

// Only screen draws wait. An offscreen target is drawn at once, so its pixels are there when a
// later quad uses it as a texture.
bool HeadlessEngine::Deferring() { return m_coverPlanning && m_inScene && m_sceneTarget == 0 && PixelTarget(); }

// Tells whether a texture has no transparent pixels, scanning it once and caching the answer: -1
// is unknown, 0 no, 1 yes. Locking a texture or copying into it sets -1 again. The back buffer
// counts as not opaque, since the very draws being planned change it.
bool HeadlessEngine::TextureOpaque(HTEXTURE tex)
{
    CpuTexture* texture = tex && tex != m_backBuffer ? Texture(tex) : nullptr;
    if (!texture || texture->width <= 0 || texture->height <= 0) return false;
    if (texture->opaque < 0) texture->opaque = AllOpaque(texture->pixels.data(), texture->pixels.size()) ? 1 : 0;
    return texture->opaque == 1;
}

void HeadlessEngine::Rasterise(CpuTexture& target, const RasterState& state, const EngineQuad& quad)
{
    const CpuTexture* texture = quad.tex ? Texture(quad.tex) : nullptr;
    const std::int64_t written = RasteriseQuad(target, state, quad, texture);
    // Pixel counts are kept for the screen only. The blended count is the part of the written
    // count that was drawn without the opaque state.
    if (m_sceneTarget != 0) return;
    m_screenWritten += written;
    if (!state.opaque) m_screenBlended += written;
}

// Replays the queued screen draws in their original order, leaving out what the cover plan found
// hidden. It first plans over the quads, then walks the queue again, clearing or rasterising. An
// empty queue costs nothing, so callers need not check.
void HeadlessEngine::DrawPending()
{
    if (m_pending.empty()) return;
    std::vector<Pending> pending;
    // The plan's input points into this local vector, so it must not grow or shrink until the
    // replay is over.
    pending.swap(m_pending);
    CpuTexture* target = Texture(m_backBuffer);
    m_cover.clear();
    for (const Pending& p : pending) {
        if (!p.clear)
            m_cover.push_back({&p.quad.quad, p.quad.clip,
                               ReadsOpaqueTexels(TextureOpaque(p.quad.quad.tex), p.quad.addressU, p.quad.addressV)});
    }
    PlanCover(m_cover, true, m_plan);
    // Clears are not given to the planner, so its indices count quads alone: in the queue clear,
    // quad, clear, quad, the two quads are 0 and 1.
    std::size_t next = 0;
    auto piece = m_plan.pieces.begin();
    for (const Pending& p : pending) {
        if (p.clear) {
            if (target) FillRect(*target, p.quad.clip, p.colour);
            continue;
        }
        const std::size_t index = next++;
        const QuadFate fate = m_plan.fates[index];
        // The record may have been cleared since the quad was queued. With 10 quads forgotten,
        // record 12 is m_quads[2], while record 7 is gone and gets no fate.
        if (p.record >= m_forgottenQuads && p.record - m_forgottenQuads < m_quads.size())
            m_quads[p.record - m_forgottenQuads].fate = fate;
        if (!target || fate == QuadFate::Hidden) continue;
        RasterState state{p.quad.clip, p.quad.addressU, p.quad.addressV, fate == QuadFate::Opaque};
        // One iterator serves the whole walk, so pieces must come in quad order and a hidden quad
        // must have none; otherwise it would stick and later quads would be drawn whole. With
        // pieces for quads 1, 1 and 3, quad 0 is drawn whole, quad 1 twice, quad 2 whole and quad
        // 3 once, each piece under its own clip.
        if (piece == m_plan.pieces.end() || piece->quad != index) {
            Rasterise(*target, state, p.quad.quad);
            continue;
        }
        for (; piece != m_plan.pieces.end() && piece->quad == index; ++piece) {
            state.clip = piece->clip;
            Rasterise(*target, state, p.quad.quad);
        }
    }
    pending.clear();
    m_pending.swap(pending); // its room serves the next scene
}

// ---- system ----

void HeadlessEngine::Release() { ReleaseEngineReference(); }

bool HeadlessEngine::System_Initiate()
{
    m_initiated = true;
    m_error.clear();
    BackBuffer();
    Event("Initiate");
    return true;
}

void HeadlessEngine::System_Shutdown()
{
    // Queued draws are dropped undrawn. Textures, states and records stay.
    m_pending.clear();
    m_initiated = false;
    m_inScene = false;
    Event("Shutdown");
}

bool HeadlessEngine::System_Start()
{
    if (!m_initiated) {
        m_error = "System_Start: System_Initiate was not called";
        return false;
    }
    // Fetched once for the run, unlike the render function, which is looked up every frame and so
    // can be replaced while running.
    EngineCallback frame = m_funcs[FrameFunc];
    if (!frame) {
        m_error = "System_Start: no frame function";
        return false;
    }
    // A limit of zero or less means no limit; the run then ends through the frame function or a
    // quit request.
    const bool endless = m_frameLimit <= 0;
    for (int i = 0; (endless || i < m_frameLimit) && !QuitRequested(); ++i) {
        // A run with no end keeps the draw record of its last frame alone: kept whole, it would
        // fill the memory however long the program runs.
        if (endless && i > 0) ForgetQuads();
        AdvanceFrame();
        ++m_framesRun;
        // A frame function that returns true ends the run before rendering. If the second frame
        // does so, two frames are counted but only one is rendered.
        if (frame()) break;
        if (EngineCallback render = m_funcs[RenderFunc]) render();
    }
    return true;
}

void HeadlessEngine::System_Log(const char* text)
{
    const std::string line = text ? text : "";
    m_logLines.push_back(line);
    const std::string& file = m_strings[LogFile];
    if (file.empty()) return;
    // Opened and closed for each line, so the text has been handed to the file by the time this
    // returns.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

// ---- states ----

void HeadlessEngine::System_SetStateBool(EngineStateId state, bool value)
{
    m_bools[state] = value;
    Event("SetStateBool " + std::to_string(state) + " " + (value ? "1" : "0"));
}

void HeadlessEngine::System_SetStateFunc(EngineStateId state, EngineCallback value)
{
    m_funcs[state] = value;
    Event("SetStateFunc " + std::to_string(state));
}

void HeadlessEngine::System_SetStateHandle(EngineStateId state, std::uintptr_t value)
{
    if (state == WindowHandle) return; // the window handle is the engine's own
    m_handles[state] = value;
    Event("SetStateHandle " + std::to_string(state) + " " + std::to_string(value));
}

void HeadlessEngine::System_SetStateInt(EngineStateId state, int value)
{
    m_ints[state] = value;
    Event("SetStateInt " + std::to_string(state) + " " + std::to_string(value));
}

void HeadlessEngine::System_SetStateString(EngineStateId state, const char* value)
{
    // Null is stored as an empty string. For LogFile that leaves lines in memory only.
    m_strings[state] = value ? value : "";
    Event("SetStateString " + std::to_string(state) + " " + m_strings[state]);
    if (state == LogFile && !m_strings[state].empty())
        std::ofstream(m_strings[state], std::ios::trunc | std::ios::binary); // a new log for every run
}

void HeadlessEngine::System_SetStateArea(EngineStateId state, const EngineArea& value)
{
    m_areas[state] = value;
    Event("SetStateArea " + std::to_string(state) + " " + std::to_string(value.left) + " " + std::to_string(value.top) +
          " " + std::to_string(value.right) + " " + std::to_string(value.bottom));
}

bool HeadlessEngine::System_GetStateBool(EngineStateId state)
{
    auto it = m_bools.find(state);
    return it != m_bools.end() && it->second;
}

EngineCallback HeadlessEngine::System_GetStateFunc(EngineStateId state)
{
    auto it = m_funcs.find(state);
    return it == m_funcs.end() ? nullptr : it->second;
}

std::uintptr_t HeadlessEngine::System_GetStateHandle(EngineStateId state)
{
    if (state == WindowHandle) return m_initiated ? kWindowHandle : 0;
    auto it = m_handles.find(state);
    return it == m_handles.end() ? 0 : it->second;
}

int HeadlessEngine::System_GetStateInt(EngineStateId state)
{
    auto it = m_ints.find(state);
    return it == m_ints.end() ? 0 : it->second;
}

// The pointer belongs to the stored string and holds until that state is set again.
const char* HeadlessEngine::System_GetStateString(EngineStateId state) { return m_strings[state].c_str(); }

EngineArea HeadlessEngine::System_GetStateArea(EngineStateId state)
{
    auto it = m_areas.find(state);
    return it == m_areas.end() ? EngineArea{} : it->second;
}

// ---- resources, timer, input ----

void* HeadlessEngine::Resource_Load(const char* filename, std::uint32_t* size)
{
    return LoadContentBlock(filename, size);
}

void HeadlessEngine::Resource_Free(void* res) { FreeContentBlock(res); }

// Rounds to the nearest whole number: a delta of 0.03 gives 33.3 + 0.5, cut to 33. A delta of zero
// or less gives 0 and avoids the division.
int HeadlessEngine::Timer_GetFPS() { return m_delta > 0 ? static_cast<int>(1.0f / m_delta + 0.5f) : 0; }

void HeadlessEngine::Input_GetMousePos(float* x, float* y)
{
    if (x) *x = m_input.MouseX();
    if (y) *y = m_input.MouseY();
}

bool HeadlessEngine::Input_KeyDown(int key) { return m_input.KeyDown(key); }

bool HeadlessEngine::Input_KeyUp(int key) { return m_input.KeyUp(key); }

bool HeadlessEngine::Input_GetKeyState(int key) { return m_input.KeyHeld(key); }

void HeadlessEngine::Input_RefreshPointer() { Event("RefreshPointer"); }

void HeadlessEngine::Input_LetGoOfHeld() { m_input.ReleaseAll(); }

bool HeadlessEngine::Input_GetHeldMove(int index, float* x, float* y)
{
    const auto& moves = m_input.HeldMoves();
    // Past the last move the outputs are left untouched, so a caller can count up from 0 until
    // this returns false.
    if (index < 0 || index >= static_cast<int>(moves.size())) return false;
    if (x) *x = moves[static_cast<std::size_t>(index)].first;
    if (y) *y = moves[static_cast<std::size_t>(index)].second;
    return true;
}

bool HeadlessEngine::Input_GetControllerState(int index, ControllerState* state)
{
    // The state is reset before the index is checked, so a false result for a missing controller
    // still leaves the caller with a default state, not an old one.
    if (!state) return false;
    *state = ControllerState{};
    if (index < 0 || index >= static_cast<int>(m_controllers.size()) || !m_controllers[index]) return false;
    *state = *m_controllers[index];
    return true;
}

// ---- drawing ----

bool HeadlessEngine::Gfx_BeginScene(HTARGET target)
{
    if (m_inScene) {
        m_error = "Gfx_BeginScene: a scene is already being drawn";
        return false;
    }
    if (target != 0 && m_targets.count(target) == 0) return false;
    // A new screen size takes hold here, as BackBuffer remakes the texture when the size differs.
    if (target == 0) BackBuffer();
    m_inScene = true;
    m_sceneTarget = target;
    // Must follow the two assignments above, because the clip is taken from the target they
    // select.
    ResetClip();
    Event("BeginScene " + std::to_string(target));
    return true;
}

void HeadlessEngine::Gfx_EndScene()
{
    if (!m_inScene) return;
    // Has to run before the observer is called, or it would see a back buffer without the queued
    // quads.
    DrawPending();
    m_inScene = false;
    Event("EndScene");
    if (m_sceneTarget == 0 && m_shownObserver) m_shownObserver();
}

void HeadlessEngine::Gfx_Clear(std::uint32_t color)
{
    Event("Clear " + Hex(color));
    if (m_inScene) {
        // A queued clear carries the clip in force now and keeps its place among the quads, so it
        // wipes only what was drawn before it.
        if (Deferring())
            m_pending.push_back({RecordedQuad{{}, 0, m_raster.clip}, 0, true, color});
        else if (CpuTexture* target = PixelTarget())
            FillRect(*target, m_raster.clip, color);
        return;
    }
    // Between scenes the back buffer is the bound target, as for the window backend.
    if (!m_drawPixels || !m_screenPixels) return;
    CpuTexture* back = Texture(BackBuffer());
    FillRect(*back, PixelRect{0, 0, back->width, back->height}, color);
}

void HeadlessEngine::Gfx_RenderQuad(const EngineQuad* quad)
{
    CpuTexture* target = SceneTarget();
    if (!quad || !target) return; // outside a scene: only loading wanted the texture
    // Recorded even when no pixels are drawn, with the clip and address modes of this moment;
    // later changes to them do not touch it.
    m_quads.push_back({*quad, m_sceneTarget, m_raster.clip, m_raster.addressU, m_raster.addressV});
    if (Deferring())
        m_pending.push_back({m_quads.back(), m_forgottenQuads + m_quads.size() - 1});
    else if (CpuTexture* pixels = PixelTarget())
        Rasterise(*pixels, m_raster, *quad);
}

void* HeadlessEngine::Gfx_StartBatch(int, HTEXTURE, int, int* maxPrim)
{
    if (maxPrim) *maxPrim = 0;
    Event("StartBatch");
    return nullptr; // quads are drawn as they come, so nothing is ever pending
}

void HeadlessEngine::Gfx_SetClipping(int x, int y, int w, int h)
{
    // The request is recorded as given, even outside a scene, where it has no other effect.
    m_clips.push_back({m_sceneTarget, x, y, w, h});
    const CpuTexture* target = SceneTarget();
    if (!target) return;
    // Both sizes at zero or less restore the full target. If only one is, the clip becomes empty
    // and nothing shows.
    if (w <= 0 && h <= 0) {
        ResetClip();
        return;
    }
    const int left = std::clamp(x, 0, target->width), top = std::clamp(y, 0, target->height);
    // The right edge comes from the unclamped x, so a box hanging over the left side loses that
    // part: x = -10 and w = 50 give left 0, right 40 and a width of 40.
    const int right = std::clamp(x + std::max(w, 0), 0, target->width);
    const int bottom = std::clamp(y + std::max(h, 0), 0, target->height);
    m_raster.clip = {left, top, right - left, bottom - top};
}

void HeadlessEngine::Gfx_SetAddressMode(int addressU, int addressV)
{
    m_raster.addressU = addressU;
    m_raster.addressV = addressV;
    Event("AddressMode " + std::to_string(addressU) + " " + std::to_string(addressV));
}

// ---- targets and textures ----

HTARGET HeadlessEngine::Target_Create(int width, int height, bool)
{
    const HTEXTURE tex = Texture_Create(width, height);
    if (!tex) return 0;
    // The target gets a handle of its own, separate from its texture's; Target_GetTexture maps one
    // to the other.
    const HTARGET target = NextHandle();
    m_targets[target] = tex;
    return target;
}

void HeadlessEngine::Target_Free(HTARGET target)
{
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    // Queued quads may use this target's texture, so they are drawn while it still exists.
    DrawPending();
    // Freeing the target being drawn ends its scene without an EndScene event, and quads are
    // ignored until the next scene begins.
    if (m_inScene && m_sceneTarget == target) m_inScene = false;
    m_textures.erase(it->second);
    m_targets.erase(it);
}

HTEXTURE HeadlessEngine::Target_GetTexture(HTARGET target)
{
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second;
}

void HeadlessEngine::Texture_CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy)
{
    // The source may be the back buffer, and the destination may be a texture that queued quads
    // still have to read as it was.
    DrawPending();
    const CpuTexture* from = Texture(src);
    CpuTexture* to = Texture(dst);
    if (!from || !to) return;
    to->opaque = -1;
    BlockCopy block{x, y, w, h, dx, dy};
    // The copy loops below index without checks and rely on the block being trimmed to both
    // textures here.
    if (!block.ClipTo(from->width, from->height, to->width, to->height)) return;
    std::tie(x, y, w, h, dx, dy) = std::tie(block.x, block.y, block.w, block.h, block.dx, block.dy);
    std::vector<std::uint32_t> rows(static_cast<size_t>(w) * h); // the two may be one texture
    for (int row = 0; row < h; ++row)
        std::copy_n(&from->pixels[static_cast<size_t>(y + row) * from->width + x], w,
                    &rows[static_cast<size_t>(row) * w]);
    for (int row = 0; row < h; ++row)
        std::copy_n(&rows[static_cast<size_t>(row) * w], w,
                    &to->pixels[static_cast<size_t>(dy + row) * to->width + dx]);
    Event("CopyBlock");
}

HTEXTURE HeadlessEngine::Texture_Create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
    CpuTexture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<size_t>(width) * height); // zero, untouched until drawn
    return AddTexture(std::move(texture));
}

HTEXTURE HeadlessEngine::Texture_LoadFromMemory(const void* data, std::uint32_t size)
{
    // Size 0 has to be stopped here, since Texture_Load would take the data for a file name.
    return size > 0 ? Texture_Load(static_cast<const char*>(data), size, false) : 0;
}

HTEXTURE HeadlessEngine::Texture_Load(const char* filename, std::uint32_t size, bool)
{
    if (!filename) return 0;
    std::vector<std::uint8_t> bytes;
    // A size above zero means that filename points to the picture's bytes and not to a path.
    if (size > 0)
        bytes.assign(filename, filename + size);
    else if (!ReadContentFile(filename, bytes))
        return 0;
    CpuTexture texture;
    PictureHeader header;
    // Only the header is read, which is enough for the size. The pixels stay empty until Texture
    // decodes the stored bytes, so a damaged body still gets a handle.
    if (!ReadPictureHeader(bytes.data(), bytes.size(), header)) return 0;
    texture.width = header.width;
    texture.height = header.height;
    const HTEXTURE handle = AddTexture(std::move(texture));
    m_encoded.emplace(handle, std::move(bytes));
    return handle;
}

void HeadlessEngine::Texture_Free(HTEXTURE tex)
{
    for (const auto& [target, texture] : m_targets) {
        if (texture == tex) return; // a target's texture goes with Target_Free
    }
    if (tex == m_backBuffer) return;
    // Queued quads name their texture by handle. If it were erased first, they would be drawn
    // without one.
    DrawPending();
    m_textures.erase(tex);
    m_encoded.erase(tex);
}

int HeadlessEngine::Texture_GetWidth(HTEXTURE tex, bool)
{
    const CpuTexture* t = Sized(tex);
    return t ? t->width : 0;
}

int HeadlessEngine::Texture_GetHeight(HTEXTURE tex, bool)
{
    const CpuTexture* t = Sized(tex);
    return t ? t->height : 0;
}

std::uint32_t* HeadlessEngine::Texture_Lock(HTEXTURE tex, bool, int left, int top, int width, int height)
{
    DrawPending(); // the caller may write pixels that queued quads were given as they were
    CpuTexture* t = Texture(tex);
    if (!t) return nullptr;
    // The caller may change alpha through the pointer, so the cached opacity no longer counts.
    t->opaque = -1;
    if (width <= 0 || height <= 0) return t->pixels.data();
    if (left < 0 || top < 0 || left + width > t->width || top + height > t->height) return nullptr;
    // Points into the full texture, so rows lie t->width pixels apart whatever width was asked
    // for. In a texture 100 wide, left 3 and top 2 start at pixel 203.
    return &t->pixels[static_cast<size_t>(top) * t->width + left];
}

// Texture_Lock hands out the texture's own pixels, so there is nothing to write back.
void HeadlessEngine::Texture_Unlock(HTEXTURE) {}

HeadlessEngine& InstallHeadlessEngine()
{
    auto engine = std::make_unique<HeadlessEngine>();
    // Taken before the move, which leaves the pointer empty. The installed engine owns the object,
    // so the reference is good only while it lives.
    HeadlessEngine& result = *engine;
    InstallEngine(std::move(engine));
    return result;
}

} // namespace platform

// With no backend installed, the program gets a headless engine.
EngineInterface* hgeCreate(int version)
{
    if (version != ENGINE_VERSION) return nullptr;
    if (!platform::CurrentEngine()) platform::InstallHeadlessEngine();
    // Each successful call adds a reference, which the caller gives back with Release, as LogLine
    // does. A wrong version returns null and adds none.
    platform::AddEngineReference();
    return platform::CurrentEngine();
}
