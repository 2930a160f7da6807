#include "FilledSections.h"

template void testsupport::RecordFiller::operator()(TreeEntry&);
template void testsupport::RecordFiller::operator()(ShapeGroup&);
template void testsupport::RecordFiller::operator()(JournalEntry&);
template void testsupport::RecordFiller::operator()(NodeRecord&);
template void testsupport::RecordFiller::operator()(PointGroup&);
template void testsupport::RecordFiller::operator()(DialogEndEvent&);
template void testsupport::RecordFiller::operator()(InventoryItemDef&);
template void testsupport::RecordFiller::operator()(ItemCombination&);
template void testsupport::RecordFiller::operator()(DialogGroup&);
