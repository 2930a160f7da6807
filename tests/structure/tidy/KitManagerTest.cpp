// The particle kit reaches the manager made last through its static pointers, and a manager made
// by a test gives them back when it goes; an atlas finds its images in the textures folder of the
// platform that the manager was configured with.
#include "core2/MP_Atlas_WRAP.h"
#include "core2/MP_Manager.h"
#include "platform/magic/MP_Device.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A platform whose effects live in a folder of their own.
class FolderPlatform : public MP_Platform {
public:
    unsigned long TickCount() override { return 0; }
    std::vector<MP_String> FindFiles(const MP_String&) override { return {}; }
    MP_String TempFolder() override { return "tmp"; }
    MP_String EffectsFolder() const override { return "fx"; }
};

void ExpectKitReaches(const MP_KitManager* manager)
{
    EXPECT_EQ(MP_Copy::manager, manager);
    EXPECT_EQ(MP_Atlas::manager, manager);
    EXPECT_EQ(MP_Device::manager, manager);
}

TEST(KitManager, TheKitReachesTheManagerMadeLastUntilItGoes)
{
    const MP_KitManager* before = MP_Copy::manager;
    {
        MP_Manager outer;
        ExpectKitReaches(&outer);
        {
            MP_Manager inner;
            ExpectKitReaches(&inner);
        }
        ExpectKitReaches(&outer);
    }
    ExpectKitReaches(before);
}

TEST(KitManager, AnAtlasFindsItsImagesInTheConfiguredTexturesFolder)
{
    MP_Manager manager;
    EXPECT_EQ(MP_Atlas_WRAP::TexturePath("spark.png"), "effects/textures/spark.png");
    manager.Configure(std::make_unique<FolderPlatform>(), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
    EXPECT_EQ(manager.GetPlatform()->TexturesFolder(), "fx/textures");
    EXPECT_EQ(MP_Atlas_WRAP::TexturePath("spark.png"), "fx/textures/spark.png");
}

} // namespace
