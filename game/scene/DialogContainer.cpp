#include "game/scene/DialogContainer.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/Folders.h"
#include "game/scene/CheatKey.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/ExecuteAction1.h"
#include "core2/ExecuteAction2.h"
#include "core2/FlyAction.h"
#include "core2/SetValueAction.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/scene/ReadingHold.h"
#include "game/scene/SceneLog.h"
#include "game/scene/StandInPortrait.h"
#include <cmath>

using namespace State;

namespace ISpy {

using Core::THolder;

namespace {

constexpr float kFadeTime = 0.25f;
constexpr std::int32_t kScrollLayer = 4;
constexpr std::int32_t kPortraitLayer = 5;

THolder<Core::CActionBase> FadePart(THolder<Core::CComponent> component, float from, float to)
{
    return Core::MakeFadeAction(std::move(component), kFadeTime, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Plain replacement: a page may hold "%" or other pattern characters of its own.
std::wstring InsertDisplayName(std::wstring text)
{
    const std::wstring name = CProfileManager::Current().displayName;
    for (auto at = text.find(L"{0}"); at != std::wstring::npos; at = text.find(L"{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}

void Introduce(const std::wstring& speaker) { CProfileManager::Current().knownCharacters[speaker] = 1; }

} // namespace

CDialogContainer::CDialogContainer() : CurrentReply(Replies.end()) {}

CDialogContainer::~CDialogContainer()
{
    ClearActions();
    for (auto* scroll : {&BigScroll, &SmallScroll}) {
        if (*scroll) (*scroll)->Remove(false);
        *scroll = nullptr;
    }
    Replies.clear();
    Portraits.clear();
}

bool CDialogContainer::HitTest(const Core::Vector2&) { return true; }

void CDialogContainer::Remove(bool unloadTextures)
{
    THolder<Core::CComponent> keep = KeepAlive();
    ClearActions();
    for (const auto& entry : Portraits)
        entry.second->Remove(unloadTextures);
    Portraits.clear();
    CControlBase::Remove(unloadTextures);
}

void CDialogContainer::OnUpdate(const float& dt)
{
    UpdateActions(dt);
    if (IsEnabled() && ISpy::CheatKeyTyped('S')) Skip();
}

void CDialogContainer::OnClick(const Core::Vector2&, Core::Input::Key)
{
    if (Busy) return;
    Busy = true;
    Next();
}

void CDialogContainer::OnSkipButton() { Skip(); }

void CDialogContainer::SetBigScroll(THolder<CDialogBubbleBase> scroll) { KeepScroll(BigScroll, std::move(scroll)); }

void CDialogContainer::SetSmallScroll(THolder<CDialogBubbleBase> scroll) { KeepScroll(SmallScroll, std::move(scroll)); }

void CDialogContainer::KeepScroll(THolder<CDialogBubbleBase>& slot, THolder<CDialogBubbleBase> scroll)
{
    slot = std::move(scroll);
    if (!slot) return;
    slot->SetAlpha(0);
    slot->SetLayer(kScrollLayer);
    slot->SetPositionXY(0, -100);
    AddChild(slot);
}

void CDialogContainer::Open(std::wstring id)
{
    DialogId = Core::ToUpper(id);
    const std::vector<DialogLine> lines = CGameData::Instance().GetDialogLines(DialogId);
    for (const auto& line : lines)
        AddReply(line);
    CurrentReply = Replies.begin();
    Busy = true;
    if (auto button = GetSkipButton()) {
        THolder<Core::CLabel> label;
        if (button->GetLabel(label)) label->SetText(L"Skip");
        button->GetClickEvent().Add(MakeDelegate(this, &CDialogContainer::OnSkipClicked));
        button->SetVisible(false);
    }
    Next();
}

void CDialogContainer::OnSkipClicked(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key)
{
    OnSkipButton();
}

void CDialogContainer::AddReply(const DialogLine& line)
{
    THolder<CReply> reply(new CReply);
    reply->Parse(line);
    Replies.push_back(reply);
    if (auto known = Portraits.find(reply->Speaker); known != Portraits.end()) {
        if (reply->Side == CharacterPosition::Unset) reply->Side = known->second->Side;
        return;
    }
    // A first reply without a side stands on the right, where its scroll is laid out anyway.
    if (reply->Side == CharacterPosition::Unset) reply->Side = CharacterPosition::Right;
    THolder<CDlgCharacter> portrait = MakePortrait(reply->Speaker);
    portrait->SetSide(reply->Side);
    portrait->Hidden = true;
    portrait->SetLayer(kPortraitLayer);
    Portraits[reply->Speaker] = portrait;
}

THolder<CDlgCharacter> CDialogContainer::MakePortrait(const std::wstring& speaker)
{
    if (auto portrait = Anims::Characters::TryCreate<CDlgCharacter>(speaker)) return portrait;
    ISpy::LogSceneProblem("dialog " + Core::NarrowCopy(DialogId) + ": no portrait for speaker " +
                          Core::NarrowCopy(speaker));
    return CStandInPortrait::Create(speaker);
}

THolder<CDlgCharacter> CDialogContainer::PortraitOf(const std::wstring& speaker)
{
    auto it = Portraits.find(speaker);
    return it == Portraits.end() ? THolder<CDlgCharacter>() : it->second;
}

void CDialogContainer::Next()
{
    if (CurrentReply == Replies.end()) {
        HideScrolls();
        for (const auto& entry : Portraits)
            HideCharacter(entry.first);
        FinishAfterFade(true);
        return;
    }
    CReply& reply = **CurrentReply;
    const auto following = std::next(CurrentReply);
    if (reply.Act == L"next" && following != Replies.end()) {
        if (auto portrait = PortraitOf((*following)->Speaker); portrait && portrait->Hidden)
            ShowCharacter((*following)->Speaker, (*following)->Side);
    }
    if (reply.CurrentPage != reply.Pages.end()) {
        ShowPage();
        return;
    }
    if (reply.Act == L"leave") {
        HideCharacter(reply.Speaker);
        if (auto portrait = PortraitOf(reply.Speaker)) portrait->Hidden = true;
    } else if (reply.Act == L"intro") {
        Introduce(reply.Speaker);
    }
    ++CurrentReply;
    Next();
}

void CDialogContainer::ShowPage()
{
    CReply& reply = **CurrentReply;
    ++PagesShown;
    const std::wstring text = InsertDisplayName(*reply.CurrentPage++);
    const THolder<CDlgCharacter> speaker = PortraitOf(reply.Speaker);
    const CharacterPosition side = reply.Side;

    if ((BigScroll && BigScroll->GetAlpha() > 0) || (SmallScroll && SmallScroll->GetAlpha() > 0)) {
        QueueAction(Core::CExecuteAction::Create(MakeDelegate(this, &CDialogContainer::HideScrolls)));
        QueueAction(Core::CWaitAction::Create(kFadeTime));
    }
    bool hidAny = false;
    for (const auto& [id, portrait] : Portraits) {
        if (portrait == speaker) {
            if (portrait->Side == side) continue;
            // Mirrored once it has faded out, to come in at the other side.
            AddAction(Core::CWaitAction::Create(kFadeTime))
                ->AddFollowUp(Core::CExecuteAction1<CharacterPosition>::Create(
                    MakeDelegate(portrait.Get(), &CDlgCharacter::SetSide), side));
        } else if (portrait->Hidden || portrait->Side != side) {
            continue;
        }
        portrait->Hidden = true;
        HideCharacter(id);
        hidAny = true;
    }
    if (hidAny) QueueAction(Core::CWaitAction::Create(kFadeTime));
    if (speaker && speaker->Hidden) {
        QueueAction(Core::CExecuteAction2<std::wstring, CharacterPosition>::Create(
            MakeDelegate(this, &CDialogContainer::ShowCharacter), reply.Speaker, side));
        QueueAction(Core::CWaitAction::Create(kFadeTime));
    }
    QueueAction(Core::CExecuteAction2<std::wstring, std::wstring>::Create(
        MakeDelegate(this, &CDialogContainer::ShowText), reply.Speaker, text));
}

void CDialogContainer::ShowCharacter(std::wstring speaker, CharacterPosition side)
{
    THolder<CDlgCharacter> portrait = PortraitOf(speaker);
    if (!portrait) return;
    if (side != CharacterPosition::Unset) {
        portrait->SetSide(side);
        auto place = side == CharacterPosition::Left ? GetSpeakerPlaceLeft() : GetSpeakerPlaceRight();
        if (place) portrait->SetPosition(place->GetPosition());
    }
    portrait->Hidden = false;
    portrait->SetLayer(kPortraitLayer);
    portrait->SetAlpha(0);
    AddChild(portrait);
    AddAction(FadePart(portrait, 0, 1));
}

void CDialogContainer::HideCharacter(std::wstring speaker)
{
    if (auto portrait = PortraitOf(speaker)) FadeOutAndRemove(portrait);
}

void CDialogContainer::FadeOutAndRemove(const THolder<CDlgCharacter>& portrait)
{
    AddAction(FadePart(portrait, 1, 0))
        ->AddFollowUp(Core::CExecuteAction1<THolder<CDlgCharacter>>::Create(
            MakeDelegate(this, &CDialogContainer::RemovePortrait), portrait));
}

// The portrait leaves its parent but keeps its own children, to come back later.
void CDialogContainer::RemovePortrait(THolder<CDlgCharacter> portrait)
{
    if (auto parent = Core::ParentContainerOf(*portrait)) parent->RemoveChild(portrait);
}

void CDialogContainer::ShowText(std::wstring speaker, std::wstring text)
{
    THolder<CDialogBubbleBase> scroll =
        static_cast<std::int64_t>(text.size()) > SmallScrollLimit ? BigScroll : SmallScroll;
    THolder<CDlgCharacter> portrait = PortraitOf(speaker);
    if (!scroll || !portrait) {
        ClearBusy(); // nothing to fade in; the player must still be able to go on
        return;
    }
    Core::Vector2 anchor = portrait->GetPosition();
    if (auto mouth = portrait->GetMouth()) anchor = WorldToLocal(portrait->LocalToWorld(mouth->GetPosition()));
    LayOutScroll(*scroll, portrait->Side);
    scroll->SetPosition(anchor);
    if (auto label = scroll->GetTextLabel()) label->SetText(text);
    const bool introduced = CProfileManager::Current().knownCharacters[speaker] == 1; // a missing entry is added as 0
    if (auto label = scroll->GetNameLabel()) label->SetText(introduced ? SpeakerName(speaker) : std::wstring());
    THolder<Core::CActionBase> shown = AddAction(FadePart(scroll, 0, 1));
    if (PagesShown == 1) shown = shown->AddFollowUp(CReadingHold::Create(kFirstPageHold));
    shown->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CDialogContainer::ClearBusy)));
}

// The labels are mirrored back inside a mirrored scroll so that their text reads normally.
void CDialogContainer::LayOutScroll(CDialogBubbleBase& scroll, CharacterPosition side)
{
    const float sign = side == CharacterPosition::Left ? 1.0f : -1.0f;
    const auto place = side == CharacterPosition::Left ? scroll.GetLeftPos() : scroll.GetRightPos();
    const Core::Vector2 at = place ? place->GetPosition() : Core::Vector2{0, 0};
    const Core::Vector2 scale = scroll.GetScale();
    scroll.SetScaleXY(sign * std::fabs(scale.x), scale.y);
    if (auto label = scroll.GetTextLabel()) {
        label->SetX(at.x);
        label->SetScaleXY(sign * std::fabs(label->GetScale().x), label->GetScale().y);
    }
    if (auto label = scroll.GetNameLabel()) {
        label->SetPosition(at);
        label->SetScaleXY(sign * std::fabs(label->GetScale().x), label->GetScale().y);
    }
}

std::wstring CDialogContainer::SpeakerName(const std::wstring& speaker) const
{
    // A player started by a developer route has no name; its lines still need someone over them.
    if (speaker == L"PLAYER" && !CProfileManager::Current().displayName.empty())
        return CProfileManager::Current().displayName;
    return Core::GetText(speaker, L"Characters");
}

void CDialogContainer::HideScrolls()
{
    for (auto* scroll : {&BigScroll, &SmallScroll}) {
        if (!*scroll) continue;
        const float from = (*scroll)->HasParent() ? (*scroll)->GetWorldAlpha() : (*scroll)->GetAlpha();
        AddAction(FadePart(*scroll, from, 0));
    }
}

void CDialogContainer::Skip()
{
    if (Busy) return;
    if (Replies.size() < 2) Next();
    for (auto it = CurrentReply; it != Replies.end(); ++it)
        if ((*it)->Act == L"intro") Introduce((*it)->Speaker);
    for (const auto& entry : Portraits)
        if (!entry.second->Hidden) FadeOutAndRemove(entry.second);
    HideScrolls();
    FinishAfterFade(false);
    Busy = true;
}

// After the last page the wait joins the end of the queue; a skip starts it at once.
void CDialogContainer::FinishAfterFade(bool queued)
{
    auto wait = Core::CWaitAction::Create(kFadeTime);
    wait->AddFollowUp(Core::CSetValueAction<bool>::Create(&Finished, true));
    if (queued)
        QueueAction(wait);
    else
        AddAction(wait);
}

std::wstring CDialogContainer::GetCurrentSpeaker() const
{
    return CurrentReply == Replies.end() ? std::wstring() : (*CurrentReply)->Speaker;
}

} // namespace ISpy
