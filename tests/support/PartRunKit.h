#pragma once
// Small readers for tests that play the real program and look at what it shows: the colours of one
// drawn frame, and the room's remark bubble (its words, and whether they stand whole and uncovered).
#include "core2/Label.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "platform/HeadlessEngine.h"
#include "support/PixelCheck.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct Rgb {
    int r = 0, g = 0, b = 0;
    float Brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    // The sum of the three channels' differences.
    int Apart(const Rgb& other) const { return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b); }
};

// The back buffer of the frame that `draw` draws, read once, in whole channel values.
class FrameColours {
public:
    FrameColours(platform::HeadlessEngine& engine, const std::function<void()>& draw) : m_frame(engine, draw) {}
    Rgb At(int x, int y) const
    {
        const blindplay::Colour c = m_frame.At(x, y);
        return {static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)};
    }

private:
    blindplay::ScreenPixels m_frame;
};

// The label of the room's remark bubble, or empty when none shows.
inline Core::THolder<Core::CLabel> RemarkLabel(const Screens::CGameScreen& room)
{
    if (!room.GetPlayer()) return {};
    for (const auto& strategy : room.GetPlayer()->GetStrategies())
        if (const auto items = Core::DynamicCast<ISpy::CInteractiveItemsStrategy>(strategy))
            return items->Tip ? Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text")) : nullptr;
    return {};
}

// The remark's words, checked (on one more drawn frame) to stand whole and uncovered on the screen.
inline std::wstring ReadableRemark(platform::HeadlessEngine& engine, const std::function<void()>& draw,
                                   const Screens::CGameScreen& room)
{
    const auto label = RemarkLabel(room);
    if (!label) return {};
    PixelCheck check(engine, FrameQuads(engine, draw));
    const Core::THolder<Core::CComponent> words(label);
    EXPECT_THAT(check.CheckTextInside("the remark", words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("the remark", words), testing::IsEmpty());
    return label->GetText();
}

} // namespace testsupport
