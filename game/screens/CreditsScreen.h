#pragma once
// The credits scroll once, alone after the last cut scene or pushed over the options dialog; the
// scroll's end (once its last line has passed) or a click leaves them (after the game's end, once their first moment has passed).
#include "game/screens/LayoutScreenBase.h"

namespace Screens {

class CCreditsScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CCreditsScreen";

    static Core::THolder<CCreditsScreen>& Create(Core::THolder<CCreditsScreen>& out);

    void Init() override;
    // Any click leaves: Escape is a click.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnShown() override;
    void Tick(const float& dt) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    virtual void OnScrollFinished(Core::THolder<Core::CAnimation> animation);

    // With an owner back to it with a fade; alone (after the end of the game) to a new main menu.
    void Leave();
    bool IsLeaving() const { return m_leaving; }
    // After the last cut scene the player may still be clicking through its pages: for a while
    // once they show, the credits take no click where the cut scene's page and skip buttons were
    // (the top right corner).
    static constexpr float kCornerDeafSeconds = 2.5f;
    static bool InButtonCorner(const Core::Vector2& point) { return point.x > 900.0f && point.y < 70.0f; }

private:
    void CloseQuietly();
    bool TextHasPassed();

    // A click's fade-close and the scroll's end may both come; only the first one leaves.
    bool m_leaving = false;
    float m_shownFor = kCornerDeafSeconds; // counted from their showing after the game's end only
};

} // namespace Screens
