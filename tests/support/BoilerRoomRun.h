#pragma once
// The boiler room of chapter 1 played and settled, its remark bubble and its puzzle host at hand:
// where the pipes are opened as a player opens them.
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace testsupport {

class BoilerRoomRun : public gamescreentest::ScreenRunTest {
protected:
    void SetUp() override
    {
        ScreenRunTest::SetUp();
        room = PlayRoom("BoilerRoom", 1);
        ASSERT_TRUE(room);
        RunFrames(120);
        items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
        host = Strategy<ISpy::CMinigameStrategy>(*room);
        ASSERT_TRUE(items && host);
    }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInteractiveItemsStrategy> items;
    Core::THolder<ISpy::CMinigameStrategy> host;
};

} // namespace testsupport
