#pragma once
// Collects quads that share one drawing state (texture, blend pair, address modes) and draws them
// with one call. The owner flushes it whenever anything else about drawing changes. A flush sets
// only the GL state that differs from the last flush's.
#include "platform/gl/EngineTexture.h"
#include "platform/gl/GlFunctions.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gl {

class GlTexture;

struct BatchState {
    GlTexture* texture = nullptr;
    int blendSrc = 1;
    int blendDst = 6;
    int addressU = AddressWrap;
    int addressV = AddressWrap;
    bool blend = true; // false: the quads hide what lies under them, and write their colour as it is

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
    // False when the quad needs another state or the batch is full: flush first, then add.
    bool Accepts(const BatchState& state) const;
    // The quad's texture coordinates go through map into the state's texture.
    void Add(const BatchState& state, const EngineQuad& quad, const UvMap& map);
    // Draws what is pending (the target, projection and scissor are set by the caller).
    void Flush();

    std::uint64_t DrawCalls() const { return m_drawCalls; }
    std::uint64_t QuadsDrawn() const { return m_quadsDrawn; }

private:
    struct Vertex {
        float x, y;
        std::uint8_t rgba[4];
        float u, v;
    };
    void SetFixedState();
    void ApplyState();
    void IndexQuads(int count);

    // Fixed storage, so the array pointers are set once; left unwritten until used, as the
    // indices are made only as far as a batch has needed them.
    std::unique_ptr<Vertex[]> m_vertices;
    std::vector<GLuint> m_indices;
    BatchState m_state;
    int m_quads = 0;
    bool m_blendKnown = false; // the blend codes last set on GL, once there are any
    int m_appliedSrc = 1;
    int m_appliedDst = 6;
    bool m_appliedBlend = true;
    std::uint64_t m_drawCalls = 0;
    std::uint64_t m_quadsDrawn = 0;
};

} // namespace platform::gl
