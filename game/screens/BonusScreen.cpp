#include "game/screens/BonusScreen.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/TextureTable.h"
#include "state/ProfileManager.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/ExecuteAction1.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/MessageScreen.h"
#include "platform/ContentResolver.h"
#include <algorithm>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

constexpr float kPictureWidth = 1280.0f, kPictureHeight = 960.0f;
constexpr float kShownWidth = 710.0f, kShownHeight = 534.0f;
constexpr float kWallpaperFadeSeconds = 0.2f;
constexpr std::int32_t kWallpaperBlendType = 2;
const wchar_t* const kWallpaperFolder = L"images\\Wallpapers\\";
const wchar_t* const kGreyName = L"gray";
// The outcome line, under the Set button: its last line ends just above the screen's bottom edge,
// so that a line long enough to wrap (a deep pictures folder) grows upwards, never off the screen.
// Its font is the dialogs' plain one, small enough for a long path to take two lines at most.
const char* const kOutcomeFont = "fonts/DialogText.bin";
constexpr std::uint32_t kOutcomeColour = 0xFFFFE08Au;
constexpr float kOutcomeBottom = 372.0f, kOutcomeWidth = 980.0f;
constexpr std::int32_t kOutcomeLayer = 5;
// The room's name sits over the frame's top edge, clear of the close button at its right.
constexpr float kCaptionBottom = -322.0f, kCaptionWidth = 600.0f;

THolder<CActionBase> FadeIn(const THolder<CComponent>& component)
{
    return MakeFadeAction(component, kWallpaperFadeSeconds,
                          THolder<FloatStrategy>(DoLineStrategy<float>::Create(0.0f, 1.0f)), false);
}

bool IsUnlocked(const THolder<CSprite>& sprite)
{
    return sprite && !sprite->GetName().empty() && sprite->GetName() != kGreyName;
}

} // namespace

const std::vector<std::string>& CBonusScreen::WallpaperNames()
{
    static const std::vector<std::string> names = {
        "MainMenu",
        "ProfessorsRoom",
        "ControlRoom",
        "TurbineEngineRoom",
        "ReciprocatingEngineRoom",
        "BoilerRoom",
        "CargoHold",
        "ThirdClassGeneralRoom",
        "ThirdClassCabin",
        "ShipsHospital",
        "AftWellDeck",
        "PoopDeck",
        "FirstClassStaircase",
        "Verandah",
        "PursersOffice",
        "WheelhouseBridge",
        "FirstClassLounge",
        "ForecastleWellDeck",
        "MailRoom",
        "FirstClassBaggage",
        "CompassPlatform",
        "FirstClassParlorSuite",
        "Steambaths",
        "Steambaths_Door",
        "ReadingAndWritingRoom",
        "FirstClassGalley",
        "SmokeRoom",
        "WirelessRoom",
        "BoatDeck",
    };
    return names;
}

// No opening sound and no layer of its own: the dialog keeps the layer its Activate gave it.
void CBonusScreen::Init()
{
    CDialogBase::Init();
    SetPositionXY(512.0f, 384.0f);
    DialogPattern::BindButton(GetCloseButton(), MakeDelegate(this, &CBonusScreen::OnCloseButton));
    DialogPattern::BindButton(GetPreviousArrow(), MakeDelegate(this, &CBonusScreen::ShowPrevious));
    DialogPattern::BindButton(GetNextArrow(), MakeDelegate(this, &CBonusScreen::ShowNext));
    DialogPattern::BindButton(GetSetButton(), MakeDelegate(this, &CBonusScreen::SetWallpaper));
    CaptionSetButton();
    AddOutcomeLine();
    AddCaption();
    GetMouseDownEvent().Add(MakeDelegate(this, &CBonusScreen::OnPressAnywhere));
    BuildPictures();
    if (!m_pictures.empty()) ShowPicture(m_pictures[static_cast<std::size_t>(m_index)]);
    UpdateArrows();
}

THolder<UI::CControlBase> CBonusScreen::WayOut() { return GetRole<UI::CControlBase>(L"CloseButton"); }

void CBonusScreen::CaptionSetButton()
{
    THolder<CLabel> label;
    if (const auto button = GetRole<Anims::CLongButtonBase>(L"SetButton"); button && button->GetLabel(label) && label)
        label->SetText(GetTextByKey(L"UI.SetWallpaper"));
}

void CBonusScreen::BuildPictures()
{
    const std::vector<std::string>& visited = CProfileManager::Instance().GetCurrentProfile().visitedLocations;
    for (const std::string& name : WallpaperNames())
        AddPicture(name, std::find(visited.begin(), visited.end(), name) != visited.end());
}

// A picture is read from its file when it is first shown and freed when it has faded out (see
// LetGo): each is 1280 x 960, and all of them at once would hold well over 100 MB.
void CBonusScreen::AddPicture(const std::string& name, bool unlocked)
{
    const std::string file = WideToUtf8(kWallpaperFolder) + name + ".jpg";
    THolder<CTextureResource> resource = CTextureResource::Create(file, Rect(0.0f, kPictureWidth, 0.0f, kPictureHeight),
                                                                  CTextureResource::HitBox, AddressClamp, AddressClamp);
    // A missing file is found out (and logged) by trying it; an existing one waits.
    const bool loaded =
        resource->GetSheet() && (platform::ResolveContentPath(file) || resource->GetSheet()->GetTexture());
    if (!loaded) resource = Anims::GetTextureEntry(Anims::TextureId::black_hole);
    THolder<CSprite> sprite = CSprite::CreateWithBlendType(resource, kWallpaperBlendType, 0xFFFFFFFF);
    if (unlocked) sprite->SetName(Utf8ToWide(name));
    THolder<CSprite> frame;
    GetFrame(frame);
    if (frame) sprite->SetPosition(frame->GetPosition());
    sprite->SetScaleXY(kShownWidth, kShownHeight);
    m_pictures.push_back(sprite);
    m_own.push_back(loaded);
}

bool CBonusScreen::IsOwn(const THolder<CSprite>& sprite) const
{
    const auto it = std::find(m_pictures.begin(), m_pictures.end(), sprite);
    return it != m_pictures.end() && m_own[static_cast<std::size_t>(it - m_pictures.begin())];
}

void CBonusScreen::ShowPicture(const THolder<CSprite>& sprite)
{
    m_shown = sprite;
    TellOutcome(nullptr);
    NameShown();
    const bool unlocked = IsUnlocked(sprite);
    if (const THolder<UI::CButton> set = GetSetButton()) set->SetEnabled(unlocked);
    THolder<CSprite> lock;
    if (GetLock(lock)) lock->SetVisible(!unlocked);
    // The name remembers the greying, so paging back does not grey the picture twice; the shared
    // stand-in of a missing picture is never greyed.
    if (sprite->GetName().empty()) {
        if (IsOwn(sprite)) sprite->MakeGrayscale();
        sprite->SetName(kGreyName);
    }
    AddChild(THolder<CComponent>(sprite));
}

void CBonusScreen::CrossFade(const THolder<CSprite>& sprite)
{
    const THolder<CSprite> previous = m_shown;
    ShowPicture(sprite);
    sprite->SetAlpha(0.0f);
    THolder<CSprite> lock;
    GetLock(lock);
    if (lock) lock->SetAlpha(0.0f);
    const THolder<CActionBase> pictureFade = QueueAction(FadeIn(THolder<CComponent>(sprite)));
    if (lock) QueueAction(FadeIn(THolder<CComponent>(lock)));
    if (previous)
        pictureFade->AddFollowUp(
            CExecuteAction1<THolder<CSprite>>::Create(MakeDelegate(this, &CBonusScreen::RemovePicture), previous));
    // A click during the cross-fade turns no page: the arrows say so by dimming until it ends.
    m_turning = true;
    QueueAction(CExecuteAction::Create(MakeDelegate(this, &CBonusScreen::OnTurned)));
}

void CBonusScreen::OnTurned()
{
    m_turning = false;
    UpdateArrows();
}

void CBonusScreen::RemovePicture(THolder<CSprite> sprite)
{
    if (sprite && sprite != m_shown) {
        RemoveChild(THolder<CComponent>(sprite));
        LetGo(sprite);
    }
}

// The picture's texture goes; a greyed one is greyed again from its file when next shown.
void CBonusScreen::LetGo(const THolder<CSprite>& sprite)
{
    if (!IsOwn(sprite) || !sprite->GetResource() || !sprite->GetResource()->GetSheet()) return;
    sprite->GetResource()->GetSheet()->Free();
    if (sprite->GetName() == kGreyName) sprite->SetName(L"");
}

void CBonusScreen::ShowPrevious(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (GetRunningActions().empty() && m_index > 0) {
        --m_index;
        CrossFade(m_pictures[static_cast<std::size_t>(m_index)]);
    }
    UpdateArrows();
}

void CBonusScreen::ShowNext(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (GetRunningActions().empty() && m_index + 1 < static_cast<std::int32_t>(m_pictures.size())) {
        ++m_index;
        CrossFade(m_pictures[static_cast<std::size_t>(m_index)]);
    }
    UpdateArrows();
}

void CBonusScreen::UpdateArrows()
{
    const bool previous = m_index > 0, next = m_index < static_cast<std::int32_t>(m_pictures.size()) - 1;
    for (const auto& [button, live] : {std::pair{GetPreviousArrow(), previous}, std::pair{GetNextArrow(), next}}) {
        if (!button) continue;
        button->SetEnabled(live && !m_turning);
        // The whole button dims: its arrow's own alpha is held by the look's track.
        button->SetAlpha(m_turning ? kTurningArrowAlpha : 1.0f);
        // Nothing beyond the first or the last picture: no arrow points there, nor stands its plate.
        button->SetVisible(live);
    }
}

// Only the copy actually made is set: where the copy landed (the pictures folder or the fallback
// folder beside the program) is what the desktop gets, and a failed copy sets nothing.
void CBonusScreen::SetWallpaper(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (!IsUnlocked(m_shown)) return;
    const std::wstring file = FormatWithWString(L"{0}.jpg", m_shown->GetName());
    CProfileManager& profiles = CProfileManager::Instance();
    bool noFolder = false;
    const std::wstring path = profiles.CopyWallpaper(file, kWallpaperFolder, &noFolder);
    if (!path.empty()) {
        const bool set = profiles.SetDesktopWallpaper(path);
        TellCopied(set ? L"WallpaperSet" : L"WallpaperSaved", path);
    } else if (noFolder) {
        TellOutcome(L"WallpaperNoFolder");
        TellNoFolder();
    } else {
        TellOutcome(L"WallpaperMissing");
    }
}

// The line under the Set button that says what the last press did.
void CBonusScreen::AddOutcomeLine()
{
    m_outcome = CLabel::Create(Core::GetFont(kOutcomeFont), L"", 1, 6, kOutcomeColour, CLabel::AlignCenter,
                               CLabel::AlignBottom, kOutcomeWidth, false, true);
    m_outcome->SetPositionXY(0.0f, kOutcomeBottom);
    m_outcome->SetLayer(kOutcomeLayer);
    AddChild(THolder<CComponent>(m_outcome));
}

void CBonusScreen::AddCaption()
{
    m_caption = CLabel::Create(Core::GetFont(kOutcomeFont), L"", 1, 6, kOutcomeColour, CLabel::AlignCenter,
                               CLabel::AlignBottom, kCaptionWidth, false, true);
    m_caption->SetPositionXY(0.0f, kCaptionBottom);
    m_caption->SetLayer(kOutcomeLayer);
    AddChild(THolder<CComponent>(m_caption));
}

// The shown picture's room in words, the file's name being no word a player reads.
void CBonusScreen::NameShown()
{
    if (m_caption) m_caption->SetText(ShownTitle());
}

std::wstring CBonusScreen::ShownTitle() const
{
    const auto& names = WallpaperNames();
    if (m_index < 0 || static_cast<std::size_t>(m_index) >= names.size()) return {};
    return GetText(L"Wallpaper_" + Utf8ToWide(names[static_cast<std::size_t>(m_index)]), L"UI");
}

// The copy is told by the picture's title and its full path: the file is named after the room's
// look, not the title, and a player looking in the folder has to know which file it is. The
// fallback folder's path is kept with a backslash; the line spells it as this system does.
void CBonusScreen::TellCopied(const wchar_t* id, const std::wstring& path)
{
    std::wstring line = GetText(id, L"UI"), shown = path;
    std::replace(shown.begin(), shown.end(), L'\\', L'/');
    ReplacePlaceholder(0, line, ShownTitle());
    ReplacePlaceholder(1, line, shown);
    if (m_outcome) m_outcome->SetText(line);
}

void CBonusScreen::TellOutcome(const wchar_t* id)
{
    if (m_outcome) m_outcome->SetText(id ? GetText(id, L"UI") : std::wstring());
}

// The Set button stays disabled under a grey picture; a press on it still gets an answer.
void CBonusScreen::OnPressAnywhere(THolder<UI::CControlBase>, const Vector2& point, Input::Key)
{
    const THolder<UI::CButton> set = GetSetButton();
    if (set && !set->IsEnabled() && set->HitTest(point) && !IsUnlocked(m_shown)) TellOutcome(L"WallpaperLocked");
}

// Without any folder to copy into, the player learns why nothing happened.
void CBonusScreen::TellNoFolder()
{
    m_notice = PushDialog<CMessageScreen>(SelfScreen());
    m_notice->GetCloseEvent().Add(MakeDelegate(this, &CBonusScreen::OnNoticeClosed));
    if (const THolder<CLabel> text = m_notice->GetMessageLabel()) text->SetText(GetText(L"WallpaperNoFolder", L"UI"));
    ShowSubDialog(SelfScreen(), THolder<UI::CScreenBase>(m_notice));
}

void CBonusScreen::OnNoticeClosed(THolder<UI::CControlBase>) { m_notice = nullptr; }

void CBonusScreen::OnCloseButton(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    CloseDialogWithFade(SelfScreen());
}

// The large pictures leave memory with the dialog; the shared stand-in stays with its table. The
// pictures leave the tree here too, so that no closing that unloads textures reaches the stand-in.
void CBonusScreen::OnClose()
{
    CDialogBase::OnClose();
    m_notice = nullptr; // it remembers this screen as its owner
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        const THolder<CSprite>& picture = m_pictures[i];
        if (m_own[i] && picture->GetResource() && picture->GetResource()->GetSheet())
            picture->GetResource()->GetSheet()->Free();
        if (Core::ParentContainerOf(*picture).Get() == this) RemoveChild(THolder<CComponent>(picture));
    }
}

void CBonusScreen::Remove(bool unloadTextures)
{
    CDialogBase::Remove(unloadTextures);
    m_shown = nullptr;
    m_pictures.clear();
    m_own.clear();
}

} // namespace Screens
