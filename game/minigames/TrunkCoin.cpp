/*
 * Picks the picture that goes with a coin's kind, passes moves and tilts on to it, and removes it
 * with the coin.
 */
#include "game/minigames/TrunkCoin.h"
#include "anims/pieces/SlideTrunkPieces.h"
#include <cmath>
#include <numbers>

namespace Minigames {

CCoin::CCoin(std::uint8_t kind_) : kind(kind_)
{
    if (kind != 0)
        picture = Anims::Ctrunkcoin1::Create();
    else
        picture = Anims::Ctrunkcoin2::Create();
}

CCoin::~CCoin()
{
    if (picture) picture->Remove(false);
}

void CCoin::SetPosition(const Core::Vector2& at)
{
    if (picture) picture->SetPosition(at);
}

void CCoin::SetTilt(float angle)
{
    if (!picture) return;
    picture->SetAngle(angle);
    constexpr float kPi = std::numbers::pi_v<float>;
    const float upright = std::remainder(angle, 2 * kPi); // -pi..pi, 0 upright
    // A tilt of 3 pi / 4 is past a quarter turn, so the children get pi.
    const float face = std::fabs(upright) > kPi / 2 ? kPi : 0.0f;
    for (const auto& child : picture->GetChildren())
        if (child) child->SetAngle(face);
}

} // namespace Minigames
