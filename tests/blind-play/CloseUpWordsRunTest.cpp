// What the wheelhouse's close-ups say to a player: the tongs taken from the drawer arrive in the
// inventory under the name of what the drawer showed, and the captain's photo, a bare placeholder
// picture, is said in words as it opens.
#include "blind-play/AtGameScreenSize.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "support/MapKit.h"

#include <gmock/gmock.h>

#include <cctype>

namespace {

class CloseUpWordsRunTest : public blindplay::AtGameScreenSize<shipmaptest::MapRunTest> {
protected:
    // The wheelhouse of chapter 3 with its opening dialog pressed through.
    Core::THolder<Screens::CGameScreen> Wheelhouse()
    {
        StartWith(3, "WheelhouseBridge");
        Profile().showTutorials = 0;
        const auto room = PressPlay();
        if (!room || !room->GetPlayer() || room->GetPlayer()->GetSceneName() != "WheelhouseBridge_3") return nullptr;
        PressThroughRoomDialogs(*room);
        RunFrames(20);
        return room;
    }
    // A click on the room's object and the close-up's opening (or the remark) seen through.
    void OpenObject(const Screens::CGameScreen& room, const std::string& name)
    {
        ClickObject(room, name);
        RunFrames(30);
    }
    // Letters only, lower case: "Sugar tongs" and "sugartong" compare.
    static std::string Letters(const std::string& text)
    {
        std::string out;
        for (const unsigned char c : text)
            if (std::isalpha(c)) out += static_cast<char>(std::tolower(c));
        return out;
    }
};

TEST_F(CloseUpWordsRunTest, TheTongsArriveUnderTheNameOfWhatTheDrawerShowed)
{
    const auto room = Wheelhouse();
    ASSERT_TRUE(room);
    OpenObject(*room, "it_drawer3");
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the third drawer did not open";
    const auto tongs = inset->GetInset()->FindChild(L"i_tweezers");
    ASSERT_TRUE(tongs);
    const Core::Rect b = tongs->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(30);
    ASSERT_TRUE(Profile().inventory.contains("tweezers")) << "the click on the tongs gave nothing";
    // The drawer's picture is "sugartong.png": the item's name, as its tooltip shows it, names that.
    const std::string shown = Core::WideToUtf8(Core::GetTextByKey(L"Texts.tweezers"));
    EXPECT_THAT(Letters(shown), testing::HasSubstr("sugartong")) << "the tongs arrive named \"" << shown << "\"";
}

TEST_F(CloseUpWordsRunTest, TheCaptainsPhotoIsSaidInWordsAsItOpens)
{
    const auto room = Wheelhouse();
    ASSERT_TRUE(room);
    OpenObject(*room, "it_captainphoto");
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the photo did not open";
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(items);
    ASSERT_TRUE(items->Tip) << "nothing is said as the photo opens";
    const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), Core::GetTextByKey(L"Texts.ins_captainphoto"));
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "captain-photo");
    EXPECT_THAT(check.CheckTextInside("the photo's words", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
}

} // namespace
