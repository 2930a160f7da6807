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

// Depths a 16-bit buffer keeps apart with room to spare (four of its steps each), falling from the
// cleared 1.0 as quads come later.
constexpr int kDepthSteps = 16383;

float DepthZ(int step)
{
    const double depth = 1.0 - 4.0 * (step + 1) / 65535.0;
    return static_cast<float>(1.0 - 2.0 * depth); // the projection takes z to the depth (1 - z) / 2
}

} // namespace

QuadBatch::QuadBatch()
    : m_vertices(new Vertex[static_cast<std::size_t>(kMaxQuads) * 4]),
      m_stacked(new Vertex[static_cast<std::size_t>(kMaxQuads) * 4]),
      m_opaque(new bool[kMaxQuads])
{
    SetFixedState();
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    m_hasDepth = depthBits >= 16;
    glDepthFunc(GL_LESS);
    glClearDepth(1.0);
    ApplyDepth(false, false);
}

void QuadBatch::BeginScene(double surfaceArea)
{
    m_surfaceArea = m_hasDepth ? surfaceArea : 0;
    m_depthCleared = false;
}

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
    // A quad that may skip filtering draws the same pixels filtered: it joins a batch that filters
    // rather than costing a draw call of its own. Blending is the quad's own, and the colour
    // multiply is the batch's once any quad needs it.
    BatchState drawnAs = state;
    drawnAs.blend = m_state.blend;
    drawnAs.nearest = state.nearest && m_state.nearest;
    drawnAs.plain = m_state.plain;
    return drawnAs == m_state;
}

void QuadBatch::Add(const BatchState& state, const EngineQuad& quad, const UvMap& map)
{
    if (m_quads == 0) {
        m_state = state;
        m_quadArea = m_opaqueArea = 0;
    }
    m_state.blend = m_state.blend || state.blend;
    m_state.plain = m_state.plain && state.plain;
    Vertex* out = &m_vertices[static_cast<std::size_t>(m_quads) * 4];
    float left = quad.v[0].x, right = left, top = quad.v[0].y, bottom = top;
    for (const EngineVertex& v : quad.v) {
        const std::uint32_t c = v.col;
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
        *out++ = {v.x,
                  v.y,
                  0.0f,
                  map.offsetU + v.tx * map.scaleU,
                  map.offsetV + v.ty * map.scaleV,
                  {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                   static_cast<std::uint8_t>(c >> 24)}};
    }
    const double area = static_cast<double>(right - left) * static_cast<double>(bottom - top);
    m_quadArea += area;
    if (!state.blend) m_opaqueArea += area;
    m_opaque[m_quads] = !state.blend;
    ++m_quads;
}

void QuadBatch::Flush()
{
    if (m_quads == 0) return;
    ApplyState();
    if (WorthDepth()) {
        const int opaque = StackForDepth();
        ApplyBlend(false);
        ApplyDepth(true, true);
        DrawStreamed(m_stacked.get(), opaque);
        ApplyBlend(m_state.blend);
        ApplyDepth(true, false);
        DrawStreamed(&m_stacked[static_cast<std::size_t>(opaque) * 4], m_quads - opaque);
        m_stackedQuadsDrawn += static_cast<std::uint64_t>(m_quads);
    } else {
        ApplyBlend(m_state.blend);
        ApplyDepth(false, false);
        DrawStreamed(m_vertices.get(), m_quads);
    }
    ++m_drawCalls;
    m_quadsDrawn += static_cast<std::uint64_t>(m_quads);
    if (m_state.nearest) m_nearestQuadsDrawn += static_cast<std::uint64_t>(m_quads);
    m_quads = 0;
}

void QuadBatch::DrawStreamed(const Vertex* vertices, int count)
{
    // In pieces: a software driver's working storage per draw grows with it, and storage past the
    // C library's mapping threshold is mapped and cleared again on every draw.
    for (int first = 0; first < count; first += kQuadsPerDraw) {
        const int quads = std::min(kQuadsPerDraw, count - first);
        PointArraysAt(Stream(vertices + static_cast<std::size_t>(first) * 4, quads));
        Gl().DrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(quads * 4 - 1), quads * 6, GL_UNSIGNED_SHORT,
                               BufferOffset(0));
        m_unsubmitted += quads;
        if (m_unsubmitted >= kQuadsPerSubmission) Submit();
    }
}

bool QuadBatch::WorthDepth() const
{
    return m_surfaceArea > 0 && m_quads <= kDepthSteps && m_quadArea > 2 * m_surfaceArea &&
           m_opaqueArea > m_surfaceArea / 2;
}

int QuadBatch::StackForDepth()
{
    if (!m_depthCleared || m_depthUsed + m_quads > kDepthSteps) {
        // Everything drawn before lies under what comes now, whatever depth it was given. The
        // clear writes only where the mask lets depth be written.
        ApplyDepth(m_depthTest, true);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        m_depthCleared = true;
        m_depthUsed = 0;
    }
    const int opaque = static_cast<int>(std::count(m_opaque.get(), m_opaque.get() + m_quads, true));
    Vertex* out = m_stacked.get();
    for (int q = m_quads; q-- > 0;)
        if (m_opaque[q]) out = StackQuad(q, out);
    for (int q = 0; q < m_quads; ++q)
        if (!m_opaque[q]) out = StackQuad(q, out);
    m_depthUsed += m_quads;
    return opaque;
}

QuadBatch::Vertex* QuadBatch::StackQuad(int quad, Vertex* out) const
{
    const float z = DepthZ(m_depthUsed + quad);
    const Vertex* in = &m_vertices[static_cast<std::size_t>(quad) * 4];
    for (int k = 0; k < 4; ++k, ++out) {
        *out = in[k];
        out->z = z;
    }
    return out;
}

void QuadBatch::ApplyDepth(bool test, bool write)
{
    if (test != m_depthTest) {
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST); // nor is depth written
        m_depthTest = test;
    }
    if (write != m_depthWrite) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        m_depthWrite = write;
    }
}

void QuadBatch::Submit()
{
    glFlush();
    m_unsubmitted = 0;
    ++m_submissions;
}

std::size_t QuadBatch::Stream(const Vertex* vertices, int quads)
{
    const std::size_t bytes = static_cast<std::size_t>(quads) * 4 * sizeof(Vertex);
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
        std::memcpy(mapped, vertices, bytes);
        Gl().UnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        Gl().BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), vertices);
    }
    m_ringUsed += bytes;
    return offset;
}

void QuadBatch::PointArraysAt(std::size_t offset)
{
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexPointer(3, GL_FLOAT, stride, BufferOffset(offset + offsetof(Vertex, x)));
    glTexCoordPointer(2, GL_FLOAT, stride, BufferOffset(offset + offsetof(Vertex, u)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, BufferOffset(offset + offsetof(Vertex, rgba)));
}

void QuadBatch::ApplyState()
{
    BindTexture(m_state.texture->Name());
    m_state.texture->SetAddressModes(m_state.addressU, m_state.addressV);
    m_state.texture->SetNearest(m_state.nearest);
    // Texels as they are where the multiply would change none: a software driver then neither
    // interpolates the vertex colour nor multiplies by it.
    const bool plain = m_state.plain && !Adds(m_state.blendSrc);
    if (!m_blendKnown || Adds(m_appliedSrc) != Adds(m_state.blendSrc) || m_appliedPlain != plain) {
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, plain ? GL_REPLACE : Adds(m_state.blendSrc) ? GL_ADD : GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, plain ? GL_REPLACE : GL_MODULATE);
        m_appliedSrc = m_state.blendSrc;
        m_appliedPlain = plain;
    }
    if (!m_blendKnown || m_appliedDst != m_state.blendDst) {
        // The alpha written keeps render targets usable as pictures: alpha over alpha, or a sum.
        if (m_state.blendDst == 1)
            Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
        else
            Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_appliedDst = m_state.blendDst;
    }
    m_blendKnown = true;
}

// Blended, a fragment of alpha 0 changes nothing (its colour and alpha are both weighed by it): the
// alpha test leaves it out, so that the transparent parts of large pictures cost no fill.
void QuadBatch::ApplyBlend(bool blend)
{
    if (m_appliedBlend == blend) return;
    if (blend) {
        glEnable(GL_BLEND);
        glAlphaFunc(GL_GREATER, 0.0f);
        glEnable(GL_ALPHA_TEST);
    } else {
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
    }
    m_appliedBlend = blend;
}

} // namespace platform::gl
