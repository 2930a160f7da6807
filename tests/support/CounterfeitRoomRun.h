#pragma once
// The counterfeit coins opened from the chapter 4 mail room, as a player meets them: the board read by
// the numbers on its coins, a coin carried by the pointer, and the game started again on the puzzle.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/RoomPuzzleRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace blindplay {

class CounterfeitRoomRun : public RoomPuzzleRun {
protected:
    using Counterfeit = Minigames::CFindTheCounterfeitCore;

    Core::THolder<Counterfeit> OpenFromTheMailRoom()
    {
        const auto room = PlayRoom("MailRoom", 4);
        if (!room) return {};
        ClickObject(*room, "it_counterfeit");
        return Core::DynamicCast<Counterfeit>(ShownPuzzle(*room));
    }

    // The window closed and the game started again: Play opens the puzzle left showing.
    Core::THolder<Counterfeit> Restart()
    {
        RestartEngine();
        StartProgram();
        const auto room = EnterRoom();
        if (!room) return {};
        return Core::DynamicCast<Counterfeit>(ShownPuzzle(*room));
    }

    // The numbers on each place, bottom first.
    static std::vector<std::vector<std::wstring>> Numbers(const Counterfeit& core)
    {
        std::vector<std::vector<std::wstring>> out;
        for (const auto& stack : core.Places()) {
            out.emplace_back();
            for (const auto& coin : stack)
                out.back().push_back(coin->mark ? coin->mark->GetText() : L"");
        }
        return out;
    }

    static Counterfeit::Coin Reading(const Counterfeit& core, const std::wstring& number)
    {
        for (const auto& stack : core.Places())
            for (const auto& c : stack)
                if (c->mark && c->mark->GetText() == number) return c;
        return {};
    }

    // The coin reading `number` pressed on and carried to `to`; let go there unless `release` is
    // false, when the pointer stays down holding it.
    void CarryTo(Counterfeit& core, const std::wstring& number, const Core::Vector2& to, bool release = true)
    {
        const auto coin = Reading(core, number);
        ASSERT_TRUE(coin) << "no coin reads " << Core::NarrowCopy(number);
        const Core::Vector2 from = core.LocalToWorld(coin->Position());
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        if (!release) {
            Pointer(to.x, to.y, 3);
            return;
        }
        Pointer(to.x, to.y, 1, false, true);
        RunUntil([&] { return !core.IsBusy(); }, 120);
        RunFrames(10);
    }
};

} // namespace blindplay
