#pragma once
// A font double: every character is 10 pixels wide except "i" (4) and "W" (16); printable ASCII
// and "é" have glyphs, "~" has none. It lays text out into an empty block and notes the call.
#include "core2/FontBase.h"
#include <string>

namespace widgets_test {

class FakeFont : public Core::CFontBase {
public:
    Core::THolder<Core::CContainer> LayoutText(const std::wstring& text, std::int32_t, std::int32_t, std::uint32_t,
                                               float, bool noMarkup) override
    {
        lastText = text;
        lastNoMarkup = noMarkup;
        return Core::CContainer::Create();
    }
    Core::THolder<Core::CContainer> LayoutTextBlended(const std::wstring& text, std::int32_t, std::uint32_t,
                                                      float limit, bool noMarkup) override
    {
        return LayoutText(text, 1, 6, 0, limit, noMarkup);
    }
    Core::THolder<Core::CSprite> GetGlyph(std::uint16_t, float*, float*, std::int32_t, std::int32_t,
                                          std::uint32_t) override
    {
        return nullptr;
    }
    Core::Vector2 MeasureText(const std::wstring& text) override { return {GetTextWidth(text), 20.0f}; }
    float GetTextWidth(const std::wstring& text) override
    {
        float width = 0;
        for (wchar_t c : text)
            width += c == L'i' ? 4.0f : c == L'W' ? 16.0f : 10.0f;
        return width;
    }
    float GetTextHeight(const std::wstring&) override { return 20.0f; }
    void SetLineSpacing(float) override {}
    bool HasGlyph(std::uint16_t code) override { return (code >= 32 && code < 127 && code != L'~') || code == 0xE9; }

    std::wstring lastText;
    bool lastNoMarkup = false;
};

} // namespace widgets_test
