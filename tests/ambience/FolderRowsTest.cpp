// The ambience classes as the scene play finds them: by name in the folders Backs and Animations.
#include "support/AmbienceFixtures.h"

#include "families/ambience/Dog.h"
#include "families/ambience/Lights.h"
#include "families/ambience/ParticleHolders.h"
#include "families/ambience/Placeholders.h"
#include "anims/registry/Folders.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace ISpy;

using namespace ambience_test;

// Creates the ambience classes from their names, as text, through the two folders and checks that
// the right object comes back. Backs serves the ten particle holders, the dog and the ten lights,
// and returns nothing for classes meant to be children of others. Animations serves the
// placeholders, which must also hand out their place.
TEST(AmbienceFolders, BacksCreatesEveryHolderTheDogAndTheLightsByTypeName)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    const char* const keys[] = {
        "TR_Steam",     "SB_Steam",         "CR_Steam",     "WR_Spark",         "FCG_Fire1", "FCG_Fire2",
        "FCG_Fire3",    "FCG_Fire4",        "FCB_par",      "Verandah_light_2", "TCGR_Dog",  "WirelessRoom_light",
        "WHB_Back",     "Verandah_light_1", "TR_yellow",    "TR_Dust",          "TR_blue",   "TCGR_Light_1",
        "TCGR_Light_2", "TCGR_Light_3",     "TCGR_Light_4",
    };
    for (const char* key : keys) {
        Core::THolder<Core::CAnimation> made = Anims::Backs::TryCreate(key);
        ASSERT_TRUE(made) << key;
        // Going back from the object to its name catches a key that is tied to the wrong class.
        EXPECT_EQ(Anims::NarrowAssetName(made->GetAssetName()), key);
        made->Remove(false);
    }
    // These classes exist, but this folder must not offer them by name.
    for (const char* childOnly : {"Sea", "shadow", "Spark", "HintParticle"})
        EXPECT_FALSE(Anims::Backs::Create(childOnly)) << childOnly;
}

TEST(AmbienceFolders, AnimationsCreatesThePlaceholdersWithTheirPlace)
{
    testsupport::HeadlessEngineScope engine;
    for (const char* key : {"rattle", "piano_rattle", "flyAway"}) {
        Core::THolder<CPlaceHolderAnimation> made = Anims::Animations::TryCreate<CPlaceHolderAnimation>(key);
        ASSERT_TRUE(made) << key;
        Core::THolder<Core::CContainer> place;
        // The place comes back through the argument, and the result tells whether there was one.
        ASSERT_TRUE(made->GetPlace(place)) << key;
        EXPECT_EQ(place->GetName(), L"Place");
        // Unlike the dog, a placeholder waits for its owner to play it.
        EXPECT_FALSE(made->IsPlaying());
        made->Remove(false);
    }
}
