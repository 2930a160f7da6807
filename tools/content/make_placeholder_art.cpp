// Writes a placeholder PNG (a JPEG where the path ends in ".jpg") for every image of the
// texture-table manifest, at its size: a soft colour per folder, a thin border, the image's name in
// a bitmap font made by make_font, and for pictures hit-tested by alpha an alpha shape (opaque core, a ring of alpha 64 that still counts as
// a hit, a ring of alpha 63 that does not, transparent corners).
//
//   make_placeholder_art --manifest anims/registry/TextureManifest.csv --font Placeholder.bin
//                        --out build/content [--only images/Items/axe.png] [--see-through 1]
//                        [--roles tools/content/demo/PlaceholderRoles.csv]
// With --see-through 1 only the border stays opaque (masks laid over the whole screen). The role
// table decides from each path how a picture shows what it is: frames keep a see-through opening,
// shadows, masks, glass and lights are translucent, check box states differ, text fields are dark.
//   make_placeholder_art --photo-masks tools/content/demo/gamedata.xml --out build/content
// writes the photo jigsaw's piece masks named by the game data's photo levels, at each piece's size:
// opaque, the picture's own corners rounded off.
#include "state/GameData.h"
#include "core2/FontDescription.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/MemoryInputStream.h"
#include "platform/ImageCodec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include "tools/content/CsvRows.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/gamedata_xml/GameDataXml.h"
#include "tools/content/TextureManifest.h"
#include <sstream>
#include <string>
#include <vector>

using namespace State;

namespace fs = std::filesystem;

namespace {

using ManifestRow = texture_manifest::Row;
using placeholder_roles::Role;

struct BitmapFont {
    Core::FontDescription description;
    std::vector<platform::ArgbImage> pages;
    std::map<int, Core::GlyphRecord> glyphs;
};

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool LoadFont(const std::string& file, BitmapFont& font)
{
    Core::CMemoryInputStream in(ReadBytes(file));
    font.description.Read(in);
    for (const Core::GlyphRecord& g : font.description.glyphs) {
        font.glyphs[g.code & 0xFFFF] = g;
        while (static_cast<int>(font.pages.size()) <= g.page) {
            const std::vector<std::uint8_t> png =
                ReadBytes(Core::FontPagePath(file, static_cast<int>(font.pages.size())));
            platform::ArgbImage page;
            if (!platform::DecodeImage(png.data(), png.size(), page)) return false;
            font.pages.push_back(std::move(page));
        }
    }
    return !font.glyphs.empty();
}

std::uint32_t Hash(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

std::uint32_t Hsv(float hue, float s, float v)
{
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    const int sector = static_cast<int>(hue / 60) % 6;
    const float table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    auto byte = [&](float f) { return static_cast<std::uint32_t>((f + m) * 255.0f + 0.5f); };
    return 0xFF000000u | byte(table[sector][0]) << 16 | byte(table[sector][1]) << 8 | byte(table[sector][2]);
}

// A hue near the same one for every image of one folder; each name turns it a little, so that the
// pieces of one picture lying over each other stay apart.
float FolderHue(const std::string& folder, const std::string& name)
{
    const int turn = static_cast<int>(Hash(name) % 7) * 12 - 36;
    return static_cast<float>((static_cast<int>(Hash(folder) % 360) + turn + 360) % 360);
}

std::uint32_t FolderColour(const std::string& folder, const std::string& name)
{
    return Hsv(FolderHue(folder, name), 0.35f, 0.92f);
}

std::uint32_t Darker(std::uint32_t argb, float k)
{
    auto ch = [&](int shift) { return static_cast<std::uint32_t>(((argb >> shift) & 0xFF) * k) << shift; };
    return (argb & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

// Alpha of the shape at a pixel, from its elliptic distance to the centre (1 at the inscribed ellipse).
std::uint32_t ShapeAlpha(int x, int y, int w, int h)
{
    const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < 0.8f) return 255;
    if (d < 0.9f) return 64;
    if (d < 1.0f) return 63;
    return 0;
}

// A rectangle of the picture to draw into.
struct Area {
    int x, y, w, h;
};

// The width of a line of text in font texels and the height of its tallest letter.
void LineSize(const std::string& line, const BitmapFont& font, int& width, int& height)
{
    width = height = 0;
    for (unsigned char c : line) {
        auto it = font.glyphs.find(c);
        if (it == font.glyphs.end()) continue;
        width += it->second.x2 - it->second.x1;
        height = std::max(height, it->second.y2 - it->second.y1);
    }
}

// Letters drawn `scale` times the font's height and `narrow` times that across.
void DrawLine(std::vector<std::uint32_t>& pixels, int w, int h, float penX, float top, float scale,
              const std::string& line, const BitmapFont& font, std::uint32_t ink, float narrow = 1.0f)
{
    const float across = scale * narrow;
    for (unsigned char c : line) {
        auto it = font.glyphs.find(c);
        if (it == font.glyphs.end()) continue;
        const Core::GlyphRecord& g = it->second;
        const platform::ArgbImage& page = font.pages[g.page];
        const int gw = g.x2 - g.x1, gh = g.y2 - g.y1;
        for (int y = 0; y < static_cast<int>(gh * scale); ++y) {
            for (int x = 0; x < static_cast<int>(gw * across); ++x) {
                const int px = static_cast<int>(penX) + x, py = static_cast<int>(top) + y;
                const int sx = g.x1 + static_cast<int>(x / across), sy = g.y1 + static_cast<int>(y / scale);
                if (px < 0 || py < 0 || px >= w || py >= h || sx >= page.width || sy >= page.height) continue;
                const std::uint32_t coverage = page.pixels[static_cast<size_t>(sy) * page.width + sx] >> 24;
                std::uint32_t& out = pixels[static_cast<size_t>(py) * w + px];
                auto mix = [&](int shift) {
                    const std::uint32_t a = (out >> shift) & 0xFF, b = (ink >> shift) & 0xFF;
                    return ((a * (255 - coverage) + b * coverage) / 255) << shift;
                };
                out = (out & 0xFF000000u) | mix(16) | mix(8) | mix(0);
            }
        }
        penX += gw * across;
    }
}

// The ways to write the name's words on two or three lines, in order.
std::vector<std::vector<std::string>> BrokenLines(const std::string& name)
{
    std::vector<std::string> words;
    std::istringstream in(name);
    for (std::string word; in >> word;)
        words.push_back(word);
    const auto join = [&](std::size_t from, std::size_t to) {
        std::string line;
        for (std::size_t i = from; i < to; ++i)
            line += (i > from ? " " : "") + words[i];
        return line;
    };
    std::vector<std::vector<std::string>> ways;
    const std::size_t n = words.size();
    for (std::size_t i = 1; i < n; ++i) {
        ways.push_back({join(0, i), join(i, n)});
        for (std::size_t j = i + 1; j < n; ++j)
            ways.push_back({join(0, i), join(i, j), join(j, n)});
    }
    return ways;
}

// How a name is fitted to its area: at most `most` times the font's size; with `mayBreak` a name too
// long for its line is written on two or three when its letters come out taller so; with `narrowest`
// under 1 its letters may be drawn that much narrower before they are made smaller.
struct NameFit {
    bool mayBreak = false;
    float most = 2.0f;
    float narrowest = 1.0f;
};

// Shrunk to fit (nearest texel) as `how` allows.
void DrawName(std::vector<std::uint32_t>& pixels, int w, int h, const Area& area, const std::string& name,
              const BitmapFont& font, std::uint32_t ink, const NameFit& how)
{
    // A broken name may run nearer the sides: the card's lit frame alone lies beyond it.
    const float widthShare = how.mayBreak ? 0.88f : 0.8f;
    // The letters' height and how much narrower they are drawn.
    struct Fit {
        float scale = 0.0f, narrow = 1.0f;
        int lineHeight = 0;
    };
    const auto fit = [&](const std::vector<std::string>& lines) {
        int widest = 0;
        Fit result;
        for (const std::string& line : lines) {
            int lw = 0, lh = 0;
            LineSize(line, font, lw, lh);
            widest = std::max(widest, lw);
            result.lineHeight = std::max(result.lineHeight, lh);
        }
        if (widest <= 0 || result.lineHeight <= 0) return result;
        const float n = static_cast<float>(lines.size());
        const float across = area.w * widthShare / widest;
        result.scale = std::min({area.h * 0.8f / (result.lineHeight * n), how.most, across / how.narrowest});
        result.narrow = std::min(1.0f, across / result.scale);
        return result;
    };
    std::vector<std::string> lines{name};
    Fit best = fit(lines);
    for (const std::vector<std::string>& broken :
         how.mayBreak ? BrokenLines(name) : std::vector<std::vector<std::string>>{}) {
        const Fit tried = fit(broken);
        if (tried.scale > best.scale) lines = broken, best = tried;
    }
    if (best.scale <= 0.1f) return;
    const float step = best.lineHeight * best.scale;
    float top = area.y + (area.h - step * static_cast<float>(lines.size())) / 2.0f;
    for (const std::string& line : lines) {
        int lw = 0, lh = 0;
        LineSize(line, font, lw, lh);
        const float left = area.x + (area.w - lw * best.scale * best.narrow) / 2.0f;
        DrawLine(pixels, w, h, left, top, best.scale, line, font, ink, best.narrow);
        top += step;
    }
}

void DrawName(std::vector<std::uint32_t>& pixels, int w, int h, const Area& area, const std::string& name,
              const BitmapFont& font, std::uint32_t ink, bool mayBreak = false, float most = 2.0f)
{
    DrawName(pixels, w, h, area, name, font, ink, NameFit{mayBreak, most});
}

// A see-through picture (a mask laid over the whole screen) keeps only its border.
void ClearInside(std::vector<std::uint32_t>& pixels, int w, int h)
{
    const int thickness = std::max(1, std::min(w, h) / 64);
    for (int y = thickness; y < h - thickness; ++y)
        for (int x = thickness; x < w - thickness; ++x)
            pixels[static_cast<size_t>(y) * w + x] &= 0x00FFFFFFu;
}

std::vector<std::uint32_t> Card(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, fill);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < thickness || y < thickness || x >= w - thickness || y >= h - thickness)
                pixels[static_cast<size_t>(y) * w + x] = border;
    return pixels;
}

std::string NameOf(const ManifestRow& row)
{
    std::string name = row.path.substr(row.path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

void ApplyShape(std::vector<std::uint32_t>& pixels, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            p = (p & 0x00FFFFFFu) | ShapeAlpha(x, y, w, h) << 24;
        }
}

// Opaque pixels become see-through enough for what lies under them to show; the thin outline stays
// a little denser to show where the picture lies (yet lets a button under the edge of a screen-wide
// mask show), and the rings of an alpha shape keep their alpha, so the picture still answers the
// same hit test.
void MakeTranslucent(std::vector<std::uint32_t>& pixels, int w, int h, std::uint32_t fill, int outline)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            const std::uint32_t colour = p & 0x00FFFFFFu;
            const bool edge = x < outline || y < outline || x >= w - outline || y >= h - outline;
            if (p >> 24 == 255) p = colour | (edge ? 168u : colour == (fill & 0x00FFFFFFu) ? 96u : 160u) << 24;
        }
}

// A border round a see-through opening; the name stands in the top band when it is tall enough.
std::vector<std::uint32_t> FramePicture(const ManifestRow& row, const BitmapFont* font, std::uint32_t fill,
                                        const std::string& text = {})
{
    const int w = row.width, h = row.height, band = std::max(3, std::min(w, h) / 24);
    std::vector<std::uint32_t> pixels = Card(w, h, fill & 0x00FFFFFFu, fill, band);
    if (font && band >= 8) DrawName(pixels, w, h, {band, 0, w - 2 * band, band}, text, *font, Darker(fill, 0.3f));
    const int edge = std::max(1, band / 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool outer = x < edge || y < edge || x >= w - edge || y >= h - edge;
            const bool inner = x >= band - edge && y >= band - edge && x < w - band + edge && y < h - band + edge;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if ((outer || inner) && p >> 24 == 255) p = Darker(fill, 0.55f);
        }
    return pixels;
}

// A small dark padlock in the middle of a box: a ring for the shackle over a solid body.
void DrawPadlock(std::vector<std::uint32_t>& pixels, int w, int h, std::uint32_t ink)
{
    const float cx = w / 2.0f, ringY = h * 0.42f, outer = w * 0.2f, inner = outer - std::max(1.5f, w * 0.09f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f, d = std::hypot(px - cx, py - ringY);
            const bool shackle = py <= ringY && d <= outer && d >= inner;
            const bool body = std::fabs(px - cx) <= w * 0.27f && py >= ringY && py <= h * 0.78f;
            if (shackle || body) pixels[static_cast<size_t>(y) * w + x] = ink;
        }
}

// A check box state: a light box, empty, ticked with a dark cross, or grey and locked (a padlock,
// not a stroke that reads as half a tick: a locked box shows no tick either way).
std::vector<std::uint32_t> MarkPicture(int w, int h, Role role)
{
    const bool locked = role == Role::MarkLocked;
    std::vector<std::uint32_t> pixels =
        Card(w, h, locked ? 0xFFB4B4B4u : 0xFFF2ECDAu, 0xFF3A3020u, std::max(1, std::min(w, h) / 10));
    if (role == Role::MarkOff) return pixels;
    if (locked) {
        DrawPadlock(pixels, w, h, 0xFF404040u);
        return pixels;
    }
    const int inset = std::max(2, std::min(w, h) / 5), pen = std::max(1, std::min(w, h) / 10);
    for (int y = inset; y < h - inset; ++y)
        for (int x = inset; x < w - inset; ++x) {
            const float u = static_cast<float>(x - inset) / std::max(1, w - 2 * inset - 1);
            const float v = static_cast<float>(y - inset) / std::max(1, h - 2 * inset - 1);
            const float span = static_cast<float>(std::min(w, h) - 2 * inset);
            const bool down = std::fabs(u - v) * span < pen, up = std::fabs(u + v - 1) * span < pen;
            if (down || up) pixels[static_cast<size_t>(y) * w + x] = 0xFF1C5A24u;
        }
    return pixels;
}

// A sign: as many bold arrows as the digit its name ends in (one without), in a strong colour of
// its own name with a dark rim, on a see-through ground, so two signs on like plates differ.
std::vector<std::uint32_t> SignPicture(int w, int h, const std::string& name, bool left)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    const int count = !name.empty() && name.back() >= '1' && name.back() <= '3' ? name.back() - '0' : 1;
    const std::uint32_t colour = Hsv(static_cast<float>(Hash(name) % 6 * 60), 0.85f, 0.95f);
    const float slot = static_cast<float>(w) / count, mx = slot / 6, my = h / 8.0f;
    // Inside the arrow of one slot pointing right, shrunk by (sx, sy) from the slot's box.
    auto inside = [&](float x, float y, float x0, float sx, float sy) {
        const float left = x0 + sx, right = x0 + slot - sx, half = h / 2.0f - sy;
        return x >= left && x < right && std::fabs(y - h / 2.0f) <= half * (right - x) / (right - left);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f, x0 = std::floor(px / slot) * slot;
            const size_t at = static_cast<size_t>(y) * w + (left ? w - 1 - x : x);
            if (inside(px, py, x0, mx * 2, my * 2))
                pixels[at] = colour;
            else if (inside(px, py, x0, mx, my))
                pixels[at] = 0xFF202020u;
        }
    return pixels;
}

// An arrow pointing left that fills its box, its head the left 45% and its shaft 56% of the
// height, amber with a dark outline: squeezed to a small button's size it still reads as an arrow.
std::vector<std::uint32_t> ArrowPicture(int w, int h, bool right = false)
{
    auto inside = [](float u, float v) {
        if (u < 0 || u > 1 || v < 0 || v > 1) return false;
        return u < 0.45f ? std::fabs(v - 0.5f) <= 0.5f * u / 0.45f : std::fabs(v - 0.5f) <= 0.28f;
    };
    constexpr float du = 0.08f, dv = 0.1f; // the outline, as a share of each side
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = right ? 1 - (x + 0.5f) / w : (x + 0.5f) / w, v = (y + 0.5f) / h;
            if (!inside(u, v)) continue;
            const bool core = inside(u - du, v) && inside(u + du, v) && inside(u, v - dv) && inside(u, v + dv);
            pixels[static_cast<size_t>(y) * w + x] = core ? 0xFFFFC830u : 0xFF202020u;
        }
    return pixels;
}

// A way between two places: a slim light bar along the picture's middle with a head at each end,
// clear round it, so that what lies beside it (the rooms it joins) shows.
std::vector<std::uint32_t> LinkPicture(int w, int h)
{
    const float half = std::max(2.0f, h * 0.06f), head = std::max(6.0f, h * 0.18f);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dy = std::fabs(y + 0.5f - h / 2.0f), end = std::min(x + 0.5f, w - x - 0.5f);
            // Each head's point lies at the picture's end and widens inwards to its barbs.
            const float reach = end < 2 * head ? std::max(half, head * end / (2 * head)) : half;
            if (end >= 1 && dy <= reach)
                pixels[static_cast<size_t>(y) * w + x] = dy > reach - 1.5f ? 0xFF3A3226u : 0xFFE8D8A8u;
        }
    return pixels;
}

// Where the game puts the point that clicks inside each pointer picture that is not drawn from its
// top left corner (the hand and glass pictures stand off the pointer), in pixels.
struct PointerTip {
    const char* name;
    int x, y;
};
constexpr PointerTip kPointerTips[] = {{"cursorglass", 19, 17}, {"cursorhand1", 18, 11}, {"cursorhand2", 16, 21}};

// A mouse pointer's arrow in `colour` with a dark outline, clear round it: its tip at the point that
// clicks, reaching to the picture's bottom right corner.
std::vector<std::uint32_t> PointerPicture(int w, int h, std::uint32_t colour, const std::string& lowerName)
{
    int tipX = 0, tipY = 0;
    for (const PointerTip& tip : kPointerTips)
        if (lowerName == tip.name) tipX = tip.x, tipY = tip.y;
    static constexpr float kOutline[][2] = {{0.0f, 0.0f},   {0.0f, 0.8f},   {0.2f, 0.62f}, {0.36f, 0.98f},
                                            {0.52f, 0.92f}, {0.36f, 0.56f}, {0.62f, 0.56f}};
    const auto inside = [](float u, float v) {
        bool in = false;
        const int n = static_cast<int>(std::size(kOutline));
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const float ui = kOutline[i][0], vi = kOutline[i][1], uj = kOutline[j][0], vj = kOutline[j][1];
            if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) in = !in;
        }
        return in;
    };
    // The arrow keeps its shape (0.62 as wide as it is tall): as large as the room from its tip allows.
    const float side = std::max(1.0f, std::min(static_cast<float>(w - tipX) / 0.62f, static_cast<float>(h - tipY)));
    const float aw = side, ah = side;
    const float du = 2.0f / aw, dv = 2.0f / ah; // a two-pixel outline
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = tipY; y < h; ++y)
        for (int x = tipX; x < w; ++x) {
            const float u = (x - tipX + 0.5f) / aw, v = (y - tipY + 0.5f) / ah;
            if (!inside(u, v)) continue;
            const bool core = inside(u - du, v) && inside(u + du, v) && inside(u, v - dv) && inside(u, v + dv);
            pixels[static_cast<size_t>(y) * w + x] = core ? colour : 0xFF101010u;
        }
    return pixels;
}

// The pointer's colour by its name: white, a pale yellow over what can be taken or used (the
// hand), a pale blue over what can be looked at closer (the glass).
std::uint32_t PointerColour(const std::string& lower)
{
    if (lower.find("hand") != std::string::npos) return 0xFFFFE680u;
    if (lower.find("glass") != std::string::npos) return 0xFFA8D8FFu;
    return 0xFFFFFFFFu;
}

// A white cross on a round red plate with a dark rim.
std::vector<std::uint32_t> CrossPicture(int w, int h)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w - 0.5f, v = (y + 0.5f) / h - 0.5f;
            const float d = std::sqrt(u * u + v * v);
            if (d > 0.5f) continue;
            const bool bar = std::fabs(u - v) < 0.1f || std::fabs(u + v) < 0.1f;
            std::uint32_t colour = d > 0.44f ? 0xFF301010u : 0xFFB02020u;
            if (bar && std::fabs(u) < 0.26f && std::fabs(v) < 0.26f) colour = 0xFFFFFFFFu;
            pixels[static_cast<size_t>(y) * w + x] = colour;
        }
    return pixels;
}

// Near-black; with a hole, clear inside the inscribed circle and darkening towards its rim, so the
// pieces laid around it join the hole's corners without a seam.
std::vector<std::uint32_t> DarkPicture(int w, int h, bool hole)
{
    constexpr std::uint32_t kDark = 0x00101014u;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0xFF000000u | kDark);
    if (!hole) return pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            const float alpha = std::clamp((d - 0.6f) / 0.4f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * w + x] = (static_cast<std::uint32_t>(alpha * 255.0f + 0.5f) << 24) | kDark;
        }
    return pixels;
}

// A dark ring just inside the opaque core of an alpha shape, so the shape stands out of any ground.
void DrawRim(std::vector<std::uint32_t>& pixels, int w, int h, std::uint32_t ink)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 0.68f && d < 0.8f) pixels[static_cast<size_t>(y) * w + x] = ink;
        }
}

// A figure standing in the middle of its picture: a round head over a body that widens to the
// feet, with a dark rim, clear at the sides (a speech scroll laid beside it reads up to its edge).
std::vector<std::uint32_t> FigurePicture(const ManifestRow& row, const BitmapFont* font, std::uint32_t fill,
                                         const std::string& text)
{
    const int w = row.width, h = row.height;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, fill & 0x00FFFFFFu);
    const std::uint32_t rim = Darker(fill, 0.45f);
    const float headX = w / 2.0f, headY = h * 0.16f, headRx = w * 0.17f, headRy = h * 0.1f;
    const float bodyTop = h * 0.29f;
    // How far a point lies inside the figure's outline, in pixels (negative outside).
    const auto depth = [&](float x, float y) {
        const float dx = (x - headX) / headRx, dy = (y - headY) / headRy;
        const float head = (1.0f - std::sqrt(dx * dx + dy * dy)) * std::min(headRx, headRy);
        if (y < bodyTop) return head;
        const float half = w * (0.22f + 0.08f * (y - bodyTop) / (h - bodyTop));
        return std::max(head, std::min(half - std::fabs(x - headX), (y - bodyTop) + 6.0f));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = depth(x + 0.5f, y + 0.5f);
            if (d >= 0) pixels[static_cast<size_t>(y) * w + x] = d < 3 ? rim : fill;
        }
    if (font)
        DrawName(pixels, w, h, {static_cast<int>(w * 0.25f), h / 3, static_cast<int>(w * 0.5f), h / 6}, text, *font,
                 Darker(fill, 0.3f));
    return pixels;
}

// A slider's rail: a slim bar with a dark edge along the middle of the long side, clear on both
// sides, so that the captions set close above a slider stay readable; the knob covers the bar.
std::vector<std::uint32_t> RailPicture(int w, int h, std::uint32_t fill)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    const bool across = w >= h;
    const int length = across ? w : h, side = across ? h : w;
    const int bar = std::max(4, side / 3), from = (side - bar) / 2;
    for (int along = 0; along < length; ++along)
        for (int k = from; k < from + bar; ++k) {
            const bool edge = along == 0 || along == length - 1 || k == from || k == from + bar - 1;
            pixels[across ? static_cast<size_t>(k) * w + along : static_cast<size_t>(along) * w + k] =
                edge ? Darker(fill, 0.55f) : fill;
        }
    return pixels;
}

// A coin lying flat, seen aslant: a face outlined in the shade of its edge, over an edge band that
// ends in a dark line, clear round it. Coins stacked a few pixels apart each show their edge under
// the next one's, so a stack reads as so many dark lines and each coin is hit where its edge shows.
std::vector<std::uint32_t> CoinPicture(int w, int h, std::uint32_t fill)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, fill & 0x00FFFFFFu);
    const float cx = w / 2.0f, cy = h * 0.42f, rx = w * 0.47f, ry = h * 0.36f;
    const float edge = h * 0.17f, line = h * 0.05f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            if (std::fabs(dx) >= 1) continue;
            const float half = ry * std::sqrt(1 - dx * dx), py = y + 0.5f;
            if (py < cy - half || py > cy + edge + half) continue;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            const float dy = (py - cy) / ry;
            if (py > cy + edge + half - line)
                p = Darker(fill, 0.25f);
            else if (py > cy + half)
                p = Darker(fill, 0.7f);
            else
                p = std::sqrt(dx * dx + dy * dy) > 0.88f ? Darker(fill, 0.7f) : fill;
        }
    return pixels;
}

// A ring of light in one colour round a clear middle, its band a sixth of the shorter side: laid
// over a picture, it lights the picture's edge and leaves the picture readable.
std::vector<std::uint32_t> GlowPicture(int w, int h, std::uint32_t colour)
{
    const int band = std::max(4, std::min(w, h) / 6);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, colour & 0x00FFFFFFu);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < band || y < band || x >= w - band || y >= h - band) pixels[static_cast<size_t>(y) * w + x] = colour;
    return pixels;
}

// A thin white circle round a round piece drawn at seven tenths of the picture's size, just past the
// piece's rim: it marks the piece without covering the piece or what lies beside it.
std::vector<std::uint32_t> HaloPicture(int w, int h)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0x00FFFFFFu);
    const float half = std::min(w, h) / 2.0f, inner = half * 0.72f, outer = half * 0.82f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f);
            if (d >= inner && d <= outer) pixels[static_cast<size_t>(y) * w + x] = 0xFFFFFFFFu;
        }
    return pixels;
}

// A warm light fading from its middle to nothing at the picture's edge; its alpha falls off twice
// (`sharp`) or once from its middle.
std::vector<std::uint32_t> WarmFadePicture(int w, int h, float peak, bool sharp)
{
    constexpr std::uint32_t kWarm = 0x00FFE8A0u;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, kWarm);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float fade = std::max(0.0f, 1 - (dx * dx + dy * dy));
            const float alpha = sharp ? peak * fade * fade : peak * fade;
            pixels[static_cast<size_t>(y) * w + x] |= static_cast<std::uint32_t>(alpha) << 24;
        }
    return pixels;
}

// A soft light in a warm colour: strongest in the middle and fading to nothing at the picture's
// edge, with no border, so that it reads as light over the room and never as a box.
std::vector<std::uint32_t> SoftGlowPicture(int w, int h) { return WarmFadePicture(w, h, 110.0f, true); }

// A lamp's light in a darkened room: the soft glow's warm colour, brighter and broader (its alpha
// falls off once, not twice, from its middle), yet never so opaque that it hides what lies under it.
std::vector<std::uint32_t> LightPicture(int w, int h) { return WarmFadePicture(w, h, 170.0f, false); }

// A handle to drag: a bright amber bar with a dark outline, ridged across its middle as a grip is,
// opaque to its edges (but for its very corners) so that the whole of it takes the press. It stands
// off any bar it slides on.
std::vector<std::uint32_t> GripPicture(int w, int h)
{
    constexpr std::uint32_t kAmber = 0xFFFFC020u, kInk = 0xFF1A1208u, kShine = 0xFFFFF0B0u;
    const int outline = std::max(2, std::min(w, h) / 8);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, kAmber);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            const bool edge = x < outline || y < outline || x >= w - outline || y >= h - outline;
            const bool inMiddle = y >= h / 4 && y < h - h / 4 && x >= outline + 2 && x < w - outline - 2;
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner)
                p = 0u; // rounded off, as an alpha-shaped picture's corners are
            else if (edge)
                p = kInk;
            else if (inMiddle && (y - h / 4) % 5 < 2)
                p = (y - h / 4) % 5 == 0 ? kInk : kShine;
        }
    return pixels;
}

// A card the game tints by state and writes a gold letter on: a broad white rim, which takes the
// tint at its full strength (a dark card tinted green or left as it is looks alike, and so did a blue
// rim beside its green-tinted self), round a dark middle under the letter, with a dark outline. It
// reads white untinted (a card in its place), green tinted, and yellow chosen.
std::vector<std::uint32_t> LetterCardPicture(int w, int h)
{
    constexpr std::uint32_t kRim = 0xFFFFFFFFu, kMiddle = 0xFF242A33u, kInk = 0xFF1A2030u;
    const int rim = std::max(3, std::min(w, h) / 6), outline = std::max(1, std::min(w, h) / 40);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, kRim);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (fromEdge < outline)
                p = kInk;
            else if (fromEdge >= rim)
                p = kMiddle;
        }
    return pixels;
}

// A small lamp seen from the front, filling its square: a disc with a dark rim; alight, a strong
// red within a faint red halo (no room's pale ground looks like it); put out, a deep dull red.
std::vector<std::uint32_t> LampPicture(int w, int h, bool lit)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (d < 0.55f)
                p = lit ? 0xFFFF3418u : 0xFF3A1210u;
            else if (d < 0.68f)
                p = 0xFF140A08u;
            else if (lit && d < 1.0f)
                p = 0x00FF5030u | static_cast<std::uint32_t>(150 * (1 - d) / 0.32f) << 24;
        }
    return pixels;
}

// A speech bubble's tail in the bubble's own dark ground and light edge, clear round it: a wedge whose
// broad end lies in the top left corner, under the bubble's corner, and whose point is the bottom
// right corner, so that only the point shows out of the bubble.
std::vector<std::uint32_t> TailPicture(int w, int h)
{
    const auto inside = [](float u, float v) {
        if (u < 0 || v < 0 || u > 1 || v > 1) return false;
        const float along = (u + v) / 2, across = std::fabs(u - v);
        return along <= 1 && across <= 0.5f * (1 - along);
    };
    const float du = 1.0f / w, dv = 1.0f / h; // a one-pixel edge
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            if (!inside(u, v)) continue;
            const bool core = inside(u - du, v) && inside(u + du, v) && inside(u, v - dv) && inside(u, v + dv);
            pixels[static_cast<size_t>(y) * w + x] = core ? 0xFF242A33u : 0xFF8090A0u;
        }
    return pixels;
}

// The wheel's amber light, in the wheel's own span (-1 to 1 each way): the hint button takes the
// press only along a slanted bar from the caption down to just short of the middle, so the light
// sits on that bar's lower end, round on screen (the wheel is drawn 220 by 200), and a click on it
// is a press.
constexpr float kLightX = -0.082f, kLightY = -0.06f, kLightRadiusX = 0.118f, kLightRadiusY = 0.13f;

bool InWheelLight(float dx, float dy)
{
    const float u = (dx - kLightX) / kLightRadiusX, v = (dy - kLightY) / kLightRadiusY;
    return u * u + v * v < 1.0f;
}

// A wheel whose caption the game bends along its rim: a small bright amber light in a broad slate
// disc, the light caption reading on the ring's upper left and no name of the picture in the middle.
// Without the ring (the charge wipe drawn over the wheel), the whole disc unlit but for the band
// where the caption lies: the wipe darkens what is still to charge and leaves the caption to be read.
std::vector<std::uint32_t> DiscPicture(int w, int h, bool ring = true)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) continue;
            const bool core = InWheelLight(dx, dy), captionBand = !core && dx < -0.2f && dy > -0.6f && dy < 0.2f;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (ring)
                p = core ? 0xFFF0B030u : 0xFF58627Au;
            else if (!captionBand)
                p = 0xFF303640u;
            // The rim fades as a round button's does, so words beside the wheel stay uncovered.
            if (p) p = (p & 0x00FFFFFFu) | ShapeAlpha(x, y, w, h) << 24;
        }
    return pixels;
}

// A pressed button's plate: far lighter than a button's dark ground, so that a button that shows it
// while it takes no click looks apart from a live one, and its light caption still reads.
constexpr std::uint32_t kPressedGrey = 0xFF8C929Au;
// A button's lit plate: bluer and lighter than its dark ground, in a warm rim, so that the button under
// the pointer stands out from the plain and the greyed ones while its light caption still reads.
constexpr std::uint32_t kHoverBlue = 0xFF2F5F96u;
constexpr std::uint32_t kHoverRim = 0xFFF0D890u;
constexpr int kHoverRimWidth = 2;

// The fill of a card by its role: text grounds dark, puzzle backdrops a deep shade of the folder's
// colour, things clicked in a room strong and of the hue opposite their room's.
std::uint32_t FillOf(Role role, const std::string& folder, const std::string& name)
{
    if (role == Role::Field) return 0xFF242A33u;
    if (role == Role::Lit) return 0xFFF2E8CCu;
    if (role == Role::Dim) return 0xFF3C4350u;
    if (role == Role::Ground) return Darker(FolderColour(folder, name), 0.45f);
    if (role == Role::Thing || role == Role::Coin)
        return Hsv(std::fmod(FolderHue(folder, name) + 180.0f, 360.0f), 0.6f, 0.95f);
    return FolderColour(folder, name);
}

// The picture of the row by its role; a card or disc is written `text` (its name unless told).
std::vector<std::uint32_t> Placeholder(const ManifestRow& row, const BitmapFont* font, Role role,
                                       const std::string& text)
{
    const int w = row.width, h = row.height;
    const std::string folder = row.path.substr(0, row.path.rfind('/'));
    const std::uint32_t fill = FillOf(role, folder, NameOf(row));
    if (role == Role::Frame || role == Role::Cover)
        return FramePicture(row, role == Role::Frame ? font : nullptr, fill, text);
    if (role == Role::MarkOn || role == Role::MarkOff || role == Role::MarkLocked) return MarkPicture(w, h, role);
    if (role == Role::Sign || role == Role::SignLeft) return SignPicture(w, h, NameOf(row), role == Role::SignLeft);
    if (role == Role::Dark || role == Role::DarkHole) return DarkPicture(w, h, role == Role::DarkHole);
    if (role == Role::Fill) return std::vector<std::uint32_t>(static_cast<size_t>(w) * h, fill);
    if (role == Role::Shade) return std::vector<std::uint32_t>(static_cast<size_t>(w) * h, 0x30101014u);
    if (role == Role::Rail) return RailPicture(w, h, fill);
    if (role == Role::Pressed) return std::vector<std::uint32_t>(static_cast<size_t>(w) * h, kPressedGrey);
    if (role == Role::Hover) return Card(w, h, kHoverBlue, kHoverRim, kHoverRimWidth);
    if (role == Role::Figure) return FigurePicture(row, font, fill, text);
    if (role == Role::Coin) return CoinPicture(w, h, fill);
    if (role == Role::ArrowLeft || role == Role::ArrowRight) return ArrowPicture(w, h, role == Role::ArrowRight);
    if (role == Role::Cross) return CrossPicture(w, h);
    if (role == Role::Link) return LinkPicture(w, h);
    if (role == Role::Grip) return GripPicture(w, h);
    if (role == Role::LetterCard) return LetterCardPicture(w, h);
    if (role == Role::LampLit || role == Role::LampOut) return LampPicture(w, h, role == Role::LampLit);
    if (role == Role::Tail) return TailPicture(w, h);
    if (role == Role::Disc || role == Role::DiscCore) return DiscPicture(w, h, role == Role::Disc);
    if (role == Role::Pointer) {
        std::string lower = NameOf(row);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return PointerPicture(w, h, PointerColour(lower), lower);
    }
    if (role == Role::Rim) return FramePicture(row, nullptr, 0xFFB4A684u);
    if (role == Role::GlowGreen) return GlowPicture(w, h, 0xFF20DC40u);
    if (role == Role::GlowWhite) return GlowPicture(w, h, 0xFFFFFFFFu);
    if (role == Role::Glow) return SoftGlowPicture(w, h);
    if (role == Role::Light) return LightPicture(w, h);
    if (role == Role::Halo) return HaloPicture(w, h);
    // Clear in the picture's colour, which the marks drawn into it take.
    if (role == Role::Clear) return std::vector<std::uint32_t>(static_cast<size_t>(w) * h, fill & 0x00FFFFFFu);
    const std::uint32_t border = role == Role::Field ? 0xFF8090A0u : Darker(fill, 0.55f);
    const int outline = std::max(1, std::min(w, h) / 64);
    std::vector<std::uint32_t> pixels = Card(w, h, fill, border, outline);
    // Text grounds and backdrops carry the game's own words, buttons and pieces: a name of the
    // picture under them would read as one of those. A thing's name stays inside its rim.
    const bool named = placeholder_roles::WritesName(role);
    // A tag cut to its oval keeps its name inside the oval too.
    const bool inside = role == Role::Thing || (role == Role::Tag && row.hitMode == 2);
    const Area nameArea = inside ? Area{w / 6, h / 6, w - w / 3, h - h / 3} : Area{0, 0, w, h};
    // A dark card's name is written lighter than the card, any other's darker.
    const std::uint32_t ink = role == Role::Dim ? 0xFFA8B0BCu : Darker(fill, 0.3f);
    const std::string& shown = text;
    // A room's card on the ship map is small on screen: its long name takes two lines. An item's card
    // is smaller still: its words take a line each and its letters may run narrower, so that they
    // stay as tall as the font's own. So do a small thing's in a room and a small picture's on a comic page.
    NameFit how{role == Role::Lit || role == Role::Dim};
    const bool small = (role == Role::Thing || role == Role::Panel) && std::min(w, h) < 128;
    if (role == Role::Item || role == Role::Tag || small) how = {true, 2.0f, 0.6f};
    if (font && named && !shown.empty()) DrawName(pixels, w, h, nameArea, shown, *font, ink, how);
    if (row.hitMode == 2 || role == Role::Round) ApplyShape(pixels, w, h);
    if (role == Role::Thing || role == Role::Object) DrawRim(pixels, w, h, Darker(fill, 0.3f));
    if (role == Role::Translucent) MakeTranslucent(pixels, w, h, fill, outline);
    return pixels;
}

// Marks drawn into a picture where the player must see or aim through it: a hole where a piece
// goes (a screw's hole in a plate: a dark disc in a light ring), a window cut clear where a
// part under the picture shows (a radio's signal screen), or a board's cells outlined where pieces
// are dropped (a kit's compartments), or a pipe laid between two places (a valve board's network),
// or the middle of a picture whose subject lies off its middle (a screw set in a hole).
struct Mark {
    std::string kind, path;
    // A hole: centre and radius in w; a window: top-left corner and size; a grid: top-left corner,
    // the cell's side in w, columns in h and rows; a pipe: one end, the other end in w and h; cells:
    // the top-left cell's corner, the cell's side in w and in h the cells kept, one bit each, four
    // to a row; a centre: the subject's middle and its radius in w; a line: as a pipe, its thickness
    // in rows; a bowl: its rim's middle, width and depth; a figure: its box's top-left corner and size.
    int x = 0, y = 0, w = 0, h = 0, rows = 0;
    // A hole's: the name of the piece it takes, written over it; a plate's text; a centre's: what
    // the subject is written in place of the picture's name; a figure's name, on its coat.
    std::string label;
};

// "hole,path,x,y,radius[,label]", "window,path,left,top,width,height",
// "grid,path,left,top,cell,columns,rows", "pipe,path,x0,y0,x1,y1", "cells,path,left,top,cell,bits"
// "plate,path,left,top,width,height,text", "centre,path,x,y,radius[,text]",
// "line,path,x0,y0,x1,y1,thickness", "bowl,path,x,y,width,depth", "ring,path,x,y,inner,outer" (a
// dial's grip ring), "name,path,text" rows (the
// text written in place of the picture's name; none when the text is empty) and "mirrored,path" rows (a picture the game draws
// mirrored), "#" comments; false when
// the file cannot be read or a row is malformed.
// What follows the path in each kind's row: how many numbers (x, y, w, then h, then rows), whether
// those after x and y are sizes (positive), and what text ends the row.
enum class MarkText { None, Word, Rest };
struct MarkForm {
    const char* kind;
    int numbers;
    bool sized;
    MarkText text;
};
constexpr MarkForm kMarkForms[] = {
    {"hole", 3, true, MarkText::Word},    {"window", 4, true, MarkText::None}, {"grid", 5, true, MarkText::None},
    {"pipe", 4, false, MarkText::None},   {"cells", 4, true, MarkText::None},  {"plate", 4, true, MarkText::Rest},
    {"centre", 3, true, MarkText::Word},  {"line", 5, false, MarkText::None},  {"bowl", 4, true, MarkText::None},
    {"name", 0, false, MarkText::Rest},   {"ring", 4, true, MarkText::None},   {"mirrored", 0, false, MarkText::None},
    {"shift", 2, false, MarkText::None},  {"track", 4, true, MarkText::Word},  {"figure", 4, true, MarkText::Rest},
    {"cellbox", 3, true, MarkText::None},
};

bool ReadNumber(const std::string& cell, int& number)
{
    const char* const end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, number);
    return error == std::errc() && stop == end;
}

// The text closing a row: its next cell alone, or all the rest with the commas it holds.
std::string MarkTextOf(const std::vector<std::string>& cells, size_t first, MarkText text)
{
    std::string label;
    for (size_t i = first; i < cells.size() && text != MarkText::None; ++i) {
        label += (i > first ? "," : "") + cells[i];
        if (text == MarkText::Word) break;
    }
    return label;
}

bool ReadMark(const std::vector<std::string>& cells, Mark& mark)
{
    if (cells.size() < 2) return false;
    mark.kind = cells[0];
    mark.path = cells[1];
    const auto form = std::find_if(std::begin(kMarkForms), std::end(kMarkForms),
                                   [&](const MarkForm& f) { return mark.kind == f.kind; });
    if (form == std::end(kMarkForms) || cells.size() < 2u + form->numbers) return false;
    int* const numbers[] = {&mark.x, &mark.y, &mark.w, &mark.h, &mark.rows};
    for (int i = 0; i < form->numbers; ++i) {
        if (!ReadNumber(cells[2 + i], *numbers[i])) return false;
        if (form->sized && i >= 2 && *numbers[i] <= 0) return false;
    }
    mark.label = MarkTextOf(cells, 2 + form->numbers, form->text);
    // A "name" row with no text leaves the picture unnamed: a name would lie under what is drawn
    // over its middle (a dial's pointer).
    return form->text != MarkText::Rest || !mark.label.empty() || mark.kind == "name";
}

bool ReadMarks(const std::string& file, std::vector<Mark>& marks)
{
    // A picture's path may hold spaces, a text may hold commas (MarkTextOf joins the rest).
    return csv_rows::Read(file, [&](const std::vector<std::string>& cells, const std::string&) {
        Mark mark;
        if (!ReadMark(cells, mark)) return false;
        marks.push_back(mark);
        return true;
    });
}

constexpr std::uint32_t kHoleRing = 0xFFE8E0C8u;

void DrawHole(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& hole)
{
    const int radius = hole.w, ring = std::max(2, radius / 5);
    for (int y = std::max(0, hole.y - radius - ring); y < std::min(h, hole.y + radius + ring); ++y)
        for (int x = std::max(0, hole.x - radius - ring); x < std::min(w, hole.x + radius + ring); ++x) {
            const float d = std::hypot(x + 0.5f - hole.x, y + 0.5f - hole.y);
            if (d < radius)
                pixels[static_cast<size_t>(y) * w + x] = 0xFF1A1410u;
            else if (d < radius + ring)
                pixels[static_cast<size_t>(y) * w + x] = kHoleRing;
        }
}

// The light line round a cell: half of it on each side of the cells' border.
constexpr int kHalfLine = 2;
constexpr std::uint32_t kCellLine = 0x00D8E0E8u;

// Whether (cx, cy), from a cell's top-left corner, lies on the line round a cell of side `cell`.
bool OnCellLine(int cx, int cy, int cell)
{
    return cx < kHalfLine || cx >= cell - kHalfLine || cy < kHalfLine || cy >= cell - kHalfLine;
}

// Light lines round every cell of the board, each opaque cell a shade lighter than the ground it
// lies on.
void DrawGrid(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& grid)
{
    const int right = grid.x + grid.w * grid.h, bottom = grid.y + grid.w * grid.rows;
    for (int y = std::max(0, grid.y - kHalfLine); y < std::min(h, bottom + kHalfLine); ++y)
        for (int x = std::max(0, grid.x - kHalfLine); x < std::min(w, right + kHalfLine); ++x) {
            const int cx = (x - grid.x + grid.w) % grid.w, cy = (y - grid.y + grid.w) % grid.w;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (OnCellLine(cx, cy, grid.w))
                p = (p & 0xFF000000u) | kCellLine; // as see-through as the picture there
            else if (x >= grid.x && y >= grid.y && x < right && y < bottom && p >> 24 == 255)
                p = 0xFF000000u | (((p & 0x00FEFEFEu) >> 1) + 0x00404040u);
        }
}

// A dark pipe with light walls from (x, y) to (w, h), round at its ends, so that a player follows
// which place feeds which; a line is the same, as thick as its row says.
// An empty pipe's inside: a dark grey-brown, darker than any board, and far from the bright blue
// that water running through a pipe is drawn in.
constexpr std::uint32_t kPipeCore = 0xFF3A322Au;

void DrawPipe(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& pipe, float core = 5.0f, float wall = 7.5f)
{
    const float ax = static_cast<float>(pipe.x), ay = static_cast<float>(pipe.y);
    const float dx = static_cast<float>(pipe.w) - ax, dy = static_cast<float>(pipe.h) - ay;
    const float length2 = std::max(1.0f, dx * dx + dy * dy);
    const int reach = static_cast<int>(wall) + 1;
    for (int y = std::max(0, std::min(pipe.y, pipe.h) - reach); y < std::min(h, std::max(pipe.y, pipe.h) + reach); ++y)
        for (int x = std::max(0, std::min(pipe.x, pipe.w) - reach); x < std::min(w, std::max(pipe.x, pipe.w) + reach);
             ++x) {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            const float t = std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f);
            const float d = std::hypot(px - t * dx, py - t * dy);
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (d < core)
                p = kPipeCore;
            else if (d < wall && p != kPipeCore)
                p = 0xFFC8D0D8u;
        }
}

// A bowl hung under its rim: the lower half of an ellipse as wide as the rim, h deep, in the
// picture's own colour with a dark outline and a dark rim line, so that the pan's height reads
// against its neighbour's.
void DrawBowl(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& bowl)
{
    const float rx = bowl.w / 2.0f, ry = static_cast<float>(bowl.h), line = 3.0f;
    for (int y = std::max(0, bowl.y - static_cast<int>(line)); y < std::min(h, bowl.y + bowl.h + 1); ++y)
        for (int x = std::max(0, bowl.x - static_cast<int>(rx)); x < std::min(w, bowl.x + static_cast<int>(rx) + 1);
             ++x) {
            const float dx = (x + 0.5f - bowl.x) / rx, dy = (y + 0.5f - bowl.y) / ry;
            const float d = std::sqrt(dx * dx + std::max(0.0f, dy) * std::max(0.0f, dy));
            if (d >= 1.0f) continue;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            const bool rim = y < bowl.y + static_cast<int>(line) || d > 1.0f - line / std::min(rx, ry);
            p = rim ? 0xFF1E1A16u : (p | 0xFF000000u);
        }
}

// A piece of whole cells: the picture cut clear outside the cells it keeps, a light line round each
// kept cell, so that a player sees which cells of a board the piece takes.
void CutToCells(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& cells)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - cells.x, dy = y - cells.y;
            const int column = dx < 0 ? -1 : dx / cells.w, row = dy < 0 ? -1 : dy / cells.w;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (column < 0 || row < 0 || column > 3 || row > 3 || !((cells.h >> (row * 4 + column)) & 1)) {
                p &= 0x00FFFFFFu;
                continue;
            }
            if (OnCellLine(dx % cells.w, dy % cells.w, cells.w)) p = 0xFF000000u | kCellLine;
        }
}

// A piece whose picture is drawn over the whole box of its cells: the picture split evenly into
// that many columns and rows, kept only on the piece's cells, a line between two of its cells, and
// the piece's outer corners rounded off (its picture is hit by its alpha, so a corner of the box is
// clear).
bool InCellBox(const Mark& box, int column, int row)
{
    return column >= 0 && row >= 0 && column < box.x && row < box.y && column < 4 && row < 4 &&
           ((box.w >> (row * 4 + column)) & 1);
}

void CutToCellBox(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& box)
{
    constexpr int kCornerRadius = 8;
    const int columns = box.x, rows = box.y;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int column = x * columns / w, row = y * rows / h;
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (!InCellBox(box, column, row)) {
                p &= 0x00FFFFFFu;
                continue;
            }
            const int left = column * w / columns, right = (column + 1) * w / columns;
            const int top = row * h / rows, bottom = (row + 1) * h / rows;
            // Off the rounding of a corner that no neighbouring cell of the piece meets.
            const int sideX = x - left < kCornerRadius ? -1 : x >= right - kCornerRadius ? 1 : 0;
            const int sideY = y - top < kCornerRadius ? -1 : y >= bottom - kCornerRadius ? 1 : 0;
            if (sideX != 0 && sideY != 0 && !InCellBox(box, column + sideX, row) &&
                !InCellBox(box, column, row + sideY) && !InCellBox(box, column + sideX, row + sideY)) {
                const int cx = sideX < 0 ? left + kCornerRadius : right - 1 - kCornerRadius;
                const int cy = sideY < 0 ? top + kCornerRadius : bottom - 1 - kCornerRadius;
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > kCornerRadius * kCornerRadius) {
                    p &= 0x00FFFFFFu;
                    continue;
                }
            }
            // Lines only between two cells of the piece: they fall on the kit's own lines, and the
            // piece's outer edge is the kit's line beside it.
            const bool line = (x - left < kHalfLine && InCellBox(box, column - 1, row)) ||
                              (x >= right - kHalfLine && InCellBox(box, column + 1, row)) ||
                              (y - top < kHalfLine && InCellBox(box, column, row - 1)) ||
                              (y >= bottom - kHalfLine && InCellBox(box, column, row + 1));
            if (line) p = 0xFF000000u | kCellLine;
        }
}

// The picture moved by (dx, dy) within its frame and trimmed as far again on the side it left, so
// that what shows has its middle moved by (dx, dy): a picture the layout lays off its subject's
// place (a ship's, off the cells it takes) is drawn where the subject belongs.
void ShiftPicture(std::vector<std::uint32_t>& pixels, int w, int h, int dx, int dy)
{
    std::vector<std::uint32_t> moved(pixels.size(), 0u);
    const auto kept = [](int v, int size, int d) { return d >= 0 ? v >= 2 * d && v < size : v < size + 2 * d; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int fx = x - dx, fy = y - dy;
            if (fx >= 0 && fy >= 0 && fx < w && fy < h && kept(x, w, dx) && kept(y, h, dy))
                moved[static_cast<size_t>(y) * w + x] = pixels[static_cast<size_t>(fy) * w + fx];
        }
    pixels = std::move(moved);
}

// A dark plate with its text in light letters, over whatever the picture shows there, so that a
// name the picture would give (its file's) yields to what the player must read.
void DrawPlate(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& plate, const BitmapFont* font)
{
    for (int y = std::max(0, plate.y); y < std::min(h, plate.y + plate.h); ++y)
        for (int x = std::max(0, plate.x); x < std::min(w, plate.x + plate.w); ++x) {
            // On a see-through picture the plate stays faintly see-through, as the picture is.
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            p = (p >> 24) == 0xFFu ? 0xFF202020u : 0xA0202020u;
        }
    // A plate as tall as a splash's title writes its words large, to be read across the room. A
    // narrow plate's letters run narrower before they shrink, so that a plate squeezed into a strip
    // a later comic page leaves clear still reads at the bubbles' size.
    const float most = plate.h >= 100 ? 5.0f : 2.0f;
    if (font)
        DrawName(pixels, w, h, Area{plate.x, plate.y, plate.w, plate.h}, plate.label, *font, kHoleRing,
                 NameFit{false, most, 0.6f});
}

// A dial's grip ring: ridges, dark and light in turn, between two radii round (x, y), on the
// picture's opaque pixels only; a player sees where the dial is taken.
void DrawRing(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& ring)
{
    constexpr int kRidges = 40;
    for (int y = std::max(0, ring.y - ring.h); y < std::min(h, ring.y + ring.h); ++y)
        for (int x = std::max(0, ring.x - ring.h); x < std::min(w, ring.x + ring.h); ++x) {
            const float dx = x + 0.5f - ring.x, dy = y + 0.5f - ring.y, d = std::hypot(dx, dy);
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (d < ring.w || d > ring.h || p >> 24 == 0) continue;
            const int ridge = static_cast<int>((std::atan2(dy, dx) + 3.1415927f) / 6.2831853f * 2 * kRidges);
            const bool edge = d < ring.w + 2 || d > ring.h - 2;
            p = (p & 0xFF000000u) | (edge || ridge % 2 ? 0x3A3226u : 0xD8C89Au);
        }
}

// A ring's track: a band of one colour (six hex digits) between two radii round (x, y), on the
// picture's opaque pixels only, so that the pieces laid on it read as one ring.
void DrawTrack(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& track)
{
    const std::uint32_t colour = static_cast<std::uint32_t>(std::strtoul(track.label.c_str(), nullptr, 16)) & 0xFFFFFFu;
    for (int y = std::max(0, track.y - track.h); y < std::min(h, track.y + track.h); ++y)
        for (int x = std::max(0, track.x - track.h); x < std::min(w, track.x + track.h); ++x) {
            const float d = std::hypot(x + 0.5f - track.x, y + 0.5f - track.y);
            std::uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            if (d >= track.w && d <= track.h && p >> 24 != 0) p = (p & 0xFF000000u) | colour;
        }
}

// A person standing in a room, drawn into the room's picture in the box (x, y, w, h) with the name
// on the coat: a dialog line spoken by someone seen in the room has its scroll beside this figure.
constexpr std::uint32_t kRoomFigure = 0xFF6E4A2Eu;
constexpr std::uint32_t kRoomFigureName = 0xFFF4E6CCu;
void DrawFigure(std::vector<std::uint32_t>& pixels, int w, int h, const Mark& figure, const BitmapFont* font)
{
    ManifestRow box;
    box.width = figure.w;
    box.height = figure.h;
    std::vector<std::uint32_t> drawn = FigurePicture(box, font, kRoomFigure, std::string());
    // The whole name as his lines name him, a word a line across the coat in a pale ink: the coat's
    // own dark shade made a small capital read as lower case. It stands low on the coat, where a
    // figure at the room's foot goes wholly under the raised inventory row's opaque middle: higher
    // up it read through the row's pale rim, as if the figure stood over the row.
    if (font)
        DrawName(drawn, figure.w, figure.h,
                 {static_cast<int>(figure.w * 0.29f), static_cast<int>(figure.h * 0.55f),
                  static_cast<int>(figure.w * 0.42f), static_cast<int>(figure.h * 0.18f)},
                 figure.label, *font, kRoomFigureName, NameFit{true, 2.0f, 0.5f});
    for (int y = 0; y < figure.h; ++y)
        for (int x = 0; x < figure.w; ++x) {
            const int px = figure.x + x, py = figure.y + y;
            const std::uint32_t p = drawn[static_cast<size_t>(y) * figure.w + x];
            if (px < 0 || py < 0 || px >= w || py >= h || p >> 24 == 0) continue;
            pixels[static_cast<size_t>(py) * w + px] = p;
        }
}

void DrawMarks(std::vector<std::uint32_t>& pixels, int w, int h, const std::string& path,
               const std::vector<Mark>& marks, const BitmapFont* font)
{
    for (const Mark& mark : marks) {
        if (mark.path != path) continue;
        if (mark.kind == "hole") {
            DrawHole(pixels, w, h, mark);
            // The name stands over the hole: a tool in hand hangs below right of the pointer, and
            // would hide a name under the hole it points at (or under the next one on its right).
            const int above = mark.y - mark.w - std::max(2, mark.w / 5) - 2 - 24;
            if (font && !mark.label.empty())
                DrawName(pixels, w, h, Area{mark.x - 3 * mark.w, above, 6 * mark.w, 24}, mark.label, *font, kHoleRing);
            continue;
        }
        if (mark.kind == "grid") {
            DrawGrid(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "pipe") {
            DrawPipe(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "line") {
            const float half = std::max(1, mark.rows) / 2.0f;
            DrawPipe(pixels, w, h, mark, half, half + std::max(1.0f, half / 2));
            continue;
        }
        if (mark.kind == "bowl") {
            DrawBowl(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "cells") {
            CutToCells(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "cellbox") {
            CutToCellBox(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "plate") {
            DrawPlate(pixels, w, h, mark, font);
            continue;
        }
        if (mark.kind == "ring") {
            DrawRing(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "track") {
            DrawTrack(pixels, w, h, mark);
            continue;
        }
        if (mark.kind == "shift") {
            ShiftPicture(pixels, w, h, mark.x, mark.y);
            continue;
        }
        if (mark.kind == "figure") {
            DrawFigure(pixels, w, h, mark, font);
            continue;
        }
        if (mark.kind == "centre" || mark.kind == "name" || mark.kind == "mirrored") continue; // done apart
        for (int y = std::max(0, mark.y); y < std::min(h, mark.y + mark.h); ++y)
            for (int x = std::max(0, mark.x); x < std::min(w, mark.x + mark.w); ++x)
                pixels[static_cast<size_t>(y) * w + x] &= 0x00FFFFFFu;
    }
}

// A picture that the game draws mirrored is made mirrored, so that its words read on the screen.
void MirrorIfMarked(std::vector<std::uint32_t>& pixels, int w, int h, const std::string& path,
                    const std::vector<Mark>& marks)
{
    if (std::none_of(marks.begin(), marks.end(), [&](const Mark& m) { return m.kind == "mirrored" && m.path == path; }))
        return;
    for (int y = 0; y < h; ++y)
        std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                     pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w);
}

// A picture whose subject lies off its middle, at its "centre" mark: made at the size of the mark's
// disc and laid with its middle there, the rest clear (the pictures of a screw set in a hole lie off
// the screw's own place, by the board's layout; the screw's head must show over that place, the
// hole).
std::vector<std::uint32_t> PictureOf(const ManifestRow& row, const BitmapFont* font, Role role,
                                     const std::vector<Mark>& marks)
{
    const auto centre = std::find_if(marks.begin(), marks.end(),
                                     [&](const Mark& m) { return m.kind == "centre" && m.path == row.path; });
    const auto named =
        std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.kind == "name" && m.path == row.path; });
    // A comic panel is captioned in the words of its name; one whose name says nothing of what it
    // shows is named by a mark.
    const std::string shown =
        role == Role::Panel ? placeholder_roles::PanelCaption(NameOf(row)) : placeholder_roles::ShownName(row.path);
    if (centre == marks.end()) return Placeholder(row, font, role, named == marks.end() ? shown : named->label);
    ManifestRow disc = row;
    disc.width = disc.height = 2 * centre->w;
    const std::vector<std::uint32_t> subject =
        Placeholder(disc, font, role, centre->label.empty() ? shown : centre->label);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(row.width) * row.height, 0u);
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x) {
            const int px = centre->x - centre->w + x, py = centre->y - centre->w + y;
            if (px >= 0 && py >= 0 && px < row.width && py < row.height)
                pixels[static_cast<size_t>(py) * row.width + px] = subject[static_cast<size_t>(y) * disc.width + x];
        }
    return pixels;
}

// A piece mask: opaque but for those of its corners that are the picture's own corners, cut round.
// Inner corners stay square: four round-cut corners meeting inside the picture would leave a
// star-shaped hole in the finished photograph, over whatever caption runs across it.
struct RoundCorners {
    bool topLeft, topRight, bottomLeft, bottomRight;
};

std::vector<std::uint32_t> PhotoMask(int w, int h, RoundCorners round)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h, 0xFFFFFFFFu);
    const float r = std::min(w, h) / 6.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool left = x + 0.5f < r, right = x + 0.5f > w - r, top = y + 0.5f < r, bottom = y + 0.5f > h - r;
            const bool rounded = (top && left && round.topLeft) || (top && right && round.topRight) ||
                                 (bottom && left && round.bottomLeft) || (bottom && right && round.bottomRight);
            if (!rounded) continue;
            const float dx = std::max({r - (x + 0.5f), (x + 0.5f) - (w - r), 0.0f});
            const float dy = std::max({r - (y + 0.5f), (y + 0.5f) - (h - r), 0.0f});
            if (dx * dx + dy * dy > r * r) pixels[static_cast<size_t>(y) * w + x] = 0x00FFFFFFu;
        }
    return pixels;
}

int WritePhotoMasks(const std::string& gameData, const std::string& out)
{
    std::ifstream in(gameData, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    CGameData data;
    try {
        Core::Xml::CXmlDocument doc;
        doc.Parse(text);
        gamedata_xml::Read(doc.FirstChildElement("gamedata"), data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", gameData.c_str(), e.what());
        return 1;
    }
    int written = 0;
    for (const PhotoLevelState& level : data.newGameState.photopuzzleLevels)
        for (const PhotoPieceState& piece : level.pieceStates) {
            const bool plainName =
                !piece.name.empty() &&
                piece.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                    std::string::npos;
            if (!plainName || piece.width <= 0 || piece.height <= 0 || piece.width > 2048 || piece.height > 2048)
                continue;
            const fs::path target = fs::path(out) / "images/Minigames/PhotoPuzzle/Levels" / (piece.name + ".png");
            fs::create_directories(target.parent_path());
            const bool atLeft = piece.x <= 0, atTop = piece.y <= 0;
            const bool atRight = piece.x + piece.width >= level.pictureWidth;
            const bool atBottom = piece.y + piece.height >= level.pictureHeight;
            const std::vector<std::uint32_t> pixels =
                PhotoMask(piece.width, piece.height,
                          {atTop && atLeft, atTop && atRight, atBottom && atLeft, atBottom && atRight});
            if (!platform::WritePng(target.string(), piece.width, piece.height, pixels.data())) {
                std::fprintf(stderr, "cannot write %s\n", target.string().c_str());
                return 1;
            }
            ++written;
        }
    std::printf("%d photo masks in %s\n", written, out.c_str());
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: make_placeholder_art --manifest file.csv --out content-folder [--font Name.bin]"
                         " [--only images/path.png] [--see-through 1] [--roles roles.csv] [--marks marks.csv]\n"
                         "       make_placeholder_art --photo-masks gamedata.xml --out content-folder\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string manifest, out, fontFile, only, photoMasks, rolesFile, marksFile;
    bool seeThrough = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--manifest")
            manifest = value;
        else if (key == "--out")
            out = value;
        else if (key == "--font")
            fontFile = value;
        else if (key == "--only")
            only = value;
        else if (key == "--photo-masks")
            photoMasks = value;
        else if (key == "--roles")
            rolesFile = value;
        else if (key == "--marks")
            marksFile = value;
        else if (key == "--see-through")
            seeThrough = value == "1";
        else
            return Usage();
    }
    if (!photoMasks.empty() && !out.empty()) return WritePhotoMasks(photoMasks, out);
    if (manifest.empty() || out.empty()) return Usage();
    std::vector<ManifestRow> rows;
    if (!texture_manifest::Read(manifest, rows)) {
        std::fprintf(stderr, "cannot read the manifest %s\n", manifest.c_str());
        return 1;
    }
    std::vector<placeholder_roles::Rule> roles;
    if (!rolesFile.empty() && !placeholder_roles::Read(rolesFile, roles)) {
        std::fprintf(stderr, "cannot read the role table %s\n", rolesFile.c_str());
        return 1;
    }
    std::vector<Mark> marks;
    if (!marksFile.empty() && !ReadMarks(marksFile, marks)) {
        std::fprintf(stderr, "cannot read the mark table %s\n", marksFile.c_str());
        return 1;
    }
    BitmapFont font;
    const bool haveFont = !fontFile.empty() && LoadFont(fontFile, font);
    if (!fontFile.empty() && !haveFont)
        std::fprintf(stderr, "font %s not readable: pictures without names\n", fontFile.c_str());
    int written = 0;
    for (const ManifestRow& row : rows) {
        if ((!only.empty() && row.path != only) || row.width <= 0 || row.height <= 0) continue;
        const fs::path target = fs::path(out) / row.path;
        fs::create_directories(target.parent_path());
        std::vector<std::uint32_t> pixels =
            PictureOf(row, haveFont ? &font : nullptr, placeholder_roles::RoleOf(roles, row.path), marks);
        if (seeThrough) ClearInside(pixels, row.width, row.height);
        DrawMarks(pixels, row.width, row.height, row.path, marks, haveFont ? &font : nullptr);
        MirrorIfMarked(pixels, row.width, row.height, row.path, marks);
        const bool jpeg = target.extension() == ".jpg";
        if (!(jpeg ? platform::WriteJpeg(target.string(), row.width, row.height, pixels.data())
                   : platform::WritePng(target.string(), row.width, row.height, pixels.data()))) {
            std::fprintf(stderr, "cannot write %s\n", target.string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("%d placeholder pictures in %s\n", written, out.c_str());
    return 0;
}
