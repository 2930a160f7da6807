#pragma once
// The game data's walks. The biggest records have theirs compiled once each, in units of their own:
// the game state (a section and a part of every profile) in State*.cpp, a profile in ProfileRead.cpp.
#include "state/GameData.h"
#include "tools/content/RecordXml.h"

extern template void recordxml::Reader::ReadValue(const Core::Xml::CXmlElement&, State::GameStateRecord&);
extern template void recordxml::Reader::ReadValue(const Core::Xml::CXmlElement&, State::ProfileRecord&);
extern template void recordxml::Checker::CheckValue<State::GameStateRecord>(const TiXmlElement&, const std::string&,
                                                                            std::vector<std::string>&);
