#pragma once
// The abstract font: lays wide text out into glyph sprites and measures it.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <string>

namespace Core {

class CFontBase : public CRefCount {
public:
    // A text block: one container per line, each holding its glyph sprites positioned by their
    // centres. widthLimit <= 0: no wrapping. noMarkup: "^" is an ordinary character.
    virtual THolder<CContainer> LayoutText(const std::wstring& text, std::int32_t blendSrc, std::int32_t blendDst,
                                           std::uint32_t color, float widthLimit, bool noMarkup) = 0;
    // Blend type 0 (5, 6), 1 (5, 1), 3 (1, 1), anything else (1, 6).
    virtual THolder<CContainer> LayoutTextBlended(const std::wstring& text, std::int32_t blendType, std::uint32_t color,
                                                  float widthLimit, bool noMarkup) = 0;
    // The glyph's sprite scaled to its size; width and height are written when there is one or
    // when the placeholder stands in. Empty for a missing control character (code 21 or below).
    virtual THolder<CSprite> GetGlyph(std::uint16_t code, float* width, float* height, std::int32_t blendSrc,
                                      std::int32_t blendDst, std::uint32_t color) = 0;
    virtual Vector2 MeasureText(const std::wstring& text) = 0;
    virtual float GetTextWidth(const std::wstring& text) = 0;
    virtual float GetTextHeight(const std::wstring& text) = 0;
    virtual void SetLineSpacing(float spacing) = 0;
    virtual bool HasGlyph(std::uint16_t code) = 0;
};

} // namespace Core
