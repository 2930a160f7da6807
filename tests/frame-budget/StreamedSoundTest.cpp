// A long sound is decoded a piece at a time as it plays: it starts at once, loops without a gap,
// and one that does not loop ends in silence and reads as finished.
#include "platform/ContentResolver.h"
#include "platform/OggStream.h"
#include "platform/SoundLayer.h"
#include "support/TempDir.h"
#include "tools/content/ToneOgg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr int kToneRate = 22050; // the tone writer's rate, mono 16-bit

platform::EncodedBytes ToneBytes(const testsupport::TempDir& dir, double seconds)
{
    const auto path = dir.Path() / "tone.ogg";
    EXPECT_TRUE(tones::MakeToneOgg(path, seconds)) << "oggenc could not make the tone";
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

platform::PcmFormat Format(int channels, int rate)
{
    platform::PcmFormat format; // 16-bit
    format.channels = channels;
    format.rate = rate;
    return format;
}

std::vector<std::int16_t> ReadSamples(platform::COggStream& stream, std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    // In uneven pieces, as the mixer asks.
    std::size_t at = 0;
    for (std::size_t piece = 1000; at < count; piece = piece == 1000 ? 4410 : 1000) {
        const std::size_t n = std::min(piece, count - at);
        stream.Read(reinterpret_cast<std::uint8_t*>(samples.data() + at), static_cast<int>(n * 2));
        at += n;
    }
    return samples;
}

// The longest run of near-silent samples: a sine tone has none longer than a few samples.
std::size_t LongestQuietRun(const std::vector<std::int16_t>& samples)
{
    std::size_t longest = 0, run = 0;
    for (std::int16_t s : samples) {
        run = std::abs(s) < 300 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(StreamedSound, ALoopRepeatsTheSoundSampleForSampleWithoutAGap)
{
    testsupport::TempDir dir;
    const platform::EncodedBytes bytes = ToneBytes(dir, 0.5);
    const std::size_t pass = kToneRate / 2;
    EXPECT_NEAR(platform::COggStream::Seconds(bytes), 0.5, 1e-6);

    const auto stream = platform::COggStream::Open(bytes, Format(1, kToneRate), true);
    ASSERT_TRUE(stream);
    const std::vector<std::int16_t> samples = ReadSamples(*stream, 3 * pass);
    for (std::size_t i = 0; i < pass; ++i)
        ASSERT_TRUE(samples[i] == samples[pass + i] && samples[i] == samples[2 * pass + i]) << "sample " << i;
    EXPECT_LT(LongestQuietRun(samples), 8u);
    EXPECT_FALSE(stream->Ended());
}

TEST(StreamedSound, WithoutLoopTheSoundIsFollowedBySilenceAndEnds)
{
    testsupport::TempDir dir;
    const platform::EncodedBytes bytes = ToneBytes(dir, 0.5);
    const std::size_t pass = kToneRate / 2;
    const auto stream = platform::COggStream::Open(bytes, Format(1, kToneRate), false);
    ASSERT_TRUE(stream);
    const std::vector<std::int16_t> sound = ReadSamples(*stream, pass);
    EXPECT_LT(LongestQuietRun(sound), 8u);
    const std::vector<std::int16_t> after = ReadSamples(*stream, 500);
    EXPECT_EQ(after, std::vector<std::int16_t>(500, 0));
    EXPECT_TRUE(stream->Ended());
}

TEST(StreamedSound, ConvertedToTheDeviceFormatTheLoopKeepsNoGap)
{
    testsupport::TempDir dir;
    const platform::EncodedBytes bytes = ToneBytes(dir, 0.5);
    const auto stream = platform::COggStream::Open(bytes, Format(2, 44100), true);
    ASSERT_TRUE(stream);
    // Three passes at twice the rate, two channels.
    const std::vector<std::int16_t> samples = ReadSamples(*stream, 3 * 44100);
    EXPECT_LT(LongestQuietRun(samples), 16u);
}

TEST(StreamedSound, BytesThatAreNoOggOpenNoStream)
{
    const std::vector<std::vector<std::uint8_t>> cases = {{}, {'O', 'g', 'g', 'S'}, std::vector<std::uint8_t>(4096, 7)};
    for (const auto& bytes : cases) {
        const auto shared = std::make_shared<const std::vector<std::uint8_t>>(bytes);
        EXPECT_LT(platform::COggStream::Seconds(shared), 0.0) << bytes.size() << " bytes";
        EXPECT_FALSE(platform::COggStream::Open(shared, {}, true)) << bytes.size() << " bytes";
    }
}

// Through the mixer under the dummy driver: a streamed play starts as it is asked for, is
// stopped at once, and one that does not loop ends while its looping twin plays on.
class StreamedPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(tones::MakeToneOgg(m_dir.Path() / "long.ogg", 2.2));
        m_oldRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
        ASSERT_EQ(m_layer->Init(), 0);
    }
    void TearDown() override
    {
        m_layer->Free();
        platform::SetContentRoot(m_oldRoot);
    }

    testsupport::TempDir m_dir;
    std::string m_oldRoot;
    std::unique_ptr<platform::ISoundLayer> m_layer = platform::CreateMixerSoundLayer();
};

TEST_F(StreamedPlayTest, StartsAtOnceAndStopsAtOnce)
{
    const int sample = m_layer->LoadSample("long.ogg");
    ASSERT_GT(sample, 0);
    const int channel = m_layer->PlaySample(sample, true, 2);
    ASSERT_GT(channel, 0);
    EXPECT_EQ(m_layer->ChannelStatus(channel), 1);
    m_layer->SetChannelVolume(channel, 70);
    EXPECT_EQ(m_layer->GetChannelVolume(channel), 70);
    m_layer->Pause(true);
    EXPECT_EQ(m_layer->ChannelStatus(channel), 1);
    m_layer->Pause(false);
    m_layer->StopChannel(channel);
    EXPECT_EQ(m_layer->ChannelStatus(channel), 0);
    EXPECT_EQ(m_layer->GetChannelVolume(channel), 0);
    // The same sample plays again, on a new channel id.
    const int again = m_layer->PlaySample(sample, false, 2);
    EXPECT_GT(again, channel);
    EXPECT_EQ(m_layer->ChannelStatus(again), 1);
}

TEST_F(StreamedPlayTest, OnceEndsWhileTheLoopPlaysOn)
{
    const int sample = m_layer->LoadSample("long.ogg");
    ASSERT_GT(sample, 0);
    const int loop = m_layer->PlaySample(sample, true, 2);
    const int once = m_layer->PlaySample(sample, false, 2);
    ASSERT_GT(loop, 0);
    ASSERT_GT(once, 0);
    // Not a timing check: this only waits, generously, for the 2.2 s sound to end.
    for (int i = 0; i < 1000 && m_layer->ChannelStatus(once) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_layer->ChannelStatus(once), 0);
    EXPECT_EQ(m_layer->ChannelStatus(loop), 1);
}

} // namespace
