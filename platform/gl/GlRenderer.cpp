/*
 * Draws textured quads with fixed-function OpenGL into the window's back buffer or into a target's
 * texture. Within a scene, quads and clears are only recorded as steps; Flush plans, batches and
 * draws them, and has to run before anything changes the textures, settings or framebuffer that
 * waiting steps rely on. The count m_changes goes up when textures change, and EndScene compares
 * it, the clear and the steps with the last frame kept to leave out a repeated one. Textures are
 * found by handle and lie either in shared pages or on their own.
 */
#include "platform/gl/GlRenderer.h"

#include "platform/gl/GrowingBlank.h"
#include "platform/gl/TexelCentres.h"
#include "platform/gl/TextureBinding.h"
#include "platform/BlockCopy.h"

#include <tuple>

#include <algorithm>
#include <cmath>

namespace platform::gl {
namespace {

// The modelview matrix is reset as well, so vertices go in as plain game or target coordinates.
void SetProjection(double left, double right, double bottom, double top)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Full white in all four corners leaves the texels as they are when colours multiply.
bool OpaqueWhite(const EngineQuad& quad)
{
    return std::all_of(std::begin(quad.v), std::end(quad.v),
                       [](const EngineVertex& v) { return v.col == 0xFFFFFFFFu; });
}

} // namespace

// Needs a current context and the entry points loaded, as the copy framebuffer is made through
// Gl(). The states set here are taken as given later: ApplyPendingClear, for one, switches the
// scissor test off and on again without asking how it stood.
GlRenderer::GlRenderer()
{
    ResetTextureBinding();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glAlphaFunc(GL_GREATER, 0.0f); // with blending on, as the quad batch keeps them
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_SCISSOR_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    m_copyFramebuffer = std::make_unique<GlFramebufferName>();
}

GlRenderer::~GlRenderer()
{
    Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Targets before textures: a framebuffer lets go of its texture first.
    m_targets.clear();
    m_textures.clear();
    m_pages.Clear();
    m_copyFramebuffer.reset();
}

void GlRenderer::SetDisplay(const DisplayMapping& mapping)
{
    if (mapping == m_display) return; // nothing moved: the clip of a scene being drawn stays
    // Waiting steps were placed for the old mapping, so they are drawn before it is replaced. A
    // scene into a target does not depend on the mapping and goes on untouched.
    if (m_inScene && m_sceneTarget == 0) Flush();
    m_display = mapping;
    m_steps.ForgetLast();
    if (m_inScene && m_sceneTarget == 0) {
        m_clip = WholeTarget();
        ApplyTarget();
    }
}

// ---- scenes ----

bool GlRenderer::BeginScene(HTARGET target)
{
    if (m_inScene) return false;
    if (target != 0 && m_targets.count(target) == 0) return false;
    m_inScene = true;
    m_samplesPassed.Drawing();
    m_sceneTarget = target;
    m_clip = WholeTarget();
    ApplyTarget();
    // Only a planned screen scene passes its area, in game pixels; targets and unplanned scenes
    // pass 0.
    m_batch.BeginScene(target == 0 && m_coverPlanning ? static_cast<double>(m_clip.w) * m_clip.h : 0.0);
    // EndScene compares this with the count at the end to see whether a texture changed during the
    // scene.
    m_sceneChanges = m_changes;
    m_sceneClear = target == 0 ? m_pendingClear : std::nullopt;
    return true;
}

// True only when the screen has a new picture to present; a scene into a target, a repeated frame
// and a call without a scene all give false.
bool GlRenderer::EndScene()
{
    if (!m_inScene) return false;
    const bool screen = m_sceneTarget == 0;
    // The screen shows the last scene kept; the same steps over the same textures draw it again.
    if (screen && m_coverPlanning && m_changes == m_lastChanges && m_sceneClear == m_lastClear &&
        m_steps.RepeatsLast()) {
        // Nothing is drawn and the pending clear stays pending, so the next scene begins with the
        // same clear and can be matched again.
        m_inScene = false;
        m_steps.Drop();
        return false;
    }
    // Flush returns early when no step waits, so a scene with a clear and no quads gets its clear
    // here.
    if (screen) ApplyPendingClear();
    // Flush looks at m_inScene to apply the clear or mark the target, so the scene may end only
    // after it.
    Flush();
    m_inScene = false;
    if (!screen) {
        m_steps.Drop();
        return false;
    }
    // Textures that changed while the scene was drawn may have changed under its first steps.
    const bool keep = m_changes == m_sceneChanges;
    m_steps.EndShown(keep);
    m_lastClear = m_sceneClear;
    m_lastChanges = m_changes;
    m_batch.Submitted(); // presenting hands the frame to the driver
    m_samplesPassed.Shown();
    return true;
}

void GlRenderer::SetCoverPlanning(bool on)
{
    // Steps already recorded are drawn under the old setting; forgetting the last frame makes the
    // next one be drawn even if its steps are the same.
    Flush();
    m_coverPlanning = on;
    m_steps.ForgetLast();
}

void GlRenderer::SetNearestSampling(bool on)
{
    Flush();
    m_nearestSampling = on;
    m_steps.ForgetLast();
}

void GlRenderer::Clear(std::uint32_t color)
{
    if (!m_inScene) {
        // Between scenes the whole back buffer, once it is drawn or shown: a frame that repeats the
        // last one leaves both buffers as they are.
        m_pendingClear = color;
        return;
    }
    // A step without a source is a clear. Recorded like a quad, it keeps its place between what
    // was drawn before and after it.
    m_steps.Add({{}, {}, nullptr, {m_clip.x, m_clip.y, m_clip.w, m_clip.h}, m_addressU, m_addressV, false, color});
}

void GlRenderer::ApplyPendingClear()
{
    if (!m_pendingClear) return;
    const std::uint32_t color = *m_pendingClear;
    m_pendingClear.reset();
    Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor test limits glClear too, and this clear is for the whole buffer.
    glDisable(GL_SCISSOR_TEST);
    ClearNow(color);
    glEnable(GL_SCISSOR_TEST);
    // Only a scene into a target needs its framebuffer back; a screen scene already draws into
    // framebuffer 0.
    if (m_inScene && m_sceneTarget != 0) ApplyTarget();
}

void GlRenderer::ClearNow(std::uint32_t color)
{
    constexpr float k = 1.0f / 255.0f;
    // The colour is 0xAARRGGBB: 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1.
    glClearColor(((color >> 16) & 0xFF) * k, ((color >> 8) & 0xFF) * k, (color & 0xFF) * k, ((color >> 24) & 0xFF) * k);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Records the quad with the clip and address modes of this moment, so later calls to SetClipping
// or SetAddressMode do not touch it. Drawing waits for Flush.
void GlRenderer::RenderQuad(const EngineQuad& quad)
{
    if (!m_inScene || quad.tex == 0) return; // outside a scene only loading wanted the texture; texture 0 draws nothing
    EngineTexture* texture = FindTexture(quad.tex);
    if (!texture || m_clip.w <= 0 || m_clip.h <= 0) return;
    // LoadPicture may have asked a page to keep only some of the picture's rows. A quad that
    // reaches below them has the rest brought in first, and the source is looked up only
    // afterwards, as it may be another texture by then.
    if (PagedPicture* shortPicture = texture->ReachedBelowRowsKept(m_addressU, m_addressV, quad)) {
        Flush(); // a page may grow into a new texture: what waits must be drawn from the old one
        if (m_pages.KeepAllRows(*shortPicture)) ++m_changes;
    }
    UvMap map;
    GlTexture* source = texture->DrawSource(m_addressU, m_addressV, quad, map);
    if (!source) return;
    m_steps.Add({quad,
                 map,
                 source,
                 {m_clip.x, m_clip.y, m_clip.w, m_clip.h},
                 m_addressU,
                 m_addressV,
                 ReadsOpaqueTexels(texture->Opaque(), m_addressU, m_addressV)});
}

// Whether one game pixel is one pixel of the surface. Always so in a target; on the screen only
// when the picture has the game's size: a game of 800 x 600 shown at 1600 x 1200 gives false.
bool GlRenderer::ExactClips() const
{
    return m_sceneTarget != 0 ||
           (m_display.Picture().w == m_display.GameWidth() && m_display.Picture().h == m_display.GameHeight());
}

void GlRenderer::Flush()
{
    if (m_steps.AllDrawn()) return;
    // The clear lies under the whole scene, so it goes before the first steps drawn.
    if (m_inScene && m_sceneTarget == 0) ApplyPendingClear();
    DrawSteps();
    if (m_inScene && m_sceneTarget != 0) {
        OwnTexture(*m_targets.at(m_sceneTarget)).MarkDrawn();
        // The target's texture has new pixels, so a screen scene that shows it must not pass for a
        // repeat, even with the same steps.
        ++m_changes;
    }
}

// Walks the steps and the plan's pieces side by side in one pass. A step without pieces is drawn
// once within its own clip, one with pieces once for each. With two pieces for step 2 of four
// visible steps, there are five draws. The pieces must be in step order and none may belong to a
// hidden step, or the walk would stop matching.
void GlRenderer::DrawSteps()
{
    const std::span<const SceneStep> steps = m_steps.Rest();
    const CoverPlan& plan = m_steps.PlanRest(m_coverPlanning, ExactClips());
    auto piece = plan.pieces.begin();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QuadFate fate = plan.fates[i];
        if (fate == QuadFate::Hidden) continue;
        if (piece == plan.pieces.end() || piece->quad != i) {
            DrawStep(steps[i], steps[i].clip, fate);
            continue;
        }
        for (; piece != plan.pieces.end() && piece->quad == i; ++piece)
            DrawStep(steps[i], piece->clip, fate);
    }
    // The last batch is still waiting here; it has to be drawn before the steps count as done.
    m_batch.Flush();
    m_steps.RestDrawn();
}

void GlRenderer::DrawStep(const SceneStep& step, const PixelRect& within, QuadFate fate)
{
    const ClipBox clip{within.x, within.y, within.w, within.h};
    if (!(clip == m_scissor)) {
        // Quads already in the batch belong to the old scissor, so they are drawn before it moves.
        m_batch.Flush();
        m_scissor = clip;
        ApplyScissor();
    }
    if (!step.source) {
        // A clear reaches GL at once, so the quads recorded before it must get there first.
        m_batch.Flush();
        ClearNow(step.colour); // limited to the clip rectangle by the scissor
        return;
    }
    // Codes that draw alike batch alike: source 5 adds, any other multiplies; destination 1 adds.
    // Game pixels are the surface's only where the picture is not scaled.
    const bool nearest = m_nearestSampling && ExactClips() &&
                         SamplesTexelCentres(step.quad, step.map, step.source->Width(), step.source->Height());
    // Source code 2 becomes 1 and destination code 5 becomes 6, so such quads need not end a
    // batch. Blending goes off only for quads the plan calls opaque.
    const BatchState state{step.source,
                           step.quad.blendSrc == 5 ? 5 : 1,
                           step.quad.blendDst == 1 ? 1 : 6,
                           step.addressU,
                           step.addressV,
                           fate != QuadFate::Opaque,
                           nearest,
                           m_coverPlanning && OpaqueWhite(step.quad)};
    // A quad the batch cannot take along ends it; drawing the old quads first keeps the order of
    // the scene.
    if (!m_batch.Accepts(state)) m_batch.Flush();
    m_batch.Add(state, step.quad, step.map);
}

void GlRenderer::SetClipping(int x, int y, int w, int h)
{
    if (!m_inScene) return;
    const ClipBox whole = WholeTarget();
    // Both sizes at or below zero mean no clipping. With only one of them so, the clip is empty
    // and RenderQuad drops the quads.
    if (w <= 0 && h <= 0) {
        m_clip = whole;
    } else {
        const int left = std::clamp(x, whole.x, whole.x + whole.w);
        const int top = std::clamp(y, whole.y, whole.y + whole.h);
        // The right edge is worked out from the x given, not from the clamped one: x -10 and w 50
        // on a target that starts at 0 leave 0 to 40, not 0 to 50.
        const int right = std::clamp(x + std::max(w, 0), left, whole.x + whole.w);
        const int bottom = std::clamp(y + std::max(h, 0), top, whole.y + whole.h);
        m_clip = {left, top, right - left, bottom - top};
    }
}

// The modes outlast the scene, as BeginScene does not reset them.
void GlRenderer::SetAddressMode(int addressU, int addressV)
{
    m_addressU = addressU;
    m_addressV = addressV;
}

GlRenderer::ClipBox GlRenderer::WholeTarget() const
{
    if (m_sceneTarget != 0) {
        const GlRenderTarget& target = *m_targets.at(m_sceneTarget);
        return {0, 0, target.width, target.height};
    }
    // The edges round outwards, so a game pixel only partly in view is still inside: a view from
    // -0.5 to 800.5 gives x -1 and width 802. The left and top may thus be negative.
    const int left = static_cast<int>(std::floor(m_display.ViewLeft()));
    const int top = static_cast<int>(std::floor(m_display.ViewTop()));
    const int right = static_cast<int>(std::ceil(m_display.ViewRight()));
    const int bottom = static_cast<int>(std::ceil(m_display.ViewBottom()));
    return {left, top, right - left, bottom - top};
}

void GlRenderer::ApplyTarget()
{
    if (m_sceneTarget != 0) {
        const GlRenderTarget& target = *m_targets.at(m_sceneTarget);
        Gl().BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Get());
        glViewport(0, 0, target.width, target.height);
        // Game row 0 is the texture's first row, which GL keeps at the bottom.
        SetProjection(0, target.width, 0, target.height);
    } else {
        Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, m_display.DrawableWidth(), m_display.DrawableHeight());
        // Bottom and top are passed so that y grows downwards on the screen.
        SetProjection(m_display.ViewLeft(), m_display.ViewRight(), m_display.ViewBottom(), m_display.ViewTop());
    }
    // DrawStep skips the GL call when the clip equals m_scissor, so the two must agree after each
    // change of target.
    m_scissor = m_clip;
    ApplyScissor();
}

void GlRenderer::ApplyScissor()
{
    if (m_sceneTarget != 0) {
        glScissor(m_scissor.x, m_scissor.y, m_scissor.w, m_scissor.h);
        return;
    }
    const PixelBox box = m_display.GameToDrawable(static_cast<float>(m_scissor.x), static_cast<float>(m_scissor.y),
                                                  static_cast<float>(m_scissor.w), static_cast<float>(m_scissor.h));
    // GL counts scissor rows from the bottom: in a drawable 600 high, a box at y 100 with height
    // 50 starts at 450. Targets need no flip, as their row 0 is at the bottom already.
    glScissor(box.x, m_display.DrawableHeight() - box.y - box.h, box.w, box.h);
}

// ---- targets ----

HTARGET GlRenderer::CreateTarget(int width, int height)
{
    const HTEXTURE tex = CreateTexture(width, height, nullptr);
    if (!tex) return 0;
    auto target = std::make_unique<GlRenderTarget>();
    target->texture = tex;
    target->width = width;
    target->height = height;
    // Drawing goes to whichever framebuffer is bound, so waiting steps are drawn before another
    // one is.
    Flush();
    Gl().BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.Get());
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, OwnTexture(*target).Name(), 0);
    const bool complete = Gl().CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    RestoreFramebuffer();
    if (!complete) {
        m_textures.erase(tex);
        return 0;
    }
    // Targets and textures take their handles from one counter, so a target's handle is not also a
    // texture's.
    const HTARGET handle = m_nextHandle++;
    m_targets.emplace(handle, std::move(target));
    return handle;
}

void GlRenderer::FreeTarget(HTARGET target)
{
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    // Waiting steps may read the target's texture or draw into it, so they go first. If the scene
    // was drawing into this target, it ends here.
    Flush();
    ++m_changes;
    if (m_inScene && m_sceneTarget == target) {
        m_inScene = false;
        m_steps.Drop();
        Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const HTEXTURE tex = it->second->texture;
    m_targets.erase(it);
    m_textures.erase(tex);
}

HTEXTURE GlRenderer::TargetTexture(HTARGET target) const
{
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second->texture;
}

bool GlRenderer::IsTargetTexture(HTEXTURE tex) const
{
    return std::any_of(m_targets.begin(), m_targets.end(), [tex](const auto& t) { return t.second->texture == tex; });
}

// A target's texture is always one of its own (made by CreateTexture).
GlTexture& GlRenderer::OwnTexture(const GlRenderTarget& target) const
{
    return *m_textures.at(target.texture)->Standalone();
}

// Puts back what a detour to another framebuffer replaced; within a scene that includes viewport,
// projection and scissor.
void GlRenderer::RestoreFramebuffer()
{
    if (m_inScene)
        ApplyTarget();
    else
        Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Takes one of three ways after clipping the block to both pictures: between two different
// textures of their own it stays on the card, from such a texture into a page it is read back and
// written, and anything else goes through the CPU copies.
void GlRenderer::CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy)
{
    EngineTexture* from = FindTexture(src);
    EngineTexture* to = FindTexture(dst);
    if (!from || !to) return;
    platform::BlockCopy block{x, y, w, h, dx, dy};
    if (!block.ClipTo(from->Width(), from->Height(), to->Width(), to->Height())) return;
    std::tie(x, y, w, h, dx, dy) = std::tie(block.x, block.y, block.w, block.h, block.dx, block.dy);
    // Quads that wait may read the destination as it was, or draw into the source, so both must
    // happen before the copy.
    Flush();
    ++m_changes;
    if (from != to && from->Standalone() && !to->Standalone()) {
        CopyIntoPage(*from->Standalone(), x, y, w, h, *to, dx, dy);
        return;
    }
    // GL leaves overlapping copies undefined; a paged picture is copied as its own pixels.
    if (from == to || !from->Standalone() || !to->Standalone()) {
        CopyThroughCpu(*from, x, y, w, h, *to, dx, dy);
        return;
    }
    Gl().BindFramebuffer(GL_FRAMEBUFFER, m_copyFramebuffer->Get());
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from->Standalone()->Name(), 0);
    BindTexture(to->Standalone()->Name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, dx, dy, x, y, w, h);
    // Detached again, as GL does not detach a deleted texture from a framebuffer that is not
    // bound.
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    to->MarkDrawn();
    RestoreFramebuffer();
}

void GlRenderer::CopyThroughCpu(EngineTexture& src, int x, int y, int w, int h, EngineTexture& dst, int dx, int dy)
{
    const std::uint32_t* pixels = src.Lock(true, 0, 0, 0, 0);
    if (!pixels) return;
    // The block is held apart, so the source is unlocked before the destination is locked and both
    // may be the same picture, even with overlapping blocks.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * h);
    for (int row = 0; row < h; ++row)
        std::copy_n(pixels + static_cast<std::size_t>(y + row) * src.Width() + x, w,
                    &rows[static_cast<std::size_t>(row) * w]);
    src.Unlock();
    WriteBlock(rows, w, h, dst, dx, dy);
}

// The rows (w x h pixels) into dst at (dx, dy), through its CPU copy.
void GlRenderer::WriteBlock(const std::vector<std::uint32_t>& rows, int w, int h, EngineTexture& dst, int dx, int dy)
{
    // The pointer is to the block's first pixel, but one row down is still the whole picture's
    // width further on.
    std::uint32_t* out = dst.Lock(false, dx, dy, w, h);
    if (!out) return;
    for (int row = 0; row < h; ++row)
        std::copy_n(&rows[static_cast<std::size_t>(row) * w], w, out + static_cast<std::size_t>(row) * dst.Width());
    dst.Unlock();
}

void GlRenderer::CopyIntoPage(GlTexture& src, int x, int y, int w, int h, EngineTexture& dst, int dx, int dy)
{
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * h);
    Gl().BindFramebuffer(GL_FRAMEBUFFER, m_copyFramebuffer->Get());
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, src.Name(), 0);
    // These settings pack the rows without gaps, as WriteBlock expects. No flip is needed, since a
    // texture's first row is also the first one read.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(x, y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    RestoreFramebuffer();
    WriteBlock(rows, w, h, dst, dx, dy);
}

// ---- textures ----

HTEXTURE GlRenderer::CreateTexture(int width, int height, const std::uint32_t* pixels)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
    return AddTexture(std::make_unique<GlTexture>(width, height, pixels));
}

HTEXTURE GlRenderer::LoadPicture(int width, int height, const std::uint32_t* pixels)
{
    Flush(); // a page may grow into a new texture: what waits must be drawn from the old one
    // Gathering moves pictures between pages, so it too has to come after the flush.
    GatherPagesIfDue();
    // KeptRows gets only real pixels and sizes; otherwise the full height is asked for. A picture
    // the pages do not take gets a texture of its own below.
    const int kept = pixels && width > 0 && height > 0 ? PagedPicture::KeptRows(width, height, pixels) : height;
    if (std::unique_ptr<PagedPicture> picture = m_pages.Add(width, height, pixels, kept))
        return AddTexture(std::move(picture));
    return CreateTexture(width, height, pixels);
}

HTEXTURE GlRenderer::CreateLargePicture(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
    // A picture small enough for a page is refused, so 0 here need not mean that anything failed.
    if (width <= TexturePages::kLargestPicture && height <= TexturePages::kLargestPicture) return 0;
    Flush();
    return AddTexture(std::make_unique<GlTexture>(width, height, nullptr, GlTexture::Start::Undefined));
}

HTEXTURE GlRenderer::CreateBlank(int width, int height)
{
    const int maxSide = GlTexture::MaxSide();
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return 0;
    PixelVector zeros;
    zeros.resize(static_cast<std::size_t>(width) * height);
    if (width <= TexturePages::kLargestPicture && height <= TexturePages::kLargestPicture) {
        Flush();
        GatherPagesIfDue();
        // The pages get only a pointer to the zeros, so if none takes the picture the vector is
        // still whole for the GrowingBlank below. All rows are asked for, also those that are
        // empty now.
        if (std::unique_ptr<PagedPicture> picture = m_pages.Add(width, height, zeros.data(), height)) {
            picture->StartTransparent(std::move(zeros));
            return AddTexture(std::move(picture));
        }
    }
    // Too large for a page (or no page took it): it takes the card's memory row by row as written.
    return AddTexture(std::make_unique<GrowingBlank>(width, height, std::move(zeros)));
}

HTEXTURE GlRenderer::AddTexture(std::unique_ptr<EngineTexture> texture)
{
    // A texture that did not come up is destroyed here, and its caller gets 0, the handle that
    // draws nothing.
    if (!texture->Ok()) return 0;
    const HTEXTURE handle = m_nextHandle++;
    m_textures.emplace(handle, std::move(texture));
    ++m_changes; // a page may have grown into a new texture
    return handle;
}

void GlRenderer::FreeTexture(HTEXTURE tex)
{
    if (IsTargetTexture(tex)) return; // a target's texture goes with Target_Free
    auto it = m_textures.find(tex);
    if (it == m_textures.end()) return;
    // Steps hold plain pointers to their source, so they must be drawn before the texture goes.
    Flush();
    ++m_changes;
    // Only noted here: the pages are gathered at the next LoadPicture or CreateBlank, once for
    // however many pictures were freed before it.
    if (dynamic_cast<const PagedPicture*>(it->second.get())) m_gatherDue = true;
    m_textures.erase(it);
    m_pages.DropEmptyPages();
}

// Moves the pictures out of the pages that PagesToGather names. The caller must have flushed, as
// waiting steps point at the old places; the change counted at the end keeps EndScene from
// matching a frame drawn from them.
void GlRenderer::GatherPagesIfDue()
{
    if (!m_gatherDue) return;
    m_gatherDue = false;
    const std::vector<const TexturePage*> sparse = m_pages.PagesToGather();
    if (sparse.empty()) return;
    std::vector<PagedPicture*> moving;
    for (const auto& [handle, texture] : m_textures) {
        auto* picture = dynamic_cast<PagedPicture*>(texture.get());
        if (picture && picture->InPage() && std::find(sparse.begin(), sparse.end(), &picture->Page()) != sparse.end())
            moving.push_back(picture);
    }
    m_pages.Gather(std::move(moving), sparse);
    ++m_changes;
}

void GlRenderer::DropCpuCopies()
{
    for (const auto& [handle, texture] : m_textures)
        texture->DropCpuCopy();
}

void GlRenderer::CountTextures(int& textures, std::uint64_t& cardBytes, std::uint64_t& cpuBytes) const
{
    textures = static_cast<int>(m_textures.size());
    // The pages are counted once as a whole, at 4 bytes a pixel; the loop adds what each texture
    // reports for itself.
    cardBytes = static_cast<std::uint64_t>(m_pages.Rows()) * TexturePages::kPageWidth * 4;
    cpuBytes = 0;
    for (const auto& [handle, texture] : m_textures) {
        cpuBytes += texture->CpuBytes();
        cardBytes += texture->CardBytes();
    }
}

int GlRenderer::TexturePageOf(HTEXTURE tex) const
{
    // The cast of a null pointer is null, so an unknown handle gives -1 just as a texture of its
    // own does.
    const auto* picture = dynamic_cast<const PagedPicture*>(FindTexture(tex));
    return picture ? m_pages.IndexOf(picture->Page()) : -1;
}

EngineTexture* GlRenderer::FindTexture(HTEXTURE tex) const
{
    auto it = m_textures.find(tex);
    return it == m_textures.end() ? nullptr : it->second.get();
}

std::uint32_t* GlRenderer::Lock(HTEXTURE tex, bool readOnly, int left, int top, int width, int height)
{
    EngineTexture* texture = FindTexture(tex);
    if (!texture) return nullptr;
    Flush(); // pending quads may draw into this texture
    return texture->Lock(readOnly, left, top, width, height);
}

void GlRenderer::Unlock(HTEXTURE tex)
{
    EngineTexture* texture = FindTexture(tex);
    if (!texture || !texture->IsLocked()) return;
    Flush(); // pending quads were meant to see the pixels as they were
    // Only an unlock that returns true counts as a change; after any other, the next frame can
    // still pass for a repeat.
    if (texture->Unlock()) ++m_changes;
}

void GlRenderer::ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    Flush();
    // Flush applies the clear only when steps wait in a screen scene; this covers the other cases,
    // so the pixels read include it.
    ApplyPendingClear();
    width = m_display.DrawableWidth();
    height = m_display.DrawableHeight();
    std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(width) * height);
    Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottomUp.data());
    pixels.resize(bottomUp.size());
    // GL returns the bottom row first: with a height of 600, row 0 of the result comes from row
    // 599.
    for (int row = 0; row < height; ++row)
        std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - row) * width], width,
                    &pixels[static_cast<std::size_t>(row) * width]);
    // The read bound framebuffer 0, so a scene into a target needs its own back before more is
    // drawn.
    if (m_inScene) ApplyTarget();
}

} // namespace platform::gl
