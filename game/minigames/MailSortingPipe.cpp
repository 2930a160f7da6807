/*
 * Names an item's picture after its home cell but places it by its current cell, so moving an item
 * never changes which picture it shows.
 */
#include "game/minigames/MailSortingPipe.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"

namespace Minigames {

CMailSortingPipe::CMailSortingPipe(const Core::Vector2& home, const Core::Vector2& at)
    : homeCell(home), cell(at), name(PictureName(static_cast<std::int32_t>(home.x), static_cast<std::int32_t>(home.y)))
{
    picture = Anims::MailSorting::TryCreate(name);
}

CMailSortingPipe::~CMailSortingPipe()
{
    if (picture) picture->Remove(false);
}

std::string CMailSortingPipe::PictureName(std::int32_t column, std::int32_t row)
{
    return "MSItem" + std::to_string(column) + "_" + std::to_string(row);
}

void CMailSortingPipe::PlaceItem(const Core::Vector2& origin, std::int32_t layer)
{
    if (!picture) return;
    // With the board's origin at (-168, -232), cell (2, 1) lands at (14, -140).
    picture->SetPositionXY(origin.x + kColumnStep * cell.x, origin.y + kRowStep * cell.y);
    picture->SetLayer(layer);
}

void CMailSortingPipe::SetHighlight(bool on)
{
    if (!picture || picture->GetChildren().empty()) return;
    // Only the first child is tinted, and only when it is a sprite; otherwise the call changes
    // nothing.
    if (auto sprite = Core::DynamicCast<Core::CSprite>(picture->GetChildren().front()))
        sprite->SetColor(on ? kHighlight : kPlain);
}

} // namespace Minigames
