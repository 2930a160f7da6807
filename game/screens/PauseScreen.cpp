#include "game/screens/PauseScreen.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "anims/registry/TextureTable.h"

using namespace Core;

namespace Screens {

namespace {

constexpr float kHideSeconds = 0.2f;
// The caption's own band: as dark as the puzzles' lines, across the whole screen (no word under it
// peeks out at its sides), a little taller than the word.
constexpr std::uint32_t kCaptionPlateColour = 0xEB10161Eu;
constexpr float kCaptionPlatePadding = 14.0f;
constexpr float kCaptionBandWidth = 1024.0f;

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
    BackCaption();
    // Not drawn here: the focus loss that opens it may come with the window's end (destroyed from
    // outside). The engine draws the frame after the loss once, the pause picture on top.
}

// The half darkening alone lets the room's or the title's words show through round the caption, which
// then reads as one more of them: the caption stands on a dark band of its own, over the darkening.
void CPauseScreen::BackCaption()
{
    if (m_captionPlate) return;
    THolder<CLabel> caption;
    for (const THolder<CComponent>& child : GetChildren())
        if (const auto label = DynamicCast<CLabel>(child); label && label->GetTextBlock()) caption = label;
    if (!caption) return;
    const Rect words = caption->GetTextBlock()->GetBounds();
    if (words.Width() <= 0.0f || words.Height() <= 0.0f) return;
    m_captionPlate = CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kCaptionPlateColour);
    if (!m_captionPlate) return;
    // Just under the caption's layer, on the picture's, added after it: over the picture, under the word.
    m_captionPlate->SetLayer(caption->GetLayer() - GetLayer() - 1);
    AddChild(THolder<CComponent>(m_captionPlate));
    const Vector2 origin = LocalToWorld({0, 0});
    m_captionPlate->SetPositionXY(0.0f, (words.top + words.bottom) / 2 - origin.y);
    m_captionPlate->SetScaleXY(kCaptionBandWidth, words.Height() + 2 * kCaptionPlatePadding);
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
