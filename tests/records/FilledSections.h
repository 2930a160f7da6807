#pragma once
// The filling of the game data's sections, compiled once each in units of a few seconds: the game
// state (a section and a part of every profile) in FilledGameState.cpp, the profiles in
// FilledProfile.cpp, the scene and inset definitions in FilledDefinitions.cpp, the other tables in
// FilledTables.cpp.
#include "state/GameData.h"
#include "support/RecordFiller.h"

extern template void testsupport::RecordFiller::operator()(State::GameStateRecord&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::profiles)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::scenes)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::insets)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::dialogs)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::treeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::shapeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::journalEntries)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::nodeTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::pointTable)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::dialogEndEvents)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::inventoryItems)&);
extern template void testsupport::RecordFiller::operator()(decltype(State::CGameData::itemCombinations)&);
