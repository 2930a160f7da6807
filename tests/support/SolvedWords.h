#pragma once
// A puzzle's "Solved!" as the player reads it: the banner's words, whole on the next frame drawn.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "support/BoardLooks.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <functional>

namespace blindplay {

enum class SolvedSeen { Inside, InsideAndUncovered };

// The banner's words into `label`, checked to stand wholly on the screen in the frame `frame`
// draws and, with InsideAndUncovered, under no other part.
inline void ExpectSolvedShown(platform::HeadlessEngine& engine, const std::function<void()>& frame,
                              const Minigames::CMiniGameCoreBase& core, SolvedSeen seen,
                              Core::THolder<Core::CLabel>& label)
{
    ASSERT_TRUE(core.WinBanner()) << "no \"Solved!\"";
    ASSERT_TRUE(core.WinBanner()->GetLabel(label));
    testsupport::PixelCheck check(engine, testsupport::DrawnFrame(engine, frame));
    const Core::THolder<Core::CComponent> words(label);
    EXPECT_THAT(check.CheckTextInside("Solved!", words), testing::IsEmpty());
    if (seen == SolvedSeen::InsideAndUncovered) EXPECT_THAT(check.CheckUncovered("Solved!", words), testing::IsEmpty());
}

} // namespace blindplay
