#pragma once
// After the splash: builds the main menu once, one step per frame, through the warm-up queue, so
// that its textures are loaded before it is first shown; a bar shows the progress and sounds
// requested by name are dropped meanwhile. Then the main menu, made afresh, or at first start the
// name editor alone.
#include "game/screens/LayoutScreenBase.h"
#include "core2/UI/ProgressBar.h"

namespace Screens {

class CLoadingScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CLoadingScreen";

    static Core::THolder<CLoadingScreen>& Create(Core::THolder<CLoadingScreen>& out);
    ~CLoadingScreen() override;

    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnShown() override;

    virtual void OnComponentReady(Core::THolder<Core::CComponent> component);
    virtual void FinishLoading();

    Core::THolder<Core::UI::CProgressBar> GetProgressBar() const
    {
        return GetRole<Core::UI::CProgressBar>(L"Progress");
    }
    bool IsFinished() const { return m_finished; }

private:
    void UpdateBar();
    void Unsubscribe();

    bool m_subscribed = false;
    bool m_finished = false;
};

} // namespace Screens
