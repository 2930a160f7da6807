// Clicks in a room answer as a player expects: where papers overlap the top one is taken, the
// wardrobe's remark comes only when the last paper has gone, and a click right after taking an item
// is not lost while the item flies to the row.
#include "SceneRoomRun.h"
#include "core2/Rect.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SceneRecords.h"

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

class SceneClicksTest : public playpolish::SceneRoomRun {
protected:
    static Core::Vector2 Middle(const Core::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    bool PaperShown(const std::string& name) const
    {
        const auto& parts = Profile().insets.at("insetWardrobe").objects;
        return parts.contains(name) && parts.at(name).enabled != 0;
    }
};

TEST_F(SceneClicksTest, PapersAreTakenFromTheTopAndTheRemarkComesWithTheLast)
{
    const THolder<CGameScreen> room = EnterAt("SmokeRoom", 6);
    ASSERT_TRUE(room && room->GetPlayer());
    room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string("insetWardrobe")));
    RunFrames(20);
    const auto insets = Strategy<ISpy::CInsetStrategy>(*room);
    const auto scripts = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(insets && scripts && insets->GetInset());
    auto& parts = insets->GetInset()->GetNamedChildren();
    auto part = [&](const std::string& name) { return parts.contains(name) ? parts.at(name) : nullptr; };
    ASSERT_TRUE(part("paper1") && part("paper2"));

    // Where the first two papers overlap (left of the third), the second lies on top.
    const Core::Rect a = part("paper1")->GetBounds(), b = part("paper2")->GetBounds();
    const Core::Rect both{std::max(a.left, b.left), std::min(a.right, b.right), std::max(a.top, b.top),
                          std::min(a.bottom, b.bottom)};
    const float third = part("paper3")->GetBounds().left;
    ASSERT_LT(both.left, std::min(both.right, third));
    ClickAt((both.left + std::min(both.right, third)) / 2, (both.top + both.bottom) / 2);
    RunFrames(20);
    EXPECT_FALSE(PaperShown("paper2")) << "the paper on top is taken";
    EXPECT_TRUE(PaperShown("paper1")) << "the paper underneath stays";
    EXPECT_FALSE(scripts->Tip) << "a remark while papers still lie there";
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("wardrobe-papers")));

    // The rest from the top down: the remark comes with the last one only.
    for (const char* name : {"paper8", "paper7", "paper6", "paper5", "paper4", "paper3", "paper1"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(part(name) && part(name)->IsVisible());
        ClickAt(Middle(part(name)->GetBounds()));
        RunFrames(20);
        EXPECT_FALSE(PaperShown(name));
        EXPECT_EQ(bool(scripts->Tip), std::string(name) == "paper1");
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SceneClicksTest, AClickRightAfterTakingAnItemAnswersAtOnce)
{
    StartSeasonedPlayer();
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    SceneState& state = *room->GetPlayer()->GetSceneState();
    ISpy::WriteObjectState(state, "it_box").counter = 1;
    ObjectState& key = ISpy::WriteObjectState(state, "it_key");
    key.present = key.enabled = 1;
    room->GetPlayer()->FindGameObject("it_key")->SetVisible(true);
    RunFrames(10);

    ClickObject(*room, "it_key");
    RunFrames(4); // the key is on its way to the row
    ASSERT_TRUE(Profile().inventory.contains("key"));
    ClickObject(*room, "it_safe");
    RunFrames(10);
    const auto insets = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(insets);
    EXPECT_TRUE(insets->GetInset()) << "the safe did not open while the key flew";
    EXPECT_EQ(insets->GetInsetName(), "insetSafe");
}

} // namespace
