#include "tools/content/gamedata_xml/Sections.h"

template void recordxml::Reader::ReadValue(const Core::Xml::CXmlElement&, GameStateRecord&);
