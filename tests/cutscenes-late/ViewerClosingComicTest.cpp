// The developer viewer showing the closing comic alone in the running program, over the demo
// content and the recording sound layer: a hurried player's next page one second into each page
// brings its five pages in in order with their waves, every page comes to rest on its anchor, and
// the comic ends.
#include "game/screens/Comix.h"
#include "support/ViewerKit.h"
#include "core2/Delegate.h"
#include "core2/GameSound.h"
#include "core2/Label.h"
#include "platform/FakeSoundLayer.h"
#include <memory>
#include <set>

using namespace Screens;

namespace cutscenetest {
namespace {

class ViewerClosingComicTest : public comictest::ViewerTest {
public:
    void OnFinished() { finished = true; }

protected:
    bool finished = false;
};

TEST_F(ViewerClosingComicTest, AHurriedPlayerSeesTheFivePagesWithTheirWavesAndTheRoll)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Comix12");
    ASSERT_TRUE(viewer);
    // Paths are not waved through: a cue plays only when the demo content holds its file.
    Core::GetGameSound().Restart(std::make_unique<platform::CFakeSoundLayer>());
    auto comic = Core::DynamicCast<CComix>(viewer->GetSubject());
    ASSERT_TRUE(comic);
    comic->ComicFinished.Add(Core::MakeDelegate(this, &ViewerClosingComicTest::OnFinished));
    // The demo texts stand in the roll.
    auto roll = Core::DynamicCastToAnimation(comic->GetPages().at("Comix12_page5"));
    auto line = Core::DynamicCast<Core::CLabel>(roll->FindChild(L"lb4"));
    ASSERT_TRUE(line);
    EXPECT_NE(line->GetText(), L"Texts.c0607_4");

    std::vector<std::string> pages, cues;
    std::set<int> heard;
    float playing = 0.0f;
    for (int frame = 0; !finished && frame < 4000; ++frame) {
        RunFrames(1);
        for (const char* cue : {"waves2", "waves2a", "waves"})
            for (int channel : Core::GetGameSound().GetChannels(cue))
                if (heard.insert(channel).second) cues.push_back(cue);
        auto page = comic->GetCurrentPage();
        if (!page || !page->IsPlaying()) continue;
        const std::string name(page->GetName().begin(), page->GetName().end());
        if (pages.empty() || pages.back() != name) {
            pages.push_back(name);
            playing = 0.0f;
        }
        playing += kFrame;
        if (playing >= 1.0f) {
            comic->NextPage();
            playing = -1000.0f;
        }
    }
    ASSERT_TRUE(finished) << "the comic never ended";
    EXPECT_EQ(pages, (std::vector<std::string>{"Comix12_page1", "Comix12_page2", "Comix12_page3", "Comix12_page4",
                                               "Comix12_page5"}));
    EXPECT_EQ(cues, (std::vector<std::string>{"waves2", "waves2a", "waves", "waves", "waves"}));
    for (const auto& [name, held] : comic->GetPages()) {
        auto page = Core::DynamicCastToAnimation(held);
        const auto& place = comic->GetPlaces().at(name + "_place");
        EXPECT_FLOAT_EQ(page->GetPosition().x, place->GetPosition().x) << name;
        EXPECT_FLOAT_EQ(page->GetPosition().y, place->GetPosition().y) << name;
        EXPECT_FLOAT_EQ(page->GetScale().x, 0.7f) << name;
        EXPECT_FLOAT_EQ(page->GetAlpha(), 1.0f) << name;
    }
    // Skipped, the roll shows its end: the last line above the window.
    EXPECT_FLOAT_EQ(roll->FindChild(L"lb14")->GetPosition().y, -305.0f);
}

} // namespace
} // namespace cutscenetest
