// The mail items, the letter cards and the matchstick pieces: the folders hold exactly their keys,
// an item's tint round trip, and the hit tests (items by their pixels, cards and sticks by box).
#include "anims/pieces/MailLettersMatchPieces.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"
#include "game/minigames/MailSortingPipe.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

// The key lists are compared as whole vectors, so an extra key, a missing one or a changed order
// each fail the test.
TEST(MailLettersMatchPieces, TheFoldersHoldExactlyTheirKeys)
{
    // A look-up registers the folder's keys.
    for (const char* missing : {"MSItem5_0", "MSItem0_5"})
        EXPECT_FALSE(Anims::MailSorting::TryCreate(std::string(missing)));
    // Letters run from 0 to 5, so Letter_6 is the first number past the end, as index 5 is for
    // either half of a mail key.
    EXPECT_FALSE(Anims::FlashCards::TryCreate(std::string("Letter_6")));
    std::vector<std::string> mail;
    // Both loops count down because the folder reports its keys that way: MSItem4_4 first,
    // MSItem4_3 next, MSItem0_0 last of the 25 items, and the board after them.
    for (int i = 4; i >= 0; --i)
        for (int j = 4; j >= 0; --j)
            mail.push_back("MSItem" + std::to_string(i) + "_" + std::to_string(j));
    mail.push_back("MailSortingBack");
    EXPECT_EQ(Anims::MailSorting::GetRegisteredKeys(), mail);
    const std::vector<std::string> cards = {"Letter_5", "Letter_4", "Letter_3", "Letter_2", "Letter_1", "Letter_0"};
    EXPECT_EQ(Anims::FlashCards::GetRegisteredKeys(), cards);
}

TEST(MailLettersMatchPieces, EachKeyMakesItsOnePicture)
{
    // One expected picture: x and y are compared with the child's position, w and h with its
    // scale.
    struct Row {
        std::string key;
        float x, y, w, h;
    };
    const Row rows[] = {{"MSItem0_0", -2, 16, 92, 44},
                        {"MSItem3_4", -16, 1, 54, 76},
                        {"MSItem4_4", 15, 0, 70, 84},
                        {"MailSortingBack", 0, 0, 726, 554}};
    for (const Row& row : rows) {
        // The trace adds the key to a failure message, as the checks below are the same for each
        // row.
        SCOPED_TRACE(row.key);
        auto piece = Anims::MailSorting::TryCreate(row.key);
        ASSERT_TRUE(piece);
        const auto& picture = piece->GetChildren().front();
        EXPECT_EQ(picture->GetName(), L"tempComponent0");
        EXPECT_EQ(picture->GetPosition().x, row.x);
        EXPECT_EQ(picture->GetPosition().y, row.y);
        EXPECT_EQ(picture->GetScale().x, row.w);
        EXPECT_EQ(picture->GetScale().y, row.h);
        piece->Remove(false);
    }
    auto card = Anims::FlashCards::TryCreate(std::string("Letter_3"));
    ASSERT_TRUE(card);
    // The cast proves that the string look-up builds the class belonging to the key, not just a
    // piece with a similar picture.
    EXPECT_TRUE(Core::DynamicCast<Anims::CLetter_3>(card));
    EXPECT_EQ(card->GetChildren().front()->GetPosition().x, 1);
    card->Remove(false);
}

TEST(MailLettersMatchPieces, TheBoardAndTheStickPieces)
{
    auto back = Anims::CMailSortingBack::Create();
    // This must be an ASSERT, since the lines below index child 1.
    ASSERT_EQ(back->GetChildren().size(), 2u);
    EXPECT_EQ(back->GetChildren()[1]->GetName(), L"tempComponent1");
    EXPECT_EQ(back->GetChildren()[1]->GetLayer(), 7);
    EXPECT_EQ(back->GetChildren()[1]->GetPosition().x, -223);
    auto stick = Anims::Cmatchstick0::Create();
    // These scales are fractions, so they are compared with a float tolerance; the whole-number
    // sizes elsewhere are compared exactly.
    EXPECT_FLOAT_EQ(stick->GetChildren().front()->GetScale().x, 10.08333f);
    EXPECT_FLOAT_EQ(stick->GetChildren().front()->GetScale().y, 128.0077f);
    // The slot mark: a light groove added over the cloth, a broad band under a narrow core.
    auto slot = Anims::CMatchStickSlot::Create();
    ASSERT_EQ(slot->GetChildren().size(), 3u);
    for (const auto& child : slot->GetChildren()) {
        auto mark = Core::DynamicCast<Core::CSprite>(child);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->GetColor(), 0xFFFFFF00u);
        EXPECT_EQ(mark->GetScale().y, 110);
    }
    // Child order carries the layering: the first child is the 16 wide band, the last the 6 wide
    // core.
    EXPECT_EQ(slot->GetChildren().front()->GetScale().x, 16);
    EXPECT_EQ(slot->GetChildren().back()->GetScale().x, 6);
    // The three pieces have different static types. Each is wrapped in a holder of their common
    // base, because a braced list of mixed types would not compile in this loop.
    for (const auto& piece : {Core::THolder<Core::CComponent>(back), Core::THolder<Core::CComponent>(stick),
                              Core::THolder<Core::CComponent>(slot)})
        piece->Remove(false);
}

class MailLettersMatchHits : public testsupport::minigame::MinigameTest {};

TEST_F(MailLettersMatchHits, TintingAnItemAndBackLeavesItAsBuilt)
{
    CMailSortingPipe item({0, 0}, {0, 0});
    // The colour is read from the child sprite, so the test also shows that SetHighlight on the
    // item reaches the picture inside it.
    auto sprite = Core::DynamicCast<Core::CSprite>(item.picture->GetChildren().front());
    ASSERT_TRUE(sprite);
    item.SetHighlight(true);
    EXPECT_EQ(sprite->GetColor(), 0x88888888u);
    item.SetHighlight(false);
    EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
}

// The demo pictures are opaque ellipses: a box corner is transparent, the centre is not.
TEST_F(MailLettersMatchHits, AnItemMissesOnTransparentPixelsACardAndAStickHitByBox)
{
    auto item = Anims::MailSorting::TryCreate(std::string("MSItem1_2"));
    item->SetPositionXY(0, 0);
    // The picture (52 x 78) is centred at (8, -1).
    EXPECT_TRUE(item->HitTest({8, -1}));
    // Half of 52 x 78 is 26 x 39, so the box's corner is at (-18, -40). The probed point (-17,
    // -39) is one pixel inside it, and only the pixel check can turn it down.
    EXPECT_FALSE(item->HitTest({8 - 25, -1 - 38}));
    auto card = Anims::FlashCards::TryCreate(std::string("Letter_0"));
    // A point far out on both axes still hits, which a pixel test on an ellipse would refuse;
    // (-40, 0) misses though it is only 3 pixels further left.
    EXPECT_TRUE(card->HitTest({-37, -46}));
    EXPECT_FALSE(card->HitTest({-40, 0}));
    auto stick = Anims::Cmatchstick0::Create();
    // A quarter turn lays the 128 long stick along the x axis. (60, 0) is within half its length
    // and hits, while (0, 60), which suits an upright stick, misses: the box turns with the piece.
    stick->SetAngle(1.5707964f);
    EXPECT_TRUE(stick->HitTest({60, 0}));
    EXPECT_FALSE(stick->HitTest({0, 60}));
    for (const auto& piece : {Core::THolder<Core::CComponent>(item), Core::THolder<Core::CComponent>(card),
                              Core::THolder<Core::CComponent>(stick)})
        piece->Remove(false);
}

} // namespace
