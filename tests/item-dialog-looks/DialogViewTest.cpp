// The speech scrolls and the dialog view: accessors by name whatever the member order, the labels'
// first text, the speaker places and the skip button, and the scroll at a real portrait's mouth
// with the dialog logic.
#include "LooksFixture.h"
#include "families/insets/DialogLooks.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "support/GeneratedConformance.h"
#include "support/scene/SceneHarness.h"

#include <string>
#include <vector>

using namespace ISpy;
using namespace State;

namespace itemdialog {
namespace {

using Core::THolder;

// Builds the generated speech scrolls and dialog view and checks them at two levels. The first
// tests look at newly created objects: which child an accessor returns, and whether CheckGenerated
// comes back with an empty list for the class. The DialogAtTheMouthTest fixture then joins a view
// to both scrolls, plays a one-line dialog through simulated updates and reads where the small
// scroll ended up. Its expected positions combine the speaker places checked here with the
// speaker's tabled mouth offset.
class DialogLooksTest : public LooksTest {};

// The two scrolls hold their children in different orders: LeftPos is child 3 and RightPos child 4
// in the small one, and the reverse in the big one. An accessor tied to a fixed index would
// therefore fail on one of them.
TEST_F(DialogLooksTest, ScrollAccessorsFindTheirChildByName)
{
    THolder<Anims::CDialogScrollSmall> small = Anims::CDialogScrollSmall::Create();
    THolder<Anims::CDialogScrollBig> big = Anims::CDialogScrollBig::Create();
    EXPECT_EQ(small->GetLeftPos(), small->GetChildren()[3]);
    EXPECT_EQ(small->GetRightPos(), small->GetChildren()[4]);
    EXPECT_EQ(big->GetLeftPos(), big->GetChildren()[4]);
    EXPECT_EQ(big->GetRightPos(), big->GetChildren()[3]);
    for (CDialogBubbleBase* scroll :
         {static_cast<CDialogBubbleBase*>(small.Get()), static_cast<CDialogBubbleBase*>(big.Get())}) {
        EXPECT_EQ(scroll->GetLeftPos()->GetName(), L"LeftPos");
        EXPECT_EQ(scroll->GetRightPos()->GetName(), L"RightPos");
        EXPECT_EQ(scroll->GetBack()->GetName(), L"Back");
        ASSERT_TRUE(scroll->GetTextLabel());
        ASSERT_TRUE(scroll->GetNameLabel());
        EXPECT_EQ(scroll->GetTextLabel()->GetText(), L"Text Label");
        EXPECT_EQ(scroll->GetNameLabel()->GetText(), L"Text Label");
        // The text must lie exactly one layer above its background; sharing a layer would give 0
        // here.
        EXPECT_EQ(scroll->GetTextLabel()->GetLayer() - scroll->GetBack()->GetLayer(), 1);
    }
    EXPECT_FLOAT_EQ(small->GetBack()->GetBounds().left, -7);
    EXPECT_FLOAT_EQ(small->GetBack()->GetBounds().bottom, 18.5f);
    EXPECT_FLOAT_EQ(big->GetLeftPos()->GetPosition().x, 189);
    EXPECT_FLOAT_EQ(big->GetLeftPos()->GetPosition().y, -207);
    small->Remove(false);
    big->Remove(false);
}

TEST_F(DialogLooksTest, ViewHasTheSpeakerPlacesAndASkipButtonControl)
{
    THolder<Anims::CDialogView> view = Anims::CDialogView::Create();
    EXPECT_EQ(view->GetAssetName(), L"DialogView");
    EXPECT_FLOAT_EQ(view->GetSpeakerPlaceLeft()->GetPosition().x, -320);
    EXPECT_FLOAT_EQ(view->GetSpeakerPlaceLeft()->GetPosition().y, 95);
    EXPECT_FLOAT_EQ(view->GetSpeakerPlaceRight()->GetPosition().x, 320);
    EXPECT_FLOAT_EQ(view->GetSpeakerPlaceRight()->GetPosition().y, 95);
    EXPECT_TRUE(Core::DynamicCast<Anims::CPlace>(view->GetSpeakerPlaceLeft()));
    THolder<Anims::CButtonBase> skip = view->GetSkipButton();
    ASSERT_TRUE(skip);
    ASSERT_EQ(view->GetControls().size(), 1u);
    // Both sides are converted to holders of the common base CComponent, so the comparison asks
    // whether they are the same object.
    EXPECT_EQ(THolder<Core::CComponent>(view->GetControls().front()), THolder<Core::CComponent>(skip));
    view->Remove(false);
}

// Runs the shared conformance check for one scroll class; an empty result means that nothing was
// reported. The accessor table serves both scrolls, while the child order differs and so comes in
// as an argument.
template <class T>
std::vector<std::string> ScrollPromises(std::vector<std::wstring> kept)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = std::wstring(Anims::AssetNameOf(T::kClassName));
    e.buildSteps = 5;
    e.kept = std::move(kept);
    e.accessors = {{"GetNameLabel", [](T& o) { return THolder<Core::CComponent>(o.GetNameLabel()); }, L"Name"},
                   {"GetTextLabel", [](T& o) { return THolder<Core::CComponent>(o.GetTextLabel()); }, L"Text"},
                   {"GetBack", [](T& o) { return o.GetBack(); }, L"Back"},
                   {"GetLeftPos", [](T& o) { return o.GetLeftPos(); }, L"LeftPos"},
                   {"GetRightPos", [](T& o) { return o.GetRightPos(); }, L"RightPos"}};
    return testsupport::CheckGenerated(e);
}

TEST_F(DialogLooksTest, EveryClassKeepsItsGeneratedPromises)
{
    EXPECT_EQ(ScrollPromises<Anims::CDialogScrollSmall>({L"Text", L"Name", L"Back", L"LeftPos", L"RightPos"}),
              std::vector<std::string>{});
    EXPECT_EQ(ScrollPromises<Anims::CDialogScrollBig>({L"Text", L"Name", L"Back", L"RightPos", L"LeftPos"}),
              std::vector<std::string>{});
    testsupport::GeneratedExpectation<Anims::CDialogView> e;
    e.assetName = L"DialogView";
    e.buildSteps = 3;
    e.kept = {L"SpeakerPlaceRight", L"SpeakerPlaceLeft", L"SkipButton"};
    e.accessors = {
        {"GetSkipButton", [](Anims::CDialogView& o) { return THolder<Core::CComponent>(o.GetSkipButton()); },
         L"SkipButton"},
        {"GetSpeakerPlaceLeft", [](Anims::CDialogView& o) { return o.GetSpeakerPlaceLeft(); }, L"SpeakerPlaceLeft"},
        {"GetSpeakerPlaceRight", [](Anims::CDialogView& o) { return o.GetSpeakerPlaceRight(); }, L"SpeakerPlaceRight"}};
    EXPECT_EQ(testsupport::CheckGenerated(e), std::vector<std::string>{});
}

// The generated view, scrolls and portraits under the dialog logic.
class DialogAtTheMouthTest : public testsupport::scene::SceneTest {
protected:
    // The content root and texture table are set before the view and scrolls are created, so these
    // are built against the demo content. The small scroll is also kept as a member, because the
    // tests read its position after Play.
    void SetUp() override
    {
        SceneTest::SetUp();
        UseContentRoot(kDemoContent);
        Anims::InitTextureResources();
        view = Anims::CDialogView::Create();
        small = Anims::CDialogScrollSmall::Create();
        view->SetBigScroll(Anims::CDialogScrollBig::Create());
        view->SetSmallScroll(small);
    }
    // Both holders are let go before the base class tears the scene down, so the fixture keeps no
    // view or scroll past that point.
    void TearDown() override
    {
        view->Remove(false);
        view = nullptr;
        small = nullptr;
        SceneTest::TearDown();
    }
    // Stores a single line for one speaker and runs the dialog in steps of 0.01 s. The lines are
    // filed under "TALK" but opened as "talk", so the lookup has to bridge the difference in case.
    void Play(const wchar_t* side)
    {
        CGameData::Instance().GetDialogLines(L"TALK") = {{L"DAISYVENSTRY", L"Hello.", side}};
        view->Open(L"talk");
        // The limit of 10 simulated seconds, about 1000 updates, keeps the test from hanging if
        // the view stays busy.
        for (float t = 0; view->Busy && t < 10; t += 0.01f)
            view->OnUpdate(0.01f);
    }

    THolder<Anims::CDialogView> view;
    THolder<Anims::CDialogScrollSmall> small;
};

TEST_F(DialogAtTheMouthTest, ARightSpeakersScrollStartsLeftOfHerMouth)
{
    Play(L"POS:R");
    // The right speaker place is (320, 95) and DAISYVENSTRY's mouth offset is (-169, -176), which
    // gives 320 - 169 = 151 and 95 - 176 = -81.
    EXPECT_NEAR(small->GetPosition().x, 151, 1e-3f);
    EXPECT_NEAR(small->GetPosition().y, -81, 1e-3f);
    EXPECT_LT(small->GetScale().x, 0);
    EXPECT_EQ(small->GetTextLabel()->GetText(), L"Hello.");
}

TEST_F(DialogAtTheMouthTest, ALeftSpeakersScrollStartsRightOfHerMouth)
{
    Play(L"POS:L");
    // On the left the mouth offset is mirrored in x: -320 + 169 = -151. The height stays at 95 -
    // 176 = -81.
    EXPECT_NEAR(small->GetPosition().x, -151, 1e-3f);
    EXPECT_NEAR(small->GetPosition().y, -81, 1e-3f);
    EXPECT_GT(small->GetScale().x, 0);
}

} // namespace
} // namespace itemdialog
