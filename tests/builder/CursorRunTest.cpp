// In the running program: with the custom cursor option on, the pointer is the row-built cursor.
#include "anims/controls/Cursors.h"
#include "state/ProfileManager.h"
#include "core2/InputManager.h"
#include "core2/Sprite.h"
#include "support/ShellFixture.h"
#include <algorithm>

using namespace State;

namespace {

class CursorRunTest : public ShellFixture {};

TEST_F(CursorRunTest, TheCustomCursorIsTheRowBuiltPointerCentredOffTheHotSpot)
{
    StartApplication();
    // A first frame runs before the option is set, so the switch to the custom cursor happens in a
    // program that is already running.
    RunFrames(1);
    CProfileManager::Instance().SetCustomCursor(true);
    platform::FrameInput input;
    input.mouseX = 300;
    input.mouseY = 200;
    engine->QueueInput(input);
    // Cleared after the start-up frame, so the quads searched below come only from the one frame
    // that has the new pointer position.
    engine->ClearRecord();
    RunFrames(1);

    auto cursor = Core::DynamicCast<Anims::CCursor>(Core::Input::GetInputManager().GetCursor());
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->GetName().empty());
    ASSERT_EQ(cursor->GetChildCount(), 1u);
    auto picture = Core::DynamicCast<Core::CSprite>(cursor->GetChildren()[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetName(), L"tempComponent0");
    EXPECT_EQ(picture->GetResource().Get(), Anims::GetTextureEntry(Anims::TextureId::cursor).Get());
    EXPECT_STREQ(Anims::GetTextureEntryData(Anims::TextureId::cursor).path, "images/cursor.png");
    const Core::Matrix3x3& world = picture->GetWorldMatrix();
    // The pointer is at (300, 200) and the picture sits at (15, 16) within the cursor, which gives
    // (315, 216).
    EXPECT_FLOAT_EQ(world.m20, 315.0f);
    EXPECT_FLOAT_EQ(world.m21, 216.0f);

    // The frame drew a 32 x 36 quad around (315, 216).
    bool drawn = false;
    for (const auto& recorded : engine->Quads()) {
        // The bounds start inside out, so the first corner replaces all four.
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const auto& v : recorded.quad.v) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
        // Half of 32 by 36 on each side of the centre: 315 - 16 = 299, 315 + 16 = 331, 216 - 18 =
        // 198 and 216 + 18 = 234.
        drawn = drawn || (left == 299.0f && right == 331.0f && top == 198.0f && bottom == 234.0f);
    }
    EXPECT_TRUE(drawn);
}

} // namespace
