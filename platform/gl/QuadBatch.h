#pragma once
// Collects quads that share one drawing state (texture, blend pair, address modes) and draws them
// with one call. The owner flushes it whenever anything else about drawing changes. A flush sets
// only the GL state that differs from the last flush's.
// A flush goes to the driver in pieces: each piece's vertices go into a vertex buffer written as a
// ring (started over, with the old contents given up, when full) and are drawn from where they
// landed, through an index buffer made once: the driver takes both as they are, with no copy or
// scan of client memory per draw. Indices are 16 bits: each draw call takes its piece of the ring
// from its own first vertex.
// A frame of many quads goes to the driver in submissions of a few thousand: a software driver
// sets up every triangle before it draws any, and keeps that storage until the frame is flushed.
#include "platform/gl/EngineTexture.h"
#include "platform/gl/GlFunctions.h"
#include "platform/gl/GlHandles.h"
#include "platform/EngineInterface.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::gl {

class GlTexture;

struct BatchState {
    GlTexture* texture = nullptr;
    int blendSrc = 1; // 5: texture + vertex colour; any other: texture x vertex colour
    int blendDst = 6; // 6: alpha blend; 1: additive (blending itself is switched by `blend`)
    int addressU = AddressWrap;
    int addressV = AddressWrap;
    bool blend = true;    // false: the quads hide what lies under them, and write their colour as it is
    bool nearest = false; // texels sampled nearest: the quads draw them one to one
    bool plain = false;   // every vertex opaque white: multiplying by it changes no texel

    bool operator==(const BatchState&) const = default;
};

class QuadBatch {
public:
    // Room for the largest sprite scenes measured (20,000 quads) in one call; pages never written
    // take no memory.
    static constexpr int kMaxQuads = 32768;

    // Needs the GL context current: sets the state that no batch changes.
    QuadBatch();

    bool Empty() const { return m_quads == 0; }
    // False when the quad needs another state or the batch is full: flush first, then add. Quads
    // that need blending or the colour multiply and quads that need neither share a batch; a batch
    // that filters takes quads that need no filtering.
    bool Accepts(const BatchState& state) const;
    // The quad's texture coordinates go through map into the state's texture.
    void Add(const BatchState& state, const EngineQuad& quad, const UvMap& map);
    // Draws what is pending (the target, projection and scissor are set by the caller).
    void Flush();

    // A scene begins on a surface of surfaceArea pixels; 0: one without a depth buffer (a target).
    // Where a batch's quads cover the surface many times over, its opaque quads are drawn first,
    // last first, over a depth test, then the blended ones in order, each at its own depth: a pixel
    // that a later opaque quad covers is neither sampled nor written again, and the pixels are those
    // of drawing every quad in order.
    void BeginScene(double surfaceArea);

    // The driver was handed everything drawn so far (a frame was presented).
    void Submitted() { m_unsubmitted = 0; }

    std::uint64_t DrawCalls() const { return m_drawCalls; }
    // Times the batch handed the driver a frame it was still drawing.
    std::uint64_t Submissions() const { return m_submissions; }
    std::uint64_t QuadsDrawn() const { return m_quadsDrawn; }
    std::uint64_t NearestQuadsDrawn() const { return m_nearestQuadsDrawn; }
    std::uint64_t StackedQuadsDrawn() const { return m_stackedQuadsDrawn; }

    // What one vertex takes on the card.
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t rgba[4];
    };

private:
    static constexpr int kQuadsPerDraw = 1024;
    // Small enough that a software driver's setup storage for them (about 0.4 KB a quad) is
    // reused from the heap each time, not mapped anew and handed back: at 20,000 quads a frame
    // that churn cost more than all the drawing. Its threads draw them while the next are set up.
    static constexpr int kQuadsPerSubmission = 2048;
    // A few pieces: under the C library's mapping threshold, so that the storage a software driver
    // gives up when the ring starts over is reused from the heap, not mapped and faulted in anew.
    static constexpr std::size_t kRingBytes = static_cast<std::size_t>(kQuadsPerDraw) * 8 * 4 * sizeof(Vertex);

    void SetFixedState();
    void ApplyState();
    void ApplyBlend(bool blend);
    // Copies quads vertices into the ring; returns where they start in it.
    std::size_t Stream(const Vertex* vertices, int quads);
    // Streams and draws the quads piece by piece.
    void DrawStreamed(const Vertex* vertices, int quads);
    void PointArraysAt(std::size_t offset);
    void Submit();
    // The quads cover the surface over twice, and the opaque ones at least half of it: skipping
    // what later quads hide pays for the depth buffer's clear, reads and writes.
    bool WorthDepth() const;
    // Gives the pending quads depths rising with their order, and writes the opaque ones last
    // first, then the blended ones in order, into m_stacked; returns how many are opaque.
    int StackForDepth();
    // Writes the pending quad's vertices at its depth; returns where the next go.
    Vertex* StackQuad(int quad, Vertex* out) const;
    void ApplyDepth(bool test, bool write);

    // Fixed storage; left unwritten until used.
    std::unique_ptr<Vertex[]> m_vertices;
    std::unique_ptr<Vertex[]> m_stacked; // the same, opaque quads first, for a depth test
    std::unique_ptr<bool[]> m_opaque;    // per pending quad: drawn without blending
    GlBufferName m_ring;
    GlBufferName m_indices;
    std::size_t m_ringUsed = 0;
    BatchState m_state;
    int m_quads = 0;
    double m_quadArea = 0, m_opaqueArea = 0; // the pending quads' bounding boxes, in pixels
    bool m_hasDepth = false;
    double m_surfaceArea = 0; // 0: depth is not used in this scene
    bool m_depthCleared = false;
    bool m_depthTest = false, m_depthWrite = true;
    int m_depthUsed = 0;       // depths given out since the depth buffer was cleared
    bool m_blendKnown = false; // the blend codes last set on GL, once there are any
    int m_appliedSrc = 1;
    int m_appliedDst = 6;
    bool m_appliedBlend = true;
    bool m_appliedPlain = false;
    int m_unsubmitted = 0; // quads drawn since the driver was last handed the frame
    std::uint64_t m_submissions = 0;
    std::uint64_t m_drawCalls = 0;
    std::uint64_t m_quadsDrawn = 0;
    std::uint64_t m_nearestQuadsDrawn = 0;
    std::uint64_t m_stackedQuadsDrawn = 0;
};

} // namespace platform::gl
