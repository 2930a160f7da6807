#include "game/scene/MinigameStrategy.h"
#include "core2/LoadedSheets.h"
#include "anims/registry/Folders.h"
#include "state/CheatClass.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/Delegate.h"
#include "core2/KeyedMap.h"
#include "core2/Rect.h"
#include "game/minigames/CoreCallAction.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InventoryStrategy.h"
#include "platform/EngineLog.h"
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

using namespace Minigames;
using namespace State;

namespace ISpy {

namespace {

constexpr float kNewPuzzleSkipSeconds = CMiniGameCoreBase::kSkipRechargeSeconds;

GameStateRecord& Profile() { return CProfileManager::Instance().GetCurrentProfile().gameState; }

std::vector<std::string> SplitAtDashes(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', begin)) {
        pieces.push_back(text.substr(begin, dash - begin));
        begin = dash + 1;
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

// Leading decimal digits; none gives 0.
std::int32_t LeadingNumber(const std::string& text)
{
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

// The name under which the profile's mini-game records keep the mark of a level won on its own (on
// a screen with no scene): no puzzle key holds a '#', so it never stands for a puzzle.
std::string AsideMark(const std::string& key, std::int32_t level)
{
    return key + "#" + std::to_string(level) + "#aside";
}

// The start text with its completion event taken out: the key and level stay.
std::string WithoutEvent(const std::string& text)
{
    const std::size_t first = text.find('-');
    if (first == std::string::npos) return text;
    const std::size_t second = text.find('-', first + 1);
    return text.substr(0, first + 1) + (second == std::string::npos ? std::string() : text.substr(second));
}

// Asked before anything is written. Asking the registry for an unknown key's creator would leave an
// empty entry behind; a lookup of the empty key registers the folder and leaves nothing.
bool IsPuzzleKey(const std::string& key)
{
    if (key.empty()) return false;
    if (!Anims::MinigamesList::IsRegistered()) Anims::MinigamesList::Create(std::string());
    const std::vector<std::string> keys = Anims::MinigamesList::GetRegisteredKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

template <class T>
struct IsLevelList : std::false_type {};
template <class T, class A>
struct IsLevelList<std::vector<T, A>> : std::true_type {};

// How many levels a puzzle has: its level records in the game data (or in the profile, when that
// holds more). The hat throw keeps no records and has its one game, level 0.
std::size_t LevelCount(const std::string& key)
{
    const std::string field = key + "Levels";
    const auto countIn = [&](const GameStateRecord& state) {
        std::size_t count = 1;
        Fields(
            [&](const char* name, const auto& levels) {
                if constexpr (IsLevelList<std::remove_cvref_t<decltype(levels)>>::value)
                    if (field == name) count = levels.size();
            },
            state);
        return count;
    };
    return std::max(countIn(CGameData::Instance().newGameState), countIn(Profile()));
}

} // namespace

CMinigameStrategy::CMinigameStrategy(Core::THolder<Core::UI::CControlBase> uiLayer) : m_uiLayer(std::move(uiLayer)) {}

CMinigameStrategy::~CMinigameStrategy() { core = nullptr; }

Core::THolder<CMinigameStrategy> CMinigameStrategy::Create(Core::THolder<Core::UI::CControlBase> uiLayer)
{
    return Core::THolder<CMinigameStrategy>(new CMinigameStrategy(std::move(uiLayer)));
}

std::list<ScreenValueType> CMinigameStrategy::GetValueTypes()
{
    return {ScreenValueType::StartMinigame, HintRequested, MinigameResume, CheatSolve};
}

void CMinigameStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case ScreenValueType::StartMinigame: OnStartRequest(data.Text); break;
    case HintRequested: OnHint(); break;
    case MinigameResume: OnRemarkClosed(); break;
    case CheatSolve: OnCheatSkip(); break;
    default: break;
    }
}

void CMinigameStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    if (CISpyScreen* screen = GetScreen()) screen->SendValue(type, std::move(data));
}

void CMinigameStrategy::OnStartRequest(const std::string& text)
{
    // A malformed request, or one while a puzzle is shown, is ignored without touching the profile:
    // starting over a shown core would leave it subscribed and on screen.
    const std::vector<std::string> pieces = SplitAtDashes(text);
    if ((pieces.size() != 2 && pieces.size() != 3) || core || !GetScreen() || !IsPuzzleKey(pieces[0])) return;
    GameStateRecord& state = Profile();
    // Without a level the puzzle goes on at the level it has reached.
    std::int32_t level = 0;
    if (pieces.size() == 3)
        level = LeadingNumber(pieces[2]);
    else if (auto it = state.minigames.find(pieces[0]); it != state.minigames.end())
        level = it->second.level;
    // A level no record holds would open a board with nothing laid out on it, not a puzzle.
    if (level < 0 || static_cast<std::size_t>(level) >= LevelCount(pieces[0])) {
        platform::LogLine("mini-game " + pieces[0] + ": no level " + std::to_string(level) + " in the game data; \"" +
                          text + "\" starts nothing");
        return;
    }
    // The puzzle left showing when the program closed comes back as it was left; won then, before
    // its Continue, its completion is still owed.
    const bool leftShowing =
        state.minigameOpen == 1 && state.pendingMinigame == text && state.minigameScene == GetScreen()->GetSceneName();
    state.minigameOpen = 1;
    state.minigameScene = GetScreen()->GetSceneName();
    state.pendingMinigame = text;
    if (StartMinigame(pieces[0], level, pieces[1])) m_cameBackLeftShowing = leftShowing;
}

bool CMinigameStrategy::StartMinigame(const std::string& key, std::int32_t level, const std::string& event)
{
    CISpyScreen* screen = GetScreen();
    if (core || !screen || !m_uiLayer || !IsPuzzleKey(key)) return false;
    GameStateRecord& state = Profile();
    MinigameRecord& record = Core::InsertKeyed(state.minigames, key);
    record.name = key;
    if (state.lastMinigame != key) record.skipSeconds = kNewPuzzleSkipSeconds;
    state.lastMinigame = key;
    record.level = level;
    m_level = level;
    m_owedFromAside = !screen->GetSceneName().empty() && state.minigames.contains(AsideMark(key, level));
    // The core reads the values above in its Init, so it is made after they are written.
    Core::THolder<CMiniGameCoreBase> made = Anims::MinigamesList::TryCreate<CMiniGameCoreBase>(key);
    if (!made) return false;
    gameKey = key;
    completionEvent = event;
    core = made;
    core->SetHost(screen);
    // Every release over the puzzle is its own click; nothing below it keeps a drag running.
    core->SetHitRect(Core::Rect(0, 1024, 0, 768));
    m_uiLayer->AddChild(Core::THolder<Core::CComponent>(made));
    m_uiLayer->AddControl(Core::THolder<Core::UI::CControlBase>(made));
    core->SetAlpha(0);
    screen->PushFlags(kMinigameShownFlag);
    screen->PushFlags(kBlockSceneFlag);
    CActionChain()
        .Fade(made, kFadeSeconds, 0.0f, 1.0f)
        .Then(CCoreCallAction::Create(made, [this](CMiniGameCoreBase&) { OnCoreShown(); }))
        .Run(screen->GetActions());
    CScreenValueData opened{Core::THolder<Core::UI::CControlBase>(made)};
    opened.Object = Core::THolder<Core::CRefCount>(made);
    Post(MinigameOpened, opened);
    if (made->OnStart(completionEvent)) {
        Post(HudPointerEnter, CScreenValueData(0));
        m_rowRaisedForStart = true;
    }
    return true;
}

void CMinigameStrategy::Update(float dt)
{
    CScreenStrategyBase::Update(dt);
    // The row that rose as the pieces came in drops once the puzzle is ready for play: left up, it
    // would lie over the board's lower edge with nothing to take from it.
    if (!m_rowRaisedForStart || !core || core->IsBusy() || core->GetWorldAlpha() < 1.0f) return;
    m_rowRaisedForStart = false;
    Post(HudPointerLeave, CScreenValueData(0));
}

void CMinigameStrategy::OnCoreShown()
{
    if (!core) return;
    // Opened solved afresh, its completion ran when it was won: left showing at a close, it owes none.
    if (core->OpenedSolved() && !m_cameBackLeftShowing && !m_owedFromAside)
        Profile().pendingMinigame = WithoutEvent(Profile().pendingMinigame);
    core->Finished().Add(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreFinished));
    core->SolvedNow().Add(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreSolvedNow));
    core->GetClickEvent().Add(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreClicked));
}

void CMinigameStrategy::OnCoreClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2& point,
                                      Core::Input::Key)
{
    CISpyScreen* screen = GetScreen();
    if (!core || !screen || screen->GetHeldItem().empty()) return;
    // The puzzle takes every release on the screen: one over the inventory row ends the press that
    // took the item up there, and must not offer (and so drop) it.
    for (const auto& strategy : screen->GetStrategies())
        if (const auto inventory = Core::DynamicCast<CInventoryStrategy>(strategy))
            if (inventory->GetController() && inventory->GetController()->HitTest(point)) return;
    const std::string item = screen->GetHeldItem();
    Core::THolder<CMiniGameCoreBase> held = core;
    if (held->UseItem(item) == 0) Post(DropHeldItem, CScreenValueData(0));
}

void CMinigameStrategy::OnCoreSolvedNow()
{
    // In a room the win is paid at Continue (or, closed before it, at the Continue it comes back with).
    const CISpyScreen* screen = GetScreen();
    if (core && !core->OpenedSolved() && screen && screen->GetSceneName().empty()) NoteSolvedHere();
}

void CMinigameStrategy::OnCoreFinished(int result)
{
    if (!core) return;
    m_solvedLeaving = result == 1 && core->HasWinBanner();
    // A level shown already solved ran its completion when it was solved, unless it was solved while
    // left showing at a close: then its Continue is the first.
    // Won only on its own (a start text outside the game), its first Continue in a room pays it; won
    // on its own and left showing at a close, its Continue there keeps the mark.
    if (result == 1 && !completionEvent.empty() && (!core->OpenedSolved() || m_cameBackLeftShowing || m_owedFromAside))
        Post(ScriptEvent, CScreenValueData(completionEvent));
    if (result == 1 && (!core->OpenedSolved() || m_owedFromAside || m_cameBackLeftShowing)) NoteSolvedHere();
    completionEvent.clear();
    // Nothing is left to reopen, nor to post again, should the program close while the puzzle fades.
    Profile().minigameOpen = 0;
    Core::THolder<CMiniGameCoreBase> closing = core;
    closing->Finished().Remove(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreFinished));
    closing->SolvedNow().Remove(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreSolvedNow));
    CISpyScreen* screen = GetScreen();
    if (!screen) return;
    CActionChain chain;
    chain.Fade(closing, kFadeSeconds, 1.0f, 0.0f)
        .Then(CCoreCallAction::Create(closing, [this](CMiniGameCoreBase&) { RemoveCore(); }))
        .Run(screen->GetActions());
}

void CMinigameStrategy::NoteSolvedHere()
{
    const CISpyScreen* screen = GetScreen();
    if (!screen || gameKey.empty()) return;
    auto& records = Profile().minigames;
    const std::string mark = AsideMark(gameKey, m_level);
    if (screen->GetSceneName().empty()) {
        MinigameRecord& record = Core::InsertKeyed(records, mark);
        record.level = m_level;
        return;
    }
    records.erase(mark);
    m_owedFromAside = false;
}

void CMinigameStrategy::RemoveCore() { TakeCoreAway(false); }

void CMinigameStrategy::Leave() { TakeCoreAway(true); }

void CMinigameStrategy::StoreState()
{
    if (core) core->StoreState();
}

void CMinigameStrategy::TakeCoreAway(bool keepOpen)
{
    if (!core) return;
    Core::THolder<CMiniGameCoreBase> closing = core;
    Post(MinigameClosed, CScreenValueData(0));
    if (!keepOpen) Profile().minigameOpen = 0;
    Post(DropHeldItem, CScreenValueData());
    if (m_uiLayer) {
        m_uiLayer->RemoveControl(Core::THolder<Core::UI::CControlBase>(closing));
        m_uiLayer->RemoveChild(Core::THolder<Core::CComponent>(closing));
    }
    closing->GetClickEvent().Remove(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreClicked));
    closing->Finished().Remove(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreFinished));
    closing->SolvedNow().Remove(Core::MakeDelegate(this, &CMinigameStrategy::OnCoreSolvedNow));
    closing->Remove(false);
    core = nullptr;
    // The closing core has just written its board (and a win) into the profile: saved now, a
    // board dealt on its first visit survives the program being killed before it next saves.
    // Leaving the scene saves on its own.
    if (!keepOpen) CISpyScreen::SaveProgress();
    // The puzzle's pictures go with it, as a screen's do when it leaves: the sweep at the next
    // frame frees those nothing else holds (the room's own stay held by the room).
    Core::CLoadedSheets::Instance().ScreenLeft();
    m_rowRaisedForStart = false;
    m_cameBackLeftShowing = false;
    m_solvedLeaving = false;
    if (CISpyScreen* screen = GetScreen()) {
        screen->PopFlags(kBlockSceneFlag);
        screen->PopFlags(kMinigameShownFlag);
    }
}

void CMinigameStrategy::OnHint()
{
    if (!core || !core->FrameAnim() || core->HasWinBanner()) return;
    const float alpha = core->FrameAnim()->GetWorldAlpha();
    if (alpha < kLiveFrameAlpha) return;
    core->FrameAnim()->SetEnabled(false);
    FadeFrame(0.0f, &CMinigameStrategy::PostHintRemark);
}

void CMinigameStrategy::PostHintRemark()
{
    if (core) Post(PlayerRemark, CScreenValueData(gameKey + "_hint_" + std::to_string(core->LevelIndex())));
}

void CMinigameStrategy::OnRemarkClosed()
{
    if (core && core->FrameAnim()) FadeFrame(1.0f, nullptr);
}

void CMinigameStrategy::FadeFrame(float to, void (CMinigameStrategy::*then)())
{
    CISpyScreen* screen = GetScreen();
    if (!screen) return;
    Core::THolder<CMiniGameCoreAnim> frame = core->FrameAnim();
    const float from = frame->GetWorldAlpha();
    CActionChain()
        .Fade(frame, kFrameFadeSeconds, from, to)
        .Then(CCoreCallAction::Create(core,
                                      [this, then](CMiniGameCoreBase&) {
                                          if (then)
                                              (this->*then)();
                                          else
                                              SetFrameEnabled(true);
                                      }))
        .Run(screen->GetActions());
}

void CMinigameStrategy::SetFrameEnabled(bool enabled)
{
    if (core && core->FrameAnim()) core->FrameAnim()->SetEnabled(enabled);
}

void CMinigameStrategy::OnCheatSkip()
{
    if (core && CCheatClass::Instance().IsCheatMode()) Core::THolder<CMiniGameCoreBase>(core)->Skip();
}

} // namespace ISpy
