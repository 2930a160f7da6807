#include "core2/FontCache.h"
#include "core2/BitmapFont.h"
#include <unordered_map>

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

void ClearFontCache()
{
    // Swapped out first, so the cache is already empty while the fonts go.
    std::unordered_map<std::string, THolder<CFontBase>> dropped;
    dropped.swap(Cache());
}

} // namespace Core
