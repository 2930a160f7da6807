#pragma once
// Every content file of the program is opened through this resolver: "\" and a leading ".\"
// become "/", a name matches case-insensitively when its exact case is absent, and a name that is
// absolute or climbs out of the content root reads as missing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void SetContentRoot(const std::string& root); // default: the working folder
const std::string& ContentRoot();

// The real path of a content file, or nothing when it is missing or refused.
std::optional<std::string> ResolveContentPath(std::string_view name);
// The whole file; false when missing or refused.
bool ReadContentFile(std::string_view name, std::vector<std::uint8_t>& out);

// The whole file in one block for the engine's Resource_Load (size set, 0 when missing); null when
// missing or refused. Freed with FreeContentBlock.
void* LoadContentBlock(const char* name, std::uint32_t* size);
void FreeContentBlock(void* block);

} // namespace platform
