/*
 * Checks raw XML text against the fields of CGameData, without filling any data.
 */
#include "tools/content/gamedata_xml/GameDataXml.h"
#include "tools/content/gamedata_xml/Sections.h"

using namespace State;

std::vector<std::string> gamedata_xml::UnknownNames(const std::string& xml)
{
    return recordxml::UnknownNames<CGameData>(xml, "gamedata");
}
