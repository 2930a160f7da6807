#pragma once
// The matches puzzle worked as a player does, over any run fixture that drives the pointer: a slot's
// place on the screen, one match dragged from slot to slot, and the words of the line under the board.
#include "core2/Vector2.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/PixelCheck.h"

#include <cstddef>
#include <string>

namespace testsupport {

template <class Run>
class MatchMoves : public Run {
protected:
    static Core::Vector2 Slot(const Minigames::CMatchstickPuzzleCore& core, std::size_t group, std::size_t slot)
    {
        return kScreenCentre + core.SlotPositions()[group][slot];
    }
    void Move(Core::Vector2 from, Core::Vector2 to)
    {
        this->Pointer(from.x, from.y, 2);
        this->Drag(from, to);
        this->RunFrames(20);
    }
    static std::wstring NoteWords(const Minigames::CMatchstickPuzzleCore& core)
    {
        return core.NoteLine() && core.NoteLine()->IsShown() ? core.NoteLine()->Label()->GetText() : L"";
    }
};

} // namespace testsupport
