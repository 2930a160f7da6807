// The six by-name functions and the sound actions, on the global manager over the fake layer.
#include "SoundFixture.h"
#include "core2/ActionsPlaySound.h"
#include "core2/ActionsStopSound.h"
#include "core2/GameSound.h"
#include "core2/SoundByName.h"
#include "platform/FakeSoundLayer.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::CFakeSoundLayer;

// The by-name functions work on the one global manager, so its state carries over from test to
// test. Each test therefore gets a new fake layer, and sets the group volumes it depends on.
class SoundActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soundtest::UseDummyAudioDriver(); // the global starts over SDL2_mixer before we swap it
        auto owned = std::make_unique<CFakeSoundLayer>();
        layer = owned.get();
        layer->AcceptAnyPath(true);
        Sound().Restart(std::move(owned));
        Sound().SetSoundFolder("");
        Core::SoundSuppressed = false;
        startLog = layer->Log(); // "init", then the group volumes an earlier test left set
    }
    // Runs even when an ASSERT ended the test early, so neither running actions nor the
    // suppression flag reach the next test.
    void TearDown() override
    {
        Sound().Shutdown();
        Core::SoundSuppressed = false;
    }

    static Core::CGameSound& Sound() { return Core::GetGameSound(); }
    // A step of 0.25 is exact in binary, so eight frames make exactly 2 seconds and a fade ends on
    // the expected frame with no rounding drift.
    static void Frames(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            Sound().UpdateActions(dt);
    }
    // Gives the oldest channel under the name, or -1 when there is none.
    static int Channel(const std::string& name)
    {
        const auto channels = Sound().GetChannels(name);
        return channels.empty() ? -1 : channels.front();
    }
    bool Playing(int channel) const { return layer->ChannelStatus(channel) != 0; }
    // The channel must be one the fake has created, as the record is used without a null check.
    // Records outlast a stop, so the volume history can be read afterwards.
    const std::vector<int>& Volumes(int channel) const { return layer->FindChannel(channel)->volumeChanges; }

    CFakeSoundLayer* layer = nullptr;
    std::vector<std::string> startLog;
};

TEST_F(SoundActionsTest, FadeInRisesLinearlyToTheGroupVolume)
{
    struct Case {
        int groupVolume;
        float fadeIn;
        int frames;
        std::vector<int> volumes;
    };
    // In the first row each frame adds 80 x 0.25 / 2 = 10, so the eighth reaches 80 and the two
    // spare frames must add nothing.
    const Case cases[] = {
        {80, 2.0f, 10, {10, 20, 30, 40, 50, 60, 70, 80}}, // 0.25 s frames; silent start
        {80, 0.0f, 4, {80}},                              // set at the start, never faded
        {0, 0.0f, 4, {}},                                 // nothing set: stays silent
        {0, 1.0f, 6, {0}},                                // only the end of the fade sets 0
    };
    for (const auto& c : cases) {
        Sound().SetSoundVolume(c.groupVolume);
        Core::PlaySoundByName("hum", true, c.fadeIn);
        const int channel = Channel("hum");
        ASSERT_GT(channel, 0);
        Frames(c.frames);
        EXPECT_EQ(Volumes(channel), c.volumes) << c.groupVolume << " over " << c.fadeIn;
        EXPECT_TRUE(Playing(channel));
        // The sound loops and would never end by itself. The queue has to be empty before the next
        // row, or Channel("hum") would return this row's channel.
        Core::StopSoundByName("hum", 0.0f);
        Frames(3);
        EXPECT_TRUE(Sound().GetRunningActions().empty());
    }
}

TEST_F(SoundActionsTest, OneShotEndsWithItsChannelAndFreesTheName)
{
    Sound().SetSoundVolume(100);
    Core::PlaySoundByName("click", false, 0.0f);
    const int channel = Channel("click");
    Frames(3);
    EXPECT_EQ(Sound().GetRunningActions().size(), 1u);
    // Stands for the sound reaching its natural end. The action needs two updates after that: one
    // to notice, one to finish and clear up.
    layer->FinishChannel(channel);
    Frames(1); // sees the end
    EXPECT_EQ(Sound().GetChannels("click"), std::list<int>{channel});
    Frames(1); // ends: the record goes and the channel is stopped
    EXPECT_TRUE(Sound().GetChannels("click").empty());
    EXPECT_TRUE(Sound().GetRunningActions().empty());
    // The stop is sent even though the channel had already ended by itself.
    EXPECT_EQ(layer->Log().back(), "stop " + std::to_string(channel));
}

TEST_F(SoundActionsTest, EachClassPlaysOnItsGroupAtItsGroupVolume)
{
    // Three different volumes, so the volume a channel gets shows which group it was read from.
    Sound().SetSoundVolume(100);
    Sound().SetMusicVolume(50);
    Sound().SetAmbientVolume(70);
    struct Case {
        std::function<void()> play;
        const char* name;
        int group;
        int volume;
    };
    const Case cases[] = {
        {[] { Core::PlaySoundByName("s", true, 0.0f); }, "s", 1, 100},
        {[] { Core::PlayMusicByName("m", true, 0.0f); }, "m", 2, 50},
        {[] { Core::PlayAmbientByName("a", true, 0.0f); }, "a", 3, 70},
        // the play class reads the volume of the group it is given but plays on effects
        {[] { Sound().AddAction(Core::CActionsPlaySound::Create(2, "x", true, 0.0f)); }, "x", 1, 50},
    };
    // No frames are run: with no fade-in the volume is set when the action starts.
    for (const auto& c : cases) {
        c.play();
        const auto* channel = layer->FindChannel(Channel(c.name));
        ASSERT_NE(channel, nullptr) << c.name;
        EXPECT_EQ(channel->group, c.group) << c.name;
        EXPECT_EQ(channel->volume, c.volume) << c.name;
        EXPECT_TRUE(channel->loop);
    }
}

TEST_F(SoundActionsTest, MusicAlreadyPlayingIsNotStartedAgain)
{
    Sound().SetMusicVolume(50);
    Core::PlayMusicByName("theme", true, 1.0f);
    Core::PlayMusicByName("theme", true, 1.0f);
    EXPECT_EQ(layer->PlayingChannels().size(), 1u);
    // The second play opened no channel, yet its action was queued all the same and needs these
    // updates to leave.
    Frames(2); // the second action got -1 and ends
    EXPECT_EQ(Sound().GetRunningActions().size(), 1u);
    EXPECT_EQ(Sound().GetChannels("theme").size(), 1u);

    // The fade takes two frames; the other two let the play action notice the stopped channel and
    // drop its record, without which the name would still be refused.
    Core::StopMusicByName("theme", 0.5f);
    Frames(4);
    EXPECT_TRUE(Sound().GetRunningActions().empty());
    Core::PlayMusicByName("theme", true, 1.0f); // asked for anew once its play action ended
    EXPECT_EQ(layer->PlayingChannels().size(), 1u);
}

TEST_F(SoundActionsTest, StopFadesEveryChannelOfTheNameAndStopsThemTogether)
{
    struct Case {
        int first, second;
        std::vector<int> firstSteps, secondSteps;
    };
    // A one-second fade takes four frames. From 60 each takes off 15; from 30 the exact values
    // 22.5 and 7.5 are cut to 22 and 7.
    const Case cases[] = {
        {60, 30, {45, 30, 15, 0}, {22, 15, 7, 0}},
        {60, 60, {45, 30, 15, 0}, {45, 30, 15, 0}}, // equal volumes: the second fades too
    };
    Sound().SetSoundVolume(100);
    for (const auto& c : cases) {
        Core::PlaySoundByName("pair", true, 0.0f);
        Core::PlaySoundByName("pair", true, 0.0f);
        const auto channels = Sound().GetChannels("pair");
        ASSERT_EQ(channels.size(), 2u);
        const int a = channels.front(), b = channels.back();
        Sound().SetChannelVolume(a, c.first);
        Sound().SetChannelVolume(b, c.second);
        // The histories already hold the starting volume and the values set just above, so only
        // what comes after these sizes belongs to the fade.
        const std::size_t aBefore = Volumes(a).size(), bBefore = Volumes(b).size();

        Core::StopSoundByName("pair", 1.0f);
        // One frame short of the end both still play; the fourth frame must stop the two together.
        Frames(3);
        EXPECT_TRUE(Playing(a));
        EXPECT_TRUE(Playing(b));
        Frames(1);
        EXPECT_FALSE(Playing(a));
        EXPECT_FALSE(Playing(b));
        EXPECT_EQ(std::vector<int>(Volumes(a).begin() + aBefore, Volumes(a).end()), c.firstSteps);
        EXPECT_EQ(std::vector<int>(Volumes(b).begin() + bBefore, Volumes(b).end()), c.secondSteps);
        // Lets both play actions see their stopped channels and leave, so that the next row finds
        // "pair" empty.
        Frames(2);
        EXPECT_TRUE(Sound().GetRunningActions().empty());
        EXPECT_TRUE(Sound().GetChannels("pair").empty());
    }
}

TEST_F(SoundActionsTest, StopActsOnlyOnWhatPlaysWhenItStarts)
{
    auto none = Core::CActionsStopSound::Create("silence", 1.0f);
    Sound().AddAction(none);
    EXPECT_TRUE(none->IsFinished()); // nothing under the name: done at once, nothing touched
    EXPECT_EQ(layer->Log(), startLog);

    Sound().SetSoundVolume(100);
    Core::PlaySoundByName("bell", true, 0.0f);
    const int old = Channel("bell");
    // The stop picks its channels when it is added, though it acts on them in the next update. The
    // second bell is not among them, even with the same name.
    Core::StopSoundByName("bell", 0.0f);
    Core::PlaySoundByName("bell", true, 0.0f); // started after the stop: plays on
    // New channels are added at the end of the list, so back() is the later one.
    const int fresh = Sound().GetChannels("bell").back();
    Frames(1);
    EXPECT_FALSE(Playing(old));
    EXPECT_TRUE(Playing(fresh));
    Frames(3);
    EXPECT_EQ(Sound().GetChannels("bell"), std::list<int>{fresh});
}

TEST_F(SoundActionsTest, PauseFreezesPlayActionsButNotStopActions)
{
    Sound().SetSoundVolume(80);
    Core::PlaySoundByName("rise", true, 2.0f);
    Core::PlaySoundByName("shot", false, 0.0f);
    const int rise = Channel("rise"), shot = Channel("shot");
    Sound().Pause(true);
    EXPECT_TRUE(layer->IsPaused());
    layer->FinishChannel(shot);
    // Eight frames are 2 seconds, the whole fade-in of "rise", so an action that ignored the pause
    // would have shown it.
    Frames(8);
    EXPECT_TRUE(Volumes(rise).empty());                           // no fade while paused
    EXPECT_EQ(Sound().GetChannels("shot"), std::list<int>{shot}); // and no end either

    Core::StopSoundByName("rise", 1.0f);
    Frames(3);
    EXPECT_TRUE(Playing(rise));
    Frames(1);
    EXPECT_FALSE(Playing(rise)); // the stop kept its time

    // Both channels have ended by now. The first update lets the play actions see that, the second
    // removes them.
    Sound().Pause(false);
    Frames(2);
    EXPECT_TRUE(Sound().GetRunningActions().empty());
    EXPECT_TRUE(Sound().GetChannels("shot").empty());
}

TEST_F(SoundActionsTest, StopDuringAFadeInWinsAtItsEnd)
{
    Sound().SetSoundVolume(80);
    Core::PlaySoundByName("swell", true, 2.0f);
    const int channel = Channel("swell");
    // Two of the eight fade-in frames, at 10 each, give 20.
    Frames(2);
    EXPECT_EQ(layer->FindChannel(channel)->volume, 20);
    Core::StopSoundByName("swell", 1.0f);
    // The stop's four frames end while the fade-in would still have two to go, so the last volume
    // must be the stop's 0 and not a higher step.
    Frames(4);
    EXPECT_FALSE(Playing(channel));
    EXPECT_EQ(Volumes(channel).back(), 0);
    Frames(2);
    EXPECT_TRUE(Sound().GetRunningActions().empty());
}

TEST_F(SoundActionsTest, SuppressedCallsMakeNothingNowOrLater)
{
    Core::SoundSuppressed = true;
    Core::PlaySoundByName("a", false, 0.0f);
    Core::PlayMusicByName("b", true, 1.0f);
    Core::PlayAmbientByName("c", true, 1.0f);
    Core::StopSoundByName("a", 0.0f);
    Core::StopMusicByName("b", 0.0f);
    Core::StopAmbientByName("c", 0.0f);
    EXPECT_TRUE(Sound().GetRunningActions().empty());
    // Suppressed calls are dropped, not held back: with the flag cleared, three more frames still
    // leave the log as it was at the start.
    Core::SoundSuppressed = false;
    Frames(3);
    EXPECT_EQ(layer->Log(), startLog);
}

TEST_F(SoundActionsTest, WithoutALayerEveryPlayActionEndsAfterOneUpdate)
{
    auto owned = std::make_unique<CFakeSoundLayer>();
    // Has to be set before Restart, which hands the fake over. The fixture's layer pointer is not
    // used in this test, since it refers to the replaced one.
    owned->FailInit(true);
    Sound().Restart(std::move(owned));
    Core::PlaySoundByName("a", false, 1.0f);
    Core::PlayMusicByName("b", true, 0.0f);
    Core::StopAmbientByName("c", 1.0f);
    // Finished actions stay listed until the following update takes them out, hence the two
    // separate frames.
    Frames(1);
    for (const auto& action : Sound().GetRunningActions())
        EXPECT_TRUE(action->IsFinished());
    Frames(1);
    EXPECT_TRUE(Sound().GetRunningActions().empty());
}

} // namespace
