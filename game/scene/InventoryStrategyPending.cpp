// The task cards run here once they are built.
#include "game/scene/InventoryStrategy.h"

namespace ISpy {

void CInventoryStrategy::SetUpCards() {}

void CInventoryStrategy::CrossOff(const Core::THolder<Core::CRefCount>&) {}

void CInventoryStrategy::WriteCountCaption() {}

void CInventoryStrategy::BeginHiddenObjectPart() {}

void CInventoryStrategy::EndHiddenObjectPart() {}

void CInventoryStrategy::CheckLevelEnd() {}

} // namespace ISpy
