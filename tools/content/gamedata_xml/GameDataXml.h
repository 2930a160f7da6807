#pragma once
// The game data as XML (tools/content/RecordXml.h over CGameData) for the data tools and their tests.
// Walking every section's records is most of what compiling these tools costs, so each direction
// is compiled once, in a unit of its own, and the callers include only this header.
#include <string>
#include <vector>

namespace State {
class CGameData;
}
namespace Core::Xml {
class CXmlElement;
}

namespace gamedata_xml {

// The element <gamedata> -> the game data (missing fields keep their defaults).
void Read(const Core::Xml::CXmlElement& root, State::CGameData& data);
// The game data -> an XML document with the root element <gamedata>.
std::string Write(const State::CGameData& data);
// Every attribute and element of the XML text that names no field of the game data, with where it is.
std::vector<std::string> UnknownNames(const std::string& xml);

} // namespace gamedata_xml
