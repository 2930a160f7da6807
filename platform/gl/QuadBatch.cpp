#include "platform/gl/QuadBatch.h"

#include "platform/gl/GlTexture.h"

namespace platform::gl {
namespace {

void SetTextureCombine(int blendSrc)
{
    // Source 5 adds the vertex colour to the texture's colour; alpha is multiplied either way.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, blendSrc == 5 ? GL_ADD : GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_ALPHA, GL_PRIMARY_COLOR);
}

void SetBlend(int blendDst)
{
    // The alpha written keeps render targets usable as pictures: alpha over alpha, or a sum.
    if (blendDst == 1)
        Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    else
        Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

QuadBatch::QuadBatch()
{
    m_vertices.reserve(static_cast<std::size_t>(kMaxQuads) * 4);
    m_indices.resize(static_cast<std::size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        const GLushort corners[6] = {base, static_cast<GLushort>(base + 1), static_cast<GLushort>(base + 2),
                                     base, static_cast<GLushort>(base + 2), static_cast<GLushort>(base + 3)};
        for (int i = 0; i < 6; ++i)
            m_indices[static_cast<std::size_t>(q) * 6 + i] = corners[i];
    }
}

bool QuadBatch::Accepts(const BatchState& state) const
{
    return m_quads == 0 || (m_quads < kMaxQuads && state == m_state);
}

void QuadBatch::Add(const BatchState& state, const EngineQuad& quad)
{
    m_state = state;
    for (const EngineVertex& v : quad.v) {
        const std::uint32_t c = v.col;
        m_vertices.push_back({v.x, v.y,
                              {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                               static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 24)},
                              v.tx, v.ty});
    }
    ++m_quads;
}

void QuadBatch::Flush()
{
    if (m_quads == 0)
        return;
    ApplyState();
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexPointer(2, GL_FLOAT, stride, &m_vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, m_vertices[0].rgba);
    glTexCoordPointer(2, GL_FLOAT, stride, &m_vertices[0].u);
    glDrawElements(GL_TRIANGLES, m_quads * 6, GL_UNSIGNED_SHORT, m_indices.data());
    ++m_drawCalls;
    m_quadsDrawn += static_cast<std::uint64_t>(m_quads);
    m_vertices.clear();
    m_quads = 0;
}

void QuadBatch::ApplyState() const
{
    m_state.texture->Bind(m_state.addressU, m_state.addressV);
    SetTextureCombine(m_state.blendSrc);
    SetBlend(m_state.blendDst);
}

} // namespace platform::gl
