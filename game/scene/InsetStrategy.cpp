#include "game/scene/InsetStrategy.h"

#include <algorithm>
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/Delegate.h"
#include "core2/KeyedMap.h"
#include "core2/LoadedSheets.h"
#include "core2/SoundByName.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "game/scene/ScriptSteps.h"
#include <algorithm>

using namespace State;

namespace ISpy {

namespace {

constexpr std::uint32_t kSceneAnimatingFlag = 8;
constexpr std::uint32_t kEventWaitingFlag = 256;

// Either word blocks; TestFlags asks for all bits of its mask.
bool HoldsAny(const CISpyScreen& screen, std::uint32_t a, std::uint32_t b)
{
    return screen.TestFlags(a) || screen.TestFlags(b);
}

Core::THolder<Core::UI::CControlBase> CloseButtonOf(ISpy::CInsetAnim& inset)
{
    Core::THolder<Core::CComponent> frame;
    inset.GetFrame(frame);
    auto* container = dynamic_cast<Core::CContainer*>(frame.Get());
    if (!container) return {};
    Core::THolder<Core::CComponent> button = container->FindChild(L"InsetCloseBtn");
    return Core::THolder<Core::UI::CControlBase>(dynamic_cast<Core::UI::CControlBase*>(button.Get()));
}

} // namespace

CInsetStrategy::CInsetStrategy() = default;

CInsetStrategy::~CInsetStrategy()
{
    Inset = nullptr;
    InsetName.clear();
}

Core::THolder<CInsetStrategy> CInsetStrategy::Create() { return Core::THolder<CInsetStrategy>(new CInsetStrategy()); }

std::list<ScreenValueType> CInsetStrategy::GetValueTypes() { return {ScreenValueType::OpenInset}; }

void CInsetStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    if (type == ScreenValueType::OpenInset) OpenInset(data.Text, data.Int);
}

void CInsetStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    if (CISpyScreen* screen = GetScreen()) screen->SendValue(type, std::move(data));
}

bool CInsetStrategy::OpenInset(std::string name, std::int32_t argument)
{
    CISpyScreen* screen = GetScreen();
    if (!screen || !screen->GetHudPanel()) return false;
    // Everything is looked up before anything is played, flagged or posted.
    auto& states = CProfileManager::Instance().GetCurrentProfile().insets;
    auto& table = CGameData::Instance().insets;
    auto state = states.find(name);
    auto def = table.find(name);
    if (state == states.end() || def == table.end()) {
        LogSceneProblem("inset \"" + name + "\" has no profile state or no game data");
        return false;
    }
    Core::THolder<ISpy::CInsetAnim> made = Anims::InsetsAnim::TryCreate<ISpy::CInsetAnim>(name);
    if (!made) {
        LogSceneProblem("inset \"" + name + "\" is not a known inset");
        return false;
    }
    // A second inset over an open one would leave the first on the HUD panel with flag 16 pushed twice.
    DropOpenInset();
    Core::PlaySoundByName("Dialog window appears", false, 0.0f);
    InsetName = std::move(name);
    OpenInsetState = &state->second;
    OpenInsetData = &def->second;
    Inset = made;
    Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel();
    hud->AddChild(Core::THolder<Core::CComponent>(made));
    made->GetClickEvent().Add(Core::MakeDelegate(this, &CInsetStrategy::OnInsetClick));
    made->GetClickOutsideEvent().Add(Core::MakeDelegate(this, &CInsetStrategy::RequestClose));
    if (auto button = CloseButtonOf(*made))
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CInsetStrategy::RequestClose));
    made->SetAlpha(0.0f);
    made->SetLayer(kInsetLayer);
    made->SetY(kInsetY);
    // A part without a remembered state is left as built.
    for (auto& [partName, part] : made->GetNamedChildren()) {
        auto partState = OpenInsetState->objects.find(partName);
        if (part && partState != OpenInsetState->objects.end()) part->SetVisible(partState->second.enabled != 0);
    }
    m_helperArgument = argument;
    if (auto helper = GetHelperSpecial()) {
        helper->Screen = screen;
        helper->Configure(argument);
        // A puzzle already solved takes no input: its reward has been paid.
        if (HelperPaid()) helper->SetEnabled(false);
    }
    screen->PushFlags(kInsetOpenFlag);
    CActionChain()
        .Fade(made, kFadeSeconds, 0.0f, 1.0f)
        .Call([this, which = made.Get()] {
            // A fade outliving its inset (replaced meanwhile) must not touch the next one.
            if (Inset.Get() == which) OnInsetShown();
        })
        .Run(screen->GetActions());
    CScreenValueData opened;
    opened.Object2 = Core::THolder<Core::CComponent>(made);
    Post(ScreenValueType::InsetOpened, opened);
    if (SceneState* record = screen->GetSceneState()) {
        record->insetName = InsetName;
        record->insetParam = argument;
    }
    return true;
}

void CInsetStrategy::OnInsetShown()
{
    CISpyScreen* screen = GetScreen();
    if (!Inset || !screen || !screen->GetHudPanel()) return;
    m_pressBeforeShown = screen->IsPressed() ? screen->GetPressCount() : 0;
    screen->GetHudPanel()->AddControl(Core::THolder<Core::UI::CControlBase>(Inset));
    if (auto helper = GetHelperSpecial())
        helper->SolvedEvent.Add(Core::MakeDelegate(this, &CInsetStrategy::OnHelperComplete));
}

void CInsetStrategy::StoreState()
{
    if (const auto helper = GetHelperSpecial()) helper->SettleMoves();
}

Core::THolder<ISpy::CInsetSpecialBase> CInsetStrategy::GetHelperSpecial() const
{
    if (!Inset) return {};
    Core::THolder<Core::CComponent> helper;
    Inset->GetHelper(helper);
    return Core::THolder<ISpy::CInsetSpecialBase>(dynamic_cast<ISpy::CInsetSpecialBase*>(helper.Get()));
}

// The puzzle starts afresh at every opening, so without a mark a second solve would pay again. The
// mark lies with the inset's part states (saved with the profile), one per opening argument.
std::string CInsetStrategy::HelperMark() const
{
    std::string mark = "Helper#";
    mark += std::to_string(m_helperArgument);
    return mark;
}

bool CInsetStrategy::HelperPaid() const
{
    if (!OpenInsetState) return false;
    const auto mark = OpenInsetState->objects.find(HelperMark());
    return mark != OpenInsetState->objects.end() && mark->second.counter > 0;
}

void CInsetStrategy::OnHelperComplete(bool)
{
    if (!OpenInsetState || HelperPaid()) return;
    Core::InsertKeyed(OpenInsetState->objects, HelperMark()).counter = 1;
    FireInsetEvent(nullptr, "HelperComplete");
}

void CInsetStrategy::OnInsetClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2& point, Core::Input::Key)
{
    CISpyScreen* screen = GetScreen();
    if (!Inset || !screen || HoldsAny(*screen, CISpyScreen::kPointerHeldFlag, kSceneAnimatingFlag)) return;
    // The script may close or replace the inset; the walk keeps this one alive.
    Core::THolder<ISpy::CInsetAnim> inset = Inset;
    const std::string held = screen->GetHeldItem();
    const auto hit = PartsUnder(*inset, point);
    // A held item goes to the part that takes it, never through to a part under it as a bare
    // click; a part that answers clicks but not this item refuses it as the room does.
    if (!held.empty() && std::ranges::none_of(hit, [&](const auto& p) { return TakesItem(p.first, held); })) {
        Post(ScreenValueType::DropHeldItem, CScreenValueData(0));
        if (std::ranges::any_of(hit, [&](const auto& p) { return TakesClicks(p.first); })) {
            Post(ScreenValueType::PlayerRemark, CScreenValueData("incorrectspot"));
            Core::PlaySoundByName("Use an inventory object incorrectly", false, 0.0f);
        }
        return;
    }
    bool accepted = false;
    for (const auto& [name, part] : hit) {
        if (accepted) break;
        if (!held.empty() && !TakesItem(name, held)) continue;
        accepted = ClickPart(part, name);
    }
    if (!accepted) Post(ScreenValueType::DropHeldItem, CScreenValueData(0));
}

bool CInsetStrategy::TakesClicks(const std::string& name) const
{
    if (!OpenInsetData || !OpenInsetState) return false;
    const auto state = OpenInsetState->objects.find(name);
    return OpenInsetData->objects.contains(name) && state != OpenInsetState->objects.end() && state->second.present;
}

bool CInsetStrategy::TakesItem(const std::string& name, const std::string& held) const
{
    if (!TakesClicks(name)) return false;
    const std::int32_t counter = OpenInsetState->objects.find(name)->second.counter;
    return OpenInsetData->groups.contains(ScriptEventKey(name, counter, held));
}

// Where parts overlap (papers fanned out on a pile) the click goes to the one the player sees on
// top first: the highest layer; parts of one layer keep the map's order.
std::vector<std::pair<std::string, Core::THolder<Core::CComponent>>>
CInsetStrategy::PartsUnder(ISpy::CInsetAnim& inset, const Core::Vector2& point)
{
    std::vector<std::pair<std::string, Core::THolder<Core::CComponent>>> hit;
    for (auto& [name, part] : inset.GetNamedChildren())
        if (part && part->IsVisible() && part->HitTest(point)) hit.emplace_back(name, part);
    std::stable_sort(hit.begin(), hit.end(),
                     [](const auto& a, const auto& b) { return a.second->GetLayer() > b.second->GetLayer(); });
    return hit;
}

Core::THolder<Core::UI::CControlBase> CInsetStrategy::GetCloseButton() const
{
    return Inset ? CloseButtonOf(*Inset) : nullptr;
}

void CInsetStrategy::RequestClose(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& point,
                                  Core::Input::Key)
{
    CISpyScreen* screen = GetScreen();
    if (!Inset || !screen || HoldsAny(*screen, CISpyScreen::kPointerHeldFlag, kEventWaitingFlag)) return;
    // Already closing (unhooked): a second close would bring the fading inset back and fade it again.
    if (!OpenInsetData) return;
    // The press that opened the inset, held through its fade, ends outside it: that is no click. Its
    // close button (or Escape, which presses it) was never part of that press.
    const bool outside = control == Core::THolder<Core::UI::CControlBase>(Inset);
    if (outside && m_pressBeforeShown != 0 && m_pressBeforeShown == screen->GetPressCount()) return;
    Core::THolder<Core::CComponent> frame;
    Inset->GetFrame(frame);
    const bool onFrame = frame && frame->HitTest(point);
    if (!screen->IsOutsideHud(point) && !onFrame) return;
    Post(ScreenValueType::DropHeldItem, CScreenValueData(0));
    UnhookInset();
    Core::PlaySoundByName("Dialog window closes", false, 0.0f);
    FadeThenFinish(kFadeSeconds);
}

void CInsetStrategy::FadeThenFinish(float seconds)
{
    CISpyScreen* screen = GetScreen();
    if (!Inset || !screen) return;
    CActionChain()
        .Fade(Inset, seconds, 1.0f, 0.0f)
        .Call([this, which = Inset.Get()] {
            if (Inset.Get() == which) FinishClose();
        })
        .Run(screen->GetActions());
}

void CInsetStrategy::UnhookInset()
{
    if (Inset) {
        Inset->GetClickEvent().Remove(Core::MakeDelegate(this, &CInsetStrategy::OnInsetClick));
        Inset->GetClickOutsideEvent().Remove(Core::MakeDelegate(this, &CInsetStrategy::RequestClose));
    }
    OpenInsetData = nullptr;
    OpenInsetState = nullptr;
    CISpyScreen* screen = GetScreen();
    if (SceneState* record = screen ? screen->GetSceneState() : nullptr) {
        record->insetName.clear();
        record->insetParam = 0;
    }
}

void CInsetStrategy::FinishClose()
{
    if (!Inset) return;
    Core::THolder<ISpy::CInsetAnim> closing = Inset;
    if (auto helper = GetHelperSpecial())
        helper->SolvedEvent.Remove(Core::MakeDelegate(this, &CInsetStrategy::OnHelperComplete));
    CISpyScreen* screen = GetScreen();
    Core::THolder<Core::UI::CControlBase> hud = screen ? screen->GetHudPanel() : nullptr;
    if (hud) {
        hud->RemoveControl(Core::THolder<Core::UI::CControlBase>(closing));
        hud->RemoveChild(Core::THolder<Core::CComponent>(closing));
    }
    closing->GetClickEvent().Remove(Core::MakeDelegate(this, &CInsetStrategy::OnInsetClick));
    closing->GetClickOutsideEvent().Remove(Core::MakeDelegate(this, &CInsetStrategy::RequestClose));
    if (auto button = CloseButtonOf(*closing))
        button->GetClickEvent().Remove(Core::MakeDelegate(this, &CInsetStrategy::RequestClose));
    closing->Remove(false);
    Inset = nullptr;
    // The close-up's pictures go with it, as a screen's do when it leaves (the next frame's sweep).
    Core::CLoadedSheets::Instance().ScreenLeft();
    if (screen) screen->PopFlags(kInsetOpenFlag);
    Post(ScreenValueType::InsetClosed, CScreenValueData(InsetName));
    InsetName.clear();
}

void CInsetStrategy::DropOpenInset()
{
    if (!Inset) return;
    UnhookInset();
    FinishClose();
}

} // namespace ISpy
