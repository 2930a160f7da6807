// The last cut scenes in the running program: the real program over the demo content and the
// recording sound layer, changed to the cut-scene screen as the game changes to it, with the screen's
// next-page button clicked one second into every page as a hurried player would; a held left button;
// and the developer attribute that opens the screen on a named cut scene.
#include "HurriedOrders.h"
#include "app/DevAttributes.h"
#include "core2/GameSound.h"
#include "support/GameRunKit.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"
#include "platform/FakeSoundLayer.h"
#include <functional>
#include <memory>
#include <set>

using namespace Screens;
using namespace State;

namespace cutscenetest {
namespace {

using Core::THolder;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// What the player saw and heard: the comics and pages as they began to play, the cues of the last
// cut scenes as they started.
struct RunRecord {
    std::vector<std::string> comics;
    std::vector<std::string> pages;
    std::vector<std::string> cues;
    int pauseFrames = 0; // after the last comic, until the screen leaves
};

class LateCutSceneRunsTest : public gamescreentest::GameRunTest {
protected:
    static constexpr float kNextPageX = 912, kNextPageY = 24;
    static constexpr float kHoldX = 512, kHoldY = 600;
    // Frames of a tenth of a second keep the runs short; the screen's fades and pauses are whole tenths.
    static constexpr float kRunFrame = 0.1f;
    // The closing pause; the fade to the next screen shows a frame or two after it.
    static constexpr int kPauseFrames = static_cast<int>(CCutScene::kClosingPause / kRunFrame + 0.5f);

    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->SetDefaultDelta(kRunFrame);
    }

    void TearDown() override
    {
        GameRunTest::TearDown();
        DevAttributes().erase("DevCutScene");
        CurrentCutSceneName().clear();
        CreditsAfterGameEnd() = false;
    }

    // A player in the demo room on the title, heard through the recording layer: a cue plays only
    // when the demo content holds its file.
    void StartPlayer()
    {
        StartProgram();
        CProfileManager::Instance().CreateProfile(L"Player", false);
        CProfileManager::Instance().SelectProfile(L"Player", false);
        Profile().pendingDialogId.clear();
        Profile().location = "ProfessorsRoom";
        Profile().gameCompleted = 0;
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        sound = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
    }

    THolder<CCutSceneScreen> ChangeTo(const std::string& name)
    {
        CurrentCutSceneName() = name;
        ChangeScreen(Top(), CutSceneScreenFactory(), CreateFadeEffect(), true);
        const THolder<CCutSceneScreen> screen = RunUntilTop<CCutSceneScreen>();
        Settle();
        return screen;
    }

    static bool Leaving() { return !TransitionQueue().GetRunningActions().empty(); }

    // The comic and page that play now ("" for none).
    static std::pair<std::string, std::string> Playing(CCutScene& cut)
    {
        const THolder<CComix> comic = cut.GetCurrentComic();
        if (!comic) return {};
        const THolder<Core::CAnimation> page = comic->GetCurrentPage();
        if (!page || !page->IsPlaying()) return {Narrow(comic->GetName()), ""};
        return {Narrow(comic->GetName()), Narrow(page->GetName())};
    }

    // The cues of the last cut scenes that the sound layer started, in order.
    std::vector<std::string> Cues() const
    {
        const std::set<std::string> late(std::begin(kLateCues), std::end(kLateCues));
        std::vector<std::string> cues;
        for (const auto& [channel, played] : sound->Channels()) {
            // Sample paths are written with either separator.
            std::string stem = sound->Samples().at(played.sample - 1);
            stem = stem.substr(stem.find_last_of("/\\") + 1);
            stem = stem.substr(0, stem.rfind(".ogg"));
            if (late.count(stem)) cues.push_back(stem);
        }
        return cues;
    }

    // Frames until the screen leaves, the next-page button clicked one second into every page; a
    // player who holds the left button down elsewhere lets go of it only for those clicks.
    RunRecord Hurry(CCutScene& cut, bool held = false)
    {
        RunRecord record;
        float playing = 0.0f;
        if (held) Pointer(kHoldX, kHoldY, 1, true);
        for (int frame = 0; frame < 2000 && !Leaving(); ++frame) {
            RunFrames(1);
            const auto [comic, page] = Playing(cut);
            if (comic.empty()) ++record.pauseFrames;
            if (!comic.empty() && (record.comics.empty() || record.comics.back() != comic))
                record.comics.push_back(comic);
            if (page.empty()) continue;
            if (record.pages.empty() || record.pages.back() != page) {
                record.pages.push_back(page);
                playing = 0.0f;
            }
            playing += kRunFrame;
            if (playing >= 1.0f) {
                ClickAt(kNextPageX, kNextPageY);
                if (held) Pointer(kHoldX, kHoldY, 1, true);
                playing = -1000.0f;
            }
        }
        record.cues = Cues();
        return record;
    }

    platform::CFakeSoundLayer* sound = nullptr;
};

TEST_F(LateCutSceneRunsTest, AHurriedPlayerSeesEveryPageHearsEveryCueAndGoesOn)
{
    struct Case {
        std::string cutScene;
        std::vector<std::string> comics;
        HurriedOrder order;
        bool credits;
    };
    const Case cases[] = {
        {"CutScene0607", {"Comix12"}, ClosingOrder(), true},
        {"CutScene0606", {"Comix81", "Comix82", "Comix83", "Comix84"}, ChapterSixOrder(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutScene);
        TearDown();
        SetUp();
        StartPlayer();
        const THolder<CCutSceneScreen> screen = ChangeTo(c.cutScene);
        ASSERT_TRUE(screen && screen->GetCutScene());
        const RunRecord run = Hurry(*screen->GetCutScene());
        EXPECT_EQ(run.comics, c.comics);
        EXPECT_EQ(run.pages, c.order.pages);
        EXPECT_EQ(run.cues, c.order.cues);
        EXPECT_NEAR(run.pauseFrames, kPauseFrames, 2) << "the closing pause";
        if (c.credits) {
            EXPECT_TRUE(RunUntilTop<CCreditsScreen>());
            EXPECT_TRUE(CreditsAfterGameEnd());
            EXPECT_EQ(Profile().gameCompleted, 1);
        } else {
            EXPECT_TRUE(RunUntil([] {
                auto game = TopAs<CGameScreen>();
                return game && game->GetPlayer();
            }));
            EXPECT_FALSE(CreditsAfterGameEnd());
            EXPECT_EQ(Profile().gameCompleted, 0);
        }
    }
}

// Held through the comics and the closing pause, the button neither turns a page nor cuts the pause
// short: the cut scene plays as for a player who only clicks.
TEST_F(LateCutSceneRunsTest, AHeldLeftButtonChangesNothing)
{
    const std::pair<std::string, HurriedOrder> cases[] = {
        {"CutScene0605", EscapeOrder()},
        {"CutScene0606", ChapterSixOrder()},
        {"CutScene0607", ClosingOrder()},
    };
    for (const auto& [name, order] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        StartPlayer();
        const THolder<CCutSceneScreen> screen = ChangeTo(name);
        ASSERT_TRUE(screen && screen->GetCutScene());
        const RunRecord run = Hurry(*screen->GetCutScene(), true);
        EXPECT_EQ(run.pages, order.pages);
        EXPECT_EQ(run.cues, order.cues);
        EXPECT_NEAR(run.pauseFrames, kPauseFrames, 2) << "the closing pause runs out";
    }
}

TEST_F(LateCutSceneRunsTest, TheDeveloperAttributeOpensTheCutSceneScreenOnItsCutScene)
{
    DevAttributes()["DevCutScene"] = "CutScene0606";
    StartApplication();
    const THolder<CCutSceneScreen> screen = RunUntilTop<CCutSceneScreen>(100);
    ASSERT_TRUE(screen);
    EXPECT_EQ(CurrentCutSceneName(), "CutScene0606");
    ASSERT_TRUE(screen->GetCutScene());
    ASSERT_TRUE(screen->GetCutScene()->GetCurrentComic());
    EXPECT_EQ(screen->GetCutScene()->GetCurrentComic()->GetName(), L"Comix81");
    EXPECT_FALSE(TopAs<CMainMenuScreen>()) << "in place of the title";
}

} // namespace
} // namespace cutscenetest
