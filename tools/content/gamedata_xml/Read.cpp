/*
 * Fills the game data from an already parsed element, using the generic record reader.
 */
#include "tools/content/gamedata_xml/GameDataXml.h"
#include "tools/content/gamedata_xml/Sections.h"

using namespace State;

void gamedata_xml::Read(const Core::Xml::CXmlElement& root, CGameData& data) { recordxml::FromXml(root, data); }
