// One real OGG through SDL2_mixer under the dummy audio driver, from the by-name path down.
#include "SoundFixture.h"
#include "core2/ActionsPlaySound.h"
#include "core2/GameSound.h"
#include "platform/DebugOutput.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(RealOggSmoke, ToneFadesInPlaysToItsEndAndFreesItsName)
{
    soundtest::UseDummyAudioDriver();
    soundtest::ContentWithTone content(0.2);
    ASSERT_TRUE(content.Ready()) << "oggenc could not make the tone";
    std::vector<std::string> debug;
    auto oldSink = platform::SetDebugOutputSink([&](const std::string& t) { debug.push_back(t); });

    Core::CGameSound sound(platform::CreateMixerSoundLayer());
    ASSERT_TRUE(sound.IsAvailable());
    sound.SetSoundFolder("Sounds");
    sound.SetSoundVolume(80);

    auto play = Core::Make<Core::CActionsPlaySound>(1, "tone", false, 0.1f, sound);
    sound.AddAction(play);
    const int channel = play->GetChannel();
    ASSERT_GT(channel, 0);
    EXPECT_FALSE(sound.IsChannelFinished(channel));
    EXPECT_EQ(sound.GetChannelVolume(channel), 0); // fading in from silence
    sound.UpdateActions(0.2f);
    EXPECT_EQ(sound.GetChannelVolume(channel), 80);

    EXPECT_EQ(sound.PlaySound("absent", false), -1);
    EXPECT_EQ(debug, std::vector<std::string>{"CGameSound:Error loading sound 'Sounds\\absent.ogg'.\n"});

    // Not a timing check: the tone lasts 0.2 s; this only waits, generously, for it to end.
    for (int i = 0; i < 1000 && !sound.GetRunningActions().empty(); ++i) {
        sound.UpdateActions(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(sound.GetRunningActions().empty());
    EXPECT_TRUE(sound.GetChannels("tone").empty());
    EXPECT_TRUE(sound.IsChannelFinished(channel));

    sound.Shutdown();
    platform::SetDebugOutputSink(oldSink);
}

} // namespace
