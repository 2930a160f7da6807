// A close-up opened by a later press takes back the remark the room said before it (the boiler
// room's valve "not yet", then at once the barrels): the words are gone from the screen once the
// close-up stands open, and the close-up's own remarks show over it as usual.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/RemarkRunTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class CloseUpTakesBackRemarkRunTest : public blindplay::RemarkRunTest {
protected:
    bool OnTheHud(const Screens::CGameScreen& room, const Core::THolder<Core::CContainer>& tip)
    {
        const auto& parts = room.GetPlayer()->GetHudPanel()->GetChildren();
        return std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.Get() == tip.Get(); });
    }
};

TEST_F(CloseUpTakesBackRemarkRunTest, TheValvesNotYetGoesAsTheBarrelsOpen)
{
    const auto room = PlayRoom("BoilerRoom", 1);
    ASSERT_TRUE(room);
    RunFrames(120);
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(items && inset);
    ClickObject(*room, "it_valve");
    RunFrames(10);
    ASSERT_EQ(Said(*room), Core::GetTextByKey(L"Texts.BoilerRoom_1_it_valve_notyet"));
    const Core::THolder<Core::CContainer> valveTip = items->Tip;
    ClickObject(*room, "it_barrels");
    RunFrames(40);
    ASSERT_TRUE(inset->GetInset()) << "the barrels did not open";
    SavePngIfAsked("close-up-takes-back-remark");
    EXPECT_EQ(Said(*room), L"") << "a remark still shows over the barrels";
    EXPECT_FALSE(OnTheHud(*room, valveTip)) << "the valve's words are still on the screen";

    // The close-up's own words, said by a press in it, show as usual.
    const auto coin = inset->GetInset()->FindChild(L"coin_1");
    ASSERT_TRUE(coin);
    const Core::Rect b = coin->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(30);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.ins_coin"));
}

// A close-up that opens with a remark of its own, said by the press that opened it, keeps it, also
// where an earlier remark still showed.
TEST_F(CloseUpTakesBackRemarkRunTest, TheCaptainsPhotoKeepsItsOwnWords)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    RunFrames(120);
    room->GetPlayer()->Remark("hint_nothing_here");
    RunFrames(10);
    ASSERT_NE(Said(*room), L"");
    // The photo lies under the remark's bar: a press on the bar, then the photo's own script, as a
    // press on it runs it.
    ClickAt(300, 50);
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("it_captainphoto")));
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    EXPECT_NE(Said(*room).find(L"Captain Penrick"), std::wstring::npos) << Core::WideToUtf8(Said(*room));
}

} // namespace
