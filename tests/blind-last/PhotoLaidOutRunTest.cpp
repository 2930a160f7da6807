// The photo jigsaw lays its loose pieces where they hide neither each other nor the middle of the
// faint picture they go into (level 1's six pieces, on their first visit), and a finished picture
// shows its captions whole: the pieces meet without leaving a hole inside the picture, so no letter
// of a caption falls into one.
#include "anims/pieces/RushHourPhotoPieces.h"
#include "core2/Label.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "state/GameData.h"
#include "support/ContentPicture.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

class PhotoLaidOutRunTest : public testsupport::DevRouteTest {
protected:
    static float Overlap(const Core::Rect& a, const Core::Rect& b)
    {
        const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
        const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

TEST_F(PhotoLaidOutRunTest, LevelOnesLoosePiecesLieClearOfEachOtherAndOfThePicturesMiddle)
{
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "photopuzzle-devdone-1", 80));
    const State::PhotoLevelState& level = *core->GetLevelState();
    std::vector<Core::Rect> loose;
    for (const auto& pipe : core->Pieces())
        if (!pipe->placed) loose.push_back(pipe->component->GetBounds());
    ASSERT_EQ(loose.size(), 6u);
    for (std::size_t a = 0; a < loose.size(); ++a) {
        EXPECT_GE(loose[a].left, -1.0f);
        EXPECT_LE(loose[a].right, 1025.0f);
        EXPECT_GE(loose[a].top, 76.0f) << "piece " << a << " lies under the puzzle's bar";
        for (std::size_t b = a + 1; b < loose.size(); ++b)
            EXPECT_EQ(Overlap(loose[a], loose[b]), 0.0f) << "pieces " << a << " and " << b << " cover each other";
    }
    // The picture's place, and how much of it the loose pieces hide.
    const float left = 512.0f - static_cast<float>(level.pictureWidth) / 2;
    const float top = 384.0f - static_cast<float>(level.pictureHeight) / 2;
    int hidden = 0, all = 0;
    for (float y = top; y < top + static_cast<float>(level.pictureHeight); y += 4)
        for (float x = left; x < left + static_cast<float>(level.pictureWidth); x += 4, ++all)
            hidden += std::any_of(loose.begin(), loose.end(), [&](const Core::Rect& r) {
                return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            });
    EXPECT_LT(hidden, all * 35 / 100) << "the loose pieces hide " << 100 * hidden / all << " % of the picture";
    // Its middle third above all stays in sight.
    const float midX = 512, midY = 384, halfW = static_cast<float>(level.pictureWidth) / 6,
                halfH = static_cast<float>(level.pictureHeight) / 6;
    for (const Core::Rect& r : loose)
        EXPECT_EQ(Overlap(r, Core::Rect(midX - halfW, midX + halfW, midY - halfH, midY + halfH)), 0.0f)
            << "a loose piece lies over the picture's middle";
}

// Every point of a caption's words lies on some piece's opaque pixels, the masks read from the build.
TEST_F(PhotoLaidOutRunTest, EveryCaptionLiesWholeOnThePiecesOfTheFinishedPicture)
{
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "photopuzzle-devdone-1", 40));
    const auto& levels = State::CGameData::Instance().newGameState.photopuzzleLevels;
    ASSERT_EQ(levels.size(), 3u);
    struct Card {
        std::size_t level;
        Core::THolder<Core::CContainer> card;
        Core::Vector2 origin; // the picture's top-left corner on the card
    };
    const Card cards[] = {{1, Anims::CPhoto1::Create(), {1, 1}}, {2, Anims::CPhoto2::Create(), {0, 0}}};
    for (const Card& c : cards) {
        ASSERT_TRUE(c.card);
        struct Mask {
            const State::PhotoPieceState* piece;
            platform::ArgbImage image;
        };
        std::vector<Mask> masks;
        for (const auto& piece : levels[c.level].pieceStates)
            masks.push_back(
                {&piece, testsupport::ContentPicture("images/Minigames/PhotoPuzzle/Levels/" + piece.name + ".png")});
        const auto covered = [&](float x, float y) {
            return std::any_of(masks.begin(), masks.end(), [&](const Mask& m) {
                const int px = static_cast<int>(x) - m.piece->x, py = static_cast<int>(y) - m.piece->y;
                if (px < 0 || py < 0 || px >= m.image.width || py >= m.image.height) return false;
                return (m.image.pixels[static_cast<std::size_t>(py) * m.image.width + px] >> 24) >= 128;
            });
        };
        int captions = 0;
        for (const auto& child : c.card->GetChildren()) {
            const auto label = Core::DynamicCast<Core::CLabel>(child);
            if (!label || !label->GetTextBlock() || label->GetText().empty()) continue;
            ++captions;
            const Core::Rect words = label->GetTextBlock()->GetBounds();
            int holes = 0;
            for (float y = words.top + 2; y < words.bottom - 2; y += 2)
                for (float x = words.left + 2; x < words.right - 2; x += 2)
                    holes += !covered(x - c.origin.x, y - c.origin.y);
            EXPECT_EQ(holes, 0) << "level " << c.level << ": " << holes << " points of the caption at (" << words.left
                                << ", " << words.top << ") - (" << words.right << ", " << words.bottom
                                << ") fall into a hole between the pieces";
        }
        EXPECT_GT(captions, 0) << "level " << c.level;
        c.card->Remove(false);
    }
}

} // namespace
