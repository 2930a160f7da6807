#pragma once
// The chapter-title outros: a black card between two bands of lines under a full-screen mask, on
// which the chapter's number and then its name fade in; five seconds, played by the comic base.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {
namespace outro {

// Alpha keys (time, alpha) of the two labels.
inline constexpr float kNumberIn[] = {0.0f, 0.0f, 0.12f, 1.0f, 1.0f, 1.0f};
inline constexpr float kNameIn[] = {0.0f, 0.0f, 0.12f, 0.0f, 0.24f, 1.0f, 1.0f, 1.0f};
// The first chapter's card is a little quicker.
inline constexpr float kNumberInQuick[] = {0.0f, 0.0f, 0.1f, 1.0f, 1.0f, 1.0f};
inline constexpr float kNameInQuick[] = {0.0f, 0.0f, 0.1f, 0.0f, 0.2f, 1.0f, 1.0f, 1.0f};
// A card without number fades its name in from the start.
inline constexpr float kNameAlone[] = {0.0f, 0.0f, 0.2f, 1.0f, 1.0f, 1.0f};

inline constexpr Tail kTail = Timeline(5.0f, 0, kWaits);

constexpr LookRow Ground()
{
    return SpriteRow(TextureId::black_hole).Size(1024.0f, 768.0f).Layer(2000).Track(StaticTrack());
}
// The upper band is the lower one mirrored (a negative height).
constexpr LookRow Band(float y, float height)
{
    return SpriteRow(TextureId::CutScenes_cut_scene_lines)
        .At(0.0f, y)
        .Size(1024.0f, height)
        .Layer(2001)
        .Track(StaticTrack());
}
constexpr LookRow Mask()
{
    return SpriteRow(TextureId::CutScenes_cut_scene_mask).Size(1024.0f, 768.0f).Layer(2010).Track(StaticTrack());
}
constexpr LookRow Title(const wchar_t* key, std::int32_t vAlign, float y, float scale, Track fade)
{
    return LabelRow("fonts/chapter_name.bin")
        .Key(key)
        .Box(1024.0f, 81.0f)
        .Align(2, vAlign)
        .At(0.0f, y)
        .Scale(scale, scale)
        .Alpha(0.0f)
        .Layer(2005)
        .Track(fade);
}

template <std::size_t N>
struct Rows {
    LookRow rows[N];
};

// A numbered card: the name (centred, at 20 below the centre) before the number (top-aligned, 100 above).
consteval Rows<6> Numbered(const wchar_t* name, const wchar_t* number, float nameScale, Track nameIn, Track numberIn)
{
    return {{Ground(), Band(300.0f, 106.0f), Band(-300.0f, -106.0f), Mask(), Title(name, 2, 20.0f, nameScale, nameIn),
             Title(number, 0, -100.0f, 1.0f, numberIn)}};
}
consteval Rows<5> NameOnly(const wchar_t* name, float nameScale, Track nameIn)
{
    return {{Ground(), Band(300.0f, 106.0f), Band(-300.0f, -106.0f), Mask(), Title(name, 2, 20.0f, nameScale, nameIn)}};
}

inline constexpr Rows<6> kComix1 =
    Numbered(L"Texts.Chapter1_name", L"Texts.Chapter_1", 1.2f, AlphaKeys(kNameInQuick), AlphaKeys(kNumberInQuick));
inline constexpr Rows<6> kComix2 =
    Numbered(L"Texts.Chapter2_name", L"Texts.Chapter_2", 1.2f, AlphaKeys(kNameIn), AlphaKeys(kNumberIn));
inline constexpr Rows<5> kComix21 = NameOnly(L"Texts.Chapter0_name", 1.5f, AlphaKeys(kNameAlone));
inline constexpr Rows<6> kComix3 =
    Numbered(L"Texts.Chapter3_name", L"Texts.Chapter_3", 1.5f, AlphaKeys(kNameIn), AlphaKeys(kNumberIn));
inline constexpr Rows<6> kComix4 =
    Numbered(L"Texts.Chapter4_name", L"Texts.Chapter_4", 1.2f, AlphaKeys(kNameIn), AlphaKeys(kNumberIn));
inline constexpr Rows<6> kComix5 =
    Numbered(L"Texts.Chapter5_name", L"Texts.Chapter_5", 1.2f, AlphaKeys(kNameIn), AlphaKeys(kNumberIn));
inline constexpr Rows<6> kComix8 =
    Numbered(L"Texts.Chapter6_name", L"Texts.Chapter_6", 1.2f, AlphaKeys(kNameIn), AlphaKeys(kNumberIn));

} // namespace outro

inline constexpr Look kComix1_outroLook = MakeLook(outro::kComix1.rows, outro::kTail);
inline constexpr Look kComix2_outroLook = MakeLook(outro::kComix2.rows, outro::kTail);
inline constexpr Look kComix21_outroLook = MakeLook(outro::kComix21.rows, outro::kTail);
inline constexpr Look kComix3_outroLook = MakeLook(outro::kComix3.rows, outro::kTail);
inline constexpr Look kComix4_outroLook = MakeLook(outro::kComix4.rows, outro::kTail);
inline constexpr Look kComix5_outroLook = MakeLook(outro::kComix5.rows, outro::kTail);
inline constexpr Look kComix8_outroLook = MakeLook(outro::kComix8.rows, outro::kTail);

} // namespace Anims
