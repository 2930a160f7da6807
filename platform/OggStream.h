#pragma once
// An OGG Vorbis file decoded a piece at a time into the mixer's format, as the mixer asks for it.
// A long track then starts at once and holds its encoded bytes and a few kilobytes of decoded
// sound, not its whole decoded length. Looping goes on from the first sample after the last,
// through one converter, so the seam has no gap.
#include <SDL2/SDL_audio.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

using EncodedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct PcmFormat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int rate = 44100;
};

// The byte value of silence in `format` (unsigned 8-bit samples rest at their middle).
inline std::uint8_t SilenceByte(SDL_AudioFormat format) { return format == AUDIO_U8 ? 0x80 : 0; }

class COggStream {
public:
    // The formats the mixer converts from: a file outside them is refused, as a rate of 1 Hz would
    // be converted up 44,100 times (a few kilobytes of file taking hundreds of megabytes).
    static constexpr long kMinRate = 8000;
    static constexpr long kMaxRate = 192000;
    static constexpr int kMaxChannels = 8;

    // What the bytes hold, read from their headers alone.
    struct Probe {
        bool vorbis = false;   // an OGG Vorbis file at all
        bool mixable = false;  // every link within the formats above, and all of one format
        double seconds = -1.0; // one pass; negative when no OGG Vorbis file
        long rate = 0;         // of the first link
        int channels = 0;
    };

    static bool IsMixable(long rate, int channels);
    static Probe Inspect(const EncodedBytes& bytes);
    // Null when the bytes are not an OGG Vorbis file the mixer can take, or cannot be converted to `out`.
    static std::unique_ptr<COggStream> Open(EncodedBytes bytes, const PcmFormat& out, bool loop);
    // The length of one pass in seconds; negative when the bytes are not an OGG Vorbis file.
    static double Seconds(const EncodedBytes& bytes);

    ~COggStream();
    COggStream(const COggStream&) = delete;
    COggStream& operator=(const COggStream&) = delete;

    // Fills `len` bytes; after the end of a sound that does not loop, with silence.
    void Read(std::uint8_t* out, int len);
    // A sound that does not loop has been read to its end (readable from any thread).
    bool Ended() const { return m_ended.load(std::memory_order_acquire); }

private:
    struct Source;

    static std::unique_ptr<Source> OpenSource(EncodedBytes bytes);
    static bool LinksMixable(Source& source);
    COggStream(std::unique_ptr<Source> source, SDL_AudioStream* convert, std::uint8_t silence, bool loop);
    bool DecodeMore();

    std::unique_ptr<Source> m_source;
    SDL_AudioStream* m_convert = nullptr;
    std::uint8_t m_silence = 0;
    bool m_loop = false;
    bool m_finished = false; // all decoded and flushed into the converter
    long m_passBytes = 0;    // decoded since the last start of a pass
    std::atomic<bool> m_ended{false};
};

} // namespace platform
