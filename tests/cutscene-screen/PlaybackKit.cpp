/*
 * Builds cut scenes out of a plan and drives them frame by frame for the tests. SetUp puts the
 * fake sound layer under the game sound and makes the host screen; Play fills a cut scene with
 * comics and gives it to that host, and Step then moves the whole by one dt. The queries read the
 * layer's channels and the queue of screen transitions instead of waiting for a real change of
 * screen. The profile, the cut scene's name and the credits flag are global, so TearDown puts them
 * back for the next test.
 */
#include "PlaybackKit.h"
#include "state/ProfileManager.h"
#include "core2/AnimationUpdater.h"
#include "core2/GameSound.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/FrontEndGlobals.h"
#include "platform/EngineKeys.h"
#include <cstdlib>
#include <memory>

using namespace Screens;
using namespace State;

using namespace Core;

namespace cutscenetest {

void CTestComic::AddPage(const std::string& name, bool anchored)
{
    THolder<CAnimation> page = CAnimation::Create();
    page->SetName(Utf8ToWide(name));
    page->SetLength(100.0f);
    page->SetStart(0.0f);
    page->SetEnd(100.0f);
    page->SetLoops(0);
    page->SetAlpha(0.0f); // hidden until its fade
    // The page is held twice, as a child of the comic and in the map that GetPages hands out, so
    // both must name the same object.
    AddChild(THolder<CComponent>(page));
    pages[name] = THolder<CComponent>(page);
    if (!anchored) return;
    THolder<CContainer> place = CContainer::Create();
    place->SetName(Utf8ToWide(name + "_place"));
    AddChild(THolder<CComponent>(place));
    places[name + "_place"] = THolder<CComponent>(place);
}

void PlaybackTest::SetUp()
{
    ControlTestBase::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // the manager starts over SDL2_mixer before the swap
    auto owned = std::make_unique<platform::CFakeSoundLayer>();
    sound = owned.get();
    sound->AcceptAnyPath(true);
    // Ownership moves to the game sound here; the raw pointer taken before the move only borrows
    // the layer for SoundPlaying.
    GetGameSound().Restart(std::move(owned));
    GetGameSound().SetSoundFolder("");
    Core::SoundSuppressed = false;
    CProfileManager::Instance().GetCurrentProfile().gameCompleted = 0;
    CreditsAfterGameEnd() = false;
    host = Root(THolder<UI::CScreenBase>(new UI::CScreenBase()));
}

void PlaybackTest::TearDown()
{
    ClearScreenTransitions();
    // Both handles go while the base fixture still stands, and the sound is shut down only after
    // it.
    cut = nullptr;
    host = nullptr;
    ControlTestBase::TearDown();
    GetGameSound().Shutdown();
    CurrentCutSceneName().clear();
    CreditsAfterGameEnd() = false;
    CProfileManager::Instance().GetCurrentProfile().gameCompleted = 0;
}

void PlaybackTest::Play(const std::string& name, const std::vector<ComicPlan>& comics)
{
    // The name is global and has to be in place before the host takes the cut scene and starts it.
    CurrentCutSceneName() = name;
    cut = THolder<CTestCutScene>(new CTestCutScene());
    for (const ComicPlan& plan : comics) {
        THolder<CTestComic> comic(new CTestComic());
        comic->SetName(Utf8ToWide(plan.name));
        comic->SetAlpha(0.0f);
        for (const std::string& page : plan.pages)
            comic->AddPage(page, plan.anchored);
        cut->AddChild(THolder<CComponent>(comic));
        cut->comics[plan.name] = THolder<CComix>(comic);
    }
    cut->Activate(); // the comics become its controls, as the generated cut scenes' factories do
    host->AddChild(THolder<CComponent>(cut));
    host->AddControl(THolder<UI::CControlBase>(cut));
}

CTestComic& PlaybackTest::Comic(const std::string& name) { return static_cast<CTestComic&>(*cut->comics.at(name)); }

void PlaybackTest::Step()
{
    AnimationUpdater::Update(dt);
    GetGameSound().UpdateActions(dt);
    host->Tick(dt);
}

void PlaybackTest::Steps(int count)
{
    for (int i = 0; i < count; ++i)
        Step();
}

void PlaybackTest::Hold(bool held)
{
    // Only the change is sent, so one Hold(true) lasts through the Steps that follow until a
    // release.
    platform::FrameInput input;
    (held ? input.pressed : input.released).push_back(KeyLButton);
    engine->ApplyInput(input);
}

bool PlaybackTest::SoundPlaying(const std::string& name) const
{
    for (int channel : GetGameSound().GetChannels(name)) {
        if (sound->ChannelStatus(channel) != 0) return true;
    }
    return false;
}

int PlaybackTest::ScreenChanges() const
{
    // Changes wait as a chain: one running action with one follow-up counts as 2. Only the first
    // follow-up of each action is walked.
    int count = 0;
    for (const THolder<CActionBase>& first : TransitionQueue().GetRunningActions())
        for (const CActionBase* action = first.Get(); action;
             action = action->GetFollowUps().empty() ? nullptr : action->GetFollowUps().front().Get())
            ++count;
    return count;
}

} // namespace cutscenetest
