#include "game/screens/CutScene.h"
#include "state/ProfileManager.h"
#include "core2/ComponentPictures.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction1.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/WaitAction.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"
#include "game/minigames/ScreenPlaces.h"
#include <iterator>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

using Minigames::kScreenCentre;
constexpr const wchar_t* kAmbientComix = L"Comix2";
constexpr const char* kComixAmbient = "ambient/154";

// The cut scenes whose comics must be watched (or skipped): a held button never cuts them short.
bool HeldButtonIgnored(const std::string& name)
{
    return name == "CutScene0605" || name == "CutScene0606" || EndsTheGame(name);
}

} // namespace

CCutScene::~CCutScene() { ClearActions(); }

CCutScene::ComicMap::iterator CCutScene::ComicFrom(ComicMap::iterator it)
{
    ComicMap& comics = GetComics();
    while (it != comics.end() && !it->second)
        ++it; // an empty holder: the generated cut scenes never leave one
    return it;
}

THolder<CComix> CCutScene::GetCurrentComic()
{
    if (!m_current || *m_current == GetComics().end()) return nullptr;
    return (*m_current)->second;
}

void CCutScene::Init()
{
    CControlBase::Init();
    SetPositionXY(kScreenCentre.x, kScreenCentre.y);
    m_current = ComicFrom(GetComics().begin());
    // The comics after the first show nothing until they start: they are not drawn meanwhile, so
    // that their pictures are not loaded before they are needed.
    const THolder<CComix> first = GetCurrentComic();
    for (const auto& [name, comic] : GetComics())
        if (comic && comic != first) comic->SetVisible(false);
    if (first) {
        StartComix(first);
        QueueFade(first, 0.0f, 1.0f);
    } else {
        QueueClosingPause(); // nothing to show: never keep the player here
    }
    m_skipping = false;
}

void CCutScene::StartComix(const THolder<CComix>& comic)
{
    comic->SetVisible(true);
    comic->ComicFinished.Add(MakeDelegate(this, &CCutScene::OnComixFinished));
    comic->Start();
    StartComixAmbient(*comic);
}

void CCutScene::StartComixAmbient(const CComix& comic)
{
    if (comic.GetName() == kAmbientComix) PlayAmbientByName(kComixAmbient, true, kComixAmbientFade);
}

void CCutScene::StopComix(CComix& comic)
{
    comic.StopPageSounds();
    if (comic.GetName() == kAmbientComix) StopAmbientByName(kComixAmbient, kComixAmbientFade);
}

THolder<CActionBase> CCutScene::QueueFade(const THolder<CComix>& comic, float from, float to)
{
    return QueueAction(MakeFadeAction(THolder<CComponent>(comic), kComicFade,
                                      THolder<FloatStrategy>(DoLineStrategy<float>::Create(from, to)), false));
}

void CCutScene::ReleaseComix(THolder<CComix> comic)
{
    // The comic that plays now may lie on the same board: that picture stays.
    const THolder<CComix> playing = GetCurrentComic();
    comic->SetVisible(false); // drawn without alpha, it would load them again
    FreePictures(*comic, playing.Get());
}

void CCutScene::QueueClosingPause()
{
    THolder<CActionBase> pause = CWaitAction::Create(kClosingPause);
    QueueAction(pause);
    pause->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CCutScene::Finish)));
}

void CCutScene::OnComixFinished()
{
    const THolder<CComix> ended = GetCurrentComic();
    if (!ended) return;
    ended->ComicFinished.Remove(MakeDelegate(this, &CCutScene::OnComixFinished));
    m_current = ComicFrom(std::next(*m_current));
    StopComix(*ended);

    const THolder<CComix> next = GetCurrentComic();
    if (!next) {
        if (m_skipping)
            Finish();
        else
            QueueClosingPause();
        return;
    }
    // Once it has faded out it never shows again: its pictures go before the next comic's load.
    QueueFade(ended, 1.0f, 0.0f)
        ->AddFollowUp(CExecuteAction1<THolder<CComix>>::Create(MakeDelegate(this, &CCutScene::ReleaseComix), ended));
    QueueFade(next, 0.0f, 1.0f);
    // Started at once: its first page runs while the old comic fades.
    StartComix(next);
}

void CCutScene::NextPage()
{
    // On a closing chapter title, or in the pause after it, the click goes on to the room at once,
    // as a skip does: the title would otherwise stand unchanged through the pause, the click lost
    // to sight (a quick click is never seen held).
    if (OnClosingTitle()) {
        SkipComix();
        return;
    }
    const THolder<CComix> comic = GetCurrentComic();
    if (!comic) return;
    StopComix(*comic);
    comic->NextPage();
}

void CCutScene::SkipComix()
{
    ClearActions();
    const THolder<CComix> comic = GetCurrentComic();
    if (!comic) {
        // In the closing pause the pending end was just dropped: end now, or nothing ever would.
        Finish();
        return;
    }
    comic->StopPageSounds();
    // The skipped comic's own page chain would go on playing pages and cues under the next one.
    comic->Halt();
    m_skipping = true;
    OnComixFinished();
}

void CCutScene::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    UpdateActions(dt);
    if (Input::LeftButtonHeld()) OnButtonHeld();
}

bool CCutScene::OnClosingTitle()
{
    if (m_finished || !m_current || HeldButtonIgnored(CurrentCutSceneName())) return false;
    const THolder<CComix> comic = GetCurrentComic();
    if (!comic) return true; // the closing pause
    const bool last = ComicFrom(std::next(*m_current)) == GetComics().end();
    return last && comic->GetPages().empty() && comic->GetPlaces().empty();
}

// A held button cuts short only a closing chapter title and the pause after it, never a comic
// strip's pages.
void CCutScene::OnButtonHeld()
{
    if (!OnClosingTitle()) return;
    if (const THolder<CComix> comic = GetCurrentComic())
        comic->NextPage();
    else
        Finish();
}

void CCutScene::Finish()
{
    // The held button and the closing pause may both come here; a second screen change would open
    // a second game screen.
    if (m_finished) return;
    m_finished = true;
    ClearActions();
    const bool gameEnd = EndsTheGame(CurrentCutSceneName());
    if (gameEnd) {
        CreditsAfterGameEnd() = true;
        CProfileManager::Instance().GetCurrentProfile().gameCompleted = 1;
    }
    if (const THolder<UI::CScreenBase> screen = UI::ScreenAbove(*this))
        ChangeScreen(screen, gameEnd ? CreditsScreenFactory() : GameScreenFactory(), CreateFadeEffect(), true);
}

void CCutScene::OnClose()
{
    CControlBase::OnClose();
    ClearActions();
    if (const THolder<CComix> comic = GetCurrentComic())
        comic->ComicFinished.Remove(MakeDelegate(this, &CCutScene::OnComixFinished));
}

} // namespace Screens
