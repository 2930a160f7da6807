// The developer viewer showing the third chapter's card in the running program, over the demo
// content: the number and the name fade in, the comic ends at 5.0 s, and a click shows it afresh.
#include "support/ViewerKit.h"
#include "game/screens/Comix.h"
#include "core2/Delegate.h"

using namespace Screens;

namespace comictest {
namespace {

class ViewerOutroTest : public ViewerTest {
public:
    void OnFinished() { finished.push_back(frames); }

protected:
    // Runs single frames, counting them, until the subject's comic has started.
    Core::THolder<CComix> RunUntilStarted(CDevViewerScreen& viewer)
    {
        for (int i = 0; i < 100; ++i) {
            auto comic = Core::DynamicCast<CComix>(viewer.GetSubject());
            if (comic && comic->IsPlaying()) return comic;
            RunFrames(1);
        }
        return nullptr;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            ++frames;
        }
    }
    float Alpha(const Core::THolder<CComix>& comic, int child)
    {
        return comic->FindChild(L"tempComponent" + std::to_wstring(child))->GetAlpha();
    }
    int frames = 0;
    std::vector<int> finished;
};

TEST_F(ViewerOutroTest, TheThirdChaptersCardFadesInEndsAfterFiveSecondsAndAClickRestartsIt)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Comix3_outro");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->GetTitle()->GetText(), L"Comix3_outro");
    Core::THolder<CComix> comic = RunUntilStarted(*viewer);
    ASSERT_TRUE(comic);
    EXPECT_EQ(comic->GetPosition().x, 512.0f);
    EXPECT_EQ(comic->GetPosition().y, 384.0f);
    EXPECT_EQ(Core::ParentContainerOf(*comic), Core::THolder<Core::CContainer>(viewer));
    EXPECT_EQ(comic->GetParentControl(), Core::THolder<Core::UI::CControlBase>(viewer));
    // The demo text table holds the chapter's texts.
    auto name = Core::DynamicCast<Core::CLabel>(comic->FindChild(L"tempComponent4"));
    ASSERT_TRUE(name);
    EXPECT_NE(name->GetText(), L"Texts.Chapter3_name");
    EXPECT_GT(name->GetTextBlock()->GetChildCount(), 0u) << "glyphs of the chapter font";
    comic->ComicFinished.Add(Core::MakeDelegate(this, &ViewerOutroTest::OnFinished));

    Frames(6);
    EXPECT_NEAR(Alpha(comic, 5), 0.5f, 1e-3f) << "number at 0.3 s";
    EXPECT_NEAR(Alpha(comic, 4), 0.0f, 1e-3f);
    Frames(12);
    EXPECT_NEAR(Alpha(comic, 4), 0.5f, 1e-3f) << "name at 0.9 s";
    Frames(90);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_GE(finished[0], 99);
    EXPECT_LE(finished[0], 101) << "at 5.0 s";

    Click(512.0f, 384.0f);
    Core::THolder<CComix> again = Core::DynamicCast<CComix>(viewer->GetSubject());
    ASSERT_TRUE(again);
    EXPECT_NE(again, comic) << "a new card";
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_LT(again->GetTime(), 0.2f);
    EXPECT_FALSE(Core::ParentContainerOf(*comic)) << "the old card is gone";
}

} // namespace
} // namespace comictest
