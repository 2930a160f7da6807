/*
 * Turns a SpriteLook record into a single child sprite of the given container.
 */
#include "anims/layouts/SpriteLook.h"
#include "core2/Sprite.h"

namespace Anims {

void BuildLook(Core::CContainer& self, const SpriteLook& look, bool stepwise)
{
    // All the work belongs to step 0; a later step returns early, or it would add a second sprite.
    if (stepwise && self.GetCurrentBuildStep() != 0)
        return;
    self.SetName(look.componentName);
    Core::THolder<Core::CSprite> sprite =
        Core::CSprite::CreateWithBlendType(GetTextureEntry(look.picture), 2, 0xFFFFFFFF);
    sprite->SetName(L"tempComponent0");
    sprite->SetTransform(look.x, look.y, look.width, look.height, 0.0f, 1.0f);
    self.AddChild(Core::THolder<Core::CComponent>(sprite));
}

} // namespace Anims
