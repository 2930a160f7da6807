/*
 * Turns the game data into XML text under a "gamedata" root.
 */
#include "tools/content/gamedata_xml/GameDataXml.h"
#include "tools/content/gamedata_xml/Sections.h"

using namespace State;

std::string gamedata_xml::Write(const CGameData& data) { return recordxml::ToXml("gamedata", data); }
