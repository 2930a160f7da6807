/*
 * Compares the low 16 bits of the engine's character with both cases of a letter; without cheat
 * mode or an engine the answer is false.
 */
#include "game/scene/CheatKey.h"
#include "state/CheatClass.h"
#include "core2/Device.h"
#include <cctype>

using namespace State;

namespace ISpy {

bool CheatKeyTyped(char letter)
{
    if (!CCheatClass::Instance().IsCheatMode()) return false;
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (!engine) return false;
    const int typed = engine->Input_GetChar() & 0xFFFF;
    // toupper and tolower are undefined for a negative char.
    const auto wanted = static_cast<unsigned char>(letter);
    return typed == std::toupper(wanted) || typed == std::tolower(wanted);
}

} // namespace ISpy
