/*
 * Builds the mark once, hidden, and afterwards only moves, scales and toggles it. The bars and the
 * word hang in one container that shows or hides them together, while the light is a separate
 * child of the owner, so Show, Hide and the destructor each handle it on its own.
 */
#include "game/minigames/ChosenFrame.h"
#include "anims/registry/TextureTable.h"
#include "core2/FontCache.h"

namespace Minigames {

namespace {

constexpr char kWordFont[] = "fonts/DialogText.bin";
constexpr float kWordRise = 14.0f;

Core::THolder<Core::CSprite> Plain(std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t colour)
{
    return Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), blendSrc, blendDst, colour);
}

} // namespace

CChosenFrame::CChosenFrame(Core::CContainer& owner, std::int32_t layer, bool withLight, bool withWord)
{
    m_outline = Core::Make<Core::CContainer>();
    m_outline->SetLayer(layer);
    for (auto& bar : m_bars) {
        bar = Plain(5, 1, kOutlineColour);
        m_outline->AddChild(bar);
    }
    if (withWord) {
        m_word = Core::CLabel::Create(Core::GetFont(kWordFont), L"chosen", 1, 6, kOutlineColour,
                                      Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 0.0f, true, false);
        if (m_word) m_outline->AddChild(Core::THolder<Core::CComponent>(m_word));
    }
    owner.AddChild(m_outline);
    if (withLight) {
        // Added to the piece under it, the light brightens it without hiding its words.
        m_light = Plain(5, 1, kLightColour);
        m_light->SetLayer(layer);
        m_light->SetAlpha(kLightAlpha);
        owner.AddChild(m_light);
    }
    // Hide uses the outline unchecked, so this must come after the outline is made.
    Hide();
}

CChosenFrame::~CChosenFrame()
{
    // The bars and the word leave with the outline; the light has to be taken off separately.
    if (m_outline) m_outline->Remove(false);
    if (m_light) m_light->Remove(false);
}

void CChosenFrame::Show(const Core::Rect& area)
{
    const float left = area.left - kMargin, right = area.right + kMargin;
    const float top = area.top - kMargin, bottom = area.bottom + kMargin;
    // The top and bottom bars cover the corners and the side bars fill the height between them: an
    // area of 100 by 50 gives a width of 100 + 6 + 8 = 114 and a height of 56.
    const float width = right - left + 2 * kThickness, height = bottom - top;
    const float midX = (left + right) / 2, midY = (top + bottom) / 2;
    // Each pass lays four bars: top, bottom, left, right. The second puts bars 4 to 7 exactly over
    // 0 to 3.
    for (std::size_t i = 0; i < m_bars.size(); i += 4) {
        m_bars[i]->SetPositionXY(midX, top - kThickness / 2);
        m_bars[i]->SetScaleXY(width, kThickness);
        m_bars[i + 1]->SetPositionXY(midX, bottom + kThickness / 2);
        m_bars[i + 1]->SetScaleXY(width, kThickness);
        m_bars[i + 2]->SetPositionXY(left - kThickness / 2, midY);
        m_bars[i + 2]->SetScaleXY(kThickness, height);
        m_bars[i + 3]->SetPositionXY(right + kThickness / 2, midY);
        m_bars[i + 3]->SetScaleXY(kThickness, height);
    }
    if (m_word) m_word->SetPositionXY(midX, top - kThickness - kWordRise);
    if (m_light) {
        m_light->SetPositionXY(midX, midY);
        m_light->SetScaleXY(right - left, bottom - top);
        m_light->SetVisible(true);
    }
    m_outline->SetVisible(true);
    m_shown = true;
}

void CChosenFrame::Hide()
{
    m_outline->SetVisible(false);
    if (m_light) m_light->SetVisible(false);
    m_shown = false;
}

} // namespace Minigames
