#pragma once
// The first screen: the splash pictures one after another, each faded in, held and faded out; then
// the loading screen.
#include "core2/Sprite.h"
#include "core2/UI/ScreenBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Screens {

struct SplashEntry {
    std::string filename;
    std::int32_t timeToShow = 0;
    bool skip = false;
};

class CSplashScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CSplashScreen>& Create(Core::THolder<CSplashScreen>& out);

    void Init() override;
    // Any click leaves: Escape is a click.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void Remove(bool unloadTextures) override;

    const std::vector<SplashEntry>& GetEntries() const { return m_entries; }
    std::int32_t GetCurrentIndex() const { return m_currentIndex; }
    bool IsPictureShown() const { return m_pictureShown; }
    const Core::THolder<Core::CSprite>& GetPicture() const { return m_picture; }

    // The sequence as the file describes it; throws the XML layer's exception on any read failure.
    static std::vector<SplashEntry> ReadEntries(const std::string& path);

private:
    void ShowCurrentPicture();
    void HideCurrentPicture();
    void OnPictureShown();
    void OnPictureHidden();
    void GoToLoading();

    std::vector<SplashEntry> m_entries;
    Core::THolder<Core::CSprite> m_picture;
    std::int32_t m_currentIndex = 0;
    float m_elapsed = 0.0f;
    bool m_pictureShown = false;
    bool m_leaving = false;
};

} // namespace Screens
