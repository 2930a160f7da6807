#pragma once
// Reads an effect file (the format is in platform/magic/EffectFormat.md) into definitions.
#include "platform/magic/EffectDefinition.h"

#include <string>

namespace magic {

// name: how the file is known (its content path); frame files are looked up in the "textures"
// folder beside it. False, with a reason, for a file that is not a well-formed effect file.
bool ReadEffectFile(const std::string& name, const std::string& text, EffectFileDef& out, std::string& error);

} // namespace magic
