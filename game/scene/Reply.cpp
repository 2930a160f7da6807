/*
 * Turns a dialog line into pages and settings; side and action are reset before the commands, so a
 * reused reply keeps nothing old.
 */
#include "game/scene/Reply.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/ReplyPages.h"

using namespace State;

namespace ISpy {

CReply::CReply() : CurrentPage(Pages.end()) {}

void CReply::Parse(DialogLine line)
{
    Speaker = Core::ToUpper(line.speaker);
    Pages = SplitIntoPages(Core::GetTextByKey(line.text), PageLimit);
    // The assignment invalidated the old iterator; for empty text this equals end().
    CurrentPage = Pages.begin();
    Act.clear();
    Side = CharacterPosition::Unset;
    ApplyCommands(line.commands);
}

void CReply::ApplyCommands(const std::wstring& commands)
{
    for (const auto& piece : SplitString(commands, L";", -1)) {
        const auto parts = SplitString(piece, L":", -1);
        if (parts.size() != 2) continue; // empty, without ":" or with two
        const std::wstring key = Core::ToUpper(parts[0]);
        // "pos:right" gives Right; a value not starting with R gives Left, and a later piece
        // overrides an earlier one.
        if (key.starts_with(L"POS"))
            Side = Core::ToUpper(parts[1]).starts_with(L"R") ? CharacterPosition::Right : CharacterPosition::Left;
        else if (key.starts_with(L"ACT"))
            Act = parts[1];
    }
}

} // namespace ISpy
