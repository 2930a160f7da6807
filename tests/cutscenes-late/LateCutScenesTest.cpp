// The cut scenes 0605, 0606 and 0607: their comics in play order, hidden at the centre at their
// draw orders, found through the folder "CutScenes"; and each played through as a hurried player
// would (the next page one second into each page), with the recording sound layer.
#include "families/comics/CutScenes.h"
#include "catalogue/FolderTable.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/AnimationUpdater.h"
#include "core2/Delegate.h"
#include "core2/GameSound.h"
#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "platform/FakeSoundLayer.h"
#include "HurriedOrders.h"
#include "support/CutSceneKit.h"
#include "support/CutSceneCheck.h"
#include "support/GeneratedConformance.h"
#include <cstdlib>
#include <functional>
#include <set>

using namespace Screens;
using namespace State;

using namespace Core;

namespace cutscenetest {
namespace {

// Covers three cut scenes as they are built and as they play. The built checks compare each
// comic's place and draw order with a table and look up cut scenes by key. The playing checks go
// through Play, which makes a cut scene from the folder, starts its comics one at a time and calls
// Step for each frame. Step moves animation and sound on and notes new cues, while Play notes
// pages and asks for the next one. The finished flag, set through a delegate, is what ends a
// comic's loop, so it is cleared before each start.
class LateCutScenesTest : public CutSceneTest {};

TEST_F(LateCutScenesTest, EveryCutSceneMakesItsComicsHiddenInPlayOrder)
{
    // The cut scene's class is a template argument of the check, so each row wraps its call in a
    // function; rows for different classes then share one type, and a check runs only when the
    // loop reaches its row.
    struct Row {
        const char* name;
        std::function<std::vector<std::string>()> check;
    };
    using namespace Anims;
    // The number beside a comic is its expected draw order: CutScene0606 rises from 100 to 400 in
    // steps of 100.
    const Row rows[] = {
        {"CutScene0605",
         [] {
             return CheckCutScene<CCutScene0605>(L"CutScene0605", {{"Comix6", 0}, {"Comix7", 100}});
         }},
        {"CutScene0606",
         [] {
             return CheckCutScene<CCutScene0606>(
                 L"CutScene0606", {{"Comix81", 100}, {"Comix82", 200}, {"Comix83", 300}, {"Comix84", 400}});
         }},
        {"CutScene0607",
         [] {
             return CheckCutScene<CCutScene0607>(L"CutScene0607", {{"Comix12", 0}});
         }},
    };
    // Problems are added as non-fatal failures, so one wrong cut scene does not hide those in the
    // rows after it.
    for (const Row& row : rows)
        for (const std::string& problem : row.check())
            ADD_FAILURE() << row.name << ": " << problem;
}

// The folder "CutScenes" holds all ten.
TEST_F(LateCutScenesTest, TheFolderHoldsEveryCutScene)
{
    for (const char* key : {"CutScene0001", "CutScene0302", "CutScene0403", "CutScene0505", "CutScene0605",
                            "CutScene0606", "CutScene0607", "CutScene1", "CutScene2", "CutScene3"}) {
        THolder<CContainer> made = Anims::CreateFromFolder("CutScenes", key);
        // A null result and an object of another class both give a null pointer here, so the one
        // assertion below covers both.
        auto* cut = dynamic_cast<CCutScene*>(made.Get());
        ASSERT_TRUE(cut) << key;
        EXPECT_EQ(cut->GetControls().size(), cut->GetComics().size()) << key;
        made->Remove(false);
    }
}

// What a cut scene's comics do when played one after another, each started when the one before
// has finished, the next page asked for one second into every page.
struct PlayRecord {
    std::vector<std::string> comics;
    std::vector<std::string> pages;
    std::vector<std::string> cues;
};

// Plays comics without the program around them: the test itself supplies the frames, the sound
// layer and the player's name.
class HurriedPlayTest : public CutSceneTest {
public:
    void OnComicFinished() { finished = true; }

protected:
    void SetUp() override
    {
        CutSceneTest::SetUp();
        LoadTextTable("");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Set up while the test still owns the layer, because the move hands it to the game sound.
        auto owned = std::make_unique<platform::CFakeSoundLayer>();
        owned->AcceptAnyPath(true);
        GetGameSound().Restart(std::move(owned));
        GetGameSound().SetSoundFolder("");
        Core::SoundSuppressed = false;
        // The same name goes into the game data and the profile; PlayerNameTest later searches a
        // caption for it.
        CGameData::Instance().currentProfileName = L"Ann";
        CProfileManager::Instance().GetCurrentProfile().displayName = L"Ann";
    }
    void TearDown() override
    {
        GetGameSound().Shutdown();
        CutSceneTest::TearDown();
    }

    // Cues are scanned after the updates, so one started in this frame is caught in it. A channel
    // enters heard once, so a cue sounding over many frames is recorded once, and again only on a
    // new channel.
    void Step(UI::CControlBase& cut)
    {
        AnimationUpdater::Update(kDt);
        GetGameSound().UpdateActions(kDt);
        cut.Tick(kDt);
        for (const char* cue : kLateCues)
            for (int channel : GetGameSound().GetChannels(cue))
                if (heard.insert(channel).second) run.cues.push_back(cue);
    }

    PlayRecord Play(const std::string& key)
    {
        run = {};
        THolder<CContainer> made = Anims::CreateFromFolder("CutScenes", key);
        auto* cut = dynamic_cast<CCutScene*>(made.Get());
        // A key that gives no cut scene returns an empty record, which fails the caller's
        // comparisons without a crash.
        if (!cut) return run;
        for (const auto& [name, comic] : cut->GetComics()) {
            run.comics.push_back(name);
            finished = false;
            // The comics are made hidden, so each one is shown before it starts.
            comic->SetAlpha(1.0f);
            comic->ComicFinished.Add(MakeDelegate(this, &HurriedPlayTest::OnComicFinished));
            comic->Start();
            std::wstring current;
            float playing = 0.0f;
            // The cap applies to each comic: 10000 frames of 1/16 s are 625 s, after which the
            // expectation below reports a comic that never ended.
            for (int frame = 0; !finished && frame < 10000; ++frame) {
                Step(*cut);
                THolder<CAnimation> page = comic->GetCurrentPage();
                if (!page || !page->IsPlaying()) continue;
                if (page->GetName() != current) {
                    current = page->GetName();
                    run.pages.emplace_back(current.begin(), current.end());
                    playing = 0.0f;
                    OnPagePlaying(*page);
                }
                playing += kDt;
                // With exact sixteenths the sum reaches 1.0 on the page's sixteenth playing frame.
                if (playing >= 1.0f) {
                    comic->NextPage();
                    // Stops a second request on the same page: climbing back from -1000 to 1 takes
                    // 16016 frames, more than the cap allows.
                    playing = -1000.0f;
                }
            }
            EXPECT_TRUE(finished) << key << " " << name << " never ended";
        }
        made->Remove(false);
        return run;
    }
    virtual void OnPagePlaying(CAnimation&) {}

    static constexpr float kDt = 1.0f / 16.0f;
    bool finished = false;
    PlayRecord run;
    std::set<int> heard;
};

TEST_F(HurriedPlayTest, TheClosingComicPlaysItsFivePagesWithTheWaves)
{
    const PlayRecord r = Play("CutScene0607");
    EXPECT_EQ(r.comics, (std::vector<std::string>{"Comix12"}));
    EXPECT_EQ(r.pages, ClosingOrder().pages);
    EXPECT_EQ(r.cues, ClosingOrder().cues);
}

TEST_F(HurriedPlayTest, TheChapterSixSceneTellsItsFourComicsInTableOrder)
{
    const PlayRecord r = Play("CutScene0606");
    EXPECT_EQ(r.comics, (std::vector<std::string>{"Comix81", "Comix82", "Comix83", "Comix84"}));
    EXPECT_EQ(r.pages, ChapterSixOrder().pages);
    EXPECT_EQ(r.cues, ChapterSixOrder().cues);
}

TEST_F(HurriedPlayTest, TheEscapeSceneTellsComicsSixAndSevenSilently)
{
    const PlayRecord r = Play("CutScene0605");
    EXPECT_EQ(r.comics, (std::vector<std::string>{"Comix6", "Comix7"}));
    EXPECT_EQ(r.pages, EscapeOrder().pages);
    EXPECT_TRUE(r.cues.empty());
}

// The gunman's warning names the player twice once its page plays.
class PlayerNameTest : public HurriedPlayTest {
protected:
    // Reads the caption once the page is playing; if the page or its label is never found, warning
    // stays empty and the test's first assertion fails.
    void OnPagePlaying(CAnimation& page) override
    {
        if (page.GetName() != L"Comix8_page2") return;
        if (auto label = DynamicCast<CLabel>(page.FindChild(L"tempComponent9"))) warning = label->GetText();
    }
    std::wstring warning;
};

TEST_F(PlayerNameTest, AWarningThatNamesThePlayerTwiceShowsTheNameTwice)
{
    Play("CutScene0606");
    const std::size_t first = warning.find(L"Ann");
    ASSERT_NE(first, std::wstring::npos) << std::string(warning.begin(), warning.end());
    // The search resumes three characters on, the length of the name, so the first match cannot
    // count twice.
    EXPECT_NE(warning.find(L"Ann", first + 3), std::wstring::npos);
    EXPECT_EQ(warning.find(L"{0}"), std::wstring::npos);
}

} // namespace
} // namespace cutscenetest
