// Choosing the cards at the start and the end of the level come here once they are built.
#include "game/scene/InventoryStrategy.h"

namespace ISpy {

void CInventoryStrategy::SetUpCards() {}

void CInventoryStrategy::CheckLevelEnd() {}

} // namespace ISpy
