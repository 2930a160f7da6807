#pragma once
// The constant data of a generated visual class: its rows (one child per row and build step) and
// its timeline tail. A family data file includes only this header and TextureTable.h and holds
// `inline constexpr` rows and looks; one non-template builder (BuildLook, LookBuilder.h) turns a
// look into children, and one declaration line per class (Generated.h) makes the class.
//
// A row, written with the fluent constexpr setters below:
//
//     inline constexpr LookRow kWinRows[] = {
//         LabelRow("fonts/Korvane_Menu_Font.bin").Text(L"Success!").Box(272, 113).Align(2, 2)
//             .Named(L"Label").Scale(0.7f, 0.7f).Alpha(0).Track(ScaleAlphaKeys(kWinKeys)),
//     };
//     inline constexpr Look kWinAnimationLook = MakeLook(kWinRows, Timeline(3, 0, kPlays));
//
// - Kind: SpriteRow(TextureId) (blend pair 1, 6, colour 0xFFFFFFFF unless given; drawn at the
//   entry's size unless .Size gives one), PlaceholderRow(tint) ("images/black_hole.png", pair 1, 1),
//   LabelRow(font) with .Key(L"Group.Id") or .Text(L"literal"), .Box(W, H) (the same W goes to the
//   label and to its SetSize), .Align(h, v) (0 left/top, 1 right/bottom, 2 centred), .Wrap();
//   CaptionRow(key, W, H), the comic caption preset; ClipRow(); ObjectRow(factory) for a child of
//   another generated class, made with the builder's own stepwise flag (ChildOf<CPlace> is the light
//   declaration of a class's child factory; the class need only be declared in the data file;
//   ObjectRow(nullptr) does not compile).
// - Per row: .Named(role) (none: "tempComponent" + step), .At(x, y), .Size(w, h) / .Scale(x, y),
//   .Angle(a), .Alpha(a) (the transform as printed), .Layer(n), .InList(i), .InMap(i) (filed under
//   its narrow name), .Unkept() (a named child without holder member), .Track(track).
// - A named row is kept: kept slot k is the k-th named row (the class's holder members, in order).
// - Tracks are data apart from the transform: StaticTrack() (the row's transform at 0 and 1),
//   FullKeys/AlphaKeys/ScaleAlphaKeys/XYKeys/Keys<channels>(table) (a flat float table: time, then
//   the given channels per key; the others repeat the row), EmptyTrack() (an animator over no key),
//   and the forms that start from the row: FormTrack(In(a, b)), FormTrack(Out(c, d)),
//   FormTrack(In(a, b), Out(c, d)), FormTrack(MoveTo(x, y).Size(w, h).Over(a, b)), and
//   FormTrack(table) for a blink or any longer run of ramps. A form gives a frame at 0 (the row),
//   at each ramp's start and end and at 1, keeping one frame per time and value.
// - Tables and looks are checked while compiling: keys rise from 0 to 1, ramps rise within 0..1.
#include "anims/registry/TextureTable.h"
#include "core2/Holder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Core {
class CComponent;
class CContainer;
} // namespace Core

namespace Anims {

enum class ChildKind : std::uint8_t { Sprite, Placeholder, Label, Clip, Object };

// Channels of a transform, in key order after the time.
enum Channel : std::uint8_t {
    ChX = 1,
    ChY = 2,
    ChScaleX = 4,
    ChScaleY = 8,
    ChAngle = 16,
    ChAlpha = 32,
    ChAll = 63,
};
inline constexpr int kChannelCount = 6;

constexpr int ChannelsIn(std::uint8_t channels)
{
    int n = 0;
    for (int c = 0; c < kChannelCount; ++c)
        n += (channels >> c) & 1;
    return n;
}

// x, y, scale x, scale y (a sprite's or a clip's size in pixels), angle (radians), alpha.
struct Transform {
    float value[kChannelCount] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
};

// One ramp of a form track: from `from` to `to` the named channels move to their values.
struct Ramp {
    float from = 0.0f;
    float to = 0.0f;
    std::uint8_t channels = 0;
    float value[kChannelCount] = {};

    constexpr Ramp Over(float a, float b) const
    {
        Ramp r = *this;
        r.from = a;
        r.to = b;
        return r;
    }
    constexpr Ramp Size(float w, float h) const { return Set(ChScaleX, 2, w).Set(ChScaleY, 3, h); }
    constexpr Ramp Angle(float a) const { return Set(ChAngle, 4, a); }
    constexpr Ramp Alpha(float a) const { return Set(ChAlpha, 5, a); }
    constexpr Ramp Set(std::uint8_t channel, int index, float v) const
    {
        Ramp r = *this;
        r.channels = static_cast<std::uint8_t>(r.channels | channel);
        r.value[index] = v;
        return r;
    }
};

constexpr Ramp In(float a, float b) { return Ramp{}.Alpha(1.0f).Over(a, b); }
constexpr Ramp Out(float a, float b) { return Ramp{}.Alpha(0.0f).Over(a, b); }
constexpr Ramp MoveTo(float x, float y) { return Ramp{}.Set(ChX, 0, x).Set(ChY, 1, y); }
// A move that changes no position: the size or the angle only (MoveBy().Size(w, h).Over(a, b)).
constexpr Ramp MoveBy() { return Ramp{}; }

enum class TrackKind : std::uint8_t { None, Static, Keys, Form, Empty };

struct Track {
    static constexpr int kInlineRamps = 2;

    TrackKind kind = TrackKind::None;
    std::uint8_t channels = 0; // Keys: the channels that each key gives after its time
    std::uint16_t count = 0;   // Keys: keys; Form: ramps
    const float* keys = nullptr;
    const Ramp* rampTable = nullptr; // Form with more ramps than fit inline
    Ramp ramps[kInlineRamps] = {};

    constexpr const Ramp* RampsBegin() const { return rampTable ? rampTable : ramps; }
};

namespace detail {
// Not a constant expression: reaching it while compiling a table stops the compilation.
inline void BadLookData(const char*) {}
consteval void Require(bool ok, const char* what)
{
    if (!ok) BadLookData(what);
}
} // namespace detail

constexpr Track StaticTrack() { return Track{TrackKind::Static}; }
constexpr Track EmptyTrack() { return Track{TrackKind::Empty}; }

// A key table: per key its time, then the values of `Channels` in channel order.
template <std::uint8_t Channels, std::size_t N>
consteval Track Keys(const float (&table)[N])
{
    constexpr std::size_t stride = 1 + ChannelsIn(Channels);
    static_assert(N % stride == 0, "a key table holds whole keys");
    static_assert(N / stride >= 2, "a key table holds at least the keys at 0 and 1");
    detail::Require(table[0] == 0.0f, "the first key lies at 0");
    detail::Require(table[N - stride] == 1.0f, "the last key lies at 1");
    for (std::size_t k = stride; k < N; k += stride)
        detail::Require(table[k] >= table[k - stride], "keys rise");
    return Track{TrackKind::Keys, Channels, static_cast<std::uint16_t>(N / stride), table};
}
template <std::size_t N>
consteval Track FullKeys(const float (&table)[N])
{
    return Keys<ChAll>(table);
}
template <std::size_t N>
consteval Track AlphaKeys(const float (&table)[N])
{
    return Keys<ChAlpha>(table);
}
template <std::size_t N>
consteval Track ScaleAlphaKeys(const float (&table)[N])
{
    return Keys<ChScaleX | ChScaleY | ChAlpha>(table);
}
template <std::size_t N>
consteval Track XYKeys(const float (&table)[N])
{
    return Keys<ChX | ChY>(table);
}

namespace detail {
consteval void CheckRamps(const Ramp* ramps, std::size_t n)
{
    float last = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Require(ramps[i].from >= last && ramps[i].to >= ramps[i].from && ramps[i].to <= 1.0f, "ramps rise within 0..1");
        last = ramps[i].to;
    }
}
} // namespace detail

consteval Track FormTrack(Ramp first)
{
    detail::CheckRamps(&first, 1);
    Track t{TrackKind::Form, 0, 1};
    t.ramps[0] = first;
    return t;
}
consteval Track FormTrack(Ramp first, Ramp second)
{
    const Ramp both[] = {first, second};
    detail::CheckRamps(both, 2);
    Track t{TrackKind::Form, 0, 2};
    t.ramps[0] = first;
    t.ramps[1] = second;
    return t;
}
template <std::size_t N>
consteval Track FormTrack(const Ramp (&table)[N])
{
    detail::CheckRamps(table, N);
    Track t{TrackKind::Form, 0, static_cast<std::uint16_t>(N)};
    t.rampTable = table;
    return t;
}

// The light declaration of a generated class's child factory (defined in Generated.h).
template <class T>
Core::THolder<Core::CComponent> ChildOf(bool stepwise);
using ChildFactory = Core::THolder<Core::CComponent> (*)(bool stepwise);

struct LabelSource {
    const char* font = nullptr;
    const wchar_t* text = L""; // the key when isKey, else the literal text
    bool isKey = false;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    std::int32_t hAlign = 0;
    std::int32_t vAlign = 0;
    bool noMarkup = false;
    bool wrap = false;
};

struct LookRow {
    ChildKind kind = ChildKind::Clip;
    const wchar_t* role = nullptr; // none: "tempComponent" + step
    Transform transform;
    std::int32_t layer = 0;
    std::int8_t list = -1; // the list the child is appended to, or none
    std::int8_t map = -1;  // the map it is filed in under its narrow name, or none
    bool unkept = false;   // a named child without holder member
    bool sizeFromEntry = false;
    TextureId texture = TextureId::black_hole;
    std::int32_t blendSrc = 1;
    std::int32_t blendDst = 6;
    std::uint32_t color = 0xFFFFFFFF;
    LabelSource label;
    ChildFactory make = nullptr;
    Anims::Track track;

private:
    // Defined ahead of its users: clang 14 otherwise sees it as undefined in constant evaluation.
    template <class F>
    constexpr LookRow With(F change) const
    {
        LookRow r = *this;
        change(r);
        return r;
    }

public:
    constexpr bool IsKept() const { return role != nullptr && !unkept; }

    constexpr LookRow Named(const wchar_t* name) const
    {
        return With([&](LookRow& r) { r.role = name; });
    }
    constexpr LookRow Unkept() const
    {
        return With([](LookRow& r) { r.unkept = true; });
    }
    constexpr LookRow At(float x, float y) const { return Channel2(0, x, y); }
    constexpr LookRow Size(float w, float h) const
    {
        return With([&](LookRow& r) {
            r.transform.value[2] = w;
            r.transform.value[3] = h;
            r.sizeFromEntry = false;
        });
    }
    constexpr LookRow Scale(float x, float y) const { return Size(x, y); }
    constexpr LookRow Angle(float a) const
    {
        return With([&](LookRow& r) { r.transform.value[4] = a; });
    }
    constexpr LookRow Alpha(float a) const
    {
        return With([&](LookRow& r) { r.transform.value[5] = a; });
    }
    constexpr LookRow Layer(std::int32_t n) const
    {
        return With([&](LookRow& r) { r.layer = n; });
    }
    constexpr LookRow InList(int i) const
    {
        return With([&](LookRow& r) { r.list = static_cast<std::int8_t>(i); });
    }
    constexpr LookRow InMap(int i = 0) const
    {
        return With([&](LookRow& r) { r.map = static_cast<std::int8_t>(i); });
    }
    constexpr LookRow Track(Anims::Track t) const
    {
        return With([&](LookRow& r) { r.track = t; });
    }
    constexpr LookRow Blend(std::int32_t src, std::int32_t dst) const
    {
        return With([&](LookRow& r) {
            r.blendSrc = src;
            r.blendDst = dst;
        });
    }
    constexpr LookRow Color(std::uint32_t c) const
    {
        return With([&](LookRow& r) { r.color = c; });
    }
    // Labels.
    constexpr LookRow Key(const wchar_t* key) const
    {
        return With([&](LookRow& r) {
            r.label.text = key;
            r.label.isKey = true;
        });
    }
    constexpr LookRow Text(const wchar_t* text) const
    {
        return With([&](LookRow& r) {
            r.label.text = text;
            r.label.isKey = false;
        });
    }
    constexpr LookRow Box(float w, float h) const
    {
        return With([&](LookRow& r) {
            r.label.boxWidth = w;
            r.label.boxHeight = h;
        });
    }
    constexpr LookRow Align(std::int32_t h, std::int32_t v) const
    {
        return With([&](LookRow& r) {
            r.label.hAlign = h;
            r.label.vAlign = v;
        });
    }
    constexpr LookRow HAlign(std::int32_t h) const
    {
        return With([&](LookRow& r) { r.label.hAlign = h; });
    }
    constexpr LookRow Wrap(bool on = true) const
    {
        return With([&](LookRow& r) { r.label.wrap = on; });
    }
    constexpr LookRow NoMarkup(bool on = true) const
    {
        return With([&](LookRow& r) { r.label.noMarkup = on; });
    }

private:
    constexpr LookRow Channel2(int index, float a, float b) const
    {
        return With([&](LookRow& r) {
            r.transform.value[index] = a;
            r.transform.value[index + 1] = b;
        });
    }
};

constexpr LookRow SpriteRow(TextureId id)
{
    LookRow r;
    r.kind = ChildKind::Sprite;
    r.texture = id;
    r.sizeFromEntry = true;
    return r;
}
// An invisible or tinted marker: the black-hole picture with the additive pair, stretched to its area.
constexpr LookRow PlaceholderRow(std::uint32_t tint)
{
    LookRow r = SpriteRow(TextureId::black_hole).Blend(1, 1).Color(tint);
    r.kind = ChildKind::Placeholder;
    r.sizeFromEntry = false;
    r.transform.value[2] = r.transform.value[3] = 64.0f;
    return r;
}
constexpr LookRow LabelRow(const char* font)
{
    LookRow r;
    r.kind = ChildKind::Label;
    r.label.font = font;
    return r;
}
// A comic caption: red glyphs, additive pair, centred both ways, wrapped at W, invisible at first.
constexpr LookRow CaptionRow(const wchar_t* key, float w, float h)
{
    return LabelRow("fonts/PSLetter.bin").Key(key).Box(w, h).Align(2, 2).Wrap().Blend(1, 1).Color(0xFFE60000).Alpha(0);
}
constexpr LookRow ClipRow()
{
    LookRow r;
    r.kind = ChildKind::Clip;
    return r;
}
// An object row without a factory does not compile.
LookRow ObjectRow(std::nullptr_t) = delete;
constexpr LookRow ObjectRow(ChildFactory make)
{
    LookRow r;
    r.kind = ChildKind::Object;
    r.make = make;
    return r;
}

// The timeline settings that end every build (length, speed, start, end in seconds; loops -1 for
// ever, 0 once) and whether the build starts playing.
struct Tail {
    bool present = false;
    float length = 0.0f;
    float speed = 1.0f;
    float start = 0.0f;
    float end = 0.0f;
    std::int32_t loops = 0;
    bool play = false;
};
inline constexpr bool kPlays = true;
inline constexpr bool kWaits = false;
constexpr Tail Timeline(float length, std::int32_t loops, bool plays)
{
    return Tail{true, length, 1.0f, 0.0f, length, loops, plays};
}
constexpr Tail TimelineFull(float length, float speed, float start, float end, std::int32_t loops, bool plays)
{
    return Tail{true, length, speed, start, end, loops, plays};
}

// Attaches a built child in place of AddChild (a family's own hook, as the hand print's AddPart).
using AttachHook = void (*)(Core::CContainer& self, const Core::THolder<Core::CComponent>& child);

struct Look {
    const LookRow* rows = nullptr;
    std::int32_t count = 0;
    Tail tail;
    AttachHook attach = nullptr;

    constexpr Look WithAttach(AttachHook hook) const
    {
        Look l = *this;
        l.attach = hook;
        return l;
    }
};

template <std::size_t N>
consteval Look MakeLook(const LookRow (&rows)[N], Tail tail = {})
{
    for (std::size_t i = 0; i < N; ++i) {
        detail::Require(rows[i].kind != ChildKind::Label || rows[i].label.font != nullptr, "a label names its font");
    }
    return Look{rows, static_cast<std::int32_t>(N), tail};
}
// A look without rows (an empty anchor), with or without a timeline.
consteval Look EmptyLook(Tail tail = {}) { return Look{nullptr, 0, tail}; }

// What a look needs of its class, counted while compiling.
constexpr std::size_t LookRowCount(const Look& look) { return static_cast<std::size_t>(look.count); }
constexpr std::size_t LookKeptCount(const Look& look)
{
    std::size_t n = 0;
    for (std::int32_t i = 0; i < look.count; ++i)
        n += look.rows[i].IsKept() ? 1 : 0;
    return n;
}
constexpr std::size_t LookListCount(const Look& look)
{
    std::size_t n = 0;
    for (std::int32_t i = 0; i < look.count; ++i)
        if (look.rows[i].list >= 0 && static_cast<std::size_t>(look.rows[i].list) >= n) n = look.rows[i].list + 1u;
    return n;
}
constexpr std::size_t LookMapCount(const Look& look)
{
    std::size_t n = 0;
    for (std::int32_t i = 0; i < look.count; ++i)
        if (look.rows[i].map >= 0 && static_cast<std::size_t>(look.rows[i].map) >= n) n = look.rows[i].map + 1u;
    return n;
}
// Whether the look needs an animated base (tracks or a timeline).
constexpr bool LookAnimates(const Look& look)
{
    if (look.tail.present) return true;
    for (std::int32_t i = 0; i < look.count; ++i)
        if (look.rows[i].track.kind != TrackKind::None) return true;
    return false;
}
constexpr bool SameName(const wchar_t* a, std::wstring_view b)
{
    if (a == nullptr) return false;
    std::size_t i = 0;
    for (; a[i] != L'\0'; ++i)
        if (i >= b.size() || a[i] != b[i]) return false;
    return i == b.size();
}
// The kept slot of a role, or LookKeptCount when no kept row has that name.
constexpr std::size_t LookSlotOf(const Look& look, std::wstring_view role)
{
    std::size_t slot = 0;
    for (std::int32_t i = 0; i < look.count; ++i) {
        if (!look.rows[i].IsKept()) continue;
        if (SameName(look.rows[i].role, role)) return slot;
        ++slot;
    }
    return slot;
}

} // namespace Anims
