// The title as a new player sees it for minutes on end: over a whole pass of the icebergs, none
// lies behind the greeting, none is drawn over the menu's backdrop and its buttons, and none even
// reaches them.
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "anims/registry/TextureTable.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/screens/IcebergsBase.h"
#include "support/GameRunKit.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

// Both tests take the main menu and step its band of icebergs through its whole length by setting
// the band's time, reading the icebergs' boxes at each step. The first compares them with the
// greeting's words and, where they meet the backdrop, asks the recorded frame which of the two
// shows. The second needs no drawing order: it compares boxes alone, at steps half as long, with
// the backdrop and five buttons. Each stops at the first step with a failure, after saving a
// picture, and requires a least number of sightings.
class TitleIcebergsRunTest : public blindplay::AtGameScreenSize<gamescreentest::GameRunTest> {};

// The comparisons are strict, so boxes that share only an edge do not overlap: one ending at x =
// 100 and one starting at x = 100 give false.
bool Overlap(const Core::Rect& a, const Core::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(TitleIcebergsRunTest, NoIcebergLiesBehindTheGreetingOrOverTheMenu)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const THolder<CIcebergsBase> band = menu->GetRole<CIcebergsBase>(L"IceBergs");
    const THolder<Core::CLabel> greeting = menu->GetRole<Core::CLabel>(L"Label");
    ASSERT_TRUE(band && greeting && greeting->GetTextBlock());
    // The menu's backdrop: the picture under its buttons.
    const Core::CTextureResource* backdropTexture =
        Anims::GetTextureEntry(Anims::TextureId::ui_mainmenu_water_splashes1).Get();
    // The backdrop is recognised by its texture, not by a role name. Should several sprites carry
    // that texture, the last child found is the one used.
    THolder<Core::CSprite> backdrop;
    for (const auto& child : menu->GetChildren())
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(child);
            sprite && sprite->GetResource().Get() == backdropTexture)
            backdrop = sprite;
    ASSERT_TRUE(backdrop);
    // The bounds are those of the text block, not of the label around it. They are read once,
    // before the icebergs are moved.
    const Core::Rect words = greeting->GetTextBlock()->GetBounds();
    int seen = 0;
    // Setting the time jumps the band ahead, so a whole pass is sampled every 4 s without playing
    // it through.
    for (float t = 0; t < band->GetLength(); t += 4.0f) {
        band->SetTime(t);
        RunFrames(1);
        // The quads come from one further frame, and the boxes below are read after it, so the two
        // describe the same moment.
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        for (const auto& place : band->GetIcebergPlaces())
            for (const auto& iceberg : Core::DynamicCast<Core::CContainer>(place)->GetChildren()) {
                const Core::Rect box = iceberg->GetBounds();
                // An iceberg wholly outside the 1024 by 768 screen is neither checked nor counted.
                // One partly on it, say from x = -50 to 10, is.
                if (box.right <= 0 || box.bottom <= 0 || box.left >= 1024 || box.top >= 768) continue;
                ++seen;
                EXPECT_FALSE(Overlap(box, words)) << "at " << t << " s an iceberg lies behind the greeting";
                // Where an iceberg and the backdrop meet, the backdrop shows on top.
                const Core::Rect backdropBox = backdrop->GetBounds();
                if (!Overlap(box, backdropBox)) continue;
                // The point tested is the middle of the shared area: an iceberg from x = 100 to
                // 300 and a backdrop from 200 to 600 share 200 to 300, so p.x is 250.
                const Core::Vector2 p{
                    (std::max(box.left, backdropBox.left) + std::min(box.right, backdropBox.right)) / 2,
                    (std::max(box.top, backdropBox.top) + std::min(box.bottom, backdropBox.bottom)) / 2};
                EXPECT_FALSE(check.ShowsAt(*iceberg, p))
                    << "at " << t << " s an iceberg is drawn over the menu at " << p.x << "," << p.y;
            }
        // Stopping here keeps one fault from being reported again at each later step, and saves
        // the picture near the time it occurred.
        if (::testing::Test::HasFailure()) {
            blindplay::SaveForLook(
                *engine, [&] { RunFrames(1); }, "title-iceberg-fault");
            break;
        }
    }
    // This counts sightings, not separate icebergs: one iceberg on the screen at ten steps adds
    // ten. Without it the test would pass with no iceberg in view.
    EXPECT_GT(seen, 50) << "the icebergs never show";
}

// Not even an iceberg's box reaches the menu's panel or its buttons: the sea they cross lies apart.
TEST_F(TitleIcebergsRunTest, NoIcebergBoxMeetsTheMenuPanelOrItsButtons)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const THolder<CIcebergsBase> band = menu->GetRole<CIcebergsBase>(L"IceBergs");
    ASSERT_TRUE(band);
    const Core::CTextureResource* backdropTexture =
        Anims::GetTextureEntry(Anims::TextureId::ui_mainmenu_water_splashes1).Get();
    // Each box is kept with a name, so that a failure can say which part was met.
    std::vector<std::pair<std::wstring, Core::Rect>> menuParts;
    for (const auto& child : menu->GetChildren())
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(child);
            sprite && sprite->GetResource().Get() == backdropTexture)
            menuParts.emplace_back(L"the menu's panel", sprite->GetBounds());
    // A button that is not found is left out here without a failure of its own; the count below,
    // one panel and five buttons, then falls short.
    for (const wchar_t* name : {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonBonus", L"ButtonExit"})
        if (const THolder<Core::CComponent> button = menu->GetRole<Core::CComponent>(name))
            menuParts.emplace_back(name, button->GetBounds());
    ASSERT_EQ(menuParts.size(), 6u);
    int seen = 0;
    // No quads are recorded in this loop, since the boxes alone decide. Over a 100 s band it takes
    // 50 samples where the other test takes 25.
    for (float t = 0; t < band->GetLength(); t += 2.0f) {
        band->SetTime(t);
        RunFrames(1);
        for (const auto& place : band->GetIcebergPlaces())
            for (const auto& iceberg : Core::DynamicCast<Core::CContainer>(place)->GetChildren()) {
                const Core::Rect box = iceberg->GetBounds();
                if (box.right <= 0 || box.bottom <= 0 || box.left >= 1024 || box.top >= 768) continue;
                ++seen;
                // All the parts are compared even after one fails, so an iceberg that meets both
                // the panel and a button is reported for each.
                for (const auto& [name, part] : menuParts)
                    EXPECT_FALSE(Overlap(box, part))
                        << "at " << t << " s an iceberg's box (" << box.left << "," << box.top << " - " << box.right
                        << "," << box.bottom << ") meets " << Core::WideToUtf8(name);
            }
        if (::testing::Test::HasFailure()) {
            blindplay::SaveForLook(
                *engine, [&] { RunFrames(1); }, "title-iceberg-box");
            break;
        }
    }
    EXPECT_GT(seen, 25) << "the icebergs never show";
}

} // namespace
