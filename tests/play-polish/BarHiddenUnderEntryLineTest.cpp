// A puzzle's bar stays hidden while the line the puzzle opens with is read, and comes once it has
// gone, also when a remark of the room was still showing as the puzzle opened (the room's remark,
// replaced by the opening line, must not bring the bar in under that line).
#include "core2/Sprite.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/ProfessorsRoomRun.h"

#include <string>

using namespace Minigames;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

// The first sprite drawn by a part: a remark's bar.
THolder<Core::CSprite> FirstSprite(const THolder<Core::CComponent>& part)
{
    if (const auto sprite = Core::DynamicCast<Core::CSprite>(part)) return sprite;
    if (const auto container = Core::DynamicCast<Core::CContainer>(part))
        for (const auto& child : container->GetChildren())
            if (auto sprite = FirstSprite(child)) return sprite;
    return nullptr;
}

struct OpeningCase {
    const char* key;
    int framesAfterRoomRemark; // the puzzle opens this many frames after a remark of the room
};

class BarHiddenUnderEntryLineTest : public gamescreentest::ProfessorsRoomRun {};

TEST_F(BarHiddenUnderEntryLineTest, TheBarComesOnlyOnceTheOpeningLineHasGone)
{
    const THolder<CGameScreen> room = EnterProfessorsRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    const auto remarks = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(host && remarks);

    constexpr OpeningCase kCases[] = {
        {"matchstickpuzzle", 1},   {"matchstickpuzzle", 20}, {"matchstickpuzzle", 60},
        {"findthecounterfeit", 1}, {"doorhandle", 40},       {"pipespuzzle", 80},
    };
    for (const OpeningCase& c : kCases) {
        const std::string name = std::string(c.key) + " " + std::to_string(c.framesAfterRoomRemark);
        room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData("incorrectspot"));
        RunFrames(c.framesAfterRoomRemark);
        room->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string(c.key) + "-bardone-0"));
        ASSERT_TRUE(RunUntil([&] { return bool(host->GetCore()); })) << name;
        const THolder<CMiniGameCoreBase> core = host->GetCore();
        int covered = 0;
        const bool barBack = RunUntil(
            [&] {
                const THolder<Core::CSprite> line =
                    remarks->Tip ? FirstSprite(THolder<Core::CComponent>(remarks->Tip)) : nullptr;
                const float bar = core->FrameAnim()->GetWorldAlpha();
                if (line && line->GetWorldAlpha() > 0.5f && bar > 0.05f) ++covered;
                return bar >= 0.99f;
            },
            400);
        EXPECT_TRUE(barBack) << name << ": the bar never came";
        EXPECT_EQ(covered, 0) << name << ": frames with the bar shown under the opening line";
        core->Finish();
        ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 600)) << name;
        RunFrames(120); // every remark gone
    }
}

} // namespace
