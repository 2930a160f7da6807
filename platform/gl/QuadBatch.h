#pragma once
// Collects quads that share one drawing state (texture, blend pair, address modes) and draws them
// with one call. The owner flushes it whenever anything else about drawing changes. A flush sets
// only the GL state that differs from the last flush's.
// The vertices of a flush go into a vertex buffer written as a ring (started over, with the old
// contents given up, when full), drawn through an index buffer made once: the driver takes both as
// they are, with no copy or scan of client memory per draw. Indices are 16 bits: each draw call
// takes its piece of the ring from its own first vertex.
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
    // False when the quad needs another state or the batch is full: flush first, then add. A batch
    // that blends or filters takes quads that need neither.
    bool Accepts(const BatchState& state) const;
    // The quad's texture coordinates go through map into the state's texture.
    void Add(const BatchState& state, const EngineQuad& quad, const UvMap& map);
    // Draws what is pending (the target, projection and scissor are set by the caller).
    void Flush();

    // The driver was handed everything drawn so far (a frame was presented).
    void Submitted() { m_unsubmitted = 0; }

    std::uint64_t DrawCalls() const { return m_drawCalls; }
    // Times the batch handed the driver a frame it was still drawing.
    std::uint64_t Submissions() const { return m_submissions; }
    std::uint64_t QuadsDrawn() const { return m_quadsDrawn; }
    std::uint64_t NearestQuadsDrawn() const { return m_nearestQuadsDrawn; }

    // What one vertex takes on the card.
    struct Vertex {
        float x, y;
        float u, v;
        std::uint8_t rgba[4];
    };

private:
    static constexpr int kQuadsPerDraw = 1024;
    // Small enough that a software driver's setup storage for them (about 0.4 KB a quad) is
    // reused from the heap each time, not mapped anew and handed back: at 20,000 quads a frame
    // that churn cost more than all the drawing. Its threads draw them while the next are set up.
    static constexpr int kQuadsPerSubmission = 2048;
    static constexpr std::size_t kRingBytes = static_cast<std::size_t>(kMaxQuads) * 4 * sizeof(Vertex);

    void SetFixedState();
    void ApplyState();
    // Copies the pending vertices into the ring; returns where they start in it.
    std::size_t Stream();
    void PointArraysAt(std::size_t offset);
    void Submit();

    // Fixed storage; left unwritten until used.
    std::unique_ptr<Vertex[]> m_vertices;
    GlBufferName m_ring;
    GlBufferName m_indices;
    std::size_t m_ringUsed = 0;
    BatchState m_state;
    int m_quads = 0;
    bool m_blendKnown = false; // the blend codes last set on GL, once there are any
    int m_appliedSrc = 1;
    int m_appliedDst = 6;
    bool m_appliedBlend = true;
    int m_unsubmitted = 0; // quads drawn since the driver was last handed the frame
    std::uint64_t m_submissions = 0;
    std::uint64_t m_drawCalls = 0;
    std::uint64_t m_quadsDrawn = 0;
    std::uint64_t m_nearestQuadsDrawn = 0;
};

} // namespace platform::gl
