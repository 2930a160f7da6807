#include "core2/FontCache.h"
#include "core2/BitmapFont.h"
#include <unordered_map>
#include <vector>

namespace Core {

namespace {

std::unordered_map<std::string, THolder<CFontBase>>& Cache()
{
    static std::unordered_map<std::string, THolder<CFontBase>> cache;
    return cache;
}

} // namespace

THolder<CFontBase> GetFont(const std::string& path)
{
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    THolder<CFontBase> font(CBitmapFont::Create(path));
    cache.emplace(path, font);
    return font;
}

std::size_t DropUnheldFonts()
{
    std::vector<THolder<CFontBase>> dropped; // go after the cache has forgotten them
    std::erase_if(Cache(), [&dropped](auto& entry) {
        if (entry.second->GetRefCount() > 1)
            return false;
        dropped.push_back(std::move(entry.second));
        return true;
    });
    return dropped.size();
}

void ClearFontCache()
{
    // Swapped out first, so the cache is already empty while the fonts go.
    std::unordered_map<std::string, THolder<CFontBase>> dropped;
    dropped.swap(Cache());
}

} // namespace Core
