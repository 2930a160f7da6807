#pragma once
// The row shorthands of the comic pages: every page is a handful of pictures, red captions and at
// most one clip window, each child with one key track over the page's timeline (played once by the
// comic base, never by the page itself).
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {
namespace comic {

// A picture drawn centred at (x, y) at w × h, held still.
consteval LookRow Pic(TextureId id, float x, float y, float w, float h, std::int32_t layer)
{
    return SpriteRow(id).At(x, y).Size(w, h).Layer(layer).Track(StaticTrack());
}
// A caption centred at (x, y) in its W × H box, invisible until its track shows it.
consteval LookRow Caption(const wchar_t* key, float x, float y, float w, float h, std::int32_t layer)
{
    return CaptionRow(key, w, h).At(x, y).Layer(layer).Track(StaticTrack());
}
// The same, every line starting at the box's left edge.
consteval LookRow LeftCaption(const wchar_t* key, float x, float y, float w, float h, std::int32_t layer)
{
    return Caption(key, x, y, w, h, layer).HAlign(0);
}
// A clip window: the window itself, then a rectangle far larger than the screen that lifts it.
consteval LookRow Clip(float x, float y, float w, float h, std::int32_t layer)
{
    return ClipRow().At(x, y).Size(w, h).Layer(layer).Track(StaticTrack());
}

// Invisible at first, fully shown from b on.
consteval LookRow FadeIn(LookRow row, float a, float b) { return row.Alpha(0.0f).Track(FormTrack(In(a, b))); }
// Shown over a–b, gone again over c–d.
consteval LookRow ShowWindow(LookRow row, float a, float b, float c, float d)
{
    return row.Alpha(0.0f).Track(FormTrack(In(a, b), Out(c, d)));
}
consteval LookRow Move(LookRow row, Ramp move) { return row.Track(FormTrack(move)); }

// A board's page: made by its child factory, hidden at the board's centre at scale 1, filed in
// the page map (map 1) under its name.
consteval LookRow Page(ChildFactory make, const wchar_t* name, std::int32_t layer)
{
    return ObjectRow(make).Named(name).Alpha(0.0f).Layer(layer).InMap(1);
}
// The invisible point a page comes to rest on, at the board's anchor scale (map 0).
consteval LookRow Anchor(ChildFactory make, const wchar_t* name, float x, float y, float scale,
                         std::int32_t layer = 0)
{
    return ObjectRow(make).Named(name).At(x, y).Scale(scale, scale).Layer(layer).InMap(0);
}
// The board's painted background, centred, at draw order 0.
consteval LookRow Board(TextureId id, float w, float h) { return SpriteRow(id).Size(w, h); }

// The timeline of every page: plays once for `length` seconds, started by the comic base.
constexpr Tail PageTimeline(float length) { return Timeline(length, 0, kWaits); }

} // namespace comic
} // namespace Anims
