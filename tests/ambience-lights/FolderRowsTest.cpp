// The lights as the scene play finds them: by name in the folder Backs; the inset lights only
// through their inset's child factories (and the developer viewer's catalogue).
#include "anims/registry/Catalogue.h"
#include "anims/registry/Folders.h"
#include "core2/StringUtils.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <string>

TEST(LightsFolders, BacksCreatesTheFortyTwoLightsByTypeName)
{
    testsupport::HeadlessEngineScope engine;
    // These 40 lights start playing on creation. The two names in the second loop do not, and
    // together they make the 42 checked at the end.
    const char* const playing[] = {
        "SB_light",
        "SB_doorslight",
        "REC_Light3",
        "REC_Light2",
        "REC_Light1",
        "REC_Lamp",
        "RAWR_Light",
        "PR_walllight",
        "PR_tablelight",
        "MR_tablelight",
        "MR_lamplight",
        "MR_candlelight",
        "MR_candlefair",
        "FWD_light",
        "FirstClassBaggage_light2",
        "FirstClassBaggage_light",
        "FCS_light_3",
        "FCS_light_2",
        "FCS_light_1",
        "FCPS_light",
        "FCLounge_Main",
        "FCLounge_Fire",
        "FCLounge_Candles",
        "FCG6_light",
        "FCB6_light",
        "FCB6_BackLight",
        "FCB_stayrack",
        "FCB_sculpture",
        "FCB_light",
        "FCB_lantern",
        "FCB_floor",
        "FCB_fallingrack",
        "FCB_fabric",
        "CR_Light_5",
        "CR_Light_4",
        "CR_Light_3",
        "CR_Light_2",
        "CR_Light_1",
        "CompassPlatform_light",
        "BD_light",
    };
    int made = 0;
    for (const char* key : playing) {
        Core::THolder<Core::CAnimation> light = Anims::Backs::TryCreate(key);
        ASSERT_TRUE(light) << key;
        // The asset name must lead back to the key it was made by, which catches a key wired to
        // the wrong class.
        EXPECT_EQ(Anims::NarrowAssetName(light->GetAssetName()), key);
        EXPECT_TRUE(light->IsPlaying()) << key;
        light->Remove(false);
        ++made;
    }
    for (const char* key : {"PO_Bell", "FirstClassBaggage_lightoff"}) {
        Core::THolder<Core::CAnimation> still = Anims::Backs::TryCreate(key);
        ASSERT_TRUE(still) << key;
        EXPECT_FALSE(still->IsPlaying()) << key << " waits for its owner";
        still->Remove(false);
        ++made;
    }
    // Keeps the two lists honest: a name dropped from or added to either one changes the count.
    EXPECT_EQ(made, 42);
}

TEST(LightsFolders, TheInsetLightsAreChildrenOnly)
{
    testsupport::HeadlessEngineScope engine;
    // These seven names and the 42 of the folder add up to the 49 classes of the form table.
    const char* const childOnly[] = {"REC_Holder", "REC_GrateLamp", "lightdetails", "candleaura",
                                     "grate_fire", "light_details", "fountainlight"};
    for (const char* name : childOnly) {
        // The folder must give nothing for these names, although the catalogue lookup just below
        // does find them.
        EXPECT_FALSE(Anims::Backs::Create(name)) << name;
        const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(Core::Utf8ToWide(name));
        ASSERT_TRUE(entry) << name;
        // A stepwise child starts out empty and has one build step for each row of its look, so
        // the row count serves as the expected number of steps before the build and of children
        // after it.
        Core::THolder<Core::CContainer> stepwise = entry->createChild(true);
        EXPECT_EQ(stepwise->GetChildCount(), 0u) << name;
        EXPECT_EQ(stepwise->GetBuildStepCount(), entry->look->count) << name;
        // The queue is one shared instance, so it is emptied for each name before the next one
        // adds its own steps.
        while (!WarmUpQueue::Instance().IsEmpty())
            WarmUpQueue::Instance().ProcessOne();
        EXPECT_EQ(stepwise->GetChildCount(), static_cast<std::size_t>(entry->look->count)) << name;
        stepwise->Remove(false);
    }
}
