#include "platform/gl/GrowingBlank.h"

#include <algorithm>
#include <utility>

namespace platform::gl {
namespace {

// Rows are added in steps of this many, so that loading frame after frame seldom makes a new texture.
constexpr int kRowStep = 64;

bool Stretches(int address) { return address == AddressWrap || address == AddressMirror; }

} // namespace

GrowingBlank::GrowingBlank(int width, int height, PixelVector zeros) : EngineTexture(width, height)
{
    KnownTransparent(std::move(zeros));
}

GlTexture* GrowingBlank::DrawSource(int, int addressV, const EngineQuad&, UvMap& map)
{
    if (Stretches(addressV) && m_rows < Height()) GrowTo(Height(), nullptr);
    if (!m_texture) return nullptr; // all transparent: nothing to draw
    map = UvMap{};
    map.scaleV = static_cast<float>(Height()) / static_cast<float>(m_rows);
    return m_texture.get();
}

GlTexture* GrowingBlank::Standalone()
{
    GrowTo(Height(), nullptr);
    return m_texture.get();
}

void GrowingBlank::ReadBack(std::uint32_t* pixels)
{
    // The rows below those on the card are zero already (the copy's fresh pages).
    if (m_texture) m_texture->Read(pixels);
}

void GrowingBlank::Upload(const std::uint32_t* pixels, const PixelBox& rect)
{
    // One transparent row stays below the rows written, so that filtering at their edge reads what
    // the whole picture holds there.
    const int needed = std::min(Height(), rect.y + rect.h + 1);
    if (needed > m_rows) {
        GrowTo(needed, pixels);
        return;
    }
    m_texture->Write(pixels, rect);
}

void GrowingBlank::GrowTo(int rows, const std::uint32_t* pixels)
{
    rows = std::min(Height(), (rows + kRowStep - 1) / kRowStep * kRowStep);
    if (rows <= m_rows) return;
    PixelVector kept;
    if (!pixels) {
        // The rows on the card, the rest transparent.
        kept.resize(static_cast<std::size_t>(Width()) * rows);
        if (m_texture) m_texture->Read(kept.data());
        pixels = kept.data();
    }
    auto grown = std::make_unique<GlTexture>(Width(), rows, pixels);
    if (!grown->Ok()) return;
    m_texture = std::move(grown);
    m_rows = rows;
}

} // namespace platform::gl
