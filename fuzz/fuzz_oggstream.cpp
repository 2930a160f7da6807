// The sound stream reader over any bytes, as the mixer thread drives it: the file's headers read
// (length, rate, channels), then opened for one of the mixer's formats, looping or not, and read on
// in pieces of changing size through several passes (a looping sound seeks back to its start).
// The first byte picks the format and the looping; the rest is the file.
#include "platform/OggStream.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

platform::PcmFormat FormatOf(std::uint8_t pick)
{
    static constexpr SDL_AudioFormat kFormats[] = {AUDIO_S16SYS, AUDIO_U8, AUDIO_F32SYS, AUDIO_S32SYS};
    static constexpr int kRates[] = {44100, 22050, 48000, 8000};
    platform::PcmFormat out;
    out.format = kFormats[(pick >> 1) & 3];
    out.rate = kRates[(pick >> 3) & 3];
    out.channels = (pick >> 5) % 3 == 0 ? 2 : (pick >> 5) % 3 == 1 ? 1 : 6;
    return out;
}

// Enough reads for a short file to end and loop; a long one is cut here (decoding is most of an
// input's time).
constexpr int kReads = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint8_t pick = data[0];
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data + 1, data + size);
    platform::COggStream::Inspect(bytes);
    std::unique_ptr<platform::COggStream> stream = platform::COggStream::Open(bytes, FormatOf(pick), (pick & 1) != 0);
    if (!stream) return 0;
    std::vector<std::uint8_t> buffer(2048);
    for (int i = 0; i < kReads && !stream->Ended(); ++i)
        stream->Read(buffer.data(), 256 * (1 + i % 8));
    return 0;
}
