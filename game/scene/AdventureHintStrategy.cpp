/*
 * Drives the hint button through two pieces of state: m_charged, which gates both the press and
 * the sparkle, and m_hintState, which is 0 normally and 2 while the player is choosing a card.
 * Start hangs the caption, the wipe and the light cover on the button; Update then steps the
 * charge, the cheat key and the tutorial countdown in that order. Screen values arrive in OnValue,
 * where a request either points at a target at once or opens a choice that OnPick finishes. The
 * charge is spent after a found adventure target or a picked object, so a cancelled choice costs
 * nothing. The constructor and StoreState carry the charge between scenes as the seconds still
 * missing.
 */
#include "game/scene/AdventureHintStrategy.h"
#include "game/minigames/ScreenPlaces.h"
#include "core2/StringUtils.h"
#include "anims/registry/TextureTable.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/ExecuteAction1.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/RemoveComponentAction.h"
#include "core2/Sprite.h"
#include "core2/ShaSpline.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/scene/CheatKey.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/StoryRules.h"
#include <algorithm>
#include <cmath>

using namespace State;

namespace ISpy {

namespace {

using Minigames::kHalfTurn;
// While this screen flag is set, a hint request only plays a sound and the tutorial countdown
// stands still.
constexpr std::uint32_t kMiniGameFlag = 128;
// This screen flag also holds the tutorial countdown, but a hint request ignores it.
constexpr std::uint32_t kDragFlag = 64;
constexpr const char* kCaptionFont = "fonts/HintLabel.bin";
constexpr const char* kPickACard = "hint_pick_a_card";
constexpr const char* kUseAnItem = "hint_use_item";
// The part of the wheel still to charge is drawn dark, so that the lit part grows as the hint
// charges and the whole wheel is lit when it is ready.
constexpr std::uint32_t kUnchargedTint = 0x3A4048u;
// The wheel's amber light, as shares of the wheel's picture (left, right, top, bottom): it shows
// only once the hint is ready, as the press then works.
constexpr Core::Rect kLightShare{0.4f, 0.527f, 0.395f, 0.545f};
// How far right of the light, as a share of the wheel's width, the wheel is plain.
constexpr float kPlainBesideLight = 0.2f;

void Play(const char* sound) { Core::PlaySoundByName(sound, false, 0.0f); }

// Reads one optional number of a split text. A missing part, a part without leading digits and a
// number too large for int all give the fallback; text after the digits is ignored, so "20px"
// reads as 20.
std::int32_t NumberOr(const std::vector<std::wstring>& parts, std::size_t index, std::int32_t fallback)
{
    if (index >= parts.size()) return fallback;
    try {
        return std::stoi(parts[index]);
    } catch (...) {
        return fallback; // a malformed number keeps the default
    }
}

} // namespace

CAdventureHintStrategy::CAdventureHintStrategy(Core::THolder<Core::UI::CControlBase> hintButton)
    : m_hintButton(std::move(hintButton))
{
    // The profile keeps the seconds still to charge; a new game's full wait reads as an empty charge.
    const float left = CProfileManager::Instance().GetCurrentProfile().hintRecharge;
    // With 12 s left in the profile the charge starts at 18 s. A stored value below 0 or above 30
    // is clamped to a full or an empty charge.
    m_chargeSeconds = std::clamp(kRechargeSeconds - left, 0.0f, kRechargeSeconds);
    // NaN passes through std::clamp unchanged, since every comparison with it is false, and would
    // then spoil the charge for good; it is turned into an empty charge here.
    if (!std::isfinite(m_chargeSeconds)) m_chargeSeconds = 0.0f;
}

CAdventureHintStrategy::~CAdventureHintStrategy()
{
    // The button outlives the strategy; its events must not call a strategy that is gone.
    if (m_hintButton && m_subscribed) {
        // Only Start subscribes, so a strategy that was created but not started has nothing to
        // take back.
        m_hintButton->GetMouseEnterEvent().Remove(MakeDelegate(this, &CAdventureHintStrategy::OnButtonMouseEnter));
        m_hintButton->GetMouseLeaveEvent().Remove(MakeDelegate(this, &CAdventureHintStrategy::OnButtonMouseLeave));
    }
}

Core::THolder<CAdventureHintStrategy> CAdventureHintStrategy::Create(Core::THolder<Core::UI::CControlBase> hintButton)
{
    return Core::THolder<CAdventureHintStrategy>(new CAdventureHintStrategy(std::move(hintButton)));
}

std::list<ScreenValueType> CAdventureHintStrategy::GetValueTypes()
{
    return {HintRequested,  LevelComplete,         TaskEntryPressed,          EmptyClick,          ListedObjectClicked,
            HudPressMissed, UnlistedObjectClicked, HiddenObjectPartBegin,     HiddenObjectPartEnd, OpenInset,
            InsetOpened,    InsetClosed,           InteractiveObjectActivated};
}

// Sets the mode from the scene's saved kind (0, an adventure scene, when there is no state) and
// picks the tutorial delay. A teaching scene's own delay wins over the adventure one; in other
// scenes the delay stays at -1, which means no tutorial is due.
bool CAdventureHintStrategy::Start()
{
    m_tutorialDelay = -1.0f;
    const SceneState* state = SceneStateOf();
    m_hiddenObjectMode = state ? state->kind : 0;
    if (const TeachingSceneRule* teaching = FindTeachingScene(GetScreen()->GetSceneName()))
        m_tutorialDelay = teaching->hintTutorialDelay;
    else if (m_hiddenObjectMode == 0)
        m_tutorialDelay = kAdventureTutorialDelay;
    if (m_hintButton) {
        MakeCaption();
        MakeWipe();
        MakeLightCover();
        m_hintButton->GetMouseEnterEvent().Add(MakeDelegate(this, &CAdventureHintStrategy::OnButtonMouseEnter));
        m_hintButton->GetMouseLeaveEvent().Add(MakeDelegate(this, &CAdventureHintStrategy::OnButtonMouseLeave));
        m_subscribed = true;
    }
    // The state must be 0 before the update, because ChargeStep does nothing during a choice. The
    // update with no time passed draws the stored charge at once, and a profile with 0 s left
    // becomes ready here.
    m_hintState = 0;
    Update(0.0f);
    return true;
}

void CAdventureHintStrategy::MakeCaption()
{
    // The curve that the letters follow, in the label's coordinates: it runs from upper left to
    // lower right and gets steeper towards its end.
    ShaSpline spline;
    for (auto [x, y] : {std::pair{-90, -24}, {-40, -19}, {15, 10}, {55, 60}, {65, 95}})
        spline.AddPoint(x, y);
    spline.Rebuild();
    // Split as wide text, so a caption in any script keeps its letters.
    const std::vector<std::wstring> parts = Core::SplitString(Core::GetTextByKey(L"UI.Hint"), L";", -1);
    // The text holds the caption and two optional numbers for BendCaption: "Hint;20;5" gives the
    // caption "Hint", start 20 and step 5. The same numbers serve when a translation leaves them
    // out.
    const std::wstring caption = parts.empty() ? L"" : parts[0];
    const std::int32_t start = NumberOr(parts, 1, 20);
    const std::int32_t step = NumberOr(parts, 2, 5);
    Core::THolder<Core::CFontBase> font = Core::GetFont(kCaptionFont);
    if (!font) return; // without its font the button shows no caption
    m_caption = Core::CLabel::Create(font, caption, 1, 6, 0xFFFFFFFF, 0, 0, 0.0f, false, false);
    if (!m_caption) return;
    BendCaption(spline, m_caption, step, start);
    m_caption->SetLayer(2);
    m_hintButton->AddChild(m_caption);
}

// Moves each glyph from its place in a straight line onto the curve and turns it along the curve.
// The straight x is read from the glyph itself, so a label must be bent once only: a second call
// would start from positions already bent.
void CAdventureHintStrategy::BendCaption(const ShaSpline& spline, const Core::THolder<Core::CLabel>& label,
                                         std::int32_t step, std::int32_t start)
{
    if (!label) return;
    for (const auto& line : label->GetChildren()) {
        // The label is expected to nest as line, then a container as the line's first child, then
        // glyphs. Anything built otherwise is passed over and stays straight.
        auto lineContainer = Core::THolder<Core::CContainer>(dynamic_cast<Core::CContainer*>(line.Get()));
        if (!lineContainer || lineContainer->GetChildren().empty()) continue;
        auto glyphs = Core::THolder<Core::CContainer>(
            dynamic_cast<Core::CContainer*>(lineContainer->GetChildren().front().Get()));
        if (!glyphs) continue;
        std::int32_t k = 0;
        for (const auto& glyph : glyphs->GetChildren()) {
            // The offset grows by one step per glyph and so widens the spacing: with start 20 and
            // step 5 the first three glyphs move by 20, 25 and 30. It begins afresh on each line.
            const float x = glyph->GetPosition().x + static_cast<float>(start + k);
            const ShaSpline::Point point = spline.GetPoint(x);
            glyph->SetPosition(Core::Vector2{static_cast<float>(point.x), static_cast<float>(point.y)});
            glyph->SetAngle(std::tan(static_cast<float>(spline.GetDirection(x).y)));
            k += step;
        }
    }
}

// Lays a darkened wheel picture over the real one; ShowCharge turns its angle to uncover the
// wheel. Without a "Wheel" part it keeps its default position.
void CAdventureHintStrategy::MakeWipe()
{
    m_chargeWipe = Core::THolder<CTriangleSprite>(new CTriangleSprite());
    m_chargeWipe->SetTexture(Anims::GetTextureEntry(Anims::TextureId::ui_controls_hint_off));
    m_chargeWipe->SetTint(kUnchargedTint);
    if (Core::THolder<Core::CComponent> wheel = ButtonPart(L"Wheel")) m_chargeWipe->SetPosition(wheel->GetPosition());
    m_chargeWipe->SetLayer(3);
    m_chargeWipe->SetAlpha(1.0f);
    m_hintButton->AddChild(m_chargeWipe);
}

// Until the hint is ready its light is covered by a plain piece of the wheel beside it: the wipe
// uncovers that part of the wheel well before the end of the charge, when a press does nothing yet.
void CAdventureHintStrategy::MakeLightCover()
{
    // The wheel's own picture, as it is drawn.
    const auto wheel = Core::DynamicCast<Core::CSprite>(ButtonPart(L"Wheel"));
    const Core::THolder<Core::CTextureResource> on = wheel ? wheel->GetResource() : nullptr;
    if (!on) return;
    // An empty source rectangle is taken to mean the whole texture, as the shares below need a
    // real width and height.
    Core::Rect whole = on->GetSourceRect();
    if (whole.right <= whole.left || whole.bottom <= whole.top)
        whole = {0.0f, static_cast<float>(on->GetWidth()), 0.0f, static_cast<float>(on->GetHeight())};
    const float w = whole.right - whole.left, h = whole.bottom - whole.top;
    // For a wheel picture 200 wide whose rectangle starts at 0, the light spans 80 to 105.4 and
    // the plain piece 120 to 145.4. Only the horizontal range moves, so both pieces have the same
    // size.
    const Core::Rect plain{whole.left + w * (kLightShare.left + kPlainBesideLight),
                           whole.left + w * (kLightShare.right + kPlainBesideLight), whole.top + h * kLightShare.top,
                           whole.top + h * kLightShare.bottom};
    m_lightCover = Core::CSprite::Create(Core::CTextureResource::CreateFromSheet(on, plain, 0), wheel->GetBlendSource(),
                                         wheel->GetBlendDest(), wheel->GetColor());
    if (!m_lightCover) return;
    // Drawn where and as large as the wheel's picture draws the light.
    const Core::Vector2 size = wheel->GetScale();
    // The light's middle measured from the wheel's centre, as a share of its size: (0.4 + 0.527) /
    // 2 - 0.5 = -0.0365 across and -0.03 down. On a wheel drawn 200 by 200 this is 7.3 left of and
    // 6 above the centre.
    const Core::Vector2 middle{(kLightShare.left + kLightShare.right) / 2 - 0.5f,
                               (kLightShare.top + kLightShare.bottom) / 2 - 0.5f};
    m_lightCover->SetPosition(wheel->GetPosition() + Core::Vector2{middle.x * size.x, middle.y * size.y});
    m_lightCover->SetScaleXY(size.x * (kLightShare.right - kLightShare.left),
                             size.y * (kLightShare.bottom - kLightShare.top));
    // Over the wheel, under the charge wipe and the caption.
    m_lightCover->SetLayer(1);
    // Only the first state; Update sets the visibility again on each call.
    m_lightCover->SetVisible(!m_charged);
    m_hintButton->AddChild(m_lightCover);
}

Core::THolder<Core::CComponent> CAdventureHintStrategy::ButtonPart(const wchar_t* name) const
{
    return m_hintButton ? m_hintButton->FindChild(name) : nullptr;
}

const SceneState* CAdventureHintStrategy::SceneStateOf() const
{
    return GetScreen() ? GetScreen()->GetSceneState() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Charge

float CAdventureHintStrategy::GetShownCharge() const
{
    // The same formula as in ChargeStep, so the two must change together. An empty charge shows as
    // 0.15, 15 of 30 s as 0.5 * 0.85 + 0.15 = 0.575, and a full one as 1.
    return std::min(1.0f, m_chargeSeconds / m_rechargeSeconds * (1.0f - kEmptyShown) + kEmptyShown);
}

// The light cover is set last, so that a charge completed by time or by the cheat key in this call
// lights the wheel in the same frame.
void CAdventureHintStrategy::Update(float dt)
{
    ChargeStep(dt);
    CheatStep();
    TutorialStep(dt);
    // The light and the press answer to one state: lit is ready.
    if (m_lightCover) m_lightCover->SetVisible(!m_charged);
}

void CAdventureHintStrategy::ChargeStep(float dt)
{
    // The charge stands still while the player chooses a card, and a ready hint needs no more
    // time.
    if (m_hintState != 0 || m_charged) return;
    m_chargeSeconds += dt;
    float shown = m_chargeSeconds / m_rechargeSeconds * (1.0f - kEmptyShown) + kEmptyShown;
    // The shown value reaches 1 exactly when the seconds reach the full recharge time, since the
    // 0.15 shown at the start is taken out of the slope.
    if (shown >= 1.0f) {
        shown = 1.0f;
        BecomeCharged();
    }
    ShowCharge(shown);
}

// Order matters: OnButtonMouseEnter makes no sparkle until m_charged is set. The seconds are set
// to the full time so that an overshoot, or the cheat key pressed early, still stores 0 s left in
// the profile. The sparkle started here goes by itself after about two seconds, even if the mouse
// never comes near.
void CAdventureHintStrategy::BecomeCharged()
{
    Play("Hint is fully charged");
    m_charged = true;
    m_chargeSeconds = m_rechargeSeconds;
    OnButtonMouseEnter(nullptr);
    StopActiveHint(2.0f);
}

// One charge value drives both views: it turns the wipe by its share of kHalfTurn and sets the
// button's own position.
void CAdventureHintStrategy::ShowCharge(float shown)
{
    if (m_chargeWipe) m_chargeWipe->SetAngle(shown * kHalfTurn);
    if (m_hintButton) m_hintButton->SetPosition(shown);
}

void CAdventureHintStrategy::CheatStep()
{
    if (!CheatKeyTyped('G')) return;
    BecomeCharged();
    ShowCharge(1.0f);
}

void CAdventureHintStrategy::TutorialStep(float dt)
{
    // A negative delay means that the tutorial is off or already posted. It is put back to -1
    // before posting, so the box comes at most once per countdown.
    if (m_tutorialDelay < 0.0f) return;
    if (!GetScreen()->TestFlags(kMiniGameFlag) && !GetScreen()->TestFlags(kDragFlag)) m_tutorialDelay -= dt;
    if (m_tutorialDelay >= 0.0f) return;
    m_tutorialDelay = -1.0f;
    if (const TeachingSceneRule* teaching = FindTeachingScene(GetScreen()->GetSceneName()))
        PostTutorial(teaching->hintTutorial);
    else if (m_hiddenObjectMode == 0)
        PostTutorial("AdventureHints");
}

void CAdventureHintStrategy::PostTutorial(const std::string& name)
{
    GetScreen()->SendValue(ShowTutorial, CScreenValueData(name));
    // Draws the eye to the button along with the box; without a ready charge the sparkle does not
    // appear, but the sound still plays.
    OnButtonMouseEnter(nullptr);
    Play("Hint is fully charged");
}

// Starts the sparkle on a ready button. It is also called with nullptr by BecomeCharged and
// PostTutorial, so the control must not be used. An existing sparkle is left alone, which keeps
// repeated events from stacking emitters.
void CAdventureHintStrategy::OnButtonMouseEnter(Core::THolder<Core::UI::CControlBase>)
{
    if (!m_charged || m_activeHint || !m_hintButton) return;
    MP_Manager& manager = MP_Manager::GetInstance();
    Core::THolder<MP_Emitter> loaded = manager.FindEmitterByName("ActiveHint");
    if (!loaded) return; // no sparkle, the hint still works
    // A copy is run, so the loaded emitter stays as it is for the next sparkle. An id of 0 means
    // that no copy was made.
    const int copy = manager.DuplicateEmitter(loaded->GetId());
    m_activeHint = copy != 0 ? manager.GetEmitter(copy) : nullptr;
    if (!m_activeHint) return;
    if (Core::THolder<Core::CComponent> wheel = ButtonPart(L"Wheel")) m_activeHint->SetPosition(wheel->GetPosition());
    // Above the light cover (1), the caption (2) and the wipe (3).
    m_activeHint->SetLayer(4);
    m_activeHint->SetState(MP_Emitter::Running);
    Magic_SetInterrupt(m_activeHint->GetId(), false);
    Magic_SetLoopMode(m_activeHint->GetId(), 1);
    Magic_SetRandomMode(m_activeHint->GetId(), 1);
    m_hintButton->AddChild(Core::THolder<Core::CComponent>(m_activeHint));
}

void CAdventureHintStrategy::OnButtonMouseLeave(Core::THolder<Core::UI::CControlBase>)
{
    // During a choice the sparkle stays, to show that the hint is waiting for a card.
    if (m_hintState != 2) StopActiveHint(1.0f);
}

// Ends the sparkle in two stages. A time above 1 s first waits out the excess and then calls this
// method again with 1: StopActiveHint(2.0f) waits 1 s, interrupts the emitter, and removes it 1 s
// later.
void CAdventureHintStrategy::StopActiveHint(float seconds)
{
    if (!m_activeHint) return;
    Core::CActionWorker& actions = GetScreen()->GetActions();
    if (seconds > 1.0f) {
        Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(seconds - 1.0f);
        wait->AddFollowUp(
            Core::CExecuteAction1<float>::Create(MakeDelegate(this, &CAdventureHintStrategy::StopActiveHint), 1.0f));
        actions.QueueAction(wait);
        return;
    }
    Magic_SetInterrupt(m_activeHint->GetId(), true);
    Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(1.0f);
    wait->AddFollowUp(Core::CRemoveComponentAction::Create(Core::THolder<Core::CComponent>(m_activeHint),
                                                           Core::THolder<Core::CContainer>(m_hintButton), true));
    actions.QueueAction(wait);
    // Let go at once, while the queued action still holds the old emitter until its removal; the
    // next mouse entry can then start a new sparkle without waiting.
    m_activeHint = nullptr;
}

// Spends the charge. The wipe fades in from clear instead of snapping back over the lit wheel, and
// its angle follows with the next ChargeStep.
void CAdventureHintStrategy::ResetCharge()
{
    if (m_hintButton) m_hintButton->SetPosition(0.0f);
    m_chargeSeconds = 0.0f;
    if (m_chargeWipe) {
        m_chargeWipe->SetAlpha(0.0f);
        GetScreen()->GetActions().AddAction(Core::MakeFadeAction(Core::THolder<Core::CComponent>(m_chargeWipe), 1.0f,
                                                                 Core::DoLineStrategy<float>::Create(0.0f, 1.0f),
                                                                 true));
    }
    m_charged = false;
}

// ---------------------------------------------------------------------------------------------
// Values

void CAdventureHintStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case HiddenObjectPartBegin: m_hiddenObjectMode = 1; return;
    case HiddenObjectPartEnd: m_hiddenObjectMode = 0; return;
    case HintRequested: OnHintRequest(); return;
    case OpenInset: m_openInsetName = data.Text; return;
    case InsetOpened: m_openInset = data.Object2; return;
    case InsetClosed:
        m_openInsetName.clear();
        m_openInset = nullptr;
        return;
    default: break;
    }
    if (m_hintState != 2) return;
    switch (type) {
    case ListedObjectClicked:
    case EmptyClick:
    case HudPressMissed:
    case UnlistedObjectClicked:
        // A click anywhere but on a card calls the choice off. The charge is kept, so the player
        // can ask again at once.
        m_hintState = 0;
        TakeBackCardCall();
        PostChoiceEnd();
        StopActiveHint(1.0f);
        break;
    case TaskEntryPressed: OnPick(data); break;
    default: break;
    }
}

// Answers a press according to the mode. In an adventure scene the hint is given and paid for at
// once; in a hidden-object search the press only opens the choice, the charge is paid in
// RevealPicked, and a second press closes the choice again.
void CAdventureHintStrategy::OnHintRequest()
{
    if (GetScreen()->TestFlags(kMiniGameFlag)) {
        Play("Hint used");
        return;
    }
    if (!m_charged) return;
    if (m_hiddenObjectMode == 0) {
        if (!ShowAdventureHint()) {
            // Nothing to point at: the charge stays, and the player hears why nothing moved.
            GetScreen()->SendValue(PlayerRemark, CScreenValueData(std::string("hint_nothing_here")));
            return;
        }
        // The item pulses in the row for a moment only: a line says where to take it from.
        if (m_pointedAtItem) GetScreen()->SendValue(PlayerRemark, CScreenValueData(std::string(kUseAnItem)));
        // A player who has used the hint needs no lesson about it: the countdown stops and the
        // tutorial is recorded as answered.
        m_tutorialDelay = -1.0f;
        RecordTutorial("AdventureHints");
        StopActiveHint(1.0f);
        Play("Hint used");
        ResetCharge();
        return;
    }
    if (m_hintState == 0) {
        Play("Hint used");
        // The box that asks for a card comes once; after it, a line asks.
        const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
        // The spoken line steps in when tutorials are switched off or the box is already in the
        // profile, so that the player is told to pick a card either way.
        if (!profile.showTutorials || profile.shownTutorials.contains("ChooseAnItem"))
            GetScreen()->SendValue(PlayerRemark, CScreenValueData(std::string(kPickACard)));
        GetScreen()->SendValue(ShowTutorial, CScreenValueData(std::string("ChooseAnItem")));
        m_hintState = 2;
        PostChoiceStart();
    } else {
        m_hintState = 0;
        TakeBackCardCall();
        PostChoiceEnd();
    }
}

// The line that asks for a card is answered once the choice ends: it goes then, not seconds later
// over the sparkle it asked for. A newer remark in its place stays.
void CAdventureHintStrategy::TakeBackCardCall()
{
    // The remark on screen is recognised by its text, so the expected line is looked up by the
    // same key that was sent.
    const std::wstring asked = Core::GetText(Core::WideCopy(std::string(kPickACard)), L"TEXTS");
    for (const auto& strategy : GetScreen()->GetStrategies()) {
        const auto items = Core::DynamicCast<CInteractiveItemsStrategy>(strategy);
        if (!items || !items->Tip) continue;
        const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
        // An empty remark clears the line. The search ends at the first strategy that has a tip,
        // whether or not its text matched.
        if (label && label->GetText() == asked) GetScreen()->SendValue(PlayerRemark, CScreenValueData(std::string()));
        return;
    }
}

void CAdventureHintStrategy::OnPick(const CScreenValueData& data)
{
    m_tutorialDelay = -1.0f;
    RecordTutorial("HiddenObjectHint");
    // The state is cleared before the reveal, as ChargeStep would otherwise not start refilling
    // the charge.
    m_hintState = 0;
    TakeBackCardCall();
    Play("Hint reveals an object");
    Core::THolder<CISpyGameObject> object = data.ObjectAs<CISpyGameObject>();
    // A value without a game object closes the choice but leaves the charge unspent.
    if (object) RevealPicked(object);
    PostChoiceEnd();
}

// Chooses the pointer for the picked object: a mask and a particle in scenes that hint by mask, a
// search for the useful target when the object is interactive, and the object itself otherwise.
// The charge is spent in all three cases.
void CAdventureHintStrategy::RevealPicked(const Core::THolder<CISpyGameObject>& object)
{
    const std::string& name = object->GetObjectName();
    const std::string key = GetScreen()->GetSceneName();
    if (HintShowsMask(key)) {
        ShowMaskHint(name);
        // Drops a leading "im_" to build the particle's name: both "im_lamp" and "lamp" give
        // "ih_lamp1".
        const std::string bare = name.rfind("im_", 0) == 0 ? name.substr(3) : name;
        ShowHintParticle("ih_" + bare + "1", false);
    } else if (object->HasKind("InteractiveObject")) {
        ShowInteractiveHint(FindSceneDef(key), object);
    } else {
        ShowHiddenObjectHint(object);
    }
    StopActiveHint(1.0f);
    Play("hint_used");
    ResetCharge();
}

// The hint's box will not come now; a box of it the player already saw stays recorded as seen.
void CAdventureHintStrategy::RecordTutorial(const std::string& name)
{
    auto& shown = CProfileManager::Instance().GetCurrentProfile().shownTutorials;
    if (shown.contains(name)) return;
    ShownTutorial& entry = shown[name];
    entry.shown = ShownTutorial::kAnsweredByHint;
    entry.name = name;
}

void CAdventureHintStrategy::Leave()
{
    // The end of the choice is posted even when none is open, so listeners must accept it without
    // a matching begin.
    StoreState();
    PostChoiceEnd();
}

void CAdventureHintStrategy::StoreState()
{
    // The inverse of the constructor's reading: 18 s charged is stored as 12 s left, and a ready
    // hint as 0.
    CProfileManager::Instance().GetCurrentProfile().hintRecharge = kRechargeSeconds - m_chargeSeconds;
}

void CAdventureHintStrategy::PostChoiceStart() { GetScreen()->SendValue(HintChoiceBegin, CScreenValueData()); }

void CAdventureHintStrategy::PostChoiceEnd() { GetScreen()->SendValue(HintChoiceEnd, CScreenValueData()); }

} // namespace ISpy
