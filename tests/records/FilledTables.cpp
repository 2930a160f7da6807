/*
 * Instantiates the record filler for the nine remaining tables of the game data.
 */
#include "FilledSections.h"

using namespace State;

// Each line here answers an extern declaration in FilledSections.h; if one is dropped, units that
// fill that table no longer link.
template void testsupport::RecordFiller::operator()(decltype(CGameData::dialogs)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::treeTable)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::shapeTable)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::journalEntries)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::nodeTable)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::pointTable)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::dialogEndEvents)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::inventoryItems)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::itemCombinations)&);
