// The coin and piano pieces: layers, children, the coin puzzle's slot marker and the piano keys'
// folder.
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "core2/Sprite.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Gives the layers in child order, so a test can compare order and depth at once.
std::vector<std::int32_t> Layers(const Core::CContainer& piece)
{
    std::vector<std::int32_t> layers;
    for (const auto& child : piece.GetChildren())
        layers.push_back(child->GetLayer());
    return layers;
}

TEST(CoinPianoPieces, TheCoinBoardsPictureLies120LayersAboveIt)
{
    auto back = Anims::CCoinBack::Create();
    EXPECT_EQ(Layers(*back), std::vector<std::int32_t>{120});
    auto holder = Core::Make<Core::CContainer>();
    holder->SetLayer(7);
    holder->AddChild(back);
    // A child's layer is kept as an offset from its parent: joining the holder at layer 7 lifts
    // the picture from 120 to 127.
    EXPECT_EQ(Layers(*back), std::vector<std::int32_t>{127});
    back->Remove(false);
}

TEST(CoinPianoPieces, TheTrunkLocksCoinPlacesLie30LayersAboveTheirShadows)
{
    auto places = Anims::CCircleCoinSmall::Create();
    ASSERT_EQ(places->GetChildren().size(), 4u);
    // The two places come first among the children and their shadows last. Lookups by index, such
    // as the two below, depend on this order.
    EXPECT_EQ(Layers(*places), (std::vector<std::int32_t>{30, 30, 0, 0}));
    EXPECT_EQ(places->GetChildren()[0]->GetPosition().x, -38);
    EXPECT_EQ(places->GetChildren()[1]->GetPosition().x, 42);
    places->Remove(false);
}

TEST(CoinPianoPieces, EveryPieceIsOneCentredPictureNamedByStep)
{
    const std::vector<Core::THolder<Core::CContainer>> pieces = {
        Anims::CPuzzleCoin0::Create(), Anims::CPuzzleCoin1::Create(),  Anims::CPianoLockBack::Create(),
        Anims::Cpianoglow::Create(),   Anims::Cpianobutton0::Create(), Anims::Cpianobutton1::Create(),
        Anims::Cpianobutton2::Create()};
    for (const auto& piece : pieces) {
        // Has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(piece->GetChildren().size(), 1u);
        const auto& picture = piece->GetChildren().front();
        EXPECT_TRUE(Core::DynamicCast<Core::CSprite>(picture));
        EXPECT_EQ(picture->GetName(), L"tempComponent0");
        EXPECT_EQ(picture->GetPosition().x, 0);
        EXPECT_EQ(picture->GetPosition().y, 0);
    }
    for (const auto& piece : pieces)
        piece->Remove(false);
}

// A slot marker is a face-0 coin whose picture is tinted 0x0FF00FF0: the tint's alpha byte gives
// way to the marker's own alpha, so it is unseen at 0 and a faint magenta at 0.2.
TEST(CoinPianoPieces, AMarkerTintedMagentaDrawsNothingAtAlpha0AndItsTintAt02)
{
    // Declared before the engine scope and so destroyed after it: the directory outlives the
    // engine that reads from it.
    testsupport::TempDir dir;
    const std::filesystem::path picture = dir.Path() / "images/Minigames/CoinPuzzle/puzzlecoin_0.png";
    std::filesystem::create_directories(picture.parent_path());
    // Plain white leaves the tint unchanged when the two are multiplied, so the pixel shows the
    // tint alone.
    const std::vector<std::uint32_t> white(92 * 90, 0xFFFFFFFF);
    ASSERT_TRUE(platform::WritePng(picture.string(), 92, 90, white.data()));
    testsupport::HeadlessEngineScope scope(1024, 768, dir.Str());
    Anims::InitTextureResources();

    auto marker = Anims::CPuzzleCoin0::Create();
    auto face = Core::DynamicCast<Core::CSprite>(marker->GetChildren().front());
    ASSERT_TRUE(face);
    // Read as alpha, red, green, blue, this is 0F, F0, 0F, F0. If the tint's own alpha counted,
    // the picture would stay faint even with the marker at 1.
    face->SetColor(0x0FF00FF0);
    // The picture is centred on the marker, so this is also the pixel that is read back below.
    marker->SetPositionXY(200, 150);
    const struct {
        float alpha;
        // Over black, each channel is the tint times alpha. At 0.2 red and blue are 240 / 5 = 48
        // and green is 15 / 5 = 3.
        int red, green, blue; // over black
    } cases[] = {{0.0f, 0, 0, 0}, {0.2f, 0xF0 / 5, 0x0F / 5, 0xF0 / 5}, {1.0f, 0xF0, 0x0F, 0xF0}};
    scope->SetScreenPixels(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        marker->SetAlpha(c.alpha);
        scope->Gfx_BeginScene();
        // Every case starts again from black; without the clear, the blend would add to the result
        // of the case before.
        scope->Gfx_Clear(0xFF000000);
        face->Render();
        scope->Gfx_EndScene();
        const std::uint32_t pixel = scope->Pixel(scope->BackBuffer(), 200, 150);
        // A difference of 2 allows for rounding in the blend.
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), c.red, 2);
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), c.green, 2);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), c.blue, 2);
    }
    marker->Remove(false);
}

TEST(CoinPianoPieces, ThePianoKeysFolderHoldsExactlyItsThreeKeys)
{
    for (const char* key : {"pianobutton0", "pianobutton2"}) {
        Core::THolder<Core::CContainer> made = Anims::PianoButtons::TryCreate(std::string(key));
        ASSERT_TRUE(made) << key;
        // Both keys are 12 characters long, so key + 12 is the end of the text; a name of another
        // length would need a different bound. Copying char by char into a wide string works
        // because the names are plain ASCII.
        EXPECT_EQ(made->GetAssetName(), std::wstring(key, key + 12)) << key;
        made->Remove(false);
    }
    // An unknown key gives an empty holder and no error, so callers have to test the result.
    EXPECT_FALSE(Anims::PianoButtons::TryCreate(std::string("pianobutton3")));
    auto keys = Anims::PianoButtons::GetRegisteredKeys(); // filled by the first creation
    // Sorted because the order in which the folder lists its keys is not part of what is tested.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"pianobutton0", "pianobutton1", "pianobutton2"}));
}

} // namespace
