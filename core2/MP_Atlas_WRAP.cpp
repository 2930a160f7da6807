/*
 * Backs a particle atlas with one engine texture and edits its pixels by locking it. LoadTexture
 * copies a frame image into a rectangle, CleanRectangle zeroes one, and Draw sends a quad that
 * samples the texture. The engine is looked up anew in each of these calls, and without one they
 * do nothing. The quad is kept between draws, so the blend pair chosen by SetIntense applies to
 * the draws that follow it.
 */
#include "core2/MP_Atlas_WRAP.h"

#include "platform/magic/MP_Device.h"
#include "platform/magic/MP_KitManager.h"
#include "platform/magic/MP_Platform.h"

#include <algorithm>
#include <string>

MP_Atlas_WRAP::MP_Atlas_WRAP(int width, int height, const char* file) : MP_Atlas(width, height, file)
{
    EngineInterface* engine = MP_Device::CurrentEngine();
    // The texture handle stays 0, and the later loading and clearing calls return early on it.
    if (!engine) return;
    if (GetFile().empty())
        m_texture = engine->Texture_Create(width, height);
    else
        m_texture = engine->Texture_Load(TexturePath(GetFile().c_str()).c_str(), 0, false);
}

MP_Atlas_WRAP::~MP_Atlas_WRAP()
{
    EngineInterface* engine = MP_Device::CurrentEngine();
    if (engine && m_texture) engine->Texture_Free(m_texture);
}

std::string MP_Atlas_WRAP::TexturePath(const char* file)
{
    // Without a manager or platform the fixed default folder is used. A null file name gives the
    // folder followed by a slash.
    MP_Platform* platform = manager ? manager->GetPlatform() : nullptr;
    std::string folder = platform ? platform->TexturesFolder() : std::string("effects/textures");
    return folder + "/" + (file ? file : "");
}

void MP_Atlas_WRAP::LoadTexture(const MagicAtlasChange& change)
{
    EngineInterface* engine = MP_Device::CurrentEngine();
    // Besides skipping useless work, this keeps the divisions by the rectangle's width and height
    // below from dividing by zero.
    if (!engine || !m_texture || change.width <= 0 || change.height <= 0) return;
    // Image bytes in memory take precedence over the file name.
    HTEXTURE frame = change.data
                         ? engine->Texture_LoadFromMemory(change.data, static_cast<std::uint32_t>(change.length))
                         : engine->Texture_Load(TexturePath(change.file).c_str(), 0, false);
    if (!frame) return;
    // Two sizes are in play: the image's own size limits what is sampled, while the texture's full
    // width, which may be larger, is the distance between rows in memory.
    const int frameWidth = engine->Texture_GetWidth(frame, true);
    const int frameHeight = engine->Texture_GetHeight(frame, true);
    const int atlasPitch = engine->Texture_GetWidth(m_texture, false);
    const int atlasHeight = engine->Texture_GetHeight(m_texture, false);
    const int framePitch = engine->Texture_GetWidth(frame, false);
    // The rectangle as far as it lies inside the atlas.
    const int width = std::min(change.width, atlasPitch - change.x);
    // In an atlas 256 high, a rectangle at y 240 with height 32 is cut to 16 rows.
    const int height = std::min(change.height, atlasHeight - change.y);
    // An empty frame (no width to scale from) or a rectangle outside the atlas leaves it as it is.
    if (frameWidth > 0 && frameHeight > 0 && change.x >= 0 && change.y >= 0 && width > 0 && height > 0) {
        // The returned pointer starts at the rectangle's corner, so the loops count from 0, yet
        // rows are still a full atlas width apart.
        std::uint32_t* target = engine->Texture_Lock(m_texture, false, change.x, change.y, width, height);
        const std::uint32_t* source = engine->Texture_Lock(frame, true, 0, 0, frameWidth, frameHeight);
        if (target && source) {
            // Scaled as for the whole rectangle, so that a clipped one keeps its scale.
            for (int j = 0; j < height; ++j) {
                // Nearest row by integer division: a frame 64 high in a rectangle 32 high takes
                // row 10 for j = 5. Since j stays below the rectangle's height, the row stays
                // inside the frame.
                const std::uint32_t* row =
                    source + static_cast<std::size_t>(j * frameHeight / change.height) * framePitch;
                std::uint32_t* out = target + static_cast<std::size_t>(j) * atlasPitch;
                for (int i = 0; i < width; ++i)
                    out[i] = row[i * frameWidth / change.width];
            }
        }
        // Each texture is unlocked only if its own lock succeeded, as one may fail without the
        // other.
        if (source) engine->Texture_Unlock(frame);
        if (target) engine->Texture_Unlock(m_texture);
    }
    // The frame was only a source for the copy and is released even when nothing was copied.
    engine->Texture_Free(frame);
}

void MP_Atlas_WRAP::CleanRectangle(const MagicAtlasChange& change)
{
    // The rectangle's pixels are cleared in the texture itself: a transparent quad drawn to the
    // current target would leave the atlas unchanged.
    EngineInterface* engine = MP_Device::CurrentEngine();
    // A negative corner is rejected rather than clipped; only the right and bottom edges are cut
    // to the atlas.
    if (!engine || !m_texture || change.x < 0 || change.y < 0) return;
    const int pitch = engine->Texture_GetWidth(m_texture, false);
    const int width = std::min(change.width, pitch - change.x);
    const int height = std::min(change.height, engine->Texture_GetHeight(m_texture, false) - change.y);
    if (width <= 0 || height <= 0) return;
    std::uint32_t* pixels = engine->Texture_Lock(m_texture, false, change.x, change.y, width, height);
    if (!pixels) return;
    // Cleared row by row, since the pixels between the rectangle's right edge and the next row
    // belong to other frames.
    for (int j = 0; j < height; ++j)
        std::fill_n(pixels + static_cast<std::size_t>(j) * pitch, width, 0u);
    engine->Texture_Unlock(m_texture);
}

void MP_Atlas_WRAP::Draw(const MagicParticleVertexes& v)
{
    EngineInterface* engine = MP_Device::CurrentEngine();
    if (!engine) return;
    // Each row is one corner as x, y, u, v, in the order the quad's vertices are filled.
    const float corners[4][4] = {
        {v.x1, v.y1, v.u1, v.v1}, {v.x2, v.y2, v.u2, v.v2}, {v.x3, v.y3, v.u3, v.v3}, {v.x4, v.y4, v.u4, v.v4}};
    for (int i = 0; i < 4; ++i) {
        EngineVertex& vertex = m_quad.v[i];
        vertex.x = corners[i][0];
        vertex.y = corners[i][1];
        vertex.z = 0;
        vertex.tx = corners[i][2];
        vertex.ty = corners[i][3];
        // The particle has one colour, so all four corners get the same.
        vertex.col = v.color;
    }
    m_quad.tex = m_texture;
    engine->Gfx_RenderQuad(&m_quad);
}

void MP_Atlas_WRAP::SetIntense(bool intense)
{
    m_quad.blendSrc = intense ? 5 : 1;
    m_quad.blendDst = 6;
}
