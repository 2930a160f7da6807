// The waiter's figure stood over the corner of the scroll that shows his own lines (a portrait is
// drawn over the scrolls): his picture, wider than the others', now leaves the scroll clear.
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "support/ContentPicture.h"
#include "support/DialogRun.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class TiberioClearOfHisScrollRunTest : public gamescreentest::DialogRun {
protected:
    // How many of the portrait picture's drawn (not see-through) pixels, as its file holds them,
    // fall inside the box on the screen; every other pixel looked at.
    static int PixelsInside(const THolder<Core::CComponent>& sprite, const std::string& file, const Core::Rect& box)
    {
        const platform::ArgbImage image = testsupport::ContentPicture(file);
        EXPECT_GT(image.width, 0) << file;
        const Core::Vector2 scale = sprite->GetScale();
        int inside = 0;
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2) {
                if ((image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24) < 32) continue;
                // A mirrored picture is drawn with a negative x scale: its file's left is then drawn right.
                const float u = (x + 0.5f) / static_cast<float>(image.width) - 0.5f;
                const Core::Vector2 p = sprite->LocalToWorld({scale.x < 0 ? -u : u, (y + 0.5f) / image.height - 0.5f});
                inside += p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom ? 1 : 0;
            }
        return inside;
    }
};

TEST_F(TiberioClearOfHisScrollRunTest, HisFigureLeavesHisScrollClear)
{
    PlayChapterByCheat(6);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    const auto dialog = Dialog();
    bool met = false;
    for (int line = 0; line < 10 && !dialog->Finished && !met; ++line) {
        if (!RunUntil([&] { return !dialog->Busy && ShownScroll(*dialog); }, 200)) break;
        if (dialog->GetCurrentSpeaker() != L"TIBERIO") {
            ClickAt(512, 300);
            continue;
        }
        met = true;
        SavePngIfAsked("tiberio-line");
        const auto portrait = dialog->Portraits.find(L"TIBERIO");
        ASSERT_TRUE(portrait != dialog->Portraits.end() && portrait->second);
        THolder<Core::CComponent> picture;
        for (const auto& child : portrait->second->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) picture = child;
        ASSERT_TRUE(picture);
        const auto scroll = ShownScroll(*dialog);
        const auto back = scroll->FindChild(L"Back");
        ASSERT_TRUE(back);
        EXPECT_EQ(PixelsInside(picture, "images/Dialogs/Characters/Waiter_Tiberio.png", back->GetBounds()), 0)
            << "the waiter's figure covers his scroll";
    }
    EXPECT_TRUE(met) << "the waiter never spoke";
}

} // namespace
