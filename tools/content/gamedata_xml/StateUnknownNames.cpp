/*
 * Holds the one instantiation of the game state's name check that Sections.h declares extern.
 */
#include "tools/content/gamedata_xml/Sections.h"

using namespace State;

template void recordxml::Checker::CheckValue<GameStateRecord>(const TiXmlElement&, const std::string&,
                                                              std::vector<std::string>&);
