/*
 * Makes a centred label from the text table's loading text, scales it down, places it mid-screen
 * and hands it over as a plain component.
 */
#include "game/screens/LoadingWords.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/TextTable.h"

namespace Screens {

namespace {

constexpr const char* kFont = "fonts/Korvane_Menu_Font.bin";
constexpr float kBoxWidth = 400.0f;
constexpr float kScale = 0.66f;

} // namespace

Core::THolder<Core::CComponent> MakeLoadingWords()
{
    auto words = Core::CLabel::Create(Core::GetFont(kFont), Core::GetTextByKey(L"UI.LoadingText"), 1, 6, 0xFFFFFFFFu,
                                      Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, kBoxWidth, false, false);
    // A label that could not be made gives an empty holder, so callers must test the result.
    if (!words) return nullptr;
    // The middle of the screen, where the loading screen's own words stand.
    words->SetPositionXY(512.0f, 384.0f);
    words->SetScaleXY(kScale, kScale);
    return Core::THolder<Core::CComponent>(words);
}

} // namespace Screens
