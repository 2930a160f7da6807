/*
 * Instantiates the round-trip and truncation tests of the shared header for the game-data record
 * types, under the prefix Data.
 */
#include "RecordRoundTrip.h"

using namespace State;

namespace recordtrip {

using DataRecords = ::testing::Types<TreeEntry, ShapeGroup, PointGroup, JournalEntry, NodeRecord, DialogEndEvent,
                                     InventoryItemDef, ItemCombination, InsetDef, SceneDef, DialogGroup, CGameData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Data, RecordRoundTrip, DataRecords);

} // namespace recordtrip
