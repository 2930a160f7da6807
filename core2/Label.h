/*
 * Declares a container that shows one piece of text, holding both the settings and the block laid
 * out from them. A label gets its font from one of the static creation functions or from Clone;
 * one made with the plain constructor has none and shows nothing. After creation, the setters
 * change a setting and lay out at once, so several changes in a row cost several layouts. The
 * getters return the stored settings, not the measured size of the text.
 */
#pragma once
// One text in one font inside a box centred on the label's origin. Every change lays the text out
// again, aligns its lines in the box and, when it does not fit, lays it out once more (wider when
// wrapping) and scales it down.
#include "core2/Container.h"
#include "core2/FontBase.h"
#include "core2/TextRecord.h"
#include <cstdint>
#include <string>

namespace Core {

class CLabel : public CContainer {
public:
    // In both enumerations 1 is the far edge and 2 the middle. Alignments travel as plain
    // integers, and any other value leaves the block where the font's layout put it on that axis.
    enum HAlign : std::int32_t { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum VAlign : std::int32_t { AlignTop = 0, AlignBottom = 1, AlignMiddle = 2 };

    // The creation functions take only a width. The box height stays 0, no limit, until SetSize is
    // called.
    static THolder<CLabel> Create(THolder<CFontBase> font, const std::wstring& text, std::int32_t blendSrc,
                                  std::int32_t blendDst, std::uint32_t color, std::int32_t hAlign, std::int32_t vAlign,
                                  float boxWidth, bool noMarkup, bool wrap);
    static THolder<CLabel> CreateWithBlendType(THolder<CFontBase> font, const std::wstring& text,
                                               std::int32_t blendType, std::uint32_t color, std::int32_t hAlign,
                                               std::int32_t vAlign, float boxWidth, bool noMarkup, bool wrap);
    static THolder<CLabel> CreateFromTextRecord(THolder<CFontBase> font, const TextRecord& record,
                                                std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color,
                                                std::int32_t hAlign, std::int32_t vAlign, float boxWidth, bool noMarkup,
                                                bool wrap);

    CLabel() = default;

    void SetText(const std::wstring& text);
    // The whole record from the text table ("Group.Id").
    void SetTextId(const std::wstring& key);
    // 0 (5, 6), 1 (5, 1), 2 (1, 6), 3 (1, 1); other values keep the pair.
    void SetBlendType(std::int32_t type);
    void SetVAlign(std::int32_t value);
    void SetHAlign(std::int32_t value);
    // Keeps the box height, unlike SetSize, which replaces both dimensions.
    void SetWidth(float width);
    void SetSize(const Vector2& size);
    void SetNoMarkup(bool noMarkup);
    void Rebuild();

    std::int32_t GetHAlign() const { return m_hAlign; }
    std::int32_t GetVAlign() const { return m_vAlign; }
    THolder<CFontBase> GetFont() const { return m_font; }
    const std::wstring& GetText() const { return m_record.text; }
    const TextRecord& GetTextRecord() const { return m_record; }
    // The block is replaced at each rebuild, so one fetched before a setter call is no longer the
    // label's. Null when there is no font or after Remove.
    THolder<CContainer> GetTextBlock() const { return m_block; }
    Vector2 GetBoxSize() const { return {m_boxWidth, m_boxHeight}; }
    std::uint32_t GetColor() const { return m_color; }
    std::int32_t GetBlendSource() const { return m_blendSrc; }
    std::int32_t GetBlendDest() const { return m_blendDst; }
    bool GetNoMarkup() const { return m_noMarkup; }
    bool GetWrap() const { return m_wrap; }

    void Remove(bool unloadTextures) override;
    THolder<CComponent> Clone() override;

private:
    void Configure(THolder<CFontBase> font, std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color,
                   std::int32_t hAlign, std::int32_t vAlign, float boxWidth, bool noMarkup, bool wrap);
    void DropBlock();
    // Needs a block; it does not check for null. The same holds for AlignLines.
    float FitScale() const;
    void AlignLines(float scale);

    std::int32_t m_vAlign = 0;
    std::int32_t m_hAlign = 0;
    THolder<CContainer> m_block;
    THolder<CFontBase> m_font;
    // Text and offset together; the offset shifts the block after alignment.
    TextRecord m_record;
    std::int32_t m_blendSrc = 1;
    std::int32_t m_blendDst = 6;
    // A zero dimension sets no limit, but alignment still uses it: with height 0 a top-aligned
    // block starts at the origin and a bottom-aligned one ends there.
    float m_boxWidth = 0;
    float m_boxHeight = 0;
    std::uint32_t m_color = 0xFFFFFFFF;
    bool m_noMarkup = false;
    // When false, the width does not break lines; text that is too wide is only scaled down.
    bool m_wrap = false;
};

} // namespace Core
