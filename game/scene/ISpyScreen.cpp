/*
 * Carries values, input and updates between the game screen and the strategies of a running scene.
 * Strategies are added first; Start then binds the saved state, attaches each one and subscribes
 * it to the value types it names. SendValue calls the receivers directly, so a handler may send
 * further values before the first call returns. Mouse presses and releases become values too,
 * subject to the flags, which are the union of the words on a shared stack.
 */
#include "game/scene/ISpyScreen.h"
#include "state/ProfileManager.h"
#include "core2/KeyedMap.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/StoryRules.h"
#include "game/scene/MusicPlayer.h"
#include <algorithm>

using namespace State;

namespace ISpy {

namespace {

constexpr std::uint32_t kStopsActions = 1;
constexpr std::uint32_t kStopsStrategies = 2;
// Tested with a plain AND, so either bit is enough, while TestFlags wants every bit of its mask.
constexpr std::uint32_t kBlocksSceneClicks = 4 | 64;

Core::Xml::CXmlDocument LoadOrEmpty(const std::string& path)
{
    Core::Xml::CXmlDocument doc;
    try {
        doc.LoadFile(path);
    } catch (const Core::Xml::CXmlException&) {
        // The scene loader reads the same file and logs what is wrong with it.
    }
    return doc;
}

bool HasItem(const ProfileRecord& profile, const std::string& id) { return profile.inventory.contains(id); }

} // namespace

CISpyScreen::CISpyScreen(std::string firstDataFile, std::string secondDataFile)
    : m_firstDocument(LoadOrEmpty(firstDataFile)), m_secondDocument(LoadOrEmpty(secondDataFile))
{}

CISpyScreen::~CISpyScreen() = default;

void CISpyScreen::AddStrategy(StrategyHolder strategy)
{
    if (strategy) m_strategies.push_back(std::move(strategy));
}

void CISpyScreen::Start(Core::THolder<CSceneAnimation> scene, std::string sceneKey)
{
    m_scene = std::move(scene);
    m_root = Core::CContainer::Create();
    if (m_scene) {
        m_root->AddChild(m_scene);
        m_scene->SetForceRemoveFlag(true);
    }
    m_sceneKey = std::move(sceneKey);
    // Bound before the loop, so that a strategy can already read the saved state while it
    // attaches.
    m_sceneState = &Core::InsertKeyed(CProfileManager::Instance().GetCurrentProfile().scenes, m_sceneKey);
    for (auto it = m_strategies.begin(); it != m_strategies.end();) {
        StrategyHolder strategy = *it;
        if (strategy->Attach(this)) {
            // Subscriptions come after Attach, so a value sent during it can reach only strategies
            // already subscribed.
            for (ScreenValueType type : strategy->GetValueTypes())
                m_subscriptions[type].push_back(strategy);
            ++it;
        } else {
            it = m_strategies.erase(it);
            // The local holder still owns the strategy after the erase, so Leave can run on it.
            strategy->Leave();
        }
    }
    // Sent after the loop, when every remaining strategy is subscribed.
    if (const TeachingSceneRule* teaching = FindTeachingScene(m_sceneKey))
        SendValue(ShowTutorial, CScreenValueData(teaching->startTutorial));
}

void CISpyScreen::Deliver(const StrategyList& receivers, ScreenValueType type, const CScreenValueData& data)
{
    for (const StrategyHolder& receiver : receivers) {
        StrategyHolder keep = receiver;
        keep->OnValue(type, data);
    }
}

void CISpyScreen::SendValue(ScreenValueType type, CScreenValueData data)
{
    // Receivers of this type hear the value before those of AnyValue. A nested send may add map
    // entries while a list is being walked, which std::map allows without moving existing lists.
    Deliver(m_subscriptions[type], type, data);
    Deliver(m_subscriptions[AnyValue], type, data);
}

void CISpyScreen::Remark(std::string key) { SendValue(PlayerRemark, CScreenValueData(std::move(key))); }

void CISpyScreen::ReleaseHeldItem() { SendValue(ScreenValueType::DropHeldItem, CScreenValueData()); }

void CISpyScreen::ShowCursor(std::string shape)
{
    SendValue(ScreenValueType::SetCursor, CScreenValueData(std::move(shape)));
}

bool CISpyScreen::HasInventoryRow() const
{
    return std::any_of(m_strategies.begin(), m_strategies.end(),
                       [](const StrategyHolder& s) { return s && s->CoversScreenFoot(); });
}

void CISpyScreen::RecomputeFlags()
{
    m_flags = 0;
    for (std::uint32_t word : m_flagStack)
        m_flags |= word;
    FlagsChangedEvent.Invoke(this);
}

void CISpyScreen::PushFlags(std::uint32_t word)
{
    m_flagStack.push_back(word);
    RecomputeFlags();
}

void CISpyScreen::PopFlags(std::uint32_t word)
{
    // Whole words are compared: popping 64 from 32, 64, 64 leaves flags 32, but a word pushed as
    // 96 would stay and keep bit 64 set.
    std::erase(m_flagStack, word);
    RecomputeFlags();
}

bool CISpyScreen::TestFlags(std::uint32_t mask) const { return (m_flags & mask) == mask; }

void CISpyScreen::Update(float dt)
{
    if ((m_flags & kStopsActions) == 0) m_actions.UpdateActions(dt);
    if ((m_flags & kStopsStrategies) == 0) {
        // Walks a copy, so a strategy may change the list meanwhile. Bit 2 is read once: set
        // during the loop, it takes effect at the next update.
        for (const StrategyHolder& strategy : StrategyList(m_strategies))
            strategy->Update(dt);
    }
}

void CISpyScreen::LeaveStrategies()
{
    for (const StrategyHolder& strategy : StrategyList(m_strategies))
        strategy->Leave();
}

void CISpyScreen::StoreStrategyStates()
{
    for (const StrategyHolder& strategy : StrategyList(m_strategies))
        strategy->StoreState();
}

void CISpyScreen::OnMouseDown(float x, float y)
{
    // Recorded before the checks, so blocked presses count too and receivers see the current
    // press.
    m_pressPosition = {x, y};
    m_pressed = true;
    ++m_pressCount;
    if (HudTakesPress({x, y})) {
        SendValue(HudMouseDown, CScreenValueData(x, y));
        return;
    }
    if ((m_flags & kBlocksSceneClicks) == 0) SendValue(SceneMouseDown, CScreenValueData(x, y));
}

void CISpyScreen::OnMouseMove(float x, float y) { SendValue(MouseMove, CScreenValueData(x, y)); }

void CISpyScreen::OnMouseUp(float x, float y)
{
    m_pressed = false;
    // The HUD is not asked here: a release over it is posted as a scene release unless 4 or 64 is
    // set.
    if ((m_flags & kBlocksSceneClicks) == 0) SendValue(SceneMouseUp, CScreenValueData(x, y));
}

Core::THolder<CISpyGameObject> CISpyScreen::FindGameObject(const std::string& name) const
{
    return m_scene ? m_scene->FindLast(name) : Core::THolder<CISpyGameObject>();
}

void CISpyScreen::ChangeLocation(std::string target, bool withMusic)
{
    if (withMusic) MusicPlayer::Instance().SetMode(2);
    ChangeLocationEvent.Invoke(target, withMusic);
}

bool CISpyScreen::IsOutsideHud(const Core::Vector2& point) const { return !HudTakesPress(point); }

void CISpyScreen::AddSeeThroughHudPart(Core::THolder<Core::CComponent> part)
{
    // Drops detached parts at each call, so old bubbles do not pile up; an empty part only does
    // this cleanup.
    std::erase_if(m_seeThrough, [](const Core::THolder<Core::CComponent>& kept) { return !kept->GetParent(); });
    if (part) m_seeThrough.push_back(std::move(part));
}

bool CISpyScreen::HudTakesPress(const Core::Vector2& point) const
{
    if (!m_hud || !m_hud->HitTest(point)) return false;
    // Words over the room (a remark fading out over the object the player reaches for) take no
    // press while the room is live; over a close-up, a puzzle or a dialog they keep it as before.
    if (m_flags != 0 || m_seeThrough.empty() || !(m_hud->GetHitRect() == Core::Rect())) return true;
    // Only children other than the see-through ones count, so a button beneath a remark still
    // takes the press.
    for (const auto& child : m_hud->GetChildren()) {
        if (!child || std::ranges::find(m_seeThrough, child) != m_seeThrough.end()) continue;
        if (child->HitTest(point)) return true;
    }
    return false;
}

bool CISpyScreen::MayLeaveForMap()
{
    const MeetingBeforeLeavingRule* meeting = FindMeetingBeforeLeaving(m_sceneKey);
    if (!meeting || !m_sceneState) return true;
    // A scene whose data never made the entry has not had the meeting yet.
    if (ReadObjectState(*m_sceneState, meeting->doneMark).present) return true;
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    if (HasItem(profile, meeting->heldItem) && !HasItem(profile, meeting->missingItem)) {
        // Marked before the dialog starts, so the next request to leave returns true above and the
        // meeting plays once.
        WriteObjectState(*m_sceneState, meeting->doneMark).present = 1;
        SendValue(StartDialog, CScreenValueData(meeting->dialog));
        return false;
    }
    return true;
}

void CISpyScreen::SaveProgress() { CProfileManager::Instance().Save(); }

void CISpyScreen::SetState(std::int32_t state)
{
    m_state = state;
    StateEvent.Invoke(state);
}

// With an empty HUD, HudTakesPress returns false and a press counts as one on the scene.
void CISpyScreen::SetHudPanel(Core::THolder<Core::UI::CControlBase> hud) { m_hud = std::move(hud); }

void CISpyScreen::SetMapButton(Core::THolder<Core::UI::CControlBase> button) { m_mapButton = std::move(button); }

void CISpyScreen::SetJournalButton(Core::THolder<Core::UI::CControlBase> button)
{
    m_journalButton = std::move(button);
}

} // namespace ISpy
