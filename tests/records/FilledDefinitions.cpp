#include "FilledSections.h"

template void testsupport::RecordFiller::operator()(SceneDef&);
template void testsupport::RecordFiller::operator()(InsetDef&);
