// The sound manager starts its layer (opens the sound device) when the first sound needs it, not
// when it is made: the program makes it before its window opens. What was set before (volumes,
// pause) reaches the layer as it starts; a layer that fails to start is asked once.
#include "core2/GameSound.h"
#include "platform/FakeSoundLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::CFakeSoundLayer;

struct NeedCase {
    std::string name;
    std::function<void(Core::CGameSound&)> need;
};

TEST(SoundOnFirstNeedTest, TheLayerStartsAtTheFirstSoundWithWhatWasSetBefore)
{
    const std::vector<NeedCase> cases = {
        {"a sound played", [](Core::CGameSound& s) { s.PlaySound("door", false); }},
        {"music played", [](Core::CGameSound& s) { s.PlayMusic("theme", true); }},
        {"a sample loaded", [](Core::CGameSound& s) { s.LoadSample("door"); }},
        {"asked whether available", [](Core::CGameSound& s) { s.IsAvailable(); }},
    };
    for (const NeedCase& c : cases) {
        auto owned = std::make_unique<CFakeSoundLayer>();
        CFakeSoundLayer* layer = owned.get();
        layer->AcceptAnyPath(true);
        Core::CGameSound sound(std::move(owned));
        sound.SetSoundFolder("Sounds");
        sound.SetMusicVolume(40);
        sound.Pause(true);
        EXPECT_TRUE(layer->Log().empty()) << c.name << ": nothing reaches the layer before a sound is needed";

        c.need(sound);
        ASSERT_FALSE(layer->Log().empty()) << c.name;
        EXPECT_EQ(layer->Log().front(), "init") << c.name;
        EXPECT_EQ(layer->GroupVolume(Core::CGameSound::MusicGroup), 40) << c.name;
        EXPECT_TRUE(layer->IsPaused()) << c.name;
        EXPECT_TRUE(sound.IsAvailable()) << c.name;
    }
}

TEST(SoundOnFirstNeedTest, ALayerThatFailsIsAskedOnceAndAShutDownOneNeverStarts)
{
    auto failing = std::make_unique<CFakeSoundLayer>();
    CFakeSoundLayer* layer = failing.get();
    layer->FailInit(true);
    Core::CGameSound sound(std::move(failing));
    EXPECT_EQ(sound.PlaySound("door", false), -1);
    EXPECT_EQ(sound.PlaySound("door", false), -1);
    EXPECT_FALSE(sound.IsAvailable());
    EXPECT_EQ(layer->Log(), (std::vector<std::string>{"init", "free"}));

    auto unused = std::make_unique<CFakeSoundLayer>();
    CFakeSoundLayer* never = unused.get();
    Core::CGameSound closed(std::move(unused));
    closed.Shutdown();
    EXPECT_EQ(closed.PlaySound("door", false), -1);
    EXPECT_TRUE(never->Log().empty()) << "shut down before any sound: never started";
}

} // namespace
