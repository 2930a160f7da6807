#include "game/screens/ShellScreens.h"
#include "app/Application.h"
#include "app/ProfileManager.h"
#include "core2/StringUtils.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Scene.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "anims/layouts/Buttons.h"
#include "anims/layouts/Toggles.h"
#include "anims/registry/TextureTable.h"
#include "core2/TextTable.h"
#include "platform/EngineInterface.h"

using namespace Core;

namespace {

const char* const kShellFont = "Fonts/debug_info.bin";

THolder<CLabel> MakeLabel(const std::wstring& text, float x, float y, std::uint32_t color = 0xFFFFFFFF)
{
    THolder<CLabel> label = CLabel::CreateWithBlendType(GetFont(kShellFont), text, 2, color, CLabel::AlignCenter,
                                                        CLabel::AlignMiddle, 0.0f, false, false);
    label->SetPositionXY(x, y);
    return label;
}

// A control of the generated looks, placed on the parent; hit where its pictures are.
template <class TLook>
THolder<TLook> PlaceLook(CContainer& parent, float x, float y)
{
    THolder<TLook> look = TLook::CreateChild(false);
    look->SetPositionXY(x, y);
    parent.AddChild(THolder<CComponent>(look));
    return look;
}

THolder<UI::CButton> MakeLookButton(CContainer& parent, const std::wstring& caption, float x, float y)
{
    THolder<Anims::CButtonBase> button = PlaceLook<Anims::CButtonBase>(parent, x, y);
    THolder<CLabel> label;
    if (button->GetLabel(label))
        label->SetText(caption);
    return THolder<UI::CButton>(button);
}

// A picture of the texture table at its own size, centred on the parent's origin.
void AddPicture(CContainer& parent, Anims::TextureId id, float width, float height)
{
    const THolder<CTextureResource>& resource = Anims::GetTextureEntry(id);
    if (!resource)
        return;
    THolder<CSprite> sprite = CSprite::CreateWithBlendType(resource, 2, 0xFFFFFFFF);
    sprite->SetTransform(0.0f, 0.0f, width, height, 0.0f, 1.0f);
    parent.AddChild(THolder<CComponent>(sprite));
}

} // namespace

THolder<CSplashScreen> CSplashScreen::Create()
{
    THolder<CSplashScreen> screen(new CSplashScreen());
    return screen;
}

void CSplashScreen::Activate()
{
    CMainMenuScreen::Activate();
    SetPositionXY(512.0f, 384.0f);
    if (m_bound)
        return;
    m_bound = true;
    if (THolder<CLabel> greeting = GetRole<CLabel>(L"Label"))
        greeting->SetText(FormatWithWString(GetText(L"GreatingsText", L"UI"),
                                            CProfileManager::Instance().GetCurrentProfile().displayName));
    if (THolder<UI::CButton> exit = GetRole<UI::CButton>(L"ButtonExit"))
        exit->GetClickEvent().Add(MakeDelegate(this, &CSplashScreen::OnExit));
}

void CSplashScreen::OnExit(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    Application::Instance().OnExitRequest();
}

CPauseScreen::CPauseScreen() = default;

void CPauseScreen::Activate()
{
    Anims::CPauseScreen::Activate();
    SetPositionXY(512.0f, 384.0f);
    // Drawn once now: while the window has no focus the loop may not render.
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    if (engine->Gfx_BeginScene(0)) {
        if (THolder<CScene> scene = GetScene())
            scene->Render();
        engine->Gfx_SetClipping(0, 0, 0, 0);
        engine->Gfx_EndScene();
    }
    engine->Release();
}

void CPauseScreen::Hide()
{
    THolder<CComponent> self(this);
    QueueAction(MakeFadeAction(self, 0.2f, THolder<FloatStrategy>(DoLineStrategy<float>::Create(GetAlpha(), 0.0f)),
                               false));
    QueueAction(CExecuteAction::Create(MakeDelegate(this, &CPauseScreen::CloseSelf)));
}

void CPauseScreen::CloseSelf()
{
    Close(false);
}

CConfirmScreen::CConfirmScreen() = default;

void CConfirmScreen::Init()
{
    CDialogScreen::Init();
    PlaySoundByName("Dialog window appears", false, 0.0f);
    SetPositionXY(512.0f, 384.0f);
    AddPicture(*this, Anims::TextureId::ui_mainmenu_dialog_win_bg, 448.0f, 315.0f);
    m_message = MakeLabel(L"", 0.0f, -60.0f);
    AddChild(THolder<CComponent>(m_message));
    m_yes = MakeLookButton(*this, GetText(L"BtnYes", L"UI"), -90.0f, 40.0f);
    m_no = MakeLookButton(*this, GetText(L"BtnNo", L"UI"), 90.0f, 40.0f);
    m_checkBox = THolder<UI::CCheckBox>(PlaceLook<Anims::CCheckBox>(*this, -110.0f, 100.0f));
    m_checkLabel = MakeLabel(GetText(L"DontAskAgain", L"UI"), 40.0f, 100.0f);
    AddChild(THolder<CComponent>(m_checkLabel));
    AddControl(THolder<UI::CControlBase>(m_yes));
    AddControl(THolder<UI::CControlBase>(m_no));
    AddControl(THolder<UI::CControlBase>(m_checkBox));
    m_yes->GetClickEvent().Add(MakeDelegate(this, &CConfirmScreen::OnYes));
    m_no->GetClickEvent().Add(MakeDelegate(this, &CConfirmScreen::OnNo));
    SetMode(m_mode);
}

void CConfirmScreen::SetMode(bool mode)
{
    m_mode = mode;
    if (m_checkBox) {
        m_checkBox->SetVisible(mode);
        m_checkLabel->SetVisible(mode);
        if (mode)
            m_checkBox->SetChecked(false);
    }
}

void CConfirmScreen::OnYes(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    Answer(UI::DialogResult::Yes);
}

void CConfirmScreen::OnNo(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    Answer(UI::DialogResult::No);
}

void CConfirmScreen::Answer(UI::DialogResult result)
{
    PlaySoundByName("Dialog window closes", false, 0.0f);
    SetResult(result);
    Close(false);
}

namespace Anims {

THolder<CLabel> CommonGetPart636(CComponent* owner)
{
    auto* dialog = dynamic_cast<CConfirmScreen*>(owner);
    return dialog ? dialog->GetMessageLabel() : THolder<CLabel>();
}

THolder<UI::CCheckBox> CommonGetChild644(CComponent* owner)
{
    auto* dialog = dynamic_cast<CConfirmScreen*>(owner);
    return dialog ? dialog->GetCheckBox() : THolder<UI::CCheckBox>();
}

} // namespace Anims
