// The one contract of the sound layer, run on the fake and on SDL2_mixer (dummy audio driver,
// a real OGG tone), so the fake the other tests use behaves like the real thing.
#include "SoundFixture.h"
#include "platform/FakeSoundLayer.h"
#include "platform/SoundLayer.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The typed tests take a type rather than a value, so each layer is wrapped in a type whose Make
// builds it.
struct FakeLayer {
    static std::unique_ptr<platform::ISoundLayer> Make() { return std::make_unique<platform::CFakeSoundLayer>(); }
};
struct MixerLayer {
    static std::unique_ptr<platform::ISoundLayer> Make() { return platform::CreateMixerSoundLayer(); }
};

// Every test starts with an initialised layer and the tone loaded as sample 1. The content is
// declared before the layer and so outlives it, keeping the root in place while the layer exists.
template <class Maker>
class SoundLayerContract : public ::testing::Test {
protected:
    void SetUp() override
    {
        soundtest::UseDummyAudioDriver();
        ASSERT_TRUE(content.Ready()) << "oggenc could not make the tone";
        layer = Maker::Make();
        ASSERT_GE(layer->Init(), 0);
        tone = layer->LoadSample("Sounds\\tone.ogg");
        ASSERT_EQ(tone, 1);
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp stopped because the tone could not be made.
        if (layer) layer->Free();
    }

    soundtest::ContentWithTone content;
    std::unique_ptr<platform::ISoundLayer> layer;
    int tone = 0;
};

using Layers = ::testing::Types<FakeLayer, MixerLayer>;
TYPED_TEST_SUITE(SoundLayerContract, Layers);

TYPED_TEST(SoundLayerContract, SampleIdsCountFromOneAndFailuresTakeNone)
{
    EXPECT_LT(this->layer->LoadSample("Sounds\\missing.ogg"), 0);
    EXPECT_LT(this->layer->LoadSample("..\\tone.ogg"), 0);
    // The two failures took no id, so this one is 2. It is the same file as the tone, which shows
    // that the layer itself loads again on each call.
    EXPECT_EQ(this->layer->LoadSample("sounds/TONE.ogg"), 2); // resolver: slashes and case
    // With samples 1 and 2 loaded, 3 and 0 are the nearest ids outside the range.
    EXPECT_LT(this->layer->PlaySample(3, false, 1), 0);
    EXPECT_LT(this->layer->PlaySample(0, false, 1), 0);
}

TYPED_TEST(SoundLayerContract, NewChannelIsSilentAndPlaysUntilStopped)
{
    auto& layer = *this->layer;
    const int channel = layer.PlaySample(this->tone, true, 2);
    ASSERT_GE(channel, 1);
    EXPECT_EQ(layer.GetChannelVolume(channel), 0);
    EXPECT_NE(layer.ChannelStatus(channel), 0);

    layer.SetChannelVolume(channel, 40);
    EXPECT_EQ(layer.GetChannelVolume(channel), 40);
    // Volumes above the top of the range are held at 100.
    layer.SetChannelVolume(channel, 250);
    EXPECT_EQ(layer.GetChannelVolume(channel), 100);
    layer.SetGroupVolume(2, 30); // group volume leaves the channel's own volume alone
    EXPECT_EQ(layer.GetChannelVolume(channel), 100);

    layer.StopChannel(channel);
    EXPECT_EQ(layer.ChannelStatus(channel), 0);
    EXPECT_EQ(layer.GetChannelVolume(channel), 0);
    // An id that was never given out reads as ended, the same as a stopped one.
    EXPECT_EQ(layer.ChannelStatus(12345), 0);
}

TYPED_TEST(SoundLayerContract, ChannelIdsAreNeverReusedAfterHundredsOfPlays)
{
    auto& layer = *this->layer;
    std::set<int> seen;
    std::vector<int> live;
    int last = 0;
    for (int i = 0; i < 300; ++i) {
        const int channel = layer.PlaySample(this->tone, true, 1 + i % 3);
        // Each id must exceed the last, which rules out reuse; the set below confirms 300
        // different ones.
        ASSERT_GT(channel, last);
        last = channel;
        seen.insert(channel);
        live.push_back(channel);
        if (live.size() > 40) { // keep many playing at once, so mixer channels are shared out and grow
            layer.StopChannel(live.front());
            live.erase(live.begin());
        }
    }
    EXPECT_EQ(seen.size(), 300u);
    for (int channel : live)
        EXPECT_NE(layer.ChannelStatus(channel), 0);
    // The first channel was stopped long ago and must still read as ended, even if the mixer has
    // since given its slot to a later play.
    EXPECT_EQ(layer.ChannelStatus(*seen.begin()), 0);
}

TYPED_TEST(SoundLayerContract, PauseHoldsEveryChannelWithoutEndingIt)
{
    auto& layer = *this->layer;
    const int before = layer.PlaySample(this->tone, true, 1);
    layer.Pause(true);
    // A channel started during the pause must not read as ended either, or its play action would
    // finish too early.
    const int during = layer.PlaySample(this->tone, true, 3);
    EXPECT_NE(layer.ChannelStatus(before), 0);
    EXPECT_NE(layer.ChannelStatus(during), 0);
    layer.Pause(false);
    EXPECT_NE(layer.ChannelStatus(before), 0);
    EXPECT_NE(layer.ChannelStatus(during), 0);
}

TYPED_TEST(SoundLayerContract, FreeEndsEveryChannelAndInitStartsOver)
{
    auto& layer = *this->layer;
    const int channel = layer.PlaySample(this->tone, true, 1);
    layer.Free();
    EXPECT_EQ(layer.ChannelStatus(channel), 0);
    EXPECT_LT(layer.LoadSample("Sounds\\tone.ogg"), 0);
    EXPECT_LT(layer.PlaySample(1, false, 1), 0);

    ASSERT_GE(layer.Init(), 0);
    EXPECT_EQ(layer.LoadSample("Sounds\\tone.ogg"), 1);
    // Sample ids start again at 1 after Init, but channel ids carry on, so an id kept from before
    // Free cannot match a new channel.
    EXPECT_GT(layer.PlaySample(1, false, 1), channel);
}

} // namespace
