/*
 * Tests how emitter frames are packed into texture atlases, seen through the queue of atlas
 * changes the particle library hands out. Each test loads small in-memory effects, calls
 * Magic_CreateAtlasesForEmitters and checks the order, kind and rectangle of the changes that
 * follow. The queue belongs to no single emitter or file, so a test empties it first; otherwise
 * leftovers would shift the indices it checks.
 */
#include "EffectFixtures.h"

#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace particles_test;

namespace {

// Reads until the library stops returning success, so the queue is empty afterwards. A call whose
// result is dropped serves only to discard old changes.
std::vector<MagicAtlasChange> Drain()
{
    std::vector<MagicAtlasChange> changes;
    MagicAtlasChange change;
    while (Magic_GetNextAtlasChange(&change) == MAGIC_RESULT_SUCCESS)
        changes.push_back(change);
    return changes;
}

} // namespace

TEST(AtlasLayout, FramesArePlacedOnceAndArriveAsDecodablePngs)
{
    LoadedEffects loaded;
    Drain();
    std::string twoFrames =
        OneEmitter("A", "", "", "<frame shape=\"disc\" size=\"32\"/><frame shape=\"star\" size=\"16\"/>");
    MagicEmitter a = loaded.Load(twoFrames, "A");
    MagicEmitter b = loaded.Load(OneEmitter("B", "", "", "<frame shape=\"disc\" size=\"32\"/>"), "B"); // same image
    // The duplicate uses the same frames as its source, so five frame uses (two, one and two) come
    // down to two images.
    MagicEmitter ids[] = {a, b, loaded.Keep(Magic_DuplicateEmitter(a))};
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(256, 256, 3, ids, 1, 0.1f), MAGIC_RESULT_SUCCESS);
    auto changes = Drain();
    ASSERT_EQ(changes.size(), 3u); // one atlas, two distinct images
    EXPECT_EQ(changes[0].type, MAGIC_ATLAS_CREATE);
    EXPECT_EQ(changes[0].width, 256);
    EXPECT_EQ(changes[0].height, 256);
    EXPECT_EQ(changes[0].file, nullptr);
    int created = changes[0].index;
    for (int i : {1, 2}) {
        EXPECT_EQ(changes[i].type, MAGIC_ATLAS_LOAD);
        EXPECT_EQ(changes[i].index, created);
        ASSERT_NE(changes[i].data, nullptr);
        platform::ArgbImage image;
        ASSERT_TRUE(platform::DecodeImage(changes[i].data, static_cast<std::size_t>(changes[i].length), image));
        EXPECT_EQ(image.width, changes[i].width);
        EXPECT_EQ(image.height, changes[i].height);
    }
    EXPECT_EQ(changes[1].width, 32);
    EXPECT_EQ(changes[2].width, 16);
    // The two rectangles do not overlap.
    const MagicAtlasChange &p = changes[1], &q = changes[2];
    // One rectangle has to end at or before the start of the other on at least one axis; touching
    // edges count as apart.
    bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
    EXPECT_TRUE(apart);
}

TEST(AtlasLayout, AnImageLargerThanTheAtlasIsScaledDown)
{
    LoadedEffects loaded;
    Drain();
    MagicEmitter id = loaded.Load(OneEmitter("A", "", "", "<frame shape=\"square\" size=\"200\"/>"), "A");
    // The last argument is the step by which the scale drops: 200 and 150 exceed 128, so 100 is
    // placed.
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(128, 128, 1, &id, 1, 0.25f), MAGIC_RESULT_SUCCESS);
    auto changes = Drain();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].type, MAGIC_ATLAS_LOAD);
    EXPECT_EQ(changes[1].width, 100); // 1.0, 0.75 and 0.5 of 200: only 100 fits with its gap
    EXPECT_EQ(changes[1].height, 100);
}

TEST(AtlasLayout, AFullAtlasLeadsToANewOne)
{
    LoadedEffects loaded;
    Drain();
    MagicEmitter id = loaded.Load(
        OneEmitter("A", "", "", "<frame shape=\"dot\" size=\"60\"/><frame shape=\"disc\" size=\"60\"/>"), "A");
    // Two 60 px images need 120 px in one direction and the atlas has 64, so the second image gets
    // its own create change followed by its load.
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(64, 64, 1, &id, 1, 0.1f), MAGIC_RESULT_SUCCESS);
    auto changes = Drain();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].type, MAGIC_ATLAS_CREATE);
    EXPECT_EQ(changes[2].type, MAGIC_ATLAS_CREATE);
    EXPECT_EQ(changes[2].index, changes[0].index + 1);
    EXPECT_EQ(changes[3].index, changes[2].index);
}

TEST(AtlasLayout, FrameStepSkipsFrames)
{
    LoadedEffects loaded;
    Drain();
    MagicEmitter id = loaded.Load(
        OneEmitter(
            "A", "", "",
            "<frame shape=\"dot\" size=\"4\"/><frame shape=\"dot\" size=\"5\"/><frame shape=\"dot\" size=\"6\"/>"),
        "A");
    // A step of 2 takes frames 0 and 2. The sizes 4, 5 and 6 differ so that the widths show which
    // frames were placed.
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(64, 64, 1, &id, 2, 0.1f), MAGIC_RESULT_SUCCESS);
    auto changes = Drain();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].width, 4);
    EXPECT_EQ(changes[2].width, 6);
}

TEST(AtlasLayout, UnloadingTheLastUserCleansAndDeletes)
{
    Drain();
    // Declared outside the block so that the last check can ask for the emitter's name after
    // everything is unloaded.
    MagicEmitter id = 0;
    {
        LoadedEffects loaded;
        id = loaded.Load(OneEmitter("A", "", "", "<frame shape=\"ring\" size=\"24\"/>"), "A");
        MagicEmitter copy = Magic_DuplicateEmitter(id);
        ASSERT_EQ(Magic_CreateAtlasesForEmitters(64, 64, 1, &id, 1, 0.1f), MAGIC_RESULT_SUCCESS);
        auto placed = Drain();
        ASSERT_EQ(placed.size(), 2u);
        Magic_UnloadEmitter(copy);
        EXPECT_TRUE(Drain().empty()); // the template still uses the image
        Magic_UnloadEmitter(id);
        // The fixture would unload the same id again at scope end, so only its emitter list is
        // cleared; the file stays listed and is still closed.
        loaded.emitters.clear();
        auto changes = Drain();
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].type, MAGIC_ATLAS_CLEAN);
        EXPECT_EQ(changes[0].x, placed[1].x);
        EXPECT_EQ(changes[0].width, placed[1].width);
        EXPECT_EQ(changes[1].type, MAGIC_ATLAS_DELETE);
        EXPECT_EQ(changes[1].index, placed[0].index);
    }
    EXPECT_EQ(Magic_GetEmitterName(id), nullptr);
}
