#pragma once
// The credits scroll once, alone after the last cut scene or pushed over the options dialog; the
// scroll's end or a click leaves them.
#include "game/screens/LayoutScreenBase.h"

namespace Screens {

class CCreditsScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CCreditsScreen";

    static Core::THolder<CCreditsScreen>& Create(Core::THolder<CCreditsScreen>& out);

    void Init() override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    virtual void OnScrollFinished(Core::THolder<Core::CAnimation> animation);

    // With an owner back to it with a fade; alone (after the end of the game) to a new main menu.
    void Leave();
    bool IsLeaving() const { return m_leaving; }

private:
    void CloseQuietly();

    // A click's fade-close and the scroll's end may both come; only the first one leaves.
    bool m_leaving = false;
};

} // namespace Screens
