/*
 * Keeps a label's visible text block in step with its settings. The creation functions and setters
 * store their values and then call Rebuild, which discards the old block, asks the font for a new
 * one, shrinks it to the box if needed, aligns it, adds the record's offset and attaches it as a
 * child. FitScale and AlignLines measure the current block, so they may run only after a layout
 * has produced one.
 */
#include "core2/Label.h"
#include "core2/TextTable.h"
#include <algorithm>
#include <cmath>

namespace Core {

namespace {

// Absolute differences keep the size positive whichever way round the edges are.
Vector2 SizeOf(const Rect& r) { return {std::fabs(r.right - r.left), std::fabs(r.bottom - r.top)}; }

// box / size, where a zero box dimension (no limit) and an empty text (0 / 0) both mean 1.
float Ratio(float box, float size)
{
    const float ratio = box / size;
    return ratio == 0 || std::isnan(ratio) ? 1.0f : ratio;
}

} // namespace

THolder<CLabel> CLabel::Create(THolder<CFontBase> font, const std::wstring& text, std::int32_t blendSrc,
                               std::int32_t blendDst, std::uint32_t color, std::int32_t hAlign, std::int32_t vAlign,
                               float boxWidth, bool noMarkup, bool wrap)
{
    THolder<CLabel> label(new CLabel());
    label->m_record.text = text;
    label->Configure(font, blendSrc, blendDst, color, hAlign, vAlign, boxWidth, noMarkup, wrap);
    return label;
}

THolder<CLabel> CLabel::CreateWithBlendType(THolder<CFontBase> font, const std::wstring& text, std::int32_t blendType,
                                            std::uint32_t color, std::int32_t hAlign, std::int32_t vAlign,
                                            float boxWidth, bool noMarkup, bool wrap)
{
    // The text is laid out twice here, first with the pair (1, 6) and again by SetBlendType; a
    // type outside 0 to 3 therefore ends with (1, 6).
    THolder<CLabel> label(new CLabel());
    label->m_record.text = text;
    label->Configure(font, 1, 6, color, hAlign, vAlign, boxWidth, noMarkup, wrap);
    label->SetBlendType(blendType);
    return label;
}

THolder<CLabel> CLabel::CreateFromTextRecord(THolder<CFontBase> font, const TextRecord& record, std::int32_t blendSrc,
                                             std::int32_t blendDst, std::uint32_t color, std::int32_t hAlign,
                                             std::int32_t vAlign, float boxWidth, bool noMarkup, bool wrap)
{
    THolder<CLabel> label(new CLabel());
    label->m_record = record;
    label->Configure(font, blendSrc, blendDst, color, hAlign, vAlign, boxWidth, noMarkup, wrap);
    return label;
}

void CLabel::Configure(THolder<CFontBase> font, std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color,
                       std::int32_t hAlign, std::int32_t vAlign, float boxWidth, bool noMarkup, bool wrap)
{
    m_font = font;
    m_blendSrc = blendSrc;
    m_blendDst = blendDst;
    m_color = color;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    m_boxWidth = boxWidth;
    m_noMarkup = noMarkup;
    m_wrap = wrap;
    Rebuild();
}

void CLabel::SetText(const std::wstring& text)
{
    // Only the text is replaced: the offset of a record set earlier still applies. SetTextId
    // replaces both.
    m_record.text = text;
    Rebuild();
}

void CLabel::SetTextId(const std::wstring& key)
{
    m_record = Core::GetTextRecord(key);
    Rebuild();
}

void CLabel::SetBlendType(std::int32_t type)
{
    switch (type) {
    case 0:
        m_blendSrc = 5;
        m_blendDst = 6;
        break;
    case 1:
        m_blendSrc = 5;
        m_blendDst = 1;
        break;
    case 2:
        m_blendSrc = 1;
        m_blendDst = 6;
        break;
    case 3:
        m_blendSrc = 1;
        m_blendDst = 1;
        break;
    default: break;
    }
    // Runs for an unknown type too, with the pair unchanged.
    Rebuild();
}

void CLabel::SetVAlign(std::int32_t value)
{
    m_vAlign = value;
    Rebuild();
}

void CLabel::SetHAlign(std::int32_t value)
{
    m_hAlign = value;
    Rebuild();
}

void CLabel::SetWidth(float width)
{
    m_boxWidth = width;
    Rebuild();
}

void CLabel::SetSize(const Vector2& size)
{
    m_boxWidth = size.x;
    m_boxHeight = size.y;
    Rebuild();
}

void CLabel::SetNoMarkup(bool noMarkup)
{
    m_noMarkup = noMarkup;
    Rebuild();
}

// The local holder keeps the block alive until its Remove has returned, as the member is cleared
// first.
void CLabel::DropBlock()
{
    if (!m_block) return;
    THolder<CContainer> block = m_block;
    m_block = nullptr;
    block->Remove(false);
}

// The tighter of the two dimensions decides, and text is never enlarged. A box 200 wide without a
// height limit and a block of 400 by 20 give min(1, 0.5, 1) = 0.5. A limited box around a
// zero-sized block gives infinity, which the 1 caps.
float CLabel::FitScale() const
{
    const Vector2 size = SizeOf(m_block->GetBounds());
    return std::min({1.0f, Ratio(m_boxWidth, size.x), Ratio(m_boxHeight, size.y)});
}

void CLabel::Rebuild()
{
    DropBlock();
    // Without a font the label stays empty; the settings are kept for a later rebuild.
    if (!m_font) return;
    m_block =
        m_font->LayoutText(m_record.text, m_blendSrc, m_blendDst, m_color, m_wrap ? m_boxWidth : 0.0f, m_noMarkup);
    const float scale = FitScale();
    if (scale < 1) {
        // Laid out once more, wider when wrapping, and shrunk to fit; not measured again.
        DropBlock();
        // Dividing by the scale makes the wrapped lines as wide as the box once shrunk: at 0.5 a
        // box of 200 wraps at 400, shown as 200.
        m_block = m_font->LayoutText(m_record.text, m_blendSrc, m_blendDst, m_color, m_wrap ? m_boxWidth / scale : 0.0f,
                                     m_noMarkup);
        m_block->SetScaleXY(scale, scale);
    }
    AlignLines(scale < 1 ? scale : 1.0f);
    // The offset must come after the alignment, which sets absolute coordinates and would
    // overwrite it.
    m_block->SetPosition(m_block->GetPosition() + m_record.offset);
    // A hidden label stays hidden when its text changes.
    if (!IsVisible()) m_block->SetVisible(false);
    AddChild(m_block);
}

// Places the block around the label's origin, which is the centre of the box. The scale must be
// the one already set on the block, and not zero.
void CLabel::AlignLines(float scale)
{
    const float h = SizeOf(m_block->GetBounds()).y;
    switch (m_hAlign) {
    // The lines keep their layout positions; the whole block moves to the left edge of the box.
    case AlignLeft: m_block->SetX(-std::floor(m_boxWidth / 2)); break;
    case AlignCenter:
    case AlignRight:
        for (const auto& line : m_block->GetChildren()) {
            // Lines are positioned inside the scaled block, so their measured width is taken back
            // to its unscaled units: 50 measured at 0.5 is 100, and a centred line starts at -50.
            const float w = SizeOf(line->GetBounds()).x / scale;
            line->SetX(m_hAlign == AlignCenter ? -std::floor(w / 2) : -std::floor(w));
        }
        // Right-aligned lines end at the block's zero, which is moved here to the right edge of
        // the box.
        if (m_hAlign == AlignRight) m_block->SetX(std::floor(m_boxWidth / 2));
        break;
    default: break;
    }
    switch (m_vAlign) {
    case AlignTop: m_block->SetY(-std::floor(m_boxHeight / 2)); break;
    case AlignMiddle: m_block->SetY(-std::floor(h / 2)); break;
    // The height is the one after scaling: a box 100 high and a block 30 high give 50 - 30 = 20,
    // so the block ends at the lower edge.
    case AlignBottom: m_block->SetY(std::floor(m_boxHeight / 2 - h)); break;
    default: break;
    }
}

void CLabel::Remove(bool unloadTextures)
{
    CContainer::Remove(unloadTextures);
    // Cleared so that a later Rebuild does not try to remove the old block again.
    m_block = nullptr;
}

// Fields are copied directly instead of through the setters, so the text is laid out just once, at
// the end. Children other than the text block are not copied.
THolder<CComponent> CLabel::Clone()
{
    THolder<CLabel> copy(new CLabel());
    copy->m_record = m_record;
    copy->m_hAlign = m_hAlign;
    copy->m_vAlign = m_vAlign;
    copy->m_font = m_font;
    copy->m_blendSrc = m_blendSrc;
    copy->m_blendDst = m_blendDst;
    copy->CopyTransform(*this);
    copy->m_color = m_color;
    copy->m_boxWidth = m_boxWidth;
    copy->m_boxHeight = m_boxHeight;
    copy->m_wrap = m_wrap;
    copy->m_noMarkup = m_noMarkup;
    // Must precede Rebuild, which hides the new block when the label is hidden.
    copy->SetVisible(IsVisible());
    copy->SetLayer(GetLayer());
    copy->Rebuild();
    return copy;
}

} // namespace Core
