#pragma once
// One dialog line prepared for the dialog window: its text cut into pages, its speaker, side and
// reply action.
#include "state/DialogData.h"
#include "core2/RefCount.h"
#include "game/scene/CharacterPosition.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ISpy {

class CReply : public Core::CRefCount {
public:
    CReply();

    // Fills the reply from the line: speaker, pages of the looked-up text, then the commands
    // ("KEY:value" pieces joined by ";"; keys match "POS" and "ACT" as prefixes, any case).
    void Parse(State::DialogLine line);

    std::vector<std::wstring> Pages;
    std::vector<std::wstring>::iterator CurrentPage;
    std::wstring Speaker;
    std::int32_t PageLimit = 200;
    std::wstring Act;
    CharacterPosition Side = CharacterPosition::Unset;

private:
    void ApplyCommands(const std::wstring& commands);
};

} // namespace ISpy
