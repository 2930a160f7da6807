/*
 * Checks the effect library through its Magic_ functions alone, without a manager or a drawing
 * device. A test loads an emitter from text, advances it by fixed steps and compares particle
 * counts, positions or quads with values worked out from the attributes. Quads come out only after
 * PlaceInAtlas has given the emitter's images a place, so tests that look at geometry call it
 * first. Many emitters have speed 0 and a long life, which leaves the emitter's own movement as
 * the one thing that can shift a particle.
 */
#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace particles_test;

namespace {

// All particle quads the emitter would draw now.
std::vector<MagicParticleVertexes> Quads(MagicEmitter id)
{
    // The library hands particles out in lists, and a count of 0 ends the walk. A list must yield
    // exactly its count of quads and then refuse one more, and both halves are checked here, so
    // every caller tests this contract too.
    std::vector<MagicParticleVertexes> quads;
    MagicRenderedList list;
    for (Magic_CreateFirstRenderedParticlesList(id, &list); list.count != 0;
         Magic_CreateNextRenderedParticlesList(&list)) {
        MagicParticleVertexes v;
        for (int i = 0; i < list.count; ++i) {
            EXPECT_TRUE(Magic_GetNextParticleVertexes(&v));
            quads.push_back(v);
        }
        EXPECT_FALSE(Magic_GetNextParticleVertexes(&v));
    }
    return quads;
}

// Builds 512 x 512 atlases for this one emitter and then reads the queued changes until none is
// left. They are dropped, since nothing here draws textures, and so can't turn up in a later
// reading.
void PlaceInAtlas(MagicEmitter id)
{
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(512, 512, 1, &id, 1, 0.1f), MAGIC_RESULT_SUCCESS);
    MagicAtlasChange change;
    while (Magic_GetNextAtlasChange(&change) == MAGIC_RESULT_SUCCESS) {}
}

void Advance(MagicEmitter id, int frames, double ms = 16)
{
    for (int i = 0; i < frames; ++i)
        Magic_Update(id, ms);
}

} // namespace

TEST(Simulation, RateAndLifeDecideHowManyParticlesLive)
{
    LoadedEffects loaded;
    // 20 per second living 500 ms: about 10 alive once it has run a while.
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"0\"", "rate=\"20\" life=\"500\" speed=\"0\""), "A");
    ASSERT_NE(id, 0);
    EXPECT_EQ(Magic_GetParticlesCount(id), 0);
    // One step of a whole second must come out like many small ones: 20 particles are emitted, but
    // only those of the last 500 ms still live, 20 x 0.5 = 10.
    EXPECT_TRUE(Magic_Update(id, 1000));
    EXPECT_EQ(Magic_GetParticlesCount(id), 10);
    Advance(id, 100);
    // A particle comes and goes every 50 ms, which 16 ms steps don't hit exactly, so the count may
    // be one off.
    EXPECT_NEAR(Magic_GetParticlesCount(id), 10, 1);
}

TEST(Simulation, LoopModeZeroEndsAfterTheCycleAndTheLastParticle)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"300\" loop=\"1\"", "rate=\"50\" life=\"200\""), "A");
    ASSERT_EQ(Magic_GetLoopMode(id), 1);
    // 100 frames of 16 ms are 1600 ms, more than five cycles of 300.
    Advance(id, 100); // loops: never ends
    EXPECT_TRUE(Magic_Update(id, 16));
    Magic_SetLoopMode(id, 0);
    int frames = 0;
    // Update returns false once the emitter has ended; the limit of 1000 keeps a failure from
    // looping for ever.
    while (Magic_Update(id, 16) && frames < 1000)
        ++frames;
    // At worst a full cycle of 300 ms is left when looping is switched off, and the last particle
    // then lives 200 more: 500 / 16 gives 31 whole frames, plus 2 for rounding.
    EXPECT_LT(frames, (300 + 200) / 16 + 2);
    EXPECT_EQ(Magic_GetParticlesCount(id), 0);
}

TEST(Simulation, InterruptStopsEmittingAndEndsWhenParticlesDie)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"0\"", "rate=\"50\" life=\"300\""), "A");
    // 480 ms is longer than a life of 300, so particles of all ages are present when the interrupt
    // comes.
    Advance(id, 30);
    int before = Magic_GetParticlesCount(id);
    ASSERT_GT(before, 0);
    Magic_SetInterrupt(id, true);
    EXPECT_TRUE(Magic_IsInterrupt(id));
    // After 100 ms the oldest have died and none has replaced them. After 300 more even the
    // youngest is past its life, and the update reports the end.
    EXPECT_TRUE(Magic_Update(id, 100));
    EXPECT_LT(Magic_GetParticlesCount(id), before);
    EXPECT_FALSE(Magic_Update(id, 300));
}

TEST(Simulation, StopClearsAndTheNextUpdateStartsAgain)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"1000\"", "rate=\"50\" life=\"900\""), "A");
    Advance(id, 20);
    EXPECT_TRUE(Magic_InInterval(id));
    Magic_Stop(id);
    EXPECT_EQ(Magic_GetParticlesCount(id), 0);
    EXPECT_FALSE(Magic_InInterval(id));
    EXPECT_EQ(Magic_GetPosition(id), 0.0);
    EXPECT_TRUE(Magic_Update(id, 100));
    // 100 and not 420: the 320 ms run before the stop are forgotten.
    EXPECT_NEAR(Magic_GetPosition(id), 100.0, 1e-6);
}

TEST(Simulation, IntervalEmittersStartWarmedUp)
{
    LoadedEffects loaded;
    MagicEmitter id =
        loaded.Load(OneEmitter("A", "duration=\"2000\" interval=\"800\"", "rate=\"10\" life=\"5000\""), "A");
    EXPECT_TRUE(Magic_IsInterval1(id));
    EXPECT_FALSE(Magic_InInterval(id));
    // The warm-up belongs to Restart; loading alone leaves the emitter outside its interval. At 10
    // per second the 800 ms yield 8 particles, and a life of 5000 ms means that none has died yet.
    Magic_Restart(id);
    EXPECT_TRUE(Magic_InInterval(id));
    EXPECT_NEAR(Magic_GetPosition(id), 800.0, 1e-6);
    EXPECT_EQ(Magic_GetParticlesCount(id), 8);

    MagicEmitter plain = loaded.Load(OneEmitter("B", "", ""), "B");
    EXPECT_FALSE(Magic_IsInterval1(plain));
}

// In mode 0 every restart gives the same particles again. In mode 1 successive restarts go on
// through the library's random sequence, so the third and fourth runs differ, while setting the
// library seed again brings back the third. Positions are compared for exact equality, because a
// replay repeats the same arithmetic.
TEST(Simulation, RandomModeZeroReplaysRandomModeOneVaries)
{
    LoadedEffects loaded;
    const std::string text = OneEmitter("A", "duration=\"0\" seed=\"9\"", "rate=\"30\" speed=\"80\" spread=\"360\"");
    MagicEmitter id = loaded.Load(text, "A");
    PlaceInAtlas(id);
    auto play = [id] {
        Magic_Restart(id);
        Advance(id, 20);
        return Quads(id);
    };
    auto first = play(), second = play();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].x1, second[i].x1);

    Magic_SetRandomMode(id, 1);
    Magic_SetRandomSeed(5);
    auto third = play(), fourth = play();
    // A different number of quads already counts as a difference, and the loop then doesn't run,
    // so it can't index past the shorter list.
    bool differs = third.size() != fourth.size();
    for (std::size_t i = 0; !differs && i < third.size(); ++i)
        differs = third[i].x1 != fourth[i].x1;
    EXPECT_TRUE(differs);
    Magic_SetRandomSeed(5); // the same library seed replays the same pair
    auto again = play();
    ASSERT_EQ(again.size(), third.size());
    for (std::size_t i = 0; i < third.size(); ++i)
        EXPECT_EQ(again[i].x1, third[i].x1);
}

TEST(Simulation, AParticleIsDrawnAsAQuadAroundItsCentre)
{
    LoadedEffects loaded;
    // One still particle of size 10, half transparent red.
    MagicEmitter id = loaded.Load(
        OneEmitter("A", "duration=\"0\"",
                   "rate=\"0\" burst=\"1\" life=\"10000\" speed=\"0\" size=\"10\" color=\"FF0000\" alpha=\"0.5\""),
        "A");
    PlaceInAtlas(id);
    MagicPosition at{100, 50};
    Magic_SetEmitterPosition(id, &at);
    Magic_Update(id, 16);
    auto quads = Quads(id);
    ASSERT_EQ(quads.size(), 1u);
    const MagicParticleVertexes& q = quads[0];
    // Half the size lies on either side of the centre: 100 - 5 and 100 + 5, 50 - 5 and 50 + 5. The
    // corners run from top left through top right and bottom right to bottom left.
    EXPECT_FLOAT_EQ(q.x1, 95);
    EXPECT_FLOAT_EQ(q.y1, 45);
    EXPECT_FLOAT_EQ(q.x3, 105);
    EXPECT_FLOAT_EQ(q.y3, 55);
    EXPECT_FLOAT_EQ(q.x2, 105);
    EXPECT_FLOAT_EQ(q.y4, 55);
    EXPECT_LT(q.u1, q.u3);
    EXPECT_LT(q.v1, q.v3);
    // Alpha is the top byte: 0.5 x 255 = 127.5, cut down to 127, which is 0x7F.
    EXPECT_EQ(q.color, 0x7FFF0000u);
}

// Simulation doesn't depend on the atlas: particles are alive and counted, but their list comes
// out empty.
TEST(Simulation, AnEmitterWithoutAtlasPlaceDrawsNothing)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"0\"", "burst=\"5\""), "A");
    Magic_Update(id, 16);
    EXPECT_GT(Magic_GetParticlesCount(id), 0);
    EXPECT_TRUE(Quads(id).empty());
}

TEST(Simulation, MovingWithTailSpreadsNewParticlesAlongTheWay)
{
    LoadedEffects loaded;
    MagicEmitter id =
        loaded.Load(OneEmitter("A", "duration=\"0\"", "rate=\"1000\" life=\"10000\" speed=\"0\" size=\"2\""), "A");
    PlaceInAtlas(id);
    MagicPosition start{0, 0}, end{100, 0};
    Magic_SetEmitterPosition(id, &start);
    // A first update at the start point, so that the move which follows has a place to begin from.
    Magic_Update(id, 1);
    Magic_SetEmitterPositionWithTail(id, &end);
    // 50 ms at 1000 per second make about 50 particles over 100 pixels, one every 2 pixels.
    // Without the tail they would all sit at the end point.
    Magic_Update(id, 50);
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& q : Quads(id)) {
        // With size 2 the left edge plus 1 is the centre.
        lowest = std::min(lowest, q.x1 + 1);
        highest = std::max(highest, q.x1 + 1);
    }
    EXPECT_LT(lowest, 10);
    EXPECT_GT(highest, 90);
}

// The very first placing is no movement, even through the tail function: what was emitted earlier
// is carried along whole, with nothing strewn between (0, 0) and (300, 200).
TEST(Simulation, TheFirstPlacingMovesWhatWasEmittedBeforeIt)
{
    LoadedEffects loaded;
    MagicEmitter id =
        loaded.Load(OneEmitter("A", "duration=\"0\"", "burst=\"3\" life=\"10000\" speed=\"0\" size=\"2\""), "A");
    PlaceInAtlas(id);
    Magic_Update(id, 16); // emitted at the library's default place, (0, 0)
    MagicPosition at{300, 200};
    Magic_SetEmitterPositionWithTail(id, &at);
    for (const auto& q : Quads(id))
        EXPECT_NEAR(q.x1 + 1, 300, 1e-3);
}

TEST(Simulation, PositionModeOneCarriesLiveParticles)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(
        OneEmitter("A", "duration=\"0\"", "burst=\"1\" rate=\"0\" life=\"10000\" speed=\"0\" size=\"2\""), "A");
    PlaceInAtlas(id);
    MagicPosition a{10, 10}, b{60, 10};
    Magic_SetEmitterPosition(id, &a);
    Magic_Update(id, 16);
    Magic_SetEmitterPosition(id, &b);
    EXPECT_FLOAT_EQ(Quads(id).at(0).x1 + 1, 10); // mode 0: stays
    // Changing the mode moves nothing by itself. The particle was left at 10 while the emitter
    // went to 60, and the step back to 10 now takes it along by -50, to -40.
    Magic_SetEmitterPositionMode(id, 1);
    Magic_SetEmitterPosition(id, &a);
    EXPECT_FLOAT_EQ(Quads(id).at(0).x1 + 1, -40); // follows the move back by -50
}

TEST(Simulation, TheEmissionImageDecidesWhereParticlesStart)
{
    LoadedEffects loaded;
    // Size 0 makes all four corners meet in the centre, so x1 and y1 are the particle's own
    // position. The 100 x 100 rectangle would scatter particles far wider than the one pixel
    // allowed below.
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"0\" shape=\"rect\" width=\"100\" height=\"100\"",
                                             "rate=\"2000\" life=\"10000\" speed=\"0\" size=\"0\""),
                                  "A");
    PlaceInAtlas(id);
    // 10 x 10 image with only its top-right pixel set: (9, 0), i.e. (4..5, -5..-4) from the centre.
    std::vector<std::uint8_t> mask(100, 0);
    // Rows run from the top, one byte per pixel, so index 9 is the last column of the first row.
    mask[9] = 255;
    EXPECT_EQ(Magic_ChangeImage(id, -1, 10, 10, mask.data(), 1), MAGIC_RESULT_SUCCESS);
    MagicPosition at{0, 0};
    Magic_SetEmitterPosition(id, &at);
    Magic_Update(id, 100);
    auto quads = Quads(id);
    // 100 ms at 2000 per second are about 200 particles, enough for a stray one to show.
    ASSERT_GT(quads.size(), 100u);
    for (const auto& q : quads) {
        EXPECT_GE(q.x1, 4.0f);
        EXPECT_LE(q.x1, 5.0f);
        EXPECT_GE(q.y1, -5.0f);
        EXPECT_LE(q.y1, -4.0f);
    }
    // Refused in turn: a width of 0, null data, a last argument of 2 and an image index of 5.
    const std::uint8_t pixel = 1;
    EXPECT_EQ(Magic_ChangeImage(id, -1, 0, 10, mask.data(), 1), MAGIC_RESULT_ERROR);
    EXPECT_EQ(Magic_ChangeImage(id, -1, 10, 10, nullptr, 1), MAGIC_RESULT_ERROR);
    EXPECT_EQ(Magic_ChangeImage(id, -1, 1, 1, &pixel, 2), MAGIC_RESULT_ERROR);
    EXPECT_EQ(Magic_ChangeImage(id, 5, 1, 1, &pixel, 1), MAGIC_RESULT_ERROR);
}

TEST(Simulation, DuplicatesShareTheDefinitionIdAndStartFresh)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(OneEmitter("A", "duration=\"0\"", "rate=\"30\""), "A");
    MagicEmitter other = loaded.Load(OneEmitter("A", "duration=\"0\"", "rate=\"30\""), "A");
    // The source must have live particles of its own, or the empty copy would prove nothing.
    Advance(id, 10);
    MagicEmitter copy = loaded.Keep(Magic_DuplicateEmitter(id));
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, id);
    EXPECT_EQ(Magic_GetEmitterID(copy), Magic_GetEmitterID(id));
    EXPECT_NE(Magic_GetEmitterID(other), Magic_GetEmitterID(id)); // another file's emitter
    EXPECT_STREQ(Magic_GetEmitterName(copy), "A");
    EXPECT_EQ(Magic_GetParticlesCount(copy), 0);
    EXPECT_FALSE(Magic_InInterval(copy));
    EXPECT_EQ(Magic_DuplicateEmitter(9999), 0);
}

TEST(Simulation, CopyingStateMovesItToTheTargetsPlace)
{
    LoadedEffects loaded;
    MagicEmitter id = loaded.Load(
        OneEmitter("A", "duration=\"0\"", "burst=\"4\" rate=\"0\" life=\"10000\" speed=\"0\" size=\"2\""), "A");
    PlaceInAtlas(id);
    // The atlas place was made for the source alone, before the duplicate; the copy draws below
    // without a call of its own.
    MagicEmitter copy = loaded.Keep(Magic_DuplicateEmitter(id));
    MagicPosition a{0, 0}, b{40, 30};
    Magic_SetEmitterPosition(id, &a);
    Magic_SetEmitterPosition(copy, &b);
    Magic_Restart(id);
    // Particles keep their offset from the emitter: those at (0, 0) under the source land on (40,
    // 30) under the copy.
    ASSERT_EQ(Magic_CopyEmitterState(id, copy), MAGIC_RESULT_SUCCESS);
    auto quads = Quads(copy);
    ASSERT_EQ(quads.size(), 4u);
    for (const auto& q : quads) {
        EXPECT_NEAR(q.x1 + 1, 40, 1e-4);
        EXPECT_NEAR(q.y1 + 1, 30, 1e-4);
    }
    EXPECT_TRUE(Magic_InInterval(copy));
    // State passes only between emitters of the same definition; one from another file is refused.
    MagicEmitter stranger = loaded.Load(OneEmitter("B", "", ""), "B");
    EXPECT_EQ(Magic_CopyEmitterState(id, stranger), MAGIC_RESULT_ERROR);
}

TEST(Simulation, DirectionModeOneTurnsLiveParticlesWithTheEmitter)
{
    LoadedEffects loaded;
    // One still particle 10 pixels right of the emitter (a line shape of one point at +10 is
    // not possible, so it flies there first).
    MagicEmitter id =
        loaded.Load(OneEmitter("A", "duration=\"0\"",
                               "burst=\"1\" rate=\"0\" life=\"100000\" speed=\"10\" direction=\"0\" size=\"0\""),
                    "A");
    PlaceInAtlas(id);
    MagicPosition at{0, 0};
    Magic_SetEmitterPosition(id, &at);
    // 10 pixels per second for one second bring the particle to x = 10.
    Magic_Update(id, 1000);
    ASSERT_NEAR(Quads(id).at(0).x1, 10, 1e-3);
    Magic_SetEmitterDirection(id, 90); // mode 0: the particle keeps its place
    EXPECT_NEAR(Quads(id).at(0).x1, 10, 1e-3);
    Magic_SetEmitterDirectionMode(id, 1);
    Magic_SetEmitterDirection(id, 180); // a further quarter turn, counter-clockwise: up the screen
    // The turn counts from the direction held before, 180 - 90 = 90 degrees, and not from 0, which
    // would have put the particle at (-10, 0). Screen y grows downwards, so up is -10.
    auto q = Quads(id).at(0);
    EXPECT_NEAR(q.x1, 0, 1e-3);
    EXPECT_NEAR(q.y1, -10, 1e-3);
    EXPECT_FLOAT_EQ(Magic_GetEmitterDirection(id), 180);
}
