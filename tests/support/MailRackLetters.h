#pragma once
// The letters of the sorting rack as the player sees them.
#include "game/minigames/MailSortingCore.h"
#include "support/PixelCheck.h"

#include <vector>

namespace blindplay {

// Where each letter drawn on the rack stands, column by column.
inline std::vector<Core::Rect> ShownLetters(const Minigames::CMailSortingCore& core)
{
    std::vector<Core::Rect> letters;
    for (const auto& column : core.Items())
        for (const auto& item : column)
            if (item && item->GetPicture() && testsupport::PixelCheck::Shown(*item->GetPicture()))
                letters.push_back(item->GetPicture()->GetBounds());
    return letters;
}

} // namespace blindplay
