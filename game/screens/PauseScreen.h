#pragma once
// Shown by the shell while the window has no focus: drawn at once over the last picture, and faded
// out when the focus returns. Its textures stay loaded whatever its close is asked.
#include "core2/Sprite.h"
#include "game/screens/LayoutScreenBase.h"

namespace Screens {

class CPauseScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CPauseScreen";

    static Core::THolder<CPauseScreen> Create();
    CPauseScreen();
    ~CPauseScreen() override;
    void Remove(bool unloadTextures) override;
    void Activate() override;
    void Hide() override;

    // The dark plate under the caption; empty until the screen is shown.
    const Core::THolder<Core::CSprite>& CaptionPlate() const { return m_captionPlate; }

private:
    void CloseSelf();
    void BackCaption();

    Core::THolder<Core::CSprite> m_captionPlate;
};

} // namespace Screens
