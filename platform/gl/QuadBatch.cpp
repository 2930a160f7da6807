#include "platform/gl/QuadBatch.h"

#include "platform/gl/GlTexture.h"
#include "platform/gl/TextureBinding.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::gl {
namespace {

// Source 5 adds the vertex colour to the texture's colour, any other multiplies.
bool Adds(int blendSrc) { return blendSrc == 5; }

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

QuadBatch::QuadBatch() : m_vertices(new Vertex[static_cast<std::size_t>(kMaxQuads) * 4]) { SetFixedState(); }

void QuadBatch::SetFixedState()
{
    // Alpha is texture x vertex alpha for every blend pair; only the colour operation changes.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_ALPHA, GL_PRIMARY_COLOR);
    // Every draw call takes quads 0, 1, 2 / 0, 2, 3 from its own first vertex on.
    static_assert(kQuadsPerDraw * 4 <= 65536, "indices are 16 bits");
    std::vector<GLushort> indices(static_cast<std::size_t>(kQuadsPerDraw) * 6);
    for (int q = 0, i = 0; q < kQuadsPerDraw; ++q, i += 6) {
        const auto base = static_cast<GLushort>(q * 4);
        indices[i] = base;
        indices[i + 1] = static_cast<GLushort>(base + 1);
        indices[i + 2] = static_cast<GLushort>(base + 2);
        indices[i + 3] = base;
        indices[i + 4] = static_cast<GLushort>(base + 2);
        indices[i + 5] = static_cast<GLushort>(base + 3);
    }
    Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    Gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                    GL_STATIC_DRAW);
    Gl().BindBuffer(GL_ARRAY_BUFFER, m_ring.Get());
    Gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingBytes), nullptr, GL_STREAM_DRAW);
}

bool QuadBatch::Accepts(const BatchState& state) const
{
    if (m_quads == 0) return true;
    if (m_quads >= kMaxQuads) return false;
    // A quad that may skip blending, or filtering, draws the same pixels with them: it joins a
    // batch that blends or filters rather than costing a draw call of its own.
    BatchState drawnAs = state;
    drawnAs.blend = state.blend || m_state.blend;
    drawnAs.nearest = state.nearest && m_state.nearest;
    return drawnAs == m_state;
}

void QuadBatch::Add(const BatchState& state, const EngineQuad& quad, const UvMap& map)
{
    if (m_quads == 0) m_state = state;
    Vertex* out = &m_vertices[static_cast<std::size_t>(m_quads) * 4];
    for (const EngineVertex& v : quad.v) {
        const std::uint32_t c = v.col;
        *out++ = {v.x,
                  v.y,
                  map.offsetU + v.tx * map.scaleU,
                  map.offsetV + v.ty * map.scaleV,
                  {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                   static_cast<std::uint8_t>(c >> 24)}};
    }
    ++m_quads;
}

void QuadBatch::Flush()
{
    if (m_quads == 0) return;
    ApplyState();
    const std::size_t start = Stream();
    // In pieces: a software driver's working storage per draw grows with it, and storage past the
    // C library's mapping threshold is mapped and cleared again on every draw.
    for (int first = 0; first < m_quads; first += kQuadsPerDraw) {
        const int quads = std::min(kQuadsPerDraw, m_quads - first);
        PointArraysAt(start + static_cast<std::size_t>(first) * 4 * sizeof(Vertex));
        Gl().DrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(quads * 4 - 1), quads * 6, GL_UNSIGNED_SHORT,
                               BufferOffset(0));
        m_unsubmitted += quads;
        if (m_unsubmitted >= kQuadsPerSubmission) Submit();
    }
    ++m_drawCalls;
    m_quadsDrawn += static_cast<std::uint64_t>(m_quads);
    if (m_state.nearest) m_nearestQuadsDrawn += static_cast<std::uint64_t>(m_quads);
    m_quads = 0;
}

void QuadBatch::Submit()
{
    glFlush();
    m_unsubmitted = 0;
    ++m_submissions;
}

std::size_t QuadBatch::Stream()
{
    const std::size_t bytes = static_cast<std::size_t>(m_quads) * 4 * sizeof(Vertex);
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
    if (m_ringUsed + bytes > kRingBytes) {
        // Full: the ring starts over in storage of its own, so that draws still reading the old
        // contents are not waited for.
        m_ringUsed = 0;
        access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
        if (!Gl().MapBufferRange)
            Gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingBytes), nullptr, GL_STREAM_DRAW);
    }
    const std::size_t offset = m_ringUsed;
    void* mapped = Gl().MapBufferRange ? Gl().MapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                                                             static_cast<GLsizeiptr>(bytes), access)
                                       : nullptr;
    if (mapped) {
        std::memcpy(mapped, m_vertices.get(), bytes);
        Gl().UnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        Gl().BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                           m_vertices.get());
    }
    m_ringUsed += bytes;
    return offset;
}

void QuadBatch::PointArraysAt(std::size_t offset)
{
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexPointer(2, GL_FLOAT, stride, BufferOffset(offset + offsetof(Vertex, x)));
    glTexCoordPointer(2, GL_FLOAT, stride, BufferOffset(offset + offsetof(Vertex, u)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, BufferOffset(offset + offsetof(Vertex, rgba)));
}

void QuadBatch::ApplyState()
{
    BindTexture(m_state.texture->Name());
    m_state.texture->SetAddressModes(m_state.addressU, m_state.addressV);
    m_state.texture->SetNearest(m_state.nearest);
    if (!m_blendKnown || Adds(m_appliedSrc) != Adds(m_state.blendSrc)) {
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, Adds(m_state.blendSrc) ? GL_ADD : GL_MODULATE);
        m_appliedSrc = m_state.blendSrc;
    }
    if (!m_blendKnown || m_appliedDst != m_state.blendDst) {
        // The alpha written keeps render targets usable as pictures: alpha over alpha, or a sum.
        if (m_state.blendDst == 1)
            Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
        else
            Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_appliedDst = m_state.blendDst;
    }
    if (!m_blendKnown || m_appliedBlend != m_state.blend) {
        if (m_state.blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        m_appliedBlend = m_state.blend;
    }
    m_blendKnown = true;
}

} // namespace platform::gl
