// The item flights and the task cards run here once they are built; until then the row changes
// only through the profile at the start of a scene.
#include "game/scene/InventoryStrategy.h"

namespace ISpy {

void CInventoryStrategy::ItemArrives(const std::string&, Core::THolder<Core::CComponent>) {}

void CInventoryStrategy::SpendItem(const std::string&, bool, bool) {}

void CInventoryStrategy::SetUpCards() {}

void CInventoryStrategy::CrossOff(const Core::THolder<Core::CRefCount>&) {}

void CInventoryStrategy::WriteCountCaption() {}

void CInventoryStrategy::BeginHiddenObjectPart() {}

void CInventoryStrategy::EndHiddenObjectPart() {}

void CInventoryStrategy::CheckLevelEnd() {}

} // namespace ISpy
