#pragma once
// The real program on the game's screen size, over a copy of the demo content, with a new player
// put into any room of any chapter.
#include "support/ScenePixels.h"
#include "support/CampaignKit.h"

namespace playpolish {

class SceneRoomRun : public campaigntest::CampaignRunTest {
protected:
    void SetUp() override
    {
        campaigntest::CampaignRunTest::SetUp();
        GameScreenSize(*engine);
    }
    Core::THolder<Screens::CGameScreen> EnterAt(const char* location, std::int32_t chapter)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = chapter;
        return EnterRoom();
    }
};

} // namespace playpolish
