#pragma once
// The texture cache that gives every file one sheet, and the named blank sheets that are baked into.
// Cached sheets stay until Clear.
#include "core2/Holder.h"
#include "core2/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Core {

class CTextureCache {
public:
    // The one cache of the program (made at first use).
    static CTextureCache& Instance();

    CTextureCache() = default;
    ~CTextureCache();
    CTextureCache(const CTextureCache&) = delete;
    CTextureCache& operator=(const CTextureCache&) = delete;

    // One sheet per exact name.
    THolder<CSheet> GetTexture(const std::string& name);
    THolder<CSheet> CreateTexture(std::int32_t width, std::int32_t height);
    THolder<CSheet> CreateNamedTexture(std::int32_t width, std::int32_t height, const std::string& name);
    // Frees every cached sheet's texture and forgets the sheets.
    void Clear();
    std::size_t GetCount() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, THolder<CSheet>> m_textures;
};

} // namespace Core
