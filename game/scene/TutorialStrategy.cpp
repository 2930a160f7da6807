#include "game/scene/TutorialStrategy.h"
#include "game/scene/CheatKey.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/Device.h"
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "core2/Matrix3x3.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/ActionChain.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/TutorialPlace.h"
#include "platform/EngineInterface.h"
#include "platform/EngineKeys.h"
#include <algorithm>
#include <optional>
#include <vector>

using namespace State;

namespace ISpy {

namespace {

constexpr const char* kMapTutorial = "MapTutorial2";
constexpr const char* kUseInventory = "UseInventory";
constexpr const char* kUseInventoryStandIn = "UseInventory2";
constexpr const char* kChooseCard = "ChooseAnItem";
constexpr const char* kInventoryItem = "InventoryItem";

// Met: the box is not asked for again. It counts as seen once it has come in whole (MarkSeen).
void RecordShown(const std::string& key, const std::string& recordName)
{
    ShownTutorial& entry = Core::InsertKeyed(CProfileManager::Current().shownTutorials, key);
    entry.name = recordName;
}

// No box has been in front of the player yet (the hint's records name boxes never seen).
bool NoBoxSeenYet(const ProfileRecord& profile)
{
    return std::none_of(profile.shownTutorials.begin(), profile.shownTutorials.end(),
                        [](const auto& entry) { return entry.second.shown == ShownTutorial::kBoxSeen; });
}

// The tutorial file places its boxes in screen pixels, while the HUD's origin is the screen's
// centre: the box's own origin goes to a screen point (the top-left corner), seen from the HUD.
Core::Vector2 ScreenPointIn(Core::CTransformParent& hud, const Core::Vector2& point)
{
    Core::Matrix3x3 inverse;
    Core::Vector2 seen = point;
    if (Core::InvertMatrix3x3(inverse, hud.GetWorldMatrix())) Core::TransformPoint(seen, point, inverse);
    return seen;
}

// The HUD's task-card panel, in screen pixels (none without a panel). The panel draws its ropes and
// items above the boxes' layer, so a box it reaches would lose its words.
std::optional<Core::Rect> PanelBounds(Core::UI::CControlBase& hud)
{
    const auto inventory = Core::DynamicCast<Core::CContainer>(hud.FindChild(L"InventoryPanel"));
    const Core::THolder<Core::CComponent> cards = inventory ? inventory->FindChild(L"Panel") : nullptr;
    if (!cards) return std::nullopt;
    return cards->GetBounds();
}

bool Shown(Core::CComponent& part)
{
    for (const Core::CComponent* c = &part; c; c = Core::ParentContainerOf(*c).Get())
        if (!c->IsVisible()) return false;
    return part.GetWorldAlpha() > 0.01f;
}

// The shown objects the player clicks ("it_") or seeks ("im_").
std::vector<Core::Rect> ShownObjects(const CISpyScreen& screen)
{
    std::vector<Core::Rect> places;
    if (const auto scene = screen.GetSceneAnimation())
        for (const auto& object : scene->GetObjects()) {
            const std::string name = object ? object->GetObjectName() : std::string();
            if ((name.starts_with("it_") || name.starts_with("im_")) && Shown(*object))
                places.push_back(object->GetBounds());
        }
    return places;
}

// The frame of an open close-up, if one is open.
std::optional<Core::Rect> InsetFrame(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies())
        if (const auto inset = Core::DynamicCast<CInsetStrategy>(strategy); inset && inset->GetInset()) {
            Core::THolder<Core::CComponent> frame;
            inset->GetInset()->GetFrame(frame);
            if (frame) return frame->GetBounds();
        }
    return std::nullopt;
}

// A lower tail's slant carried on down to `foot`: what the tail points at.
Core::Rect TailLine(const Core::Rect& tail, bool right, float foot)
{
    const float run = std::max(0.0f, foot - tail.bottom);
    return right ? Core::Rect(tail.left, tail.right + run, tail.top, foot)
                 : Core::Rect(tail.left - run, tail.right, tail.top, foot);
}

// The bar's buttons at the bottom left: a box never stands over the hint wheel or the menu button.
std::vector<Core::Rect> BarButtons(const CISpyScreen& screen)
{
    std::vector<Core::Rect> places;
    const auto hud = screen.GetHudPanel();
    if (const auto bar = hud ? Core::DynamicCast<Core::CContainer>(hud->FindChild(L"InventoryPanel")) : nullptr) {
        if (const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton")))
            if (const auto wheel = hint->FindChild(L"Wheel")) places.push_back(wheel->GetBounds());
        if (const auto menu = bar->FindChild(L"MenuButton")) places.push_back(menu->GetBounds());
    }
    return places;
}

// What a box put aside must leave clear: the room's shown objects, an open close-up's frame and the
// bar's buttons.
std::vector<Core::Rect> PlacesInPlay(const CISpyScreen& screen)
{
    std::vector<Core::Rect> places = ShownObjects(screen);
    if (const auto frame = InsetFrame(screen)) places.push_back(*frame);
    const std::vector<Core::Rect> buttons = BarButtons(screen);
    places.insert(places.end(), buttons.begin(), buttons.end());
    return places;
}

// What a box about the row must leave clear: the bar's buttons, and the room's objects unless a
// close-up stands over them (between its frame and the raised row there is no room for a box, which
// then stays just above the row over the frame's lower edge).
std::vector<Core::Rect> RowBoxClearOf(const CISpyScreen& screen)
{
    std::vector<Core::Rect> places = InsetFrame(screen) ? std::vector<Core::Rect>() : ShownObjects(screen);
    const std::vector<Core::Rect> buttons = BarButtons(screen);
    places.insert(places.end(), buttons.begin(), buttons.end());
    return places;
}

// The bubble without its tails.
Core::Rect BubbleBounds(CTutorialBox& look)
{
    const std::vector<Core::THolder<Core::CSprite>> tails = {look.GetTopLeftTail(), look.GetTopRightTail(),
                                                             look.GetBottomLeftTail(), look.GetBottomRightTail()};
    Core::Rect shown = Core::Rect::Empty();
    for (const auto& part : look.GetChildren())
        if (part && part->IsVisible() && part->GetAlpha() > 0.01f &&
            std::find(tails.begin(), tails.end(), part) == tails.end())
            part->ExtendBounds(shown);
    return shown;
}

// The bubble and the tail that shows: the three hidden tails stand wide of the bubble, and counted
// in they would keep the box from every place near the button it points at.
Core::Rect ShownBounds(CTutorialCore& box)
{
    const Core::THolder<CTutorialBox> look = box.GetBox();
    if (!look) return box.GetBounds();
    Core::Rect shown = Core::Rect::Empty();
    for (const auto& part : look->GetChildren())
        if (part && part->IsVisible() && part->GetAlpha() > 0.01f) part->ExtendBounds(shown);
    return shown.Width() > 0 ? shown : box.GetBounds();
}

// A dialog window is on over the scene: a box shown now would stand beside its words.
bool DialogOn(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies())
        if (const auto dialogs = Core::DynamicCast<CDialogStrategy>(strategy); dialogs && dialogs->GetDialogWindow())
            return true;
    return false;
}

} // namespace

Core::THolder<CTutorialStrategy> CTutorialStrategy::Create()
{
    return Core::THolder<CTutorialStrategy>(new CTutorialStrategy());
}

std::list<ScreenValueType> CTutorialStrategy::GetValueTypes()
{
    return {ScreenValueType::ShowTutorial, CancelPendingTutorial, HintChoiceEnd};
}

void CTutorialStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    if (type == ScreenValueType::ShowTutorial)
        ShowTutorial(Core::Utf8ToWide(data.Text));
    else if (type == CancelPendingTutorial && mapTimer > 0)
        mapTimer = -1;
    else if (type == HintChoiceEnd)
        EndCardPrompt();
}

void CTutorialStrategy::ShowTutorial(std::wstring wideName)
{
    CISpyScreen* screen = GetScreen();
    ProfileRecord& profile = CProfileManager::Current();
    const std::string name = Core::WideToUtf8(wideName);
    if (!screen || !profile.showTutorials) return;
    if (Met(name) && name != kMapTutorial) return;
    // Shown once the dialog has been read, or once the player has closed the box that is up (a box
    // stays until closed); the same box asked for again waits once.
    if (DialogOn(*screen) || (box && name != currentName)) {
        if (std::find(waiting.begin(), waiting.end(), wideName) == waiting.end()) waiting.push_back(wideName);
        return;
    }
    const bool standIn = name == kUseInventory && !Met(kInventoryItem);
    const std::wstring shownEntry = standIn ? Core::Utf8ToWide(kUseInventoryStandIn) : wideName;
    // A name the tutorial file does not list has neither words nor a place: no box, not an empty one.
    if (!CTutorialCore::HasEntry(shownEntry)) return;
    // A box that held the inventory up lets it down when another box takes its place.
    if (box && currentName == kUseInventory) Post(InventoryLockToggle, CScreenValueData());
    currentName = name;
    // Counted before this box's own records: the first box ever met shows the "Don't show" row.
    const bool firstEver = NoBoxSeenYet(profile);
    // The box up goes before this box's records are made: its own unread records go with it.
    TakeBoxOff();
    std::vector<std::string> records;
    if (name == kUseInventory) {
        if (standIn) {
            RecordShown(kInventoryItem, kUseInventory);
            RecordShown(kUseInventory, kUseInventory);
            records = {kInventoryItem, kUseInventory};
        }
        Post(InventoryLockToggle, CScreenValueData("dont_unlock"));
    }
    if (name == kMapTutorial) mapTimer = kMapRepeatSeconds;
    RecordShown(name, name);
    records.push_back(name);
    boxRecords = std::move(records);
    pressesSeen = screen->GetPressCount();
    box = CTutorialCore::Create();
    box->Show(shownEntry);
    if (!firstEver) {
        box->ShowDontShowRow(false);
        if (auto label = box->GetBox()->GetTextLabel())
            label->SetPositionXY(label->GetPosition().x, label->GetPosition().y + kTextDropWithoutCheckBox);
    }
    box->SetLayer(kBoxLayer);
    box->SetAlpha(0);
    if (Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel()) {
        hud->AddChild(Core::THolder<Core::CComponent>(box));
        hud->AddControl(Core::THolder<Core::UI::CControlBase>(box));
    }
    KeepBoxOnScreenPlace();
    Core::PlaySoundByName("A Tutorial appears", false, 0.0f);
    CActionChain().Wait(kShowWaitSeconds).Fade(box, kFadeSeconds, 0.0f, 1.0f).Run(screen->GetActions());
}

void CTutorialStrategy::Update(float dt)
{
    CheatStep();
    if (!waiting.empty() && !box && GetScreen() && !DialogOn(*GetScreen())) {
        const std::wstring next = waiting.front();
        waiting.pop_front();
        ShowTutorial(next);
    }
    if (mapTimer > 0) {
        mapTimer -= dt;
        if (mapTimer <= 0) {
            Post(ScreenValueType::ShowTutorial, CScreenValueData(kMapTutorial));
            return;
        }
    }
    KeepBoxOnScreenPlace();
    MarkSeenOnceWhole();
    CISpyScreen* screen = GetScreen();
    if (!box || currentName.empty() || !screen) return;
    if (HoldBackForDialog(*screen)) return;
    const std::uint32_t presses = screen->GetPressCount();
    if (presses == pressesSeen) return;
    pressesSeen = presses;
    // Only the check box keeps the box up, to be ticked; a press on the words closes it, as one
    // beside it does, so that a box over the scene never stands in the player's way.
    const auto& check = box->checkBox;
    if (check && check->IsVisible() && check->HitTest(screen->GetPressPosition())) return;
    CloseBox();
}

// A box shown just before a dialog opened stays out of sight (the dialog's clicks not closing it)
// until the dialog has been read, then fades in again.
bool CTutorialStrategy::HoldBackForDialog(CISpyScreen& screen)
{
    if (DialogOn(screen)) {
        box->SetVisible(false);
        pressesSeen = screen.GetPressCount();
        heldBack = true;
        return true;
    }
    if (!heldBack) return false;
    heldBack = false;
    box->Reveal();
    box->SetAlpha(0);
    CActionChain().Wait(kShowWaitSeconds).Fade(box, kFadeSeconds, 0.0f, 1.0f).Run(screen.GetActions());
    return true;
}

// The choice it asked for is over: the prompt goes, or never comes if it was still waiting.
void CTutorialStrategy::EndCardPrompt()
{
    std::erase(waiting, Core::Utf8ToWide(kChooseCard));
    if (box && currentName == kChooseCard) CloseBox();
}

void CTutorialStrategy::CloseBox()
{
    TakeBoxOff();
    if (currentName == kUseInventory) Post(InventoryLockToggle, CScreenValueData());
    currentName.clear();
}

// In cheat mode "K" shows the file's boxes one after another, each as if met for the first time, so
// that every box can be looked at (some belong to items the demo's rooms never give).
void CTutorialStrategy::CheatStep()
{
    if (!CheatKeyTyped('K')) return;
    const std::vector<std::wstring> names = CTutorialCore::Names();
    if (names.empty()) return;
    const std::wstring& name = names[cheatNext++ % names.size()];
    CProfileManager::Current().shownTutorials.erase(Core::WideToUtf8(name));
    if (box) CloseBox(); // the walk goes on at each key, not waiting for a click
    ShowTutorial(name);
}

// The screen's corner, seen from the HUD, is known once the screen stands in its place: the box is
// put there again each frame. While the inventory panel is raised over the box's place, the box
// moves to the nearest place above it that leaves the room's objects, the row and an open close-up
// clear (only rising when there is none); a box about the row stays above it, its tail on it.
void CTutorialStrategy::KeepBoxOnScreenPlace()
{
    CISpyScreen* screen = GetScreen();
    if (!box || !screen) return;
    const Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel();
    if (!hud) return;
    // A box in sight keeps still as the row goes down beneath it, so that its check box stays where
    // the player sees it and aims; it only rises, should the row come up over it.
    if (box->IsVisible() && box->GetAlpha() > 0.0f) {
        const std::optional<Core::Rect> row = PanelBounds(*hud);
        if (!row || ShownBounds(*box).bottom <= row->top) return;
    }
    StretchTail(nullptr, 0);
    box->SetPosition(ScreenPointIn(*hud, Core::Vector2(0, 0)));
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    const Core::Rect screenRect(0, engine ? static_cast<float>(engine->System_GetStateInt(ScreenWidth)) : 0.0f, 0,
                                engine ? static_cast<float>(engine->System_GetStateInt(ScreenHeight)) : 0.0f);
    if (PointsAtRow()) ShowRowTail(screenRect.bottom);
    const std::optional<Core::Rect> row = PanelBounds(*hud);
    const Core::Rect bounds = ShownBounds(*box);
    if (!row || bounds.bottom <= row->top || !engine) return;
    if (PointsAtRow()) {
        PlaceAboveRow(*hud, screenRect, *row);
        return;
    }
    const std::function<bool(Core::Vector2)> aims = KeepsItsAim(screenRect.bottom);
    box->SetPosition(ScreenPointIn(*hud, ClearPlaceShift(bounds, screenRect, row->top, PlacesInPlay(*screen), aims)));
}

// A box whose lower tail, where the file puts it, points at one of the bar's buttons (the hint's box
// at the hint wheel) points at it still where the raised row moves it: the test of a shift that
// keeps that aim. None for a box that points at none.
std::function<bool(Core::Vector2)> CTutorialStrategy::KeepsItsAim(float foot) const
{
    const Core::THolder<CTutorialBox> look = box->GetBox();
    if (!look) return {};
    for (const bool right : {false, true}) {
        const Core::THolder<Core::CSprite> tail = right ? look->GetBottomRightTail() : look->GetBottomLeftTail();
        if (!tail || tail->GetAlpha() <= 0.0f) continue;
        const Core::Rect at = tail->GetBounds();
        for (const Core::Rect& button : BarButtons(*GetScreen()))
            if (TailLine(at, right, foot).Overlaps(button))
                return [at, right, foot, button](Core::Vector2 d) {
                    return TailLine(at.Shifted(d.x, d.y), right, foot).Overlaps(button);
                };
    }
    return {};
}

// Just above the row, its tail on it; where that covers the room's objects or the bar's buttons, the
// nearest place higher up that leaves them clear, the tail grown down to the row (the file's corner
// tried first, then the other). With no such place it stays just above the row, clear of the bar.
void CTutorialStrategy::PlaceAboveRow(Core::CTransformParent& hud, const Core::Rect& screenRect, const Core::Rect& row)
{
    const std::vector<Core::Rect> keepClear = RowBoxClearOf(*GetScreen());
    const bool filesRight = box->type == "bottom_right";
    for (const bool right : {filesRight, !filesRight}) {
        const Core::THolder<Core::CSprite> tail = ShowDownTail(right);
        if (!tail) continue;
        const float lift = row.top - tail->GetBounds().bottom;
        const std::optional<Core::Vector2> shift =
            RowPlaceShift(BubbleBounds(*box->GetBox()).Shifted(0.0f, lift), tail->GetBounds().Shifted(0.0f, lift),
                          screenRect, row, keepClear);
        if (!shift) continue;
        StretchTail(tail, -shift->y);
        box->SetPosition(ScreenPointIn(hud, Core::Vector2(shift->x, lift + shift->y)));
        return;
    }
    ShowDownTail(filesRight);
    box->SetPosition(
        ScreenPointIn(hud, ClearPlaceShift(ShownBounds(*box), screenRect, row.top, BarButtons(*GetScreen()))));
}

// The file's down tail, unless its line, carried on to the screen's foot, meets the hint wheel or the
// menu button while the other's does not: the box names the row, and with the row down the file's
// corner may aim at the bar's buttons beside it.
void CTutorialStrategy::ShowRowTail(float foot)
{
    const bool filesRight = box->type == "bottom_right";
    const std::vector<Core::Rect> buttons = BarButtons(*GetScreen());
    const auto aimsAtAButton = [&](bool right) {
        const Core::THolder<Core::CSprite> tail = ShowDownTail(right);
        if (!tail) return false;
        const Core::Rect line = TailLine(tail->GetBounds(), right, foot);
        return std::any_of(buttons.begin(), buttons.end(), [&](const Core::Rect& b) { return line.Overlaps(b); });
    };
    const bool right = aimsAtAButton(filesRight) && !aimsAtAButton(!filesRight) ? !filesRight : filesRight;
    ShowDownTail(right);
}

// Shows one of the two tails that point down (the other hidden); the one shown.
Core::THolder<Core::CSprite> CTutorialStrategy::ShowDownTail(bool right)
{
    const Core::THolder<CTutorialBox> look = box->GetBox();
    if (!look) return nullptr;
    const auto shown = right ? look->GetBottomRightTail() : look->GetBottomLeftTail();
    const auto hidden = right ? look->GetBottomLeftTail() : look->GetBottomRightTail();
    if (hidden) hidden->SetAlpha(0.0f);
    if (shown) shown->SetAlpha(1.0f);
    return shown;
}

// The tail grown `by` pixels down, its top kept at the bubble; the tail grown before goes back first.
void CTutorialStrategy::StretchTail(const Core::THolder<Core::CSprite>& tail, float by)
{
    if (grown.tail) {
        grown.tail->SetScale(grown.scale);
        grown.tail->SetPosition(grown.position);
        grown = {};
    }
    if (!tail || by <= 0) return;
    grown = {tail, tail->GetScale(), tail->GetPosition()};
    const Core::Rect rest = tail->GetBounds();
    if (rest.Height() <= 0) return;
    tail->SetScaleXY(grown.scale.x, grown.scale.y * (rest.Height() + by) / rest.Height());
    tail->SetPositionXY(grown.position.x, grown.position.y + rest.top - tail->GetBounds().top);
}

// The boxes about the inventory row: their tail points down at it.
bool CTutorialStrategy::PointsAtRow() const
{
    return currentName == kUseInventory || currentName == kUseInventoryStandIn || currentName == kInventoryItem;
}

// A box closed while it still came in was never read: only one drawn whole counts as the box seen,
// so the first box a player reads is the one that offers "Don't show".
void CTutorialStrategy::MarkSeenOnceWhole()
{
    if (!box || boxRecords.empty() || !box->IsVisible() || box->GetWorldAlpha() < kWholeAlpha) return;
    for (auto& [key, entry] : CProfileManager::Current().shownTutorials)
        if (std::find(boxRecords.begin(), boxRecords.end(), key) != boxRecords.end())
            entry.shown = ShownTutorial::kBoxSeen;
    boxRecords.clear();
}

// Out of the HUD at once, without a fade.
void CTutorialStrategy::TakeBoxOff()
{
    if (!box) return;
    WithdrawUnseen();
    grown = {};
    Core::THolder<CTutorialCore> old = box;
    box = nullptr;
    if (CISpyScreen* screen = GetScreen()) {
        if (Core::THolder<Core::UI::CControlBase> hud = screen->GetHudPanel()) {
            hud->RemoveControl(Core::THolder<Core::UI::CControlBase>(old));
            hud->RemoveChild(Core::THolder<Core::CComponent>(old));
        }
    }
    old->Remove(false);
}

// Recorded, by a box read whole, by the hint, or by the box now coming in. A record left unread
// (a save written while a box still came in) does not count.
bool CTutorialStrategy::Met(const std::string& key) const
{
    const auto& shown = CProfileManager::Current().shownTutorials;
    if (!shown.contains(key)) return false;
    return shown.at(key).shown != 0 || std::find(boxRecords.begin(), boxRecords.end(), key) != boxRecords.end();
}

// A box that goes before it came in whole was never read: its records go too, so that it comes
// again the next time it falls due (the row's box at the next item taken). A record the hint has
// answered meanwhile stays.
void CTutorialStrategy::WithdrawUnseen()
{
    auto& shown = CProfileManager::Current().shownTutorials;
    for (const std::string& key : boxRecords)
        if (shown.contains(key) && shown.at(key).shown == 0) shown.erase(key);
    boxRecords.clear();
}

// The scene ends with a box still coming in: it is not met either.
void CTutorialStrategy::Leave() { WithdrawUnseen(); }

void CTutorialStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    if (CISpyScreen* screen = GetScreen()) screen->SendValue(type, std::move(data));
}

} // namespace ISpy
