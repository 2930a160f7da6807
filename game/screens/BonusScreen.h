#pragma once
// The bonus wallpapers: one large picture per ship location, paged with two arrows. A location the
// current profile has visited shows in colour and can become the desktop background; the others
// show grey under the lock.
#include "game/screens/DialogBase.h"
#include "core2/Label.h"
#include "core2/UI/Button.h"
#include "core2/Sprite.h"
#include "game/screens/MessageScreen.h"
#include <string>
#include <vector>

namespace Screens {

class CBonusScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CBonusScreen";

    // The locations in paging order; each is also the file name of its picture.
    static const std::vector<std::string>& WallpaperNames();

    void Init() override;
    // Escape is its Close.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnClose() override;
    void Remove(bool unloadTextures) override;

    // Plain handlers, bound directly.
    void OnCloseButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void ShowPrevious(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void ShowNext(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void SetWallpaper(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    std::int32_t GetIndex() const { return m_index; }
    const std::vector<Core::THolder<Core::CSprite>>& GetPictures() const { return m_pictures; }
    Core::THolder<Core::CSprite> GetShown() const { return m_shown; }
    Core::THolder<Core::UI::CButton> GetSetButton() const { return GetRole<Core::UI::CButton>(L"SetButton"); }
    Core::THolder<Core::UI::CButton> GetPreviousArrow() const { return GetRole<Core::UI::CButton>(L"WalpaperLeft"); }
    Core::THolder<Core::UI::CButton> GetNextArrow() const { return GetRole<Core::UI::CButton>(L"WalpaperRight"); }
    Core::THolder<Core::UI::CButton> GetCloseButton() const { return GetRole<Core::UI::CButton>(L"CloseButton"); }
    // The frame and the lock over a grey picture, from the layout.
    virtual Core::THolder<Core::CSprite>& GetFrame(Core::THolder<Core::CSprite>& out) = 0;
    virtual Core::THolder<Core::CSprite>& GetLock(Core::THolder<Core::CSprite>& out) = 0;
    // The notice that no folder could take the picture, while it is open.
    Core::THolder<CMessageScreen> GetNotice() const { return m_notice; }
    // The line under the Set button: what the last press did.
    Core::THolder<Core::CLabel> GetOutcomeLine() const { return m_outcome; }
    // The line over the picture that names its room in words.
    Core::THolder<Core::CLabel> GetCaption() const { return m_caption; }

private:
    void BuildPictures();
    void AddPicture(const std::string& name, bool unlocked);
    void ShowPicture(const Core::THolder<Core::CSprite>& sprite);
    void CrossFade(const Core::THolder<Core::CSprite>& sprite);
    void UpdateArrows();
    void OnTurned();
    void RemovePicture(Core::THolder<Core::CSprite> sprite);
    void LetGo(const Core::THolder<Core::CSprite>& sprite);
    bool IsOwn(const Core::THolder<Core::CSprite>& sprite) const;
    void CaptionSetButton();
    void TellNoFolder();
    void AddOutcomeLine();
    void AddCaption();
    void NameShown();
    std::wstring ShownTitle() const;
    void TellCopied(const wchar_t* id, const std::wstring& path);
    // The outcome line shows the UI text of that id; no id clears it.
    void TellOutcome(const wchar_t* id);
    void OnPressAnywhere(Core::THolder<Core::UI::CControlBase> screen, const Core::Vector2& point,
                         Core::Input::Key key);
    void OnNoticeClosed(Core::THolder<Core::UI::CControlBase> notice);

    std::int32_t m_index = 0;
    // A cross-fade runs: the arrows are dimmed and take no click.
    bool m_turning = false;
    static constexpr float kTurningArrowAlpha = 0.3f;
    std::vector<Core::THolder<Core::CSprite>> m_pictures;
    // Per picture: its own texture was loaded (false for the shared stand-in of a missing picture,
    // which is never greyed or freed here).
    std::vector<bool> m_own;
    Core::THolder<Core::CSprite> m_shown;
    Core::THolder<CMessageScreen> m_notice;
    Core::THolder<Core::CLabel> m_outcome;
    Core::THolder<Core::CLabel> m_caption;
};

} // namespace Screens
