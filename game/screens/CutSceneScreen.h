#pragma once
// The full screen that plays one cut scene: the one named by CurrentCutSceneName, with its ambient
// loops and two small buttons (next page, skip comic) that fade in at the top right. The cut scene
// itself leaves for the game screen or the credits when it is over.
#include "core2/UI/Button.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/CutScene.h"

namespace Screens {

class CCutSceneScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CCutSceneScreen> Create();
    ~CCutSceneScreen() override;

    void Init() override;
    // Escape skips the comic on show.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnEscape() override;
    void OnUpdate(const float& dt) override;
    // Stops the ambient loops, raises the close event and lets go of the cut scene.
    void OnClose() override;

    void OnNextPageClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                         Core::Input::Key key);
    void OnSkipClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    const Core::THolder<CCutScene>& GetCutScene() const { return m_cutScene; }
    const Core::THolder<Core::UI::CButton>& GetNextPageButton() const { return m_nextPage; }
    const Core::THolder<Core::UI::CButton>& GetSkipButton() const { return m_skip; }

    static constexpr float kAmbientFade = 2.0f;
    static constexpr float kButtonFade = 2.0f;

private:
    // A page's window left open cuts off what is drawn after it: the buttons do not show then.
    bool ButtonsCutOff();
    void AddButton(const Core::THolder<Core::UI::CButton>& button, float x,
                   void (CCutSceneScreen::*onClick)(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                                    Core::Input::Key));

    Core::THolder<CCutScene> m_cutScene;
    Core::THolder<Core::UI::CButton> m_nextPage;
    Core::THolder<Core::UI::CButton> m_skip;
};

} // namespace Screens
