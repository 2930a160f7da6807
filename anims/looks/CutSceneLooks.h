#pragma once
// The ten cut scenes: each only makes its comics, hidden at its centre, in play
// order (the comics map), each at its draw order; the cut-scene base plays them one after another.
#include "anims/registry/Look.h"

namespace Anims {
class CComix1;
class CComix2;
class CComix3;
class CComix4;
class CComix5;
class CComix6;
class CComix7;
class CComix81;
class CComix82;
class CComix83;
class CComix84;
class CComix12;
class CComix1_outro;
class CComix2_outro;
class CComix21_outro;
class CComix3_outro;
class CComix4_outro;
class CComix5_outro;
class CComix8_outro;

namespace cutscene {

consteval LookRow Comic(ChildFactory make, const wchar_t* name, std::int32_t layer)
{
    return ObjectRow(make).Named(name).Alpha(0.0f).Layer(layer).InMap(0);
}

inline constexpr LookRow kCutScene0001[] = {Comic(&ChildOf<CComix1>, L"Comix1", 0),
                                            Comic(&ChildOf<CComix2>, L"Comix2", 100),
                                            Comic(&ChildOf<CComix21_outro>, L"Comix21_outro", 200)};
inline constexpr LookRow kCutScene0302[] = {Comic(&ChildOf<CComix3>, L"Comix3", 100),
                                            Comic(&ChildOf<CComix4_outro>, L"Comix4_outro", 200)};
// The strip is drawn over the outro, yet still plays (and fades out) first.
inline constexpr LookRow kCutScene0403[] = {Comic(&ChildOf<CComix4>, L"Comix4", 1000),
                                            Comic(&ChildOf<CComix5_outro>, L"Comix5_outro", 0)};
inline constexpr LookRow kCutScene0505[] = {Comic(&ChildOf<CComix5>, L"Comix5", 100),
                                            Comic(&ChildOf<CComix8_outro>, L"Comix8_outro", 200)};
inline constexpr LookRow kCutScene0605[] = {Comic(&ChildOf<CComix6>, L"Comix6", 0),
                                            Comic(&ChildOf<CComix7>, L"Comix7", 100)};
// The four comics of the chapter-6 scene: comics 8 to 11 on the boards 81 to 84.
inline constexpr LookRow kCutScene0606[] = {
    Comic(&ChildOf<CComix81>, L"Comix81", 100), Comic(&ChildOf<CComix82>, L"Comix82", 200),
    Comic(&ChildOf<CComix83>, L"Comix83", 300), Comic(&ChildOf<CComix84>, L"Comix84", 400)};
inline constexpr LookRow kCutScene0607[] = {Comic(&ChildOf<CComix12>, L"Comix12", 0)};
inline constexpr LookRow kCutScene1[] = {Comic(&ChildOf<CComix1_outro>, L"Comix1_outro", 0)};
inline constexpr LookRow kCutScene2[] = {Comic(&ChildOf<CComix2_outro>, L"Comix2_outro", 0)};
inline constexpr LookRow kCutScene3[] = {Comic(&ChildOf<CComix3_outro>, L"Comix3_outro", 0)};

} // namespace cutscene

inline constexpr Look kCutScene0001Look = MakeLook(cutscene::kCutScene0001);
inline constexpr Look kCutScene0302Look = MakeLook(cutscene::kCutScene0302);
inline constexpr Look kCutScene0403Look = MakeLook(cutscene::kCutScene0403);
inline constexpr Look kCutScene0505Look = MakeLook(cutscene::kCutScene0505);
inline constexpr Look kCutScene0605Look = MakeLook(cutscene::kCutScene0605);
inline constexpr Look kCutScene0606Look = MakeLook(cutscene::kCutScene0606);
inline constexpr Look kCutScene0607Look = MakeLook(cutscene::kCutScene0607);
inline constexpr Look kCutScene1Look = MakeLook(cutscene::kCutScene1);
inline constexpr Look kCutScene2Look = MakeLook(cutscene::kCutScene2);
inline constexpr Look kCutScene3Look = MakeLook(cutscene::kCutScene3);

} // namespace Anims
