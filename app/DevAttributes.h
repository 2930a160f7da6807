#pragma once
#include <string>
#include <unordered_map>

// Developer attributes: name and value pairs read once from "devattributes.xml" at start-up.
// Nothing in the game looks them up; a developer build may.
const std::string& DevAttributesFileName();
std::unordered_map<std::string, std::string>& DevAttributes();

// Reads the file into the map; any failure stops silently and keeps the pairs read so far.
void LoadDevAttributes(const std::string& fileName, std::unordered_map<std::string, std::string>& into);
