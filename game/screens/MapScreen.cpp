#include "game/screens/MapScreen.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/Folders.h"
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "core2/FontCache.h"
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/MapWays.h"
#include "game/screens/NextScreens.h"
#include <algorithm>

using namespace State;

using namespace Core;

namespace Screens {

using Screens::CMapButton;
using Screens::CShipMapBase;

namespace {

constexpr const char* kOpenedSound = "54_Journal or Map opened";
constexpr const char* kClosedSound = "58_Journal or Map closed";
constexpr const char* kInactiveSound = "Click on an inactive map location";
constexpr std::int32_t kMapLayer = 10000;
// The line that tells how the map is left, at its foot over everything of the chapter map.
const char* const kHintFont = "fonts/DialogText.bin";
constexpr float kHintY = 356.0f, kHintWidth = 980.0f;
constexpr std::int32_t kHintLayer = 100;

} // namespace

THolder<CMapScreen>& CMapScreen::Create(THolder<CMapScreen>& out)
{
    return out = THolder<CMapScreen>(new CMapScreen());
}

CMapScreen::~CMapScreen() { m_chapterMap = nullptr; }

std::int32_t CMapScreen::ClampChapter(std::int32_t chapter) { return std::clamp(chapter, 0, kLastChapter); }

THolder<CShipMapBase> CMapScreen::CreateChapterMap(std::int32_t chapter)
{
    return Anims::Chapters::TryCreate<CShipMapBase>("chapter" + std::to_string(chapter));
}

void CMapScreen::Init()
{
    CDialogScreen::Init();
    PlaySoundByName(kOpenedSound, false, 0.0f);
    SetPositionXY(512.0f, 384.0f);
    const THolder<UI::CScreenBase> owner = GetSceneOwner();
    SetLayer(owner ? owner->GetLayer() + kMapLayer : kMapLayer);

    // A chapter outside the maps would leave an empty screen without a way out: the nearest map
    // shows, and with no map at all the player goes on to the game screen.
    m_chapter = ClampChapter(CProfileManager::Current().chapter);
    m_chapterMap = CreateChapterMap(m_chapter);
    if (!m_chapterMap) {
        LeaveTo(GameScreenFactory());
        return;
    }
    CMapWays::Lay(*m_chapterMap, m_chapter);
    AddChild(THolder<CComponent>(m_chapterMap));
    AddControl(THolder<UI::CControlBase>(m_chapterMap));
    AddHint();
    for (auto& [room, button] : m_chapterMap->GetRoomButtons())
        if (button) SetUpRoom(room, *button);
}

// The map has no close button and takes no key: the line says that a room, the green one among
// them, is the way out.
void CMapScreen::AddHint()
{
    m_hint = CLabel::Create(GetFont(kHintFont), GetText(L"MapHint", L"UI"), 1, 6, 0xFFFFFFFF, CLabel::AlignCenter,
                            CLabel::AlignMiddle, kHintWidth, false, true);
    m_hint->SetPositionXY(0.0f, kHintY);
    m_hint->SetLayer(kHintLayer);
    AddChild(THolder<CComponent>(m_hint));
}

void CMapScreen::SetUpRoom(const std::string& room, CMapButton& button)
{
    const std::int32_t state = InsertKeyed(CProfileManager::Current().scenes, SceneKey(room)).status;
    button.SetLocationName(room);
    button.SetState(state);
    ShowOpen(button, state == CMapButton::kOpen);
    // A room never visited would keep the lights its look starts with, the green one among them:
    // it shows none, so that green marks the player's room alone.
    if (state != CMapButton::kOpen && state != CMapButton::kKnown) HideLights(button);
    button.GetClickEvent().Add(MakeDelegate(this, &CMapScreen::OnRoomClick));
}

void CMapScreen::HideLights(CMapButton& button)
{
    THolder<Anims::CButtonAnim> anim;
    THolder<CSprite> light;
    if (button.GetButtonAnim(anim) && anim->GetWhiteLight(light)) light->SetVisible(false);
    if (button.GetButtonAnim(anim) && anim->GetGreenLight(light)) light->SetVisible(false);
}

void CMapScreen::ShowOpen(CMapButton& button, bool open)
{
    THolder<CSprite> picture;
    if (button.GetOn(picture)) picture->SetVisible(open);
    if (button.GetOff(picture)) picture->SetVisible(!open);
}

void CMapScreen::OnRoomClick(THolder<UI::CControlBase> sender, const Vector2&, Input::Key)
{
    const THolder<CMapButton> button = DynamicCast<CMapButton>(sender);
    if (!button) return;
    if (button->GetState() != CMapButton::kOpen) {
        PlaySoundByName(kInactiveSound, false, 0.0f);
        return;
    }
    if (m_leaving) return;
    PlaySoundByName(kClosedSound, false, 0.0f);
    Travel(*button);
}

// The opening cut scene plays once per profile: its flag is set before the change.
void CMapScreen::Travel(const CMapButton& button)
{
    ProfileRecord& profile = CProfileManager::Current();
    profile.location = button.GetLocationName();
    // Travelling changes the room, never the chapter: a chapter beyond the maps (shown on the last
    // map) stays as saved, and the room is the one of that chapter that the game screen loads.
    if (BeginOpeningCutScene(profile)) {
        LeaveTo(CutSceneScreenFactory());
        return;
    }
    LeaveTo(GameScreenFactory());
}

void CMapScreen::LeaveTo(THolder<IContainerR> next)
{
    m_leaving = true;
    ChangeScreen(SelfScreen(), std::move(next), CreateFadeEffect(), true);
}

void CMapScreen::OnChar(wchar_t ch)
{
    CDialogScreen::OnChar(ch);
    if (!CCheatClass::Instance().IsCheatMode() || !IsEnabled() || (ch != L'U' && ch != L'u')) return;
    if (!m_chapterMap) return;
    for (auto& [room, button] : m_chapterMap->GetRoomButtons()) {
        if (!button) continue;
        button->SetState(CMapButton::kOpen);
        ShowOpen(*button, true);
    }
}

} // namespace Screens
