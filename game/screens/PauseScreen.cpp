#include "game/screens/PauseScreen.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/Scene.h"
#include "platform/EngineInterface.h"

using namespace Core;

namespace Screens {

namespace {

constexpr float kHideSeconds = 0.2f;

} // namespace

THolder<CPauseScreen> CPauseScreen::Create() { return Anims::CreateLayout<CPauseScreen>(kLayout); }

CPauseScreen::CPauseScreen() = default;

CPauseScreen::~CPauseScreen() = default;

// The same picture comes back at the next focus loss: its textures are kept.
void CPauseScreen::Remove(bool) { CLayoutScreenBase::Remove(false); }

void CPauseScreen::Activate()
{
    CLayoutScreenBase::Activate();
    SetPositionXY(512.0f, 384.0f);
    // Drawn once now: while the window has no focus the loop does not render.
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    if (!engine) return;
    if (engine->Gfx_BeginScene(0)) {
        if (THolder<CScene> scene = GetScene()) scene->Render();
        engine->Gfx_SetClipping(0, 0, 0, 0);
        engine->Gfx_EndScene();
    }
    engine->Release();
}

void CPauseScreen::Hide()
{
    // Already closed (all screens closed at the end): a queued fade would only keep it alive.
    if (!IsListening()) return;
    const float from = HasParent() ? GetWorldAlpha() : GetAlpha();
    QueueAction(MakeFadeAction(THolder<CComponent>(this), kHideSeconds,
                               THolder<FloatStrategy>(DoLineStrategy<float>::Create(from, 0.0f)), false));
    QueueAction(CExecuteAction::Create(MakeDelegate(this, &CPauseScreen::CloseSelf)));
}

void CPauseScreen::CloseSelf() { Close(false); }

} // namespace Screens
