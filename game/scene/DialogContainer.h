#pragma once
// The dialog window: plays one dialog over the scene, page by page, with the speakers' portraits
// at their sides and a speech scroll pointing at the speaker's mouth. A click goes on; Finished
// tells the host that the dialog has played out. Every delayed step runs on the window's own
// action runner, so nothing outlives the window.
#include "core2/ActionWorker.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/DialogBubbleBase.h"
#include "game/scene/DlgCharacter.h"
#include "game/scene/Reply.h"
#include <string>
#include <vector>

namespace Anims {
class CButtonBase;
}

namespace ISpy {

class CDialogContainer : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CDialogContainer();
    ~CDialogContainer() override;

    bool HitTest(const Core::Vector2& point) override;
    // Also takes apart the portraits that are off screen (their children hold them).
    void Remove(bool unloadTextures) override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;

    virtual void OnSkipButton();
    // The generated view supplies its skip button and the two speaker places.
    virtual Core::THolder<Anims::CButtonBase> GetSkipButton() = 0;
    virtual Core::THolder<Core::CComponent> GetSpeakerPlaceLeft() = 0;
    virtual Core::THolder<Core::CComponent> GetSpeakerPlaceRight() = 0;

    void SetBigScroll(Core::THolder<CDialogBubbleBase> scroll);
    void SetSmallScroll(Core::THolder<CDialogBubbleBase> scroll);
    void Open(std::wstring id);
    void Next();
    void ShowPage();
    void ShowCharacter(std::wstring speaker, CharacterPosition side);
    void HideCharacter(std::wstring speaker);
    void ShowText(std::wstring speaker, std::wstring text);
    void HideScrolls();
    void ClearBusy() { Busy = false; }
    void Skip();
    std::wstring GetCurrentSpeaker() const;

    std::int32_t SmallScrollLimit = 120;
    std::vector<Core::THolder<CReply>> Replies;
    std::vector<Core::THolder<CReply>>::iterator CurrentReply;
    // Insertion-ordered, so that portraits are hidden in the order the speakers first spoke.
    Core::TOrderedMap<std::wstring, Core::THolder<CDlgCharacter>> Portraits;
    Core::THolder<CDialogBubbleBase> BigScroll;
    Core::THolder<CDialogBubbleBase> SmallScroll;
    std::wstring DialogId;
    bool Busy = false;
    bool Finished = false;
    // How many pages the dialog has shown. The first one stands this long once shown before a
    // click is taken: a click meant for the chapter title or screen before it (which may end by
    // itself just then) would page it unread.
    int PagesShown = 0;
    static constexpr float kFirstPageHold = 1.0f;
    // The first page is still coming in or standing its hold: it takes no click yet.
    bool FirstPageStanding() const { return Busy && !Finished && PagesShown <= 1; }

private:
    void KeepScroll(Core::THolder<CDialogBubbleBase>& slot, Core::THolder<CDialogBubbleBase> scroll);
    void AddReply(const State::DialogLine& line);
    Core::THolder<CDlgCharacter> MakePortrait(const std::wstring& speaker);
    void LayOutScroll(CDialogBubbleBase& scroll, CharacterPosition side);
    std::wstring SpeakerName(const std::wstring& speaker) const;
    void FadeOutAndRemove(const Core::THolder<CDlgCharacter>& portrait);
    void FinishAfterFade(bool queued);
    void RemovePortrait(Core::THolder<CDlgCharacter> portrait);
    void OnSkipClicked(Core::THolder<Core::UI::CControlBase> button, const Core::Vector2& point, Core::Input::Key key);
    Core::THolder<CDlgCharacter> PortraitOf(const std::wstring& speaker);
};

} // namespace ISpy
