/*
 * Instantiates the record filler for the game state record.
 */
#include "FilledSections.h"

using namespace State;

template void testsupport::RecordFiller::operator()(GameStateRecord&);
