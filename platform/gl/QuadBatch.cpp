#include "platform/gl/QuadBatch.h"

#include "platform/gl/GlTexture.h"
#include "platform/gl/TextureBinding.h"

namespace platform::gl {
namespace {

// Source 5 adds the vertex colour to the texture's colour, any other multiplies.
bool Adds(int blendSrc)
{
    return blendSrc == 5;
}

} // namespace

QuadBatch::QuadBatch() : m_vertices(new Vertex[static_cast<std::size_t>(kMaxQuads) * 4])
{
    SetFixedState();
}

void QuadBatch::IndexQuads(int count)
{
    for (int q = static_cast<int>(m_indices.size() / 6); q < count; ++q) {
        const auto base = static_cast<GLuint>(q * 4);
        m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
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
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexPointer(2, GL_FLOAT, stride, &m_vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, m_vertices[0].rgba);
    glTexCoordPointer(2, GL_FLOAT, stride, &m_vertices[0].u);
}

bool QuadBatch::Accepts(const BatchState& state) const
{
    return m_quads == 0 || (m_quads < kMaxQuads && state == m_state);
}

void QuadBatch::Add(const BatchState& state, const EngineQuad& quad, const UvMap& map)
{
    m_state = state;
    Vertex* out = &m_vertices[static_cast<std::size_t>(m_quads) * 4];
    for (const EngineVertex& v : quad.v) {
        const std::uint32_t c = v.col;
        *out++ = {v.x, v.y,
                  {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                   static_cast<std::uint8_t>(c >> 24)},
                  map.offsetU + v.tx * map.scaleU, map.offsetV + v.ty * map.scaleV};
    }
    ++m_quads;
}

void QuadBatch::Flush()
{
    if (m_quads == 0)
        return;
    ApplyState();
    IndexQuads(m_quads);
    glDrawElements(GL_TRIANGLES, m_quads * 6, GL_UNSIGNED_INT, m_indices.data());
    ++m_drawCalls;
    m_quadsDrawn += static_cast<std::uint64_t>(m_quads);
    m_quads = 0;
}

void QuadBatch::ApplyState()
{
    BindTexture(m_state.texture->Name());
    m_state.texture->SetAddressModes(m_state.addressU, m_state.addressV);
    if (!m_blendKnown || Adds(m_appliedSrc) != Adds(m_state.blendSrc)) {
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, Adds(m_state.blendSrc) ? GL_ADD : GL_MODULATE);
        m_appliedSrc = m_state.blendSrc;
    }
    if (!m_blendKnown || (m_appliedDst == 1) != (m_state.blendDst == 1)) {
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
