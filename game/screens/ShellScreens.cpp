/*
 * Completes three laid-out screens, the title, the pause and the confirmation: each runs its base
 * version of Activate or Init first, then centres itself at (512, 384). The title and the
 * confirmation then look up their child controls by role name and put texts and click handlers
 * into them; a control the layout lacks is passed over. The pause and confirmation screens end
 * through Close(false), while the title's exit button only passes the request on to the
 * application.
 */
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

// A button look captioned with the text.
void CaptionButton(const THolder<Anims::CButtonBase>& button, const std::wstring& caption)
{
    // GetLabel fills this holder; a null button or one that reports no label is left as it is.
    THolder<CLabel> label;
    if (button && button->GetLabel(label))
        label->SetText(caption);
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
    // A later activation stops here, so the exit handler is added only once; the greeting text is
    // likewise set only the first time.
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
    // When the scene cannot be begun the picture is skipped, and EndScene with it, as the two
    // belong together.
    if (engine->Gfx_BeginScene(0)) {
        if (THolder<CScene> scene = GetScene())
            scene->Render();
        // Drops any clip rectangle the scene's drawing left set, so that it does not carry over
        // into later drawing.
        engine->Gfx_SetClipping(0, 0, 0, 0);
        engine->Gfx_EndScene();
    }
    // Gives back the reference counted by hgeCreate above; the engine itself stays installed.
    engine->Release();
}

// Closes in two queued steps, a fade and then CloseSelf, so the screen is still there while it
// fades.
void CPauseScreen::Hide()
{
    THolder<CComponent> self(this);
    // The fade starts from the present alpha, not from 1: a screen hidden at 0.6 goes from 0.6 to
    // 0 without a jump.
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
    CConfirmScreenEx::Init();
    PlaySoundByName("Dialog window appears", false, 0.0f);
    SetPositionXY(512.0f, 384.0f);
    CaptionButton(GetRole<Anims::CButtonBase>(L"YesButton"), GetText(L"BtnYes", L"UI"));
    CaptionButton(GetRole<Anims::CButtonBase>(L"NoButton"), GetText(L"BtnNo", L"UI"));
    if (THolder<UI::CButton> yes = GetYesButton())
        yes->GetClickEvent().Add(MakeDelegate(this, &CConfirmScreen::OnYes));
    if (THolder<UI::CButton> no = GetNoButton())
        no->GetClickEvent().Add(MakeDelegate(this, &CConfirmScreen::OnNo));
    // A mode set before Init may have found no controls and only been stored in m_mode; applying
    // it again brings the label and the check box in line.
    SetMode(m_mode);
}

// Shows or hides the "don't show" label and its check box together. Showing also clears the tick,
// so an earlier choice does not carry over; hiding leaves the tick as it was.
void CConfirmScreen::SetMode(bool mode)
{
    m_mode = mode;
    if (THolder<CComponent> label = GetRole(L"DontShowLabel"))
        label->SetVisible(mode);
    if (THolder<UI::CCheckBox> box = GetCheckBox()) {
        box->SetVisible(mode);
        if (mode)
            box->SetChecked(false);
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
    // The result is set before the close, so it is already in place for whoever handles the
    // closing.
    SetResult(result);
    Close(false);
}
