#pragma once
// One piece of the photo jigsaw: a container holding one sprite of the piece texture, whether it is
// locked on its place, the place (its centre in core space) and its name. Dimmed until placed.
// Going, the piece takes its picture off the board.
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include <cmath>
#include <string>
#include <utility>

namespace Minigames {

class CPhotoPipe : public Core::CRefCount {
public:
    static constexpr std::uint32_t kDimmed = 0xCCCCCCCC;
    static constexpr std::uint32_t kLit = 0xFFFFFFFF;
    static constexpr float kSnapReach = 20.0f;

    CPhotoPipe(Core::THolder<Core::CAnimation> picture, Core::THolder<Core::CSprite> face, Core::Vector2 place,
               std::string pieceName)
        : component(std::move(picture)), sprite(std::move(face)), target(place), name(std::move(pieceName))
    {
        if (component) component->SetPositionXY(0, 0);
        Dim();
    }
    ~CPhotoPipe() override
    {
        if (component) component->Remove(false);
    }

    // Locks the piece when it lies less than 20 px from its place.
    bool TrySnap()
    {
        if (!component) return false;
        const Core::Vector2 at = component->GetPosition();
        if (std::hypot(at.x - target.x, at.y - target.y) >= kSnapReach) return false;
        placed = true;
        return true;
    }
    void LightUp()
    {
        if (sprite) sprite->SetColor(kLit);
    }
    void Dim()
    {
        if (sprite) sprite->SetColor(kDimmed);
    }
    const std::string& GetName() const { return name; }

    Core::THolder<Core::CAnimation> component;
    Core::THolder<Core::CSprite> sprite;
    bool placed = false;
    Core::Vector2 target{0, 0};
    std::string name;
};

} // namespace Minigames
