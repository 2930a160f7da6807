#include "tools/content/gamedata_xml/Sections.h"

template void recordxml::Checker::CheckValue<GameStateRecord>(const TiXmlElement&, const std::string&,
                                                              std::vector<std::string>&);
