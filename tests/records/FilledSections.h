#pragma once
// The filling of the game data's sections, compiled once each in units of a few seconds: the game
// state (a section and a part of every profile) in FilledGameState.cpp, the profiles in
// FilledProfile.cpp, the scene and inset definitions in FilledDefinitions.cpp, the other tables in
// FilledTables.cpp.
#include "state/GameData.h"
#include "support/RecordFiller.h"

extern template void testsupport::RecordFiller::operator()(GameStateRecord&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::profiles)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::scenes)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::insets)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::dialogs)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::treeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::shapeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::journalEntries)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::nodeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::pointTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::dialogEndEvents)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::inventoryItems)&);
extern template void testsupport::RecordFiller::operator()(decltype(CGameData::itemCombinations)&);
