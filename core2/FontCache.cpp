/*
 * Shares fonts by path: the first request creates the font and stores it, and later ones get the
 * same object until it is dropped. Every function reaches the one map through Cache(), which
 * creates it at first use.
 */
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
    if (it != cache.end()) return it->second;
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

void DropUnusedFonts()
{
    std::vector<THolder<CFontBase>> dropped;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the map's own holder is the only one left.
        if (it->second && it->second->GetRefCount() == 1) {
            // Moved out so the fonts are released after the loop, not while the map is being
            // walked.
            dropped.push_back(std::move(it->second));
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t CachedFontCount() { return Cache().size(); }

} // namespace Core
