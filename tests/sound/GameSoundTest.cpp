// The sound manager over the fake layer: paths, cache keys, error lines, channel records,
// group volumes, pause, the silent mode and shutdown order.
#include "core2/ActionsPlaySound.h"
#include "core2/GameSound.h"
#include "platform/DebugOutput.h"
#include "platform/FakeSoundLayer.h"
#include "support/TempDir.h"
#include "platform/ContentResolver.h"
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <vector>

namespace {

using platform::CFakeSoundLayer;

// Holds the manager under test and a raw pointer to the fake layer that the manager owns. The
// pointer serves only until a test hands the manager another layer; from then on the test has to
// read the new fake.
class GameSoundTest : public ::testing::Test {
protected:
    // The sink goes in last, so anything written while the layer starts is not in debug, and tests
    // can compare the whole list.
    GameSoundTest()
    {
        auto owned = std::make_unique<CFakeSoundLayer>();
        // Taken before the move, which leaves owned empty.
        layer = owned.get();
        layer->AcceptAnyPath(true);
        sound = std::make_unique<Core::CGameSound>(std::move(owned));
        sound->IsAvailable(); // the layer starts now rather than at the first sound
        oldSink = platform::SetDebugOutputSink([this](const std::string& t) { debug.push_back(t); });
    }
    // The lambda writes to debug, which is destroyed before sound because it is declared after it.
    // Without the restore here, a line written while the manager shuts down would go into a dead
    // vector.
    ~GameSoundTest() override { platform::SetDebugOutputSink(oldSink); }

    CFakeSoundLayer* layer = nullptr;
    std::unique_ptr<Core::CGameSound> sound;
    std::vector<std::string> debug;
    std::function<void(const std::string&)> oldSink;
};

TEST_F(GameSoundTest, NameBecomesPathInTheSoundFolder)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // The folder and name are joined by one backslash, an empty folder adds none, and a forward
    // slash inside the name stays as it is.
    const Case cases[] = {
        {"Sounds", "door", "Sounds\\door.ogg"},
        {"Sounds", "door.ogg", "Sounds\\door.ogg"},
        {"Sounds", "door.OGG", "Sounds\\door.OGG.ogg"}, // the test for ".ogg" is case-sensitive
        {"", "door", "door.ogg"},
        {"Sounds", "music/KORVANE_3", "Sounds\\music/KORVANE_3.ogg"},
    };
    // Each row gets its own manager and fake, so LoadAttempts holds that row's single path and no
    // cached sample hides a load.
    for (const auto& c : cases) {
        auto owned = std::make_unique<CFakeSoundLayer>();
        auto* fake = owned.get();
        fake->AcceptAnyPath(true);
        Core::CGameSound fresh(std::move(owned));
        fresh.SetSoundFolder(c.folder);
        EXPECT_EQ(fresh.SamplePath(c.name), c.path) << c.name;
        fresh.PlaySound(c.name, false);
        EXPECT_EQ(fake->LoadAttempts(), std::vector<std::string>{c.path}) << c.name;
    }
}

// Four LoadSample calls make just two load attempts: each key loads once and is then answered from
// the cache with the same id.
TEST_F(GameSoundTest, CacheIsKeyedByTheNameAsGiven)
{
    sound->SetSoundFolder("Sounds");
    const int door = sound->LoadSample("door");
    const int doorOgg = sound->LoadSample("door.ogg");
    EXPECT_EQ(door, 1);
    EXPECT_EQ(doorOgg, 2); // the same file, loaded again under its second key
    EXPECT_EQ(sound->LoadSample("door"), door);
    EXPECT_EQ(sound->LoadSample("door.ogg"), doorOgg);
    EXPECT_EQ(layer->LoadAttempts(), (std::vector<std::string>{"Sounds\\door.ogg", "Sounds\\door.ogg"}));

    // Channel records use the same key as the cache, so "door" and "door.ogg" each list only their
    // own channel.
    const int a = sound->PlaySound("door", false);
    const int b = sound->PlaySound("door.ogg", false);
    EXPECT_EQ(sound->GetChannels("door"), std::list<int>{a});
    EXPECT_EQ(sound->GetChannels("door.ogg"), std::list<int>{b});
}

// Failures are not cached, so a file that turns up later can still be loaded by the same manager.
TEST_F(GameSoundTest, MissingFileIsReportedAndTriedAgainEveryTime)
{
    testsupport::TempDir root;
    const std::string oldRoot = platform::ContentRoot();
    platform::SetContentRoot(root.Str());
    // With this off, the fake looks for the file under the content root, which is why the test
    // needs an empty root of its own.
    layer->AcceptAnyPath(false);
    sound->SetSoundFolder("Sounds");

    // Three plays give three load attempts and three error lines, and none leaves a channel record
    // behind.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sound->PlaySound("creak", false), -1);
    EXPECT_EQ(layer->LoadAttempts().size(), 3u);
    EXPECT_EQ(debug, std::vector<std::string>(3, "CGameSound:Error loading sound 'Sounds\\creak.ogg'.\n"));
    EXPECT_TRUE(sound->GetChannels("creak").empty());

    root.Write("Sounds/creak.ogg", "x"); // the fake needs only the file to be there
    // The id is 1 because the failed attempts used up no sample ids. The next check shows that a
    // successful load writes no line.
    EXPECT_EQ(sound->LoadSample("creak"), 1);
    EXPECT_EQ(debug.size(), 3u);
    // The content root is shared by the whole process, so later tests would otherwise look in a
    // deleted folder.
    platform::SetContentRoot(oldRoot);
}

TEST_F(GameSoundTest, SoundsStackButMusicIsNeverDoubled)
{
    const int first = sound->PlaySound("click", false);
    const int second = sound->PlaySound("click", false);
    EXPECT_EQ(sound->GetChannels("click"), (std::list<int>{first, second}));

    const int music = sound->PlayMusic("theme", true);
    EXPECT_GT(music, 0);
    // Music is refused with -1 while a channel is still recorded under its name. Effects have no
    // such check, so "click" above gets two channels in the order they were played.
    EXPECT_EQ(sound->PlayMusic("theme", true), -1);
    EXPECT_EQ(layer->PlayingChannels(), (std::vector<int>{first, second, music}));
    EXPECT_EQ(layer->FindChannel(music)->group, 2);

    sound->StopChannel("theme", music); // what the ended play action does
    // Dropping the record lets the name play again. The new id is larger because the stopped
    // channel's id is not handed out again.
    EXPECT_GT(sound->PlayMusic("theme", true), music);
}

TEST_F(GameSoundTest, StoppingAChannelNotUnderTheNameStillStopsIt)
{
    const int a = sound->PlaySound("a", true);
    const int b = sound->PlaySound("b", true);
    // The channel belongs to "b", so nothing is removed from the list of "a". The layer is still
    // told to stop it, and the record under "b" stays although its channel has finished: only a
    // stop under the right name removes it.
    sound->StopChannel("a", b);
    EXPECT_EQ(sound->GetChannels("a"), std::list<int>{a});
    EXPECT_EQ(sound->GetChannels("b"), std::list<int>{b});
    EXPECT_TRUE(sound->IsChannelFinished(b));
    EXPECT_FALSE(sound->IsChannelFinished(a));
}

TEST_F(GameSoundTest, GroupVolumesAreStoredAndApplied)
{
    // A group never set reads 0, and so does 7, a number outside the three groups used here.
    EXPECT_EQ(sound->GetGroupVolume(1), 0);
    EXPECT_EQ(sound->GetGroupVolume(7), 0);
    sound->SetSoundVolume(100);
    sound->SetMusicVolume(50);
    sound->SetAmbientVolume(70);
    EXPECT_EQ(sound->GetGroupVolume(1), 100);
    EXPECT_EQ(sound->GetGroupVolume(2), 50);
    EXPECT_EQ(sound->GetGroupVolume(3), 70);
    EXPECT_EQ(layer->GroupVolume(2), 50);

    const int ambient = sound->PlayAmbient("sea", true);
    sound->SetChannelVolume(ambient, 60);
    EXPECT_EQ(sound->GetChannelVolume(ambient), 60);
    EXPECT_EQ(layer->HeardVolume(ambient), 42); // 60 x 70%
    // The group change alone lowers what is heard, 60 x 50% = 30; the channel's own volume is not
    // set again.
    sound->SetAmbientVolume(50);
    EXPECT_EQ(layer->HeardVolume(ambient), 30);

    // A new layer gets the stored volumes.
    auto owned = std::make_unique<CFakeSoundLayer>();
    auto* fresh = owned.get();
    // From here on only fresh may be read, as layer points to the fake being replaced.
    sound->Restart(std::move(owned));
    EXPECT_EQ(fresh->GroupVolume(1), 100);
    EXPECT_EQ(fresh->GroupVolume(3), 50);
}

TEST_F(GameSoundTest, PauseReachesTheLayer)
{
    sound->Pause(true);
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_TRUE(layer->IsPaused());
    sound->Pause(false);
    EXPECT_FALSE(layer->IsPaused());
}

TEST(GameSoundSilent, EverythingIsNeutralWhenTheLayerFailsToStart)
{
    auto owned = std::make_unique<CFakeSoundLayer>();
    auto* layer = owned.get();
    layer->FailInit(true);
    layer->AcceptAnyPath(true);
    Core::CGameSound sound(std::move(owned));
    // This call makes the start attempt. It fails, and the manager stays silent from then on but
    // keeps the fake object, which the test goes on reading.
    EXPECT_FALSE(sound.IsAvailable());
    EXPECT_EQ(layer->FreeCalls(), 1); // freed once, right after the failed start

    EXPECT_EQ(sound.LoadSample("door"), -1);
    EXPECT_EQ(sound.PlaySound("door", false), -1);
    EXPECT_EQ(sound.PlayMusic("theme", true), -1);
    // An unknown channel counts as finished, so an action waiting for its sound to end is not left
    // waiting.
    EXPECT_TRUE(sound.IsChannelFinished(1));
    EXPECT_EQ(sound.GetChannelVolume(1), 0);
    // Volumes and the pause flag live in the manager and are kept even with no layer to pass them
    // to.
    sound.SetMusicVolume(50);
    EXPECT_EQ(sound.GetGroupVolume(2), 50);
    sound.Pause(true);
    EXPECT_TRUE(sound.IsPaused());
    sound.StopChannel("door", 1);
    sound.Shutdown();
    // The exact log shows that no later call reached the layer and that Shutdown did not free it a
    // second time.
    EXPECT_EQ(layer->Log(), (std::vector<std::string>{"init", "free"}));
}

TEST_F(GameSoundTest, ShutdownEndsTheQueueBeforeFreeingTheLayer)
{
    Core::THolder<Core::CActionBase> out;
    sound->AddAction(out, Core::Make<Core::CActionsPlayMusic>("theme", true, 0.0f, *sound));
    sound->AddAction(out, Core::Make<Core::CActionsPlaySound>(1, "loop", true, 0.0f, *sound));
    // The channels are there without any update, since an action starts as soon as it is added.
    const auto music = sound->GetChannels("theme").front();
    const auto loop = sound->GetChannels("loop").front();

    sound->Shutdown();
    EXPECT_TRUE(sound->GetRunningActions().empty());
    EXPECT_TRUE(sound->GetChannels("theme").empty());
    EXPECT_TRUE(sound->GetChannels("loop").empty());
    const auto& log = layer->Log();
    // Only the last three entries matter. Each running action stops its channel, in the order they
    // were added, and free must come last because stopping needs a live layer.
    const std::vector<std::string> tail(log.end() - 3, log.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"stop " + std::to_string(music), "stop " + std::to_string(loop), "free"}));
    // A manager that was shut down does not start its layer again on demand, so the late play
    // gives -1.
    EXPECT_FALSE(sound->IsAvailable());
    EXPECT_EQ(sound->PlaySound("late", false), -1);
}

TEST(GameSoundLifetime, DestroyingWithRunningActionsEndsThemFirst)
{
    auto owned = std::make_unique<CFakeSoundLayer>();
    auto* layer = owned.get();
    layer->AcceptAnyPath(true);
    {
        // The inner scope makes the destructor run inside the test. The fake goes with the
        // manager, so layer must not be read after the brace.
        Core::CGameSound sound(std::move(owned));
        sound.AddAction(Core::Make<Core::CActionsPlaySound>(1, "loop", true, 0.0f, sound));
        EXPECT_EQ(layer->PlayingChannels().size(), 1u);
    } // no Shutdown: the queue still ends before the tables go (the sanitizer build checks this)
}

} // namespace
