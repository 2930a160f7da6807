// A sound file in a format the mixer cannot sensibly convert (a rate of 1 Hz, nine channels) is
// refused with one log line, short and long alike; nothing big is allocated, and the game plays on
// without that sound.
#include "support/ControlTestBase.h"
#include "support/TempDir.h"
#include "platform/ContentResolver.h"
#include "platform/MixerSoundLayer.h"
#include "platform/OggStream.h"
#include "tools/content/ToneOgg.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <malloc.h>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    double seconds;
    tones::ToneFormat format;
    bool mixable;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

// Long (streamed) and short (decoded whole) sounds of each format.
const FormatCase kCases[] = {
    {"rate1_long", 60, {1, 1}, false},        {"rate1_short", 2, {1, 1}, false},
    {"rate7999", 0.5, {7999, 1}, false},      {"channels9_short", 0.5, {22050, 9}, false},
    {"channels9_long", 3, {22050, 9}, false}, {"rate8000", 0.5, {8000, 1}, true},
    {"channels8", 0.5, {22050, 8}, true},     {"plain_long", 3, {22050, 1}, true},
};

class SoundFormat : public testsupport::ControlTestBase, public ::testing::WithParamInterface<FormatCase> {
protected:
    void SetUp() override
    {
        ControlTestBase::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_oldRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override
    {
        platform::SetContentRoot(m_oldRoot);
        ControlTestBase::TearDown();
    }

    testsupport::TempDir m_dir;
    std::string m_oldRoot;
};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

TEST_P(SoundFormat, RefusedWithOneLogLineWhenTheMixerCannotTakeIt)
{
    const FormatCase& c = GetParam();
    const auto path = m_dir.Path() / "Sounds" / (std::string(c.name) + ".ogg");
    ASSERT_TRUE(tones::MakeToneOgg(path, c.seconds, 440.0, c.format)) << "oggenc could not make the tone";
    std::ifstream in(path, std::ios::binary);
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                         std::istreambuf_iterator<char>());

    const platform::COggStream::Probe probe = platform::COggStream::Inspect(bytes);
    EXPECT_TRUE(probe.vorbis);
    EXPECT_EQ(probe.mixable, c.mixable);
    EXPECT_EQ(probe.rate, static_cast<long>(c.format.rate));
    EXPECT_EQ(probe.channels, c.format.channels);
    EXPECT_EQ(platform::COggStream::Open(bytes, platform::PcmFormat{}, true) != nullptr, c.mixable);

    platform::CMixerSoundLayer layer;
    ASSERT_EQ(layer.Init(), 0);
    const std::size_t linesBefore = engine->LogLines().size();
    const std::size_t heapBefore = HeapInUse();
    const int sample = layer.LoadSample("Sounds/" + std::string(c.name) + ".ogg");
    EXPECT_EQ(sample > 0, c.mixable);
    // Played, a refused sound is silence; an accepted one is heard for a moment.
    if (sample > 0) {
        const int channel = layer.PlaySample(sample, false, 0);
        EXPECT_GT(channel, 0);
        layer.StopChannel(channel);
    }
    // Under the sanitizers the count reads 0; in a plain build it shows what the load kept.
    EXPECT_LT(HeapInUse(), heapBefore + (8u << 20));
    std::vector<std::string> lines(engine->LogLines().begin() + static_cast<std::ptrdiff_t>(linesBefore),
                                   engine->LogLines().end());
    if (c.mixable) {
        EXPECT_TRUE(lines.empty());
    } else {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string(c.name) + ".ogg"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
    }
    layer.Free();
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundFormat, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
