#pragma once
// Collects quads that share one drawing state (texture, blend pair, address modes) and draws them
// with one call. The owner flushes it whenever anything else about drawing changes.
#include "platform/gl/GlFunctions.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <vector>

namespace platform::gl {

class GlTexture;

struct BatchState {
    GlTexture* texture = nullptr;
    int blendSrc = 1;
    int blendDst = 6;
    int addressU = AddressWrap;
    int addressV = AddressWrap;

    bool operator==(const BatchState&) const = default;
};

class QuadBatch {
public:
    static constexpr int kMaxQuads = 4096;

    QuadBatch();

    bool Empty() const { return m_quads == 0; }
    // False when the quad needs another state or the batch is full: flush first, then add.
    bool Accepts(const BatchState& state) const;
    void Add(const BatchState& state, const EngineQuad& quad);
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
    void ApplyState() const;

    std::vector<Vertex> m_vertices;
    std::vector<GLushort> m_indices;
    BatchState m_state;
    int m_quads = 0;
    std::uint64_t m_drawCalls = 0;
    std::uint64_t m_quadsDrawn = 0;
};

} // namespace platform::gl
