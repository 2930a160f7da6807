/*
 * Hosts the cut scene picked by the global current name. Init creates it, starts the ambient
 * sounds listed for that name and lays two fading buttons over it. Clicks on the buttons are
 * handed to the cut scene, which decides itself when to leave, and each update matches the
 * buttons' visibility to the state of the comics. OnClose looks the sounds up again by the same
 * global name, so that name must stay unchanged while the screen is open, or the loops started
 * here would play on.
 */
#include "game/screens/CutSceneScreen.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/Folders.h"
#include "core2/Container.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/scene/SceneLog.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"

#include <algorithm>

using namespace Core;

namespace Screens {

namespace {

struct CutSceneAmbient {
    const char* cutScene;
    const char* sound;
};

// A name may have several rows: CutScene0302 plays both of its sounds together. A name without a
// row plays none.
constexpr CutSceneAmbient kAmbients[] = {
    {"CutScene0606", "ambient/171"},
    {"CutScene0403", "ambient/159_a"},
    {"CutScene0302", "ambient/157_2"},
    {"CutScene0302", "The fireplace crackling"},
};

constexpr std::int32_t kButtonLayer = 1000;
constexpr float kNextPageX = 912.0f;
constexpr float kSkipX = 982.0f;
constexpr float kButtonY = 24.0f;

// The highest layer drawn in the part's tree.
std::int32_t TopLayer(const THolder<CComponent>& part)
{
    // Layers are compared as they stand, not added up along the tree: a part on layer 5 with
    // children on 3 and 1200 gives 1200.
    std::int32_t top = part->GetLayer();
    if (auto container = DynamicCast<CContainer>(part))
        for (const auto& child : container->GetChildren())
            top = std::max(top, TopLayer(child));
    return top;
}

template <class F>
void ForEachAmbient(const std::string& cutScene, F&& f)
{
    // The loop does not stop at the first match, because names repeat in the table.
    for (const CutSceneAmbient& ambient : kAmbients) {
        if (cutScene == ambient.cutScene) f(ambient.sound);
    }
}

} // namespace

THolder<CCutSceneScreen> CCutSceneScreen::Create() { return THolder<CCutSceneScreen>(new CCutSceneScreen()); }

CCutSceneScreen::~CCutSceneScreen() { m_cutScene = nullptr; }

void CCutSceneScreen::Init()
{
    CScreenBase::Init();
    SetForceRemoveFlag(true);
    const std::string& name = CurrentCutSceneName();
    m_cutScene = Anims::CutScenes::TryCreate<CCutScene>(name);
    if (!m_cutScene) {
        // Nothing to show: the player goes on into the game as after any cut scene.
        ISpy::LogSceneProblem("Cut scene '" + name + "' is not known; going on to the game");
        ChangeScreen(SelfScreen(), GameScreenFactory(), CreateFadeEffect(), true);
        // The cut scene and both buttons stay null on this path, which is why the other methods
        // test them before use.
        return;
    }
    AddChild(THolder<CComponent>(m_cutScene));
    AddControl(THolder<UI::CControlBase>(m_cutScene));

    ForEachAmbient(name, [](const char* sound) { PlayAmbientByName(sound, true, kAmbientFade); });

    m_nextPage = Anims::CSkipButton1::Create();
    m_skip = Anims::CSkipButton2::Create();
    AddButton(m_nextPage, kNextPageX, &CCutSceneScreen::OnNextPageClick);
    AddButton(m_skip, kSkipX, &CCutSceneScreen::OnSkipClick);
}

THolder<UI::CControlBase> CCutSceneScreen::WayOut() { return m_skip; }

void CCutSceneScreen::OnEscape()
{
    // The skip button cut off from sight takes no click, but Escape still skips.
    if (IsEnabled() && m_cutScene && m_skip && !m_skip->IsVisible()) {
        m_cutScene->SkipComix();
        return;
    }
    CScreenBase::OnEscape();
}

bool CCutSceneScreen::ButtonsCutOff()
{
    if (!m_cutScene) return false;
    const auto& comics = m_cutScene->GetComics();
    // Asks every comic, not just the one playing, since the previous one is still fading out while
    // the next runs. Empty holders are passed over.
    return std::any_of(comics.begin(), comics.end(),
                       [](const auto& entry) { return entry.second && entry.second->LeavesWindowOpen(); });
}

// A button that is not drawn takes no click.
void CCutSceneScreen::OnUpdate(const float& dt)
{
    const THolder<CCutSceneScreen> keep(this); // the cut scene's end may close this screen
    CScreenBase::OnUpdate(dt);
    const bool shown = !ButtonsCutOff();
    for (const THolder<UI::CButton>& button : {m_nextPage, m_skip})
        if (button && button->IsVisible() != shown) button->SetVisible(shown);
}

// Needs the cut scene to exist already, since its layers are measured here. A top layer of 40
// leaves the button on 1000, while 1500 lifts it to 1501.
void CCutSceneScreen::AddButton(const THolder<UI::CButton>& button, float x,
                                void (CCutSceneScreen::*onClick)(THolder<UI::CControlBase>, const Vector2&, Input::Key))
{
    // Over the comic: a chapter's title card lies on layers above the usual buttons' layer.
    button->SetLayer(std::max(kButtonLayer, TopLayer(THolder<CComponent>(m_cutScene)) + 1));
    // Set transparent before the fade is queued, so the button cannot flash up at full strength
    // first.
    button->SetAlpha(0.0f);
    AddAction(MakeFadeAction(THolder<CComponent>(button), kButtonFade,
                             THolder<FloatStrategy>(DoLineStrategy<float>::Create(0.0f, 1.0f)), false));
    button->SetPositionXY(x, kButtonY);
    AddChild(THolder<CComponent>(button));
    AddControl(THolder<UI::CControlBase>(button));
    button->GetClickEvent().Add(MakeDelegate(this, onClick));
}

void CCutSceneScreen::OnNextPageClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_cutScene) m_cutScene->NextPage();
}

void CCutSceneScreen::OnSkipClick(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_cutScene) m_cutScene->SkipComix();
}

void CCutSceneScreen::OnClose()
{
    ForEachAmbient(CurrentCutSceneName(), [](const char* sound) { StopAmbientByName(sound, kAmbientFade); });
    CScreenBase::OnClose();
    // Once this is null, a late click on either button does nothing.
    m_cutScene = nullptr;
    m_nextPage = nullptr;
    m_skip = nullptr;
}

} // namespace Screens
