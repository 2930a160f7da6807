// The coin and piano pieces: layers, children and the piano keys' folder.
#include "anims/minigames/CoinPianoPieces.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Layers(const Core::CContainer& piece)
{
    std::vector<std::int32_t> layers;
    for (const auto& child : piece.GetChildren()) layers.push_back(child->GetLayer());
    return layers;
}

TEST(CoinPianoPieces, TheCoinBoardsPictureLies120LayersAboveIt)
{
    auto back = Anims::CCoinBack::Create();
    EXPECT_EQ(Layers(*back), std::vector<std::int32_t>{120});
    auto holder = Core::Make<Core::CContainer>();
    holder->SetLayer(7);
    holder->AddChild(back);
    EXPECT_EQ(Layers(*back), std::vector<std::int32_t>{127});
    back->Remove(false);
}

TEST(CoinPianoPieces, TheTrunkLocksCoinPlacesLie30LayersAboveTheirShadows)
{
    auto places = Anims::CCircleCoinSmall::Create();
    ASSERT_EQ(places->GetChildren().size(), 4u);
    EXPECT_EQ(Layers(*places), (std::vector<std::int32_t>{30, 30, 0, 0}));
    EXPECT_EQ(places->GetChildren()[0]->GetPosition().x, -38);
    EXPECT_EQ(places->GetChildren()[1]->GetPosition().x, 42);
    places->Remove(false);
}

TEST(CoinPianoPieces, EveryPieceIsOneCentredPictureNamedByStep)
{
    const std::vector<Core::THolder<Core::CContainer>> pieces = {
        Anims::CPuzzleCoin0::Create(), Anims::CPuzzleCoin1::Create(), Anims::CPianoLockBack::Create(),
        Anims::Cpianoglow::Create(),   Anims::Cpianobutton0::Create(), Anims::Cpianobutton1::Create(),
        Anims::Cpianobutton2::Create()};
    for (const auto& piece : pieces) {
        ASSERT_EQ(piece->GetChildren().size(), 1u);
        const auto& picture = piece->GetChildren().front();
        EXPECT_TRUE(Core::DynamicCast<Core::CSprite>(picture));
        EXPECT_EQ(picture->GetName(), L"tempComponent0");
        EXPECT_EQ(picture->GetPosition().x, 0);
        EXPECT_EQ(picture->GetPosition().y, 0);
    }
    for (const auto& piece : pieces) piece->Remove(false);
}

TEST(CoinPianoPieces, ThePianoKeysFolderHoldsExactlyItsThreeKeys)
{
    for (const char* key : {"pianobutton0", "pianobutton2"}) {
        Core::THolder<Core::CContainer> made = Anims::PianoButtons::TryCreate(std::string(key));
        ASSERT_TRUE(made) << key;
        EXPECT_EQ(made->GetAssetName(), std::wstring(key, key + 12)) << key;
        made->Remove(false);
    }
    EXPECT_FALSE(Anims::PianoButtons::TryCreate(std::string("pianobutton3")));
    auto keys = Anims::PianoButtons::GetRegisteredKeys(); // filled by the first creation
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"pianobutton0", "pianobutton1", "pianobutton2"}));
}

} // namespace
