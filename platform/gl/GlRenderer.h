#pragma once
// The drawing half of the window engine: textures, render targets, scenes, clipping and the quad
// batch, over the GL context that the window made current.
// The draw path: a quad given to RenderQuad passes these stages, in order.
// 1. Cover plan (SceneSteps, platform/QuadCover.h): a scene's quads and clears wait until it ends
//    or something needs them drawn; a quad a later opaque one hides is left out, one partly hidden
//    is drawn in the pieces left, an opaque one unblended, and a screen scene that repeats the last
//    one shown is not drawn at all. Off: SetCoverPlanning(false). Saves pixels drawn only to be
//    drawn over, blending, and whole frames.
// 2. Depth pass (QuadBatch::Flush): a batch whose quads cover the surface over twice, half of it
//    opaque, draws its opaque quads first, last first, over a depth test, then the blended ones.
//    Off on render targets, with cover planning off, without a depth buffer, and for a batch not
//    worth it (QuadBatch::WorthDepth). Saves sampling and writing the pixels of overlaps the cover
//    plan leaves (turned opaque quads, a scaled picture where it cuts no pieces).
// 3. Batch (QuadBatch): quads of one texture, blend pair and address modes go in one draw call,
//    and only the GL state that differs from the last flush's is set. No switch: any other change
//    (scissor, clear, target, a texture written) flushes it. Saves draw calls and state changes.
// 4. Ring (QuadBatch::Stream): a flush goes to the driver in pieces of kQuadsPerDraw quads, written
//    into a vertex buffer used as a ring and drawn through one index buffer made once. No switch.
//    Saves the driver's copy and scan of client memory on every draw.
// 5. Submissions (QuadBatch::Submit): every kQuadsPerSubmission quads the driver is handed what
//    was drawn (a present does the same). No switch. Saves a software driver holding its setup
//    storage for every triangle of the frame at once.
#include "platform/gl/DisplayMapping.h"
#include "platform/gl/GlRenderTarget.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/QuadBatch.h"
#include "platform/gl/SampleCounter.h"
#include "platform/gl/SceneSteps.h"
#include "platform/gl/TexturePages.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::gl {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The back buffer's size and where the game picture lies on it.
    void SetDisplay(const DisplayMapping& mapping);
    const DisplayMapping& Display() const { return m_display; }

    // A scene's quads and clears wait until it ends (or a texture or the display is about to change),
    // so that what a later opaque quad covers is left out.
    bool BeginScene(HTARGET target);
    // True when the scene was on the back buffer and is to be shown (the caller then presents): not
    // when it repeats the last one shown, with the same textures, which is then not drawn at all.
    bool EndScene();
    bool InScene() const { return m_inScene; }
    // Outside a scene the whole back buffer, when it is next drawn or shown.
    void Clear(std::uint32_t color);
    void ApplyPendingClear();
    // The next screen scene is drawn and shown even if it repeats the last (the window lost its
    // picture: exposed, resized).
    void ForgetLastFrame() { m_steps.ForgetLast(); }
    // Off: every quad is drawn as given (blended, in order, times its vertex colours), and every
    // screen scene shown (for comparisons).
    void SetCoverPlanning(bool on);
    // Off: every picture is filtered, also one drawn texel for pixel (for comparisons).
    void SetNearestSampling(bool on);
    void RenderQuad(const EngineQuad& quad);
    void Flush();
    void SetClipping(int x, int y, int w, int h);
    void SetAddressMode(int addressU, int addressV);

    HTARGET CreateTarget(int width, int height);
    void FreeTarget(HTARGET target);
    HTEXTURE TargetTexture(HTARGET target) const;
    void CopyBlock(HTEXTURE src, int x, int y, int w, int h, HTEXTURE dst, int dx, int dy);

    HTEXTURE CreateTexture(int width, int height, const std::uint32_t* pixels);
    // A picture from a file: in a texture page when it is small enough, else a texture of its own.
    HTEXTURE LoadPicture(int width, int height, const std::uint32_t* pixels);
    // A picture too large for a page, its pixels still to be written row by row into its own
    // texture (GlTexture::WriteRows); 0 for one a page could take, or one that cannot be made.
    HTEXTURE CreateLargePicture(int width, int height);
    // Too large for a page: a picture of that size keeps a texture of its own.
    static bool IsLargePicture(int width, int height)
    {
        return width > TexturePages::kLargestPicture || height > TexturePages::kLargestPicture;
    }
    // A blank (transparent) texture the program fills: in a texture page when small enough, so that
    // it batches with loaded pictures, else a texture of its own.
    HTEXTURE CreateBlank(int width, int height);
    void FreeTexture(HTEXTURE tex);
    EngineTexture* FindTexture(HTEXTURE tex) const;
    std::uint32_t* Lock(HTEXTURE tex, bool readOnly, int left, int top, int width, int height);
    void Unlock(HTEXTURE tex);

    // The back buffer as it stands (before it is presented), top row first.
    void ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);

    std::uint64_t DrawCalls() const { return m_batch.DrawCalls(); }
    std::uint64_t QuadsDrawn() const { return m_batch.QuadsDrawn(); }
    std::uint64_t NearestQuadsDrawn() const { return m_batch.NearestQuadsDrawn(); }
    std::uint64_t StackedQuadsDrawn() const { return m_batch.StackedQuadsDrawn(); }
    std::uint64_t Submissions() const { return m_batch.Submissions(); }
    // The driver's count of the samples that shown frames' drawing passed (false: it has none).
    bool SetCountSamples(bool on) { return m_samplesPassed.SetOn(on); }
    std::uint64_t SamplesPassed() const { return m_samplesPassed.Samples(); }
    std::uint64_t FramesSampled() const { return m_samplesPassed.Frames(); }
    int TexturePageCount() const { return m_pages.Count(); }
    int TexturePageRows() const { return m_pages.Rows(); }
    std::int64_t TexturePageUsedArea() const { return m_pages.UsedArea(); }
    // Live engine textures, the bytes of the GL textures they and the pages hold, and of their CPU copies.
    // Every unlocked texture lets go of its CPU copy (kept for hit tests and small writes).
    void DropCpuCopies();
    void CountTextures(int& textures, std::uint64_t& cardBytes, std::uint64_t& cpuBytes) const;
    // The page a picture lies in (0 first), -1 for a texture of its own or none.
    int TexturePageOf(HTEXTURE tex) const;

private:
    struct ClipBox {
        int x = 0, y = 0, w = 0, h = 0;

        bool operator==(const ClipBox&) const = default;
    };
    void ApplyTarget();
    void ApplyScissor();
    void DrawSteps();
    void DrawStep(const SceneStep& step, const PixelRect& within, QuadFate fate);
    void ClearNow(std::uint32_t color);
    // Clip edges fall between the pixels drawn: a target, or the screen unscaled.
    bool ExactClips() const;
    ClipBox WholeTarget() const;
    bool IsTargetTexture(HTEXTURE tex) const;
    GlTexture& OwnTexture(const GlRenderTarget& target) const;
    void RestoreFramebuffer();
    HTEXTURE AddTexture(std::unique_ptr<EngineTexture> texture);
    // Before the first picture placed after pictures in pages were freed: the pages mostly holes
    // give their pictures to others (TexturePages::Gather), so that the next screen's pictures take
    // pages of their own and the holes' memory goes back.
    void GatherPagesIfDue();
    void CopyThroughCpu(EngineTexture& src, int x, int y, int w, int h, EngineTexture& dst, int dx, int dy);
    // From a texture of its own into a paged picture: only the block is read from the card.
    void CopyIntoPage(GlTexture& src, int x, int y, int w, int h, EngineTexture& dst, int dx, int dy);
    static void WriteBlock(const std::vector<std::uint32_t>& rows, int w, int h, EngineTexture& dst, int dx, int dy);

    DisplayMapping m_display;
    TexturePages m_pages; // before the textures, so that pictures go before their pages
    std::map<HTEXTURE, std::unique_ptr<EngineTexture>> m_textures;
    std::map<HTARGET, std::unique_ptr<GlRenderTarget>> m_targets;
    std::uintptr_t m_nextHandle = 0x1000;
    std::unique_ptr<GlFramebufferName> m_copyFramebuffer;
    bool m_gatherDue = false; // pictures in pages were freed since the pages were last gathered

    QuadBatch m_batch;
    SampleCounter m_samplesPassed;
    SceneSteps m_steps;
    bool m_coverPlanning = true;
    bool m_nearestSampling = true;
    bool m_inScene = false;
    HTARGET m_sceneTarget = 0;
    ClipBox m_clip;
    ClipBox m_scissor; // what the GL scissor holds while a scene is drawn
    std::optional<std::uint32_t> m_pendingClear;
    // The clear before the scene being drawn, and before the last screen scene kept.
    std::optional<std::uint32_t> m_sceneClear, m_lastClear;
    // Counts every change of texture pixels (written, drawn into, made, freed): when the scene
    // began, and when the last screen scene kept ended.
    std::uint64_t m_changes = 0, m_sceneChanges = 0, m_lastChanges = 0;
    int m_addressU = AddressWrap;
    int m_addressV = AddressWrap;
};

} // namespace platform::gl
