/*
 * Plays a short run as a single 3.5 s timeline, with every picture present from the start and
 * alpha deciding which ones show. Key times are fractions of that length, and the tracks overlap
 * so that one picture fades out while the next fades in. Because the frames hand over to each
 * other through matching times in separate arrays, moving a key in one track usually means moving
 * its partner in the neighbouring one. Every dog track ends at alpha 0, so no dog is left standing
 * when the run is over.
 */
#pragma once
// The dog that runs once across the third-class general room: ten frames and a motion-blurred one
// fade in and out in turn while stepping leftwards, under a lid drawn over them at the start.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Alpha tracks (time, alpha) and moving tracks (time, x, y, alpha); a time written twice jumps.
inline constexpr float kDogMaskKeys[] = {0, 1, 1, 1};
inline constexpr float kDog1Keys[] = {0, 1, 0.08f, 0, 1, 0};
// Reaches full alpha at 0.05, before frame 1 is gone at 0.08, so the dog never vanishes between
// the two.
inline constexpr float kDog2Keys[] = {0, 0, 0.05f, 1, 0.12f, 1, 0.15f, 0, 1, 0};
// Shown twice, taking turns with frame 4. From 0.21 to 0.24 this one falls as frame 4 rises: at
// 0.225, about 0.79 s in, both stand at 0.5.
inline constexpr float kDog3Keys[] = {
    0, 0, 0.12f, 0, 0.15f, 1, 0.21f, 1, 0.24f, 0, 0.29f, 0, 0.32f, 1, 0.4f, 1, 0.43f, 0, 0.5f, 0, 1, 0,
};
inline constexpr float kDog4Keys[] = {
    0, 0, 0.15f, 0, 0.21f, 0, 0.24f, 1, 0.29f, 1, 0.32f, 0, 0.4f, 0, 0.43f, 1, 0.43f, 1, 0.54f, 0, 1, 0,
};
// Two jumps: at 0.51 the position shifts by 4 px while alpha is 0, so it is unseen; at 0.54 alpha
// drops at once from 1 to 0.7, and the frame then fades out along its way to (124, 40).
inline constexpr float kDog5Keys[] = {
    0,  140, 60,    0,   0.51f, 140,  60,    0,   0.51f, 144, 64, 0,   0.54f, 140,
    60, 1,   0.54f, 140, 60,    0.7f, 0.62f, 124, 40,    0,   1,  124, 40,    0,
};
inline constexpr float kDog6Keys[] = {0, 0, 0.58f, 0, 0.61f, 0, 0.65f, 1, 0.7f, 0, 1, 0};
// The key at 0.7166 lies on the straight line between its neighbours, 0.58 of the way from x -12
// to -48, so it adds no bend.
inline constexpr float kDog7Keys[] = {
    0,     -12, -30,    0, 0.67f, -12, -30, 0, 0.7166f, -32.98f, -29.53f, 0.5827f,
    0.75f, -48, -29.2f, 1, 0.77f, -57, -29, 0, 1,       -57,     -29,     0,
};
// The slide from x -162 to -125 before 0.74 is hidden by alpha 0. Once visible, the frame dips to
// 0.625 at 0.79 and is full again at 0.82.
inline constexpr float kDog8Keys[] = {
    0,   -162,   -62,   0,       0.74f,  -125, -54,   0,       0.76f, -139.8f, -57.2f, 1,       0.79f, -162,
    -62, 0.625f, 0.82f, -184.5f, -63.8f, 1,    0.84f, -199.5f, -65,   0,       1,      -199.5f, -65,   0,
};
inline constexpr float kDog9Keys[] = {
    0,   -294, -44,   0,       0.82f,  -294, -44,   0,    0.84f, -305.6f, -44.8f, 1,    0.87f, -323,
    -46, 1,    0.89f, -349.4f, -51.4f, 1,    0.92f, -367, -55,   0,       1,      -367, -55,   0,
};
inline constexpr float kDog10Keys[] = {0, 0, 0.88f, 0, 0.9f, 1, 0.93f, 1, 0.98f, 0, 1, 0};
// Starts at the same time and place as frame 5's fade-in, peaks at 0.58 while frame 5 is fading,
// then jumps to (107, 24) once invisible.
inline constexpr float kDog5MotionKeys[] = {
    0, 144, 64, 0, 0.51f, 144, 64, 0, 0.58f, 132, 50, 1, 0.64f, 124, 40, 0, 0.64f, 107, 24, 0, 1, 107, 24, 0,
};

// Each key in the five arrays read with this mask is four floats; adding a channel here means
// adding a value to every one of their keys.
inline constexpr std::uint8_t kDogMoves = ChX | ChY | ChAlpha;
inline constexpr LookRow kTCGR_DogRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_mask_lid)
        .Named(L"mask")
        .At(228, 113)
        .Layer(1)
        .Track(AlphaKeys(kDogMaskKeys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_1)
        .Named(L"dog1")
        .At(204, 114)
        .Track(AlphaKeys(kDog1Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_2)
        .Named(L"dog2")
        .At(217, 90)
        .Alpha(0)
        .Track(AlphaKeys(kDog2Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_3)
        .Named(L"dog3")
        .At(180, 74)
        .Alpha(0)
        .Track(AlphaKeys(kDog3Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_4)
        .Named(L"dog4")
        .At(179, 74)
        .Alpha(0)
        .Track(AlphaKeys(kDog4Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_5)
        .Named(L"dog5")
        .At(140, 60)
        .Alpha(0)
        .Track(Keys<kDogMoves>(kDog5Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_6)
        .Named(L"dog6")
        .At(68, -66)
        .Alpha(0)
        .Track(AlphaKeys(kDog6Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_7)
        .Named(L"dog7")
        .At(-12, -30)
        .Alpha(0)
        .Track(Keys<kDogMoves>(kDog7Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_8)
        .Named(L"dog8")
        .At(-162, -62)
        .Alpha(0)
        .Track(Keys<kDogMoves>(kDog8Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_9)
        .Named(L"dog9")
        .At(-294, -44)
        .Alpha(0)
        .Track(Keys<kDogMoves>(kDog9Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_10)
        .Named(L"dog10")
        .At(-430, -63)
        .Alpha(0)
        .Track(AlphaKeys(kDog10Keys)),
    SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_dog_5_motion)
        .Named(L"dog5_motion")
        .At(144, 64)
        .Alpha(0)
        .Track(Keys<kDogMoves>(kDog5MotionKeys)),
};
// The 0 where looping looks pass -1 makes the run play a single time.
inline constexpr Look kTCGR_DogLook = MakeLook(kTCGR_DogRows, Timeline(3.5f, 0, kPlays));

} // namespace Anims
