#pragma once
// The filling of the game data's biggest records, compiled once each: the game state (a section and
// a part of every profile) in FilledGameState.cpp, a profile in FilledProfile.cpp, a scene's and an
// inset's definitions in FilledDefinitions.cpp, the entries of the other tables in FilledTables.cpp.
#include "state/GameData.h"
#include "support/RecordFiller.h"

extern template void testsupport::RecordFiller::operator()(GameStateRecord&);
extern template void testsupport::RecordFiller::operator()(ProfileRecord&);
extern template void testsupport::RecordFiller::operator()(SceneDef&);
extern template void testsupport::RecordFiller::operator()(InsetDef&);
extern template void testsupport::RecordFiller::operator()(TreeEntry&);
extern template void testsupport::RecordFiller::operator()(ShapeGroup&);
extern template void testsupport::RecordFiller::operator()(JournalEntry&);
extern template void testsupport::RecordFiller::operator()(NodeRecord&);
extern template void testsupport::RecordFiller::operator()(PointGroup&);
extern template void testsupport::RecordFiller::operator()(DialogEndEvent&);
extern template void testsupport::RecordFiller::operator()(InventoryItemDef&);
extern template void testsupport::RecordFiller::operator()(ItemCombination&);
extern template void testsupport::RecordFiller::operator()(DialogGroup&);
