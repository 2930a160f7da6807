/*
 * Instantiates the record filler for the table of profiles.
 */
#include "FilledSections.h"

template void testsupport::RecordFiller::operator()(decltype(CGameData::profiles)&);
