#include "game/minigames/PianoPoint.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/Folders.h"

namespace Minigames {

CPianoPoint::CPianoPoint(std::int32_t state, const std::string& name)
    : state(state), lookName(name + std::to_string(state))
{
    look = Anims::PianoButtons::TryCreate(lookName);
    // An unknown key (records are checked before the board is built) still gives an empty look.
    if (!look) look = Core::CContainer::Create();
    glow = Anims::Cpianoglow::Create();
    glow->SetAlpha(0);
    AddChild(look);
    AddChild(glow);
}

CPianoPoint::~CPianoPoint() = default;

Core::THolder<CPianoPoint> CPianoPoint::Create(std::int32_t state, const std::string& name)
{
    return Core::Make<CPianoPoint>(state, name);
}

} // namespace Minigames
