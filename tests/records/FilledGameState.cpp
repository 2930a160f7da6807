#include "FilledSections.h"

template void testsupport::RecordFiller::operator()(GameStateRecord&);
