/*
 * Tests the task card, a caption over a metal plate that can be rolled up and down. Both movements
 * are parts of one timeline: the roll runs from 0 to 0.24 s and the unroll from 0.24 to 0.48 s.
 * The fixture makes a card and fetches its two children, the tests start a half and advance it
 * with Run, and ExpectShown compares what is then visible. The remaining tests cover the holders
 * the card hands out and the caption's text.
 */
#include "LooksFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

using namespace ISpy;

namespace shared_looks_test {
namespace {

using Anims::CShoperCardAnim;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

class TaskCardTest : public LooksTest {
protected:
    // The base fixture comes first because the card is built from the content it provides.
    void SetUp() override
    {
        LooksTest::SetUp();
        card = CShoperCardAnim::Create();
        card->GetCaption(caption);
        card->GetPlate(plate);
        ASSERT_TRUE(caption && plate);
    }
    // The holders of the children are dropped before the card itself is removed.
    void TearDown() override
    {
        caption = nullptr;
        plate = nullptr;
        card->Remove(false);
        card = nullptr;
        LooksTest::TearDown();
    }

    // Caption scale y and alpha, plate alpha.
    void ExpectShown(float captionScaleY, float captionAlpha, float plateAlpha, const char* when)
    {
        SCOPED_TRACE(when);
        // The roll changes only the caption's height and the two alphas; the width, the position
        // and the plate's size must stay as built.
        EXPECT_FLOAT_EQ(caption->GetScale().x, 1.0f);
        EXPECT_FLOAT_EQ(caption->GetScale().y, captionScaleY);
        EXPECT_FLOAT_EQ(caption->GetAlpha(), captionAlpha);
        EXPECT_FLOAT_EQ(caption->GetPosition().y, 3.0f);
        EXPECT_FLOAT_EQ(plate->GetAlpha(), plateAlpha);
        EXPECT_FLOAT_EQ(plate->GetScale().x, 236.0f);
        EXPECT_FLOAT_EQ(plate->GetScale().y, 54.0f);
    }

    THolder<CShoperCardAnim> card;
    THolder<CLabel> caption;
    THolder<CSprite> plate;
};

TEST_F(TaskCardTest, MadeWithCaptionOverPlateAndAStillTimeline)
{
    ASSERT_EQ(card->GetChildCount(), 2u);
    EXPECT_EQ(card->GetChildren()[0].Get(), caption.Get());
    EXPECT_EQ(card->GetChildren()[1].Get(), plate.Get());
    EXPECT_EQ(caption->GetName(), L"CaptionLabel");
    // The caption is the first child, yet it lies over the plate because its layer is 2 and the
    // plate's is 0.
    EXPECT_EQ(caption->GetLayer(), 2);
    EXPECT_EQ(plate->GetName(), L"Metal");
    EXPECT_EQ(plate->GetLayer(), 0);
    EXPECT_EQ(card->GetAssetName(), L"ShoperCardAnim");
    EXPECT_FALSE(card->IsPlaying());
    // The timeline is 1 s long, although the two halves use only its first 0.48 s.
    EXPECT_FLOAT_EQ(card->GetLength(), 1.0f);
    EXPECT_FLOAT_EQ(card->GetEnd(), 1.0f);

    EXPECT_EQ(caption->GetText(), L"Text Label");
    EXPECT_FLOAT_EQ(caption->GetBoxSize().x, 190.0f);
    EXPECT_FLOAT_EQ(caption->GetBoxSize().y, 25.0f);
    EXPECT_EQ(caption->GetHAlign(), 2);
    EXPECT_EQ(caption->GetVAlign(), 1);
    // The plate is drawn at the card's size, not at its picture's.
    EXPECT_EQ(plate->GetResource(), Anims::GetTextureEntry(Anims::TextureId::ui_gamewindow_plate));
    // The picture's own width must differ from 236, or the check of the plate's scale could not
    // tell the two sizes apart.
    EXPECT_NE(plate->GetResource()->GetWidth(), 236);
    ExpectShown(1.0f, 1.0f, 1.0f, "as built");
}

TEST_F(TaskCardTest, RollHidesBothAndUnrollShowsThemAgain)
{
    card->PlayRoll();
    EXPECT_TRUE(card->IsPlaying());
    // Half a second is more than the roll needs, so this also shows that the time stops exactly at
    // 0.24 s.
    Run(*card, 0.5f);
    EXPECT_FALSE(card->IsPlaying());
    EXPECT_FLOAT_EQ(card->GetTime(), 0.24f);
    // The rolled-up caption keeps 0.3 of its height; it is the alpha of 0 that hides it.
    ExpectShown(0.3f, 0.0f, 0.0f, "rolled up");

    card->PlayUnroll();
    // The unroll starts where the roll ended, so the card does not jump between the two.
    EXPECT_FLOAT_EQ(card->GetTime(), 0.24f);
    Run(*card, 0.5f);
    EXPECT_FALSE(card->IsPlaying());
    EXPECT_FLOAT_EQ(card->GetTime(), 0.48f);
    ExpectShown(1.0f, 1.0f, 1.0f, "rolled down");
}

TEST_F(TaskCardTest, EachHalfPlaysOnceForwardsWithoutPingPong)
{
    const struct {
        const char* name;
        void (CShopperCardBaseAnim::*play)();
        float start, end;
    } halves[] = {{"roll", &CShopperCardBaseAnim::PlayRoll, 0.0f, 0.24f},
                  {"unroll", &CShopperCardBaseAnim::PlayUnroll, 0.24f, 0.48f}};
    for (const auto& half : halves) {
        SCOPED_TRACE(half.name);
        // Both settings are spoilt on purpose, to show that starting a half resets them.
        card->SetPingPong(true);
        card->SetLoops(-1);
        (card.Get()->*half.play)();
        EXPECT_FLOAT_EQ(card->GetStart(), half.start);
        EXPECT_FLOAT_EQ(card->GetEnd(), half.end);
        EXPECT_EQ(card->GetLoops(), 0);
        EXPECT_FALSE(card->IsPingPong());
        EXPECT_FLOAT_EQ(card->GetSpeed(), 1.0f);
        // A half only narrows the start and the end; the length of the whole timeline stays 1 s.
        EXPECT_FLOAT_EQ(card->GetLength(), 1.0f);
    }
}

TEST_F(TaskCardTest, RollPlayedAgainWhileRunningStartsOver)
{
    card->PlayRoll();
    Run(*card, 0.1f);
    ASSERT_GT(card->GetTime(), 0.09f);
    card->PlayRoll();
    EXPECT_TRUE(card->IsPlaying());
    EXPECT_FLOAT_EQ(card->GetTime(), 0.0f);
    // From the start again: after 0.2 s more it has not reached the end.
    Run(*card, 0.2f);
    // Without the restart the time would be about 0.3 s by now, past the end at 0.24 s.
    EXPECT_TRUE(card->IsPlaying());
    Run(*card, 0.1f);
    EXPECT_FALSE(card->IsPlaying());
}

TEST_F(TaskCardTest, AccessorsHandOutCountedHoldersOfTheTwoChildren)
{
    // The counts are compared with these earlier values because the card and the fixture hold the
    // children as well.
    const auto captionCount = caption->GetRefCount();
    const auto plateCount = plate->GetRefCount();
    THolder<CLabel> c;
    THolder<CSprite> p;
    // The accessor fills the holder it is given and returns a reference to that same holder.
    EXPECT_EQ(&card->GetCaption(c), &c);
    EXPECT_EQ(&card->GetPlate(p), &p);
    EXPECT_EQ(c.Get(), caption.Get());
    EXPECT_EQ(p.Get(), plate.Get());
    EXPECT_EQ(caption->GetRefCount(), captionCount + 1);
    EXPECT_EQ(plate->GetRefCount(), plateCount + 1);
}

TEST_F(TaskCardTest, CaptionShowsTheTextOfTheKeyItIsGiven)
{
    // The space counts as a glyph too: 4 + 1 + 5.
    EXPECT_EQ(GlyphsOf(*caption), 10u); // "Text Label"
    caption->SetTextId(L"Texts.Pellmor");
    EXPECT_EQ(caption->GetText(), L"Pellmor");
    // The new text replaces the old glyphs; were they added, there would be 17.
    EXPECT_EQ(GlyphsOf(*caption), 7u);
}

} // namespace
} // namespace shared_looks_test
