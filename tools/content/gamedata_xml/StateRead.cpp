/*
 * Holds the one instantiation of the game state's reader that Sections.h declares extern.
 */
#include "tools/content/gamedata_xml/Sections.h"

using namespace State;

template void recordxml::Reader::ReadValue(const Core::Xml::CXmlElement&, GameStateRecord&);
