/*
 * Instantiates the record filler for the scene and inset tables.
 */
#include "FilledSections.h"

template void testsupport::RecordFiller::operator()(decltype(CGameData::scenes)&);
template void testsupport::RecordFiller::operator()(decltype(CGameData::insets)&);
