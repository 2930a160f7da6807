// The photo jigsaw.
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/scene/MinigameStrategy.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using namespace Minigames;

// The photo jigsaw shows where its picture goes and what it shows: at every level the picture's
// place is drawn under the loose pieces, and each photograph's title lies whole inside one piece,
// clear of the round corners the pieces are cut with.
namespace {

struct Box {
    int x, y, w, h;
};

// The pieces of each level of the demo's game data, in the card's pixels.
std::vector<std::vector<Box>> LevelPieces()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/gamedata.xml");
    std::vector<std::vector<Box>> levels;
    bool inPhoto = false;
    const std::regex piece(R"re(<p x="(\d+)" y="(\d+)" height="(\d+)"[^>]* width="(\d+)")re");
    for (std::string line; std::getline(in, line);) {
        if (line.find("<photopuzzleLevels>") != std::string::npos) inPhoto = true;
        if (line.find("</photopuzzleLevels>") != std::string::npos) inPhoto = false;
        if (!inPhoto || line.find("<level ") == std::string::npos) continue;
        levels.emplace_back();
        for (std::sregex_iterator it(line.begin(), line.end(), piece), end; it != end; ++it)
            levels.back().push_back(
                {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[4]), std::stoi((*it)[3])});
    }
    return levels;
}

// The title plates of the cards, by level.
std::vector<Box> TitlePlates()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    std::vector<Box> plates(3, Box{-1, -1, 0, 0});
    const std::regex plate(R"(^plate,images/Minigames/PhotoPuzzle/photopuzzle_(\d)\.png,(\d+),(\d+),(\d+),(\d+),)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, plate))
            plates.at(static_cast<std::size_t>(std::stoi(m[1]))) = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                                                                    std::stoi(m[5])};
    return plates;
}

// Whether a point of the card is kept by the piece's mask: inside it, and not in a cut corner.
bool Kept(const Box& piece, float x, float y)
{
    const float r = static_cast<float>(std::min(piece.w, piece.h)) / 6.0f;
    const float px = x - static_cast<float>(piece.x), py = y - static_cast<float>(piece.y);
    if (px < 0 || py < 0 || px > static_cast<float>(piece.w) || py > static_cast<float>(piece.h)) return false;
    const float dx = std::max({r - px, px - (static_cast<float>(piece.w) - r), 0.0f});
    const float dy = std::max({r - py, py - (static_cast<float>(piece.h) - r), 0.0f});
    return dx * dx + dy * dy <= r * r;
}

TEST(PhotoTitlesTest, EachTitleLiesWholeInsideOnePiece)
{
    const auto levels = LevelPieces();
    const auto plates = TitlePlates();
    ASSERT_EQ(levels.size(), 3u);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Box& t = plates[level];
        ASSERT_GE(t.x, 0) << "level " << level << ": the photograph has no title inside a piece";
        const bool whole = std::any_of(levels[level].begin(), levels[level].end(), [&](const Box& piece) {
            const auto x0 = static_cast<float>(t.x), y0 = static_cast<float>(t.y);
            const auto x1 = static_cast<float>(t.x + t.w), y1 = static_cast<float>(t.y + t.h);
            return Kept(piece, x0, y0) && Kept(piece, x1, y0) && Kept(piece, x0, y1) && Kept(piece, x1, y1);
        });
        EXPECT_TRUE(whole) << "level " << level << ": the title (" << t.x << ", " << t.y << ", " << t.w << " x " << t.h
                           << ") is cut by a piece's edge or corner";
    }
}

class PhotoTargetShownTest : public testsupport::DevRouteTest, public testing::WithParamInterface<int> {
protected:
};

// The pieces are baked into textures the headless engine does not fill, so the drawn quads are
// read: a faint one, under the pieces, at each piece's place.
TEST_P(PhotoTargetShownTest, ThePicturesPlaceIsDrawnUnderTheLoosePieces)
{
    const int level = GetParam();
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "photopuzzle-devdone-" + std::to_string(level), 80));
    const auto levels = LevelPieces();
    const State::PhotoLevelState& state = *core->GetLevelState();
    Pointer(20, 740, 2);
    const auto quads = NextFrameQuads();
    for (const Box& p : levels.at(static_cast<std::size_t>(level))) {
        const float left = 512 + static_cast<float>(p.x - state.pictureWidth / 2);
        const float top = 384 + static_cast<float>(p.y - state.pictureHeight / 2);
        const bool shown = std::any_of(quads.begin(), quads.end(), [&](const platform::RecordedQuad& q) {
            float x0 = q.quad.v[0].x, y0 = q.quad.v[0].y, x1 = x0, y1 = y0;
            for (const auto& v : q.quad.v)
                x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
            const float alpha = static_cast<float>(q.quad.v[0].col >> 24) / 255.0f;
            return q.fate != platform::QuadFate::Hidden && q.quad.tex != 0 && alpha > 0.1f && alpha < 0.6f &&
                   std::abs(x0 - left) < 3 && std::abs(y0 - top) < 3 &&
                   std::abs(x1 - x0 - static_cast<float>(p.w)) < 3 && std::abs(y1 - y0 - static_cast<float>(p.h)) < 3;
        });
        EXPECT_TRUE(shown) << "level " << level << ": nothing shows the place of the piece at (" << p.x << ", " << p.y
                           << ") of the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PhotoTargetShownTest, testing::Values(0, 1, 2));

} // namespace

// The photo jigsaw opened in its room: the piece left to place lies clear of the hint wheel and the
// bar at the screen's foot, where the player sees and takes it.
namespace {

class PhotoPieceClearOfHudTest : public gamescreentest::ScreenRunTest {};

TEST_F(PhotoPieceClearOfHudTest, TheLoosePieceLiesClearOfTheHintWheel)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    const auto core = StartPuzzle<Minigames::CPhotoPuzzleCore>(*room, "photopuzzle-photo_whole-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    Core::THolder<Core::CComponent> piece;
    for (const auto& pipe : core->Pieces())
        if (!pipe->placed) piece = Core::THolder<Core::CComponent>(pipe->component);
    ASSERT_TRUE(piece) << "no piece left to place";
    const auto hint = room->HudPart(L"HintButton");
    ASSERT_TRUE(hint);
    SavePngIfAsked("photo-piece");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckUncovered("the loose piece", piece), testing::IsEmpty());
    const Core::Rect p = piece->GetBounds(), h = hint->GetBounds();
    const bool apart = p.right < h.left || h.right < p.left || p.bottom < h.top || h.bottom < p.top;
    EXPECT_TRUE(apart) << "the piece (" << p.left << ", " << p.top << ", " << p.right << ", " << p.bottom
                       << ") lies under the hint wheel (" << h.left << ", " << h.top << ", " << h.right << ", "
                       << h.bottom << ")";
}

} // namespace
