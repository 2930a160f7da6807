/*
 * Hands out sheets and keeps the named ones in a map, so repeated requests for a name share one
 * sheet. Sheets from CreateTexture are not stored, so Clear does not reach them.
 */
#include "core2/TextureCache.h"

namespace Core {

CTextureCache& CTextureCache::Instance()
{
    static CTextureCache cache;
    return cache;
}

CTextureCache::~CTextureCache() { Clear(); }

THolder<CSheet> CTextureCache::GetTexture(const std::string& name)
{
    // Indexing adds an empty holder for a new name; the reference lets it be filled in place.
    THolder<CSheet>& slot = m_textures[name];
    if (!slot) {
        slot = Make<CSheet>();
        slot->SetName(name);
    }
    return slot;
}

THolder<CSheet> CTextureCache::CreateTexture(std::int32_t width, std::int32_t height)
{
    THolder<CSheet> sheet = Make<CSheet>();
    sheet->SetBlank(width, height);
    return sheet;
}

THolder<CSheet> CTextureCache::CreateNamedTexture(std::int32_t width, std::int32_t height, const std::string& name)
{
    THolder<CSheet> sheet = CreateTexture(width, height);
    // Takes the place of any sheet already cached under this name.
    m_textures[name] = sheet;
    return sheet;
}

void CTextureCache::Clear()
{
    // Other holders may outlive the map, so the textures are freed explicitly before the sheets
    // are let go.
    for (auto& [name, sheet] : m_textures)
        sheet->Free();
    m_textures.clear();
}

} // namespace Core
