#pragma once
// Hosts the dialog window over the scene: a start request (or a dialog still pending in the profile
// when the scene starts) opens it, keeping scene presses and the HUD buttons blocked meanwhile; when
// it has played out the scene hears the window-closed event, the dialog's own end event and the
// dialog-ended event, in that order.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/ScreenStrategyBase.h"
#include <cstdint>
#include <list>
#include <string>

namespace ISpy {

class CDialogStrategy : public CScreenStrategyBase {
public:
    static constexpr std::uint32_t kBlockHudFlag = 32;
    static constexpr std::uint32_t kBlockSceneFlag = 64;
    static constexpr std::int32_t kWindowLayer = 950;

    CDialogStrategy() = default;
    ~CDialogStrategy() override;
    static Core::THolder<CDialogStrategy> Create();

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    void Leave() override;
    void Update(float dt) override;
    bool Start() override;

    void OpenDialog(std::wstring id);
    void OnDialogClosed(Core::THolder<Core::UI::CControlBase> control);

    const Core::THolder<CDialogContainer>& GetDialogWindow() const { return DialogWindow; }

    Core::THolder<CDialogContainer> DialogWindow;

private:
    void PostSpeakerEventOnce();
    void EndDialog();
    void Post(ScreenValueType type, CScreenValueData data);

    // Cleared each time a dialog with a speaker event opens (see StoryRules.h), so every playing of
    // it (any profile) gets the event once.
    bool m_speakerEventPosted = false;
};

} // namespace ISpy
