// The developer viewer showing comic 4's board alone in the running program, over the demo content:
// its six pages come in one after another in reading order, each comes to rest on its anchor, and
// the comic ends once the last page has rested.
#include "game/screens/Comix.h"
#include "support/ViewerKit.h"
#include "core2/Delegate.h"
#include "core2/Label.h"

using namespace Screens;

namespace cutscenetest {
namespace {

class ViewerBoardTest : public comictest::ViewerTest {
public:
    void OnFinished() { finishedAt = seconds; }

protected:
    void Frame()
    {
        RunFrames(1);
        seconds += kFrame;
    }
    float seconds = 0.0f;
    float finishedAt = -1.0f;
};

TEST_F(ViewerBoardTest, ComicFoursPagesComeInInReadingOrderAndRestOnTheirAnchors)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Comix4");
    ASSERT_TRUE(viewer);
    engine->SetDrawPixels(false);
    auto comic = Core::DynamicCast<CComix>(viewer->GetSubject());
    ASSERT_TRUE(comic);
    comic->ComicFinished.Add(Core::MakeDelegate(this, &ViewerBoardTest::OnFinished));
    // The demo texts stand in the captions.
    auto page2 = Core::DynamicCastToAnimation(comic->GetPages().at("Comix4_page2"));
    auto caption = Core::DynamicCast<Core::CLabel>(page2->FindChild(L"tempComponent3"));
    ASSERT_TRUE(caption);
    EXPECT_NE(caption->GetText(), L"Texts.c0403_2_1");

    std::vector<std::string> introduced;
    while (finishedAt < 0.0f && seconds < 90.0f) {
        Frame();
        if (auto current = comic->GetCurrentPage()) {
            const std::string name(current->GetName().begin(), current->GetName().end());
            if (introduced.empty() || introduced.back() != name) introduced.push_back(name);
        }
    }
    ASSERT_GE(finishedAt, 0.0f) << "the comic never ended";
    EXPECT_EQ(introduced, (std::vector<std::string>{"Comix4_page1", "Comix4_page2", "Comix4_page3", "Comix4_page4",
                                                    "Comix4_page5", "Comix4_page6"}));
    // Every page rests visible on its anchor, at the anchor's scale, frozen at its end.
    for (const auto& [name, held] : comic->GetPages()) {
        auto page = Core::DynamicCastToAnimation(held);
        const auto& place = comic->GetPlaces().at(name + "_place");
        EXPECT_FLOAT_EQ(page->GetPosition().x, place->GetPosition().x) << name;
        EXPECT_FLOAT_EQ(page->GetPosition().y, place->GetPosition().y) << name;
        EXPECT_FLOAT_EQ(page->GetScale().x, 0.7f) << name;
        EXPECT_FLOAT_EQ(page->GetAlpha(), 1.0f) << name;
        EXPECT_FALSE(page->IsPlaying()) << name;
    }
    EXPECT_FLOAT_EQ(page2->FindChild(L"bubble1")->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(page2->FindChild(L"bubble2")->GetAlpha(), 0.0f);
}

} // namespace
} // namespace cutscenetest
