// The bonus screen holds the texture of the picture on show only: a picture is read when first
// shown and let go once it has faded out, and a greyed one is greyed again when shown again.
#include "support/BonusFixture.h"

using namespace Screens;

namespace {

using Core::THolder;

class BonusPictureMemoryTest : public BonusFixture {
protected:
    static std::vector<bool> Loaded(const THolder<CBonusScreen>& bonus)
    {
        std::vector<bool> loaded;
        for (const THolder<Core::CSprite>& picture : bonus->GetPictures())
            loaded.push_back(picture->GetResource()->GetSheet()->GetLoadedTexture() != 0u);
        return loaded;
    }
    static std::vector<bool> OnlyAt(std::size_t index)
    {
        std::vector<bool> loaded(CBonusScreen::WallpaperNames().size(), false);
        loaded[index] = true;
        return loaded;
    }
    void Page(const THolder<CBonusScreen>& bonus, bool next)
    {
        Press(next ? bonus->GetNextArrow() : bonus->GetPreviousArrow());
        ASSERT_TRUE(FadeDone(bonus));
        RunFrames(1);
    }
};

TEST_F(BonusPictureMemoryTest, OnlyThePictureOnShowHoldsATexture)
{
    const THolder<CBonusScreen> bonus = Open();
    EXPECT_EQ(Loaded(bonus), OnlyAt(0));
    Page(bonus, true); // the lock over a locked picture is read once here
    const int textures = engine->TextureCount();
    for (std::size_t index = 2; index < 6; ++index) {
        Page(bonus, true);
        EXPECT_EQ(Loaded(bonus), OnlyAt(index)) << index;
        EXPECT_EQ(engine->TextureCount(), textures) << index;
    }
}

TEST_F(BonusPictureMemoryTest, APictureShownAgainIsReadAndGreyedAgain)
{
    const THolder<CBonusScreen> bonus = Open();
    const THolder<Core::CSprite> second = bonus->GetPictures()[1];
    Page(bonus, true);
    const std::vector<std::uint32_t> grey = PixelsOf(second);
    EXPECT_TRUE(IsGrey(grey));
    Page(bonus, true);
    EXPECT_EQ(second->GetName(), L"") << "freed, so no longer greyed";
    Page(bonus, false);
    EXPECT_EQ(second->GetName(), L"gray");
    EXPECT_TRUE(PixelsOf(second) == grey);
    EXPECT_EQ(Loaded(bonus), OnlyAt(1));
}

} // namespace
