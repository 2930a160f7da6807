#pragma once
// The tube lock on the developer route: the side picture a tube shows now.
#include "core2/Component.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/DevRouteTest.h"

namespace blindlast {

class TubeLockRun : public testsupport::DevRouteTest {
protected:
    // The picture of `map` that tube `tube` shows (its suffix: "" the side, "u"/"d" the strips).
    static Core::THolder<Core::CComponent> Shown(Minigames::CTubePuzzleA::SideMap& map, int tube, const char* suffix)
    {
        for (int row = 0; row < Minigames::CTubePuzzleCore::kColumns; ++row) {
            auto it = map.find(Minigames::CTubePuzzleCore::CellName(row, tube, suffix));
            if (it != map.end() && it->second && it->second->GetAlpha() > 0.9f) return it->second;
        }
        return nullptr;
    }
};

} // namespace blindlast
