// The photo jigsaw: the level cards, the bake of the piece textures, picking, snapping and sending
// back, Reset, Skip, the saved board, the checks of a stored record and the checklist.
#include "anims/pieces/RushHourPhotoPieces.h"
#include "core2/Device.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "core2/TextTable.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::THolder;
using Core::Vector2;

// Plays the photo jigsaw with simulated drags and checks its piece textures pixel by pixel. A
// level record gives the cuts: the bake draws the card, cuts out a texture for a piece and applies
// its mask, and the board then shows the pieces at saved, scattered or final places. Picking moves
// a piece to the end of the list, which is also the drawing order, and a drop snaps it, leaves it
// or sends it back inside. Records live in the profile with the new game as fallback, so tests set
// one or both before hosting. Positions are relative to the board's centre, and kOrigin is added
// for the pointer.
constexpr char kSnap[] = "minigames/puzzle_correct";

// x, y, w and h are the cut within the picture; `at` is the saved place of the centre, which the
// record holds in whole pixels, so fractions are cut off.
PhotoPieceState Piece(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                      std::int32_t order, bool placed = false, Vector2 at = {0, 0})
{
    return {.x = x,
            .y = y,
            .height = h,
            .order = order,
            .placed = static_cast<std::uint8_t>(placed),
            .name = name,
            .width = w,
            .savedX = static_cast<std::int32_t>(at.x),
            .savedY = static_cast<std::int32_t>(at.y)};
}

// The demo's level-2 cut (so the masks exist): four pieces of 285 x 192 of a 570 x 384 picture,
// placed at (-143, -96), (142, -96), (-143, 96) and (142, 96).
PhotoLevelState Quarters(std::vector<Vector2> at, std::vector<bool> placed = {false, false, false, false})
{
    PhotoLevelState level{.pictureHeight = 384, .pieceStates = {}, .pictureWidth = 570};
    // The place of a piece is its cut's middle less the picture's middle, in whole numbers: 0 +
    // 142 - 285 = -143 for the left column and 285 + 142 - 285 = 142 for the right one. The halved
    // 285 loses its fraction, so the two are not mirror images. Both vectors need four entries, as
    // the indexing is unchecked.
    for (std::int32_t k = 0; k < 4; ++k)
        level.pieceStates.push_back(Piece("photo2_" + std::to_string(k), (k % 2) * 285, (k / 2) * 192, 285, 192, k,
                                          placed[static_cast<std::size_t>(k)], at[static_cast<std::size_t>(k)]));
    return level;
}

// Loose pieces far from their places and from one another.
const std::vector<Vector2> kLoose = {{-350, 200}, {350, 200}, {-350, -200}, {300, -220}};

class PhotoTest : public MinigameChecklist {
public:
    CPhotoPuzzleCore& Board() { return dynamic_cast<CPhotoPuzzleCore&>(*Core()); }

    CPhotoPuzzleCore& Enter(const PhotoLevelState& level)
    {
        Levels(&GameStateRecord::photopuzzleLevels, {level});
        Record("photopuzzle").level = 0;
        Host("photopuzzle");
        Wait(0.9f);
        return Board();
    }
    THolder<CPhotoPipe> Named(const std::string& name)
    {
        for (const auto& pipe : Board().Pieces())
            if (pipe->GetName() == name) return pipe;
        // An unknown name gives null, and At and DragTo use the result without a check, so they
        // need a name that is on the board.
        return nullptr;
    }
    Vector2 At(const std::string& name) { return Named(name)->component->GetPosition(); }
    // Presses the middle of a piece and drops it with its centre at `to` (core space).
    void DragTo(const std::string& name, Vector2 to)
    {
        // Pressing the exact centre leaves no offset between pointer and piece, so the piece's
        // centre ends where the pointer is released. The wait covers the flight of a snap or a
        // return.
        Drag(kOrigin + At(name), kOrigin + to);
        Wait(0.2f);
    }
    std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        for (const auto& pipe : Board().Pieces())
            names.push_back(pipe->GetName());
        return names;
    }
};

// The card of a level as the bake draws it, into a white texture of the picture size.
THolder<Core::CTextureResource> BakeCard(THolder<Core::CContainer> card, std::int32_t w, std::int32_t h)
{
    auto result =
        Core::CTextureResource::CreateBlank(w, h, Core::Rect(0, static_cast<float>(w), 0, static_cast<float>(h)), 1);
    std::uint32_t* pixels = result->LockPixels(false);
    // The texture starts fully opaque, so transparent pixels in the result come from the bake and
    // not from a blank start.
    std::fill(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFFu);
    result->UnlockPixels();
    auto scene = Core::CScene::Create();
    card->SetScene(scene);
    Core::CDevice::Instance().BakeToTexture(scene, result);
    // The card is taken out and the scene cleared once the pixels are baked; the returned texture
    // no longer depends on either.
    card->Remove(false);
    scene->Clear();
    return result;
}

TEST_F(PhotoTest, TheLevelOneCardBuildsStepwiseInSevenStepsWithItsCaptions)
{
    // The table is emptied first so that the labels fall back to their keys, whatever captions
    // were loaded before.
    Core::GetTextTable().Clear();
    auto card = Anims::CPhoto1::CreateChild(true);
    EXPECT_EQ(card->GetBuildStepCount(), 7);
    const std::vector<std::wstring> names = {L"tempComponent0", L"st1", L"st2", L"st3", L"st4", L"st5", L"st6"};
    for (std::int32_t step = 0; step < 7; ++step) {
        card->SetCurrentBuildStep(step);
        card->Build(true);
        // A build step adds one child, so after step 3 there are four and the newest one is last.
        ASSERT_EQ(card->GetChildren().size(), static_cast<std::size_t>(step + 1));
        EXPECT_EQ(card->GetChildren().back()->GetName(), names[static_cast<std::size_t>(step)]);
    }
    // A text missing from the table shows its key.
    auto st1 = Core::DynamicCast<Core::CLabel>(card->GetChildren()[1]);
    ASSERT_TRUE(st1);
    EXPECT_EQ(st1->GetText(), L"Texts.photolevel1_1");
    EXPECT_EQ(st1->GetPosition(), (Vector2{452, 84}));
    card->Remove(false);
    Core::LoadTextTable("");
    auto loaded = Anims::CPhoto1::Create();
    EXPECT_EQ(Core::DynamicCast<Core::CLabel>(loaded->GetChildren()[1])->GetText(), L"The crew, the morning we sailed");
    EXPECT_EQ(Core::DynamicCast<Core::CLabel>(loaded->GetChildren()[2])->GetText(), L"Harbour of Pellmor");
    loaded->Remove(false);
    Core::GetTextTable().Clear();
    EXPECT_EQ(Anims::CPhoto2::CreateChild(true)->GetBuildStepCount(), 2);
    EXPECT_EQ(Anims::CPhoto0::CreateChild(true)->GetBuildStepCount(), 1);
}

TEST_F(PhotoTest, APieceHasTheCardsColoursAndTheSmallerAlphaOfCardAndMask)
{
    // The level-1 card draws from (1, 1): its first row and column stay transparent.
    PhotoLevelState level{.pictureHeight = 456, .pieceStates = {}, .pictureWidth = 680};
    level.pieceStates = {Piece("photo1_0", 0, 0, 227, 228, 0)};
    // The level stands at index 1 behind an empty one, so the preparation also has to get past a
    // level without pieces.
    NewGameState().photopuzzleLevels = {PhotoLevelState{}, level};
    ProfileState().photopuzzleLevels.clear(); // the geometry comes from the new game
    CPhotoPuzzleCore::PreparePieceTextures();
    ASSERT_TRUE(CPhotoPuzzleCore::HasPieceTexture("photo1_0"));
    auto card = BakeCard(Anims::CPhoto1::Create(), 680, 456);
    auto mask = Core::CTextureResource::Create("images/Minigames/PhotoPuzzle/Levels/photo1_0.png",
                                               Core::Rect(0, 227, 0, 228), 0, 3, 3);
    auto piece = Core::CDevice::Instance().GetTexture("Photophoto1_0");
    const std::uint32_t* c = card->LockPixels(true);
    const std::uint32_t* m = mask->LockPixels(true);
    const std::uint32_t* p = piece->LockPixels();
    ASSERT_TRUE(c && m && p);
    ASSERT_EQ(piece->GetWidth(), 227);
    int cardLower = 0, maskLower = 0, mismatches = 0;
    for (int y = 0; y < 228; ++y)
        for (int x = 0; x < 227; ++x) {
            // The card is 680 pixels wide, the mask and the piece 227, so the rows have different
            // strides. The same x and y fit all three because this piece is cut at (0, 0); another
            // cut would need its offset added for the card.
            const std::uint32_t cp = c[y * 680 + x], mp = m[y * 227 + x], pp = p[y * 227 + x];
            cardLower += (cp >> 24) < (mp >> 24);
            maskLower += (mp >> 24) < (cp >> 24);
            // Colour comes from the card alone and alpha is the smaller of the two: a card alpha
            // of 0 under a mask alpha of 255 gives 0. Mismatches are counted so that a failure
            // gives one message and not up to 51756.
            mismatches += (pp & 0xFFFFFF) != (cp & 0xFFFFFF) || (pp >> 24) != std::min(cp >> 24, mp >> 24);
        }
    piece->UnlockPixels();
    mask->UnlockPixels();
    card->UnlockPixels();
    EXPECT_EQ(mismatches, 0);
    // These two counts prove that both sides of the minimum occur. Otherwise a bake that copied
    // just one of the alphas could pass.
    EXPECT_GT(cardLower, 0); // the card's empty first row
    EXPECT_GT(maskLower, 0); // the mask's rounded corners
}

TEST_F(PhotoTest, TheBakeClipsToTheCardAndSkipsPiecesNoTextureCanTake)
{
    PhotoLevelState level{.pictureHeight = 384, .pieceStates = {}, .pictureWidth = 570};
    // The first piece sticks out of the 570 x 384 picture: from (500, 300) only 70 x 84 pixels lie
    // on the card. The others have no width, too much width, and a name that would lead out of the
    // picture folder.
    level.pieceStates = {Piece("photo2_3", 500, 300, 285, 192, 0), Piece("flat", 0, 0, 0, 10, 1),
                         Piece("huge", 0, 0, 4096, 10, 2), Piece("../escape", 0, 0, 10, 10, 3)};
    NewGameState().photopuzzleLevels = {level};
    CPhotoPuzzleCore::PrepareLevelTextures(0);
    auto piece = Core::CDevice::Instance().GetTexture("Photophoto2_3");
    const std::uint32_t* p = piece->LockPixels();
    ASSERT_TRUE(p);
    // Pixel (20, 20) of the piece is (520, 320) on the card. Pixel (100, 100) would be (600, 400),
    // past both edges, and has to stay empty.
    EXPECT_NE(p[20 * 285 + 20] >> 24, 0u); // on the card
    EXPECT_EQ(p[100 * 285 + 100], 0u);     // past its edge
    piece->UnlockPixels();
    for (const char* name : {"flat", "huge", "../escape"})
        EXPECT_FALSE(CPhotoPuzzleCore::HasPieceTexture(name)) << name;
    EXPECT_FALSE(CPhotoPuzzleCore::IsSafePieceName("a/b"));
    EXPECT_FALSE(CPhotoPuzzleCore::IsSafePieceName(""));
    EXPECT_TRUE(CPhotoPuzzleCore::IsSafePieceName("photo_1A"));
}

TEST_F(PhotoTest, PiecesStartDimmedAtTheirSavedPlacesOrScatteredOnTheFirstVisit)
{
    // A loose piece with the saved place (0, 0) counts as not yet laid out and is scattered. The
    // placed one has (0, 0) too, but goes to its own place (142, 96).
    CPhotoPuzzleCore& core = Enter(Quarters({{-350, 200}, {0, 0}, {0, 0}, {0, 0}}, {false, false, false, true}));
    ASSERT_EQ(core.Pieces().size(), 4u);
    EXPECT_EQ(Order(), (std::vector<std::string>{"photo2_0", "photo2_1", "photo2_2", "photo2_3"}));
    EXPECT_EQ(At("photo2_0"), (Vector2{-350, 200}));
    EXPECT_EQ(Named("photo2_0")->sprite->GetColor(), 0xCCCCCCCCu);
    EXPECT_EQ(Named("photo2_0")->component->GetLayer(), core.BaseLayer() + 1);
    EXPECT_EQ(At("photo2_3"), (Vector2{142, 96}));
    EXPECT_EQ(Named("photo2_3")->sprite->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Named("photo2_3")->component->GetLayer(), core.BaseLayer());
    for (const char* name : {"photo2_1", "photo2_2"}) {
        const Vector2 at = At(name);
        // The scatter area includes its lower limits and excludes its upper ones.
        EXPECT_TRUE(at.x >= -400 && at.x < 400 && at.y >= -250 && at.y < 250) << name;
    }
    EXPECT_EQ(core.Background()->GetLayer(), core.BaseLayer() - 2);
}

TEST_F(PhotoTest, APieceSnapsUnderTwentyPixelsFromItsPlace)
{
    // The limit is strict: 19.9 pixels off snaps, exactly 20 does not.
    const struct {
        float dx;
        bool snaps;
    } cases[] = {{19.9f, true}, {20.0f, false}};
    for (const auto& c : cases) {
        CPhotoPuzzleCore& core = Enter(Quarters(kLoose));
        // The snap is counted as a difference, so a sound from an earlier row does not matter.
        const int before = PlayCount(kSnap);
        DragTo("photo2_1", Vector2{142 + c.dx, -96});
        const auto pipe = Named("photo2_1");
        EXPECT_EQ(pipe->placed, c.snaps) << c.dx;
        EXPECT_EQ(PlayCount(kSnap) - before, c.snaps ? 1 : 0) << c.dx;
        const Vector2 rest = c.snaps ? Vector2{142, -96} : Vector2{142 + c.dx, -96};
        EXPECT_EQ(pipe->component->GetPosition(), rest) << c.dx;
        EXPECT_EQ(pipe->sprite->GetColor(), c.snaps ? 0xFFFFFFFFu : 0xCCCCCCCCu) << c.dx;
        // A loose piece rests one layer above its index in the list. The dropped piece is now last
        // of four, index 3, and so lies at 4 above the base. Placed pieces share the base layer
        // and cannot cover loose ones.
        EXPECT_EQ(pipe->component->GetLayer(), c.snaps ? core.BaseLayer() : core.BaseLayer() + 4) << c.dx;
        EXPECT_FALSE(core.IsBusy());
        Unhost();
    }
}

TEST_F(PhotoTest, ADropOutsideThePlayAreaFliesBackInside)
{
    // Two limits are at work: one decides whether a drop is outside, the other where the piece
    // flies to, within 450 across and 300 up or down. They are not the same, so a drop at 480 may
    // stay although a returning piece would stop at 450.
    const struct {
        Vector2 drop;
        Vector2 rest;
    } cases[] = {
        {{480, 0}, {480, 0}}, // inside, beyond the clamp: stays
        {{520, 0}, {450, 0}}, // outside: clamped to 450
        {{0, 250}, {0, 250}}, // y = 250 is outside and flies to 250
        {{-530, -320}, {-450, -300}},
    };
    for (const auto& c : cases) {
        Enter(Quarters(kLoose));
        Press(kOrigin + At("photo2_0"));
        Move(kOrigin + c.drop);
        // While it is held, the piece follows the pointer past the limits; they are applied at the
        // release.
        EXPECT_EQ(At("photo2_0"), c.drop);
        Release(kOrigin + c.drop);
        Wait(0.2f);
        EXPECT_EQ(At("photo2_0"), c.rest) << c.drop.x << ", " << c.drop.y;
        EXPECT_FALSE(Named("photo2_0")->placed);
        EXPECT_FALSE(Board().IsBusy());
        Unhost();
    }
}

TEST_F(PhotoTest, ThePickTakesTheTopmostLoosePieceOnceTheBoardIsLit)
{
    // photo2_2 lies over photo2_0; photo2_3 is placed under both.
    CPhotoPuzzleCore& core = Enter(Quarters({{-100, 0}, {350, 200}, {-100, 0}, {0, 0}}, {false, false, false, true}));
    // The first piece's alpha stands for the fade-in of the whole board: below 0.95 a press picks
    // nothing up.
    core.Pieces()[0]->component->SetAlpha(0.94f);
    Press(kOrigin + Vector2{-100, 0});
    EXPECT_FALSE(core.Held());
    Release(kOrigin + Vector2{-100, 0});
    core.Pieces()[0]->component->SetAlpha(0.95f);
    Press(kOrigin + Vector2{-100, 0});
    ASSERT_TRUE(core.Held());
    EXPECT_EQ(core.Held()->GetName(), "photo2_2");
    EXPECT_EQ(core.Held()->component->GetLayer(), core.BaseLayer() + 110);
    // The picked piece moves to the end of the list and the rest keep their order. A drop does not
    // put it back, so it stays on top of the others.
    EXPECT_EQ(Order(), (std::vector<std::string>{"photo2_0", "photo2_1", "photo2_3", "photo2_2"}));
    Release(kOrigin + Vector2{-100, 0});
    core.Pieces()[0]->component->SetAlpha(1);
    Press(kOrigin + Vector2{142, 96}); // the placed piece
    EXPECT_FALSE(core.Held());
}

TEST_F(PhotoTest, AllPlacedWinsAndReEntryRestoresTheBoard)
{
    CPhotoPuzzleCore& core = Enter(Quarters({{0, 0}, {0, 0}, {0, 0}, {300, -220}}, {true, true, true, false}));
    // The drop is 8 and 4 pixels off the place (142, 96), about 8.9 in all, which is close enough
    // to snap. It is the last loose piece, so the snap wins.
    DragTo("photo2_3", {150, 100});
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    for (const PhotoPieceState& state : ProfileState().photopuzzleLevels[0].pieceStates)
        EXPECT_EQ(state.placed, 1) << state.name;
    Unhost();
    Enter(Quarters(kLoose));
    DragTo("photo2_0", {-143, -96});
    DragTo("photo2_1", {10.7f, -20.2f});
    const std::vector<std::string> order = Order();
    Click(ExitButtonAt());
    const auto& saved = ProfileState().photopuzzleLevels[0].pieceStates;
    // Saved places are whole numbers cut towards zero: 10.7 becomes 10 and -20.2 becomes -20. The
    // record keeps its slot in the list, and the drawing order is stored in the order field, here
    // 3 for the piece moved last.
    EXPECT_EQ(saved[1].savedX, 10);
    EXPECT_EQ(saved[1].savedY, -20);
    EXPECT_EQ(saved[1].order, 3);
    Unhost();
    // Hosted directly, because Enter would write a new level over the record that the exit has
    // just saved.
    CPhotoPuzzleCore& again = dynamic_cast<CPhotoPuzzleCore&>(Host("photopuzzle"));
    Wait(0.9f);
    EXPECT_EQ(Order(), order);
    EXPECT_EQ(At("photo2_1"), (Vector2{10, -20}));
    EXPECT_TRUE(Named("photo2_0")->placed);
    Press(kOrigin + Vector2{-143, -96});
    EXPECT_FALSE(again.Held());
}

TEST_F(PhotoTest, ResetScattersAllButTheBottomPiece)
{
    CPhotoPuzzleCore& core = Enter(Quarters({{0, 0}, {0, 0}, {350, 200}, {300, -220}}, {true, true, false, false}));
    const auto bottom = core.Pieces()[0];
    const Vector2 bottomAt = bottom->component->GetPosition();
    Click(ResetButtonAt());
    // The board stays busy while the pieces fly and takes input again within 0.4 seconds.
    EXPECT_TRUE(core.IsBusy());
    Wait(0.4f);
    EXPECT_FALSE(core.IsBusy());
    // The bottom piece keeps its slot, its place and its placed mark, so the scattered board
    // starts with one piece as a guide.
    EXPECT_EQ(core.Pieces()[0], bottom);
    EXPECT_TRUE(bottom->placed);
    EXPECT_EQ(bottom->component->GetPosition(), bottomAt);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_FALSE(core.Pieces()[k]->placed) << k;
        EXPECT_EQ(core.Pieces()[k]->sprite->GetColor(), 0xCCCCCCCCu) << k;
    }
    EXPECT_FALSE(core.IsSolved());
}

TEST_F(PhotoTest, SkipMarksTheLevelSolvedAtOnceAndFinishesThreeSecondsLater)
{
    CPhotoPuzzleCore& core = Enter(Quarters(kLoose));
    Click(SkipButtonAt());
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(Finishes().empty());
    Wait(0.4f);
    for (const auto& pipe : core.Pieces()) {
        // The pieces fly to their places within the first 0.4 seconds, well before the finish.
        EXPECT_EQ(pipe->component->GetPosition(), pipe->target) << pipe->GetName();
        EXPECT_EQ(pipe->sprite->GetColor(), 0xFFFFFFFFu) << pipe->GetName();
    }
    Wait(2.4f);
    // 2.8 seconds have passed here and 3.1 after the next wait, which puts the finish between the
    // two.
    EXPECT_TRUE(Finishes().empty());
    Wait(0.3f);
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(PhotoTest, AStoredRecordTheBoardCannotShowIsTakenFromTheNewGame)
{
    const PhotoLevelState good = Quarters(kLoose);
    // Copies the sound level and spoils one thing in the copy, so a row fails for a single reason.
    const auto with = [&](auto change) {
        PhotoLevelState level = good;
        change(level);
        return level;
    };
    // In order: a name that is a path, an order used twice, an order past the last index 3, a
    // piece without width, a picture too wide for a texture, and a name used twice. One such entry
    // is enough to replace the stored level by the new game's.
    const std::vector<PhotoLevelState> bad = {
        with([](PhotoLevelState& l) { l.pieceStates[1].name = "../photo2_1"; }),
        with([](PhotoLevelState& l) { l.pieceStates[1].order = 0; }),
        with([](PhotoLevelState& l) { l.pieceStates[1].order = 4; }),
        with([](PhotoLevelState& l) { l.pieceStates[1].width = 0; }),
        with([](PhotoLevelState& l) { l.pictureWidth = 4096; }),
        with([](PhotoLevelState& l) { l.pieceStates[2].name = "photo2_0"; }),
    };
    for (std::size_t k = 0; k < bad.size(); ++k) {
        // The spoiled level goes to the profile and the sound one to the new game, so four pieces
        // with the right name can only come from the fallback.
        ProfileState().photopuzzleLevels = {bad[k]};
        NewGameState().photopuzzleLevels = {good};
        Record("photopuzzle").level = 0;
        CPhotoPuzzleCore& core = dynamic_cast<CPhotoPuzzleCore&>(Host("photopuzzle"));
        EXPECT_EQ(core.Pieces().size(), 4u) << k;
        EXPECT_EQ(ProfileState().photopuzzleLevels[0].pieceStates[1].name, "photo2_1") << k;
        Unhost();
    }
}

TEST_F(PhotoTest, ALevelWithoutPiecesShowsTheFrameOnly)
{
    CPhotoPuzzleCore& core = Enter(PhotoLevelState{.pictureHeight = 384, .pieceStates = {}, .pictureWidth = 570});
    EXPECT_TRUE(core.Pieces().empty());
    Click(kOrigin);
    Click(ResetButtonAt());
    // With no pieces, "all are placed" would hold trivially, so an empty level must not count as
    // solved, even after a click or Reset.
    EXPECT_FALSE(core.IsSolved());
    EXPECT_FALSE(core.IsBusy());
    EXPECT_TRUE(Finishes().empty());
}

TEST_F(PhotoTest, ALostTextureIsBakedAgainOnEntry)
{
    NewGameState().photopuzzleLevels = {Quarters(kLoose)};
    // Creating the texture under the piece's name and freeing it at once leaves the name without
    // pixels, as after a loss. Entering the level has to notice this and bake again, or the piece
    // could be neither seen nor hit.
    Core::CDevice::Instance().CreateNamedTexture(285, 192, "Photophoto2_0")->Free();
    EXPECT_FALSE(CPhotoPuzzleCore::HasPieceTexture("photo2_0"));
    Enter(Quarters(kLoose));
    EXPECT_TRUE(CPhotoPuzzleCore::HasPieceTexture("photo2_0"));
    // The piece is hit on its opaque middle.
    Press(kOrigin + At("photo2_0"));
    EXPECT_TRUE(Board().Held());
}

// The checklist with the level of FillAllLevels: one loose piece, its place at (-143, -96).
void SolvePhoto(MinigameChecklist& test)
{
    auto& core = dynamic_cast<CPhotoPuzzleCore&>(*test.Core());
    // The drop is 3 and 6 pixels off the place, about 6.7 in all, so the piece snaps. A single
    // drag solves the level because one piece is loose.
    test.Drag(kOrigin + core.Pieces()[0]->component->GetPosition(), kOrigin + Vector2{-140, -90});
    test.Wait(0.2f);
}

std::string Board(MinigameChecklist& test)
{
    auto& core = dynamic_cast<CPhotoPuzzleCore&>(*test.Core());
    std::string text;
    for (const auto& pipe : core.Pieces()) {
        const Vector2 at = pipe->component->GetPosition();
        // Gives a text such as "photo2_0@-143,-96+;" with a plus for placed and a minus for loose.
        // The pieces come in drawing order, so two boards compare equal only if the order matches
        // too; fractions of a pixel are dropped.
        text += pipe->GetName() + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                std::to_string(static_cast<int>(at.y)) + (pipe->placed ? "+" : "-") + ";";
    }
    return text;
}

// Built on MinigameChecklist and not on PhotoTest, so the solver and the arrangement reach the
// core through the test passed to them.
class PhotoChecklist : public MinigameChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(PhotoChecklist, Passes) { RunChecklist(GetParam()); }

// The delay of 3.1 seconds fits the Skip test above, where the finish comes between 2.8 and 3.1.
INSTANTIATE_TEST_SUITE_P(Photo, PhotoChecklist,
                         ::testing::Values(ChecklistRow{.key = "photopuzzle",
                                                        .solve = SolvePhoto,
                                                        .arrangement = Board,
                                                        .skipFinishDelay = 3.1f}));

} // namespace
