/*
 * Feeds OGG Vorbis bytes held in memory to vorbisfile through callbacks, and passes the decoded
 * 16-bit samples through an SDL audio stream that converts them to the output format. Inspecting
 * and opening share the same source and format checks, so a file reported as mixable is one that
 * opening accepts, unless the converter cannot be made. Read drains the converter first and
 * decodes another piece only when it gives nothing. The end therefore passes through two states:
 * decoding finishes and flushes the converter, then a later empty read marks the sound as ended.
 */
#include "platform/OggStream.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstring>
#include <vorbis/vorbisfile.h>

namespace platform {

// The file read from its bytes in memory.
struct COggStream::Source {
    EncodedBytes bytes;
    std::size_t pos = 0;
    OggVorbis_File file{};
    // Set only by a successful open, since vorbisfile has already cleaned up after a failed one
    // and ov_clear must not follow.
    bool open = false;

    ~Source()
    {
        if (open) ov_clear(&file);
    }

    bool Open()
    {
        // vorbisfile keeps this pointer for its callbacks, so a Source must stay at one address;
        // it is held by unique_ptr for that.
        open = ov_open_callbacks(this, &file, nullptr, 0, Callbacks()) == 0;
        return open;
    }

    static ov_callbacks Callbacks() { return {&ReadBytes, &SeekBytes, nullptr, &TellBytes}; }

    static std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* self)
    {
        auto& s = *static_cast<Source*>(self);
        if (size == 0) return 0;
        // Only whole elements are copied: with 10 bytes left, size 4 and count 5, n is 2 and pos
        // moves by 8. The subtraction cannot wrap, as pos never passes the end.
        const std::size_t n = std::min(count, (s.bytes->size() - s.pos) / size);
        std::memcpy(to, s.bytes->data() + s.pos, n * size);
        s.pos += n * size;
        return n;
    }

    static int SeekBytes(void* self, ogg_int64_t offset, int whence)
    {
        auto& s = *static_cast<Source*>(self);
        const auto size = static_cast<ogg_int64_t>(s.bytes->size());
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s.pos) : size;
        const ogg_int64_t to = base + offset;
        // The end itself is a valid position: vorbisfile seeks there and asks for the position to
        // learn the length.
        if (to < 0 || to > size) return -1;
        s.pos = static_cast<std::size_t>(to);
        return 0;
    }

    static long TellBytes(void* self) { return static_cast<long>(static_cast<Source*>(self)->pos); }
};

std::unique_ptr<COggStream::Source> COggStream::OpenSource(EncodedBytes bytes)
{
    if (!bytes || bytes->empty()) return nullptr;
    auto source = std::make_unique<COggStream::Source>();
    source->bytes = std::move(bytes);
    return source->Open() ? std::move(source) : nullptr;
}

bool COggStream::IsMixable(long rate, int channels)
{
    return rate >= kMinRate && rate <= kMaxRate && channels >= 1 && channels <= kMaxChannels;
}

// One converter serves the whole file: a chain whose links change format is refused too.
bool COggStream::LinksMixable(Source& source)
{
    const vorbis_info* first = ov_info(&source.file, 0);
    if (!first || !IsMixable(first->rate, first->channels)) return false;
    const long links = ov_streams(&source.file);
    for (long link = 1; link < links; ++link) {
        const vorbis_info* info = ov_info(&source.file, static_cast<int>(link));
        if (!info || info->rate != first->rate || info->channels != first->channels) return false;
    }
    return true;
}

COggStream::Probe COggStream::Inspect(const EncodedBytes& bytes)
{
    Probe probe;
    const std::unique_ptr<Source> source = OpenSource(bytes);
    if (!source) return probe;
    probe.vorbis = true;
    probe.seconds = ov_time_total(&source->file, -1);
    if (const vorbis_info* info = ov_info(&source->file, 0)) {
        probe.rate = info->rate;
        probe.channels = info->channels;
    }
    probe.mixable = LinksMixable(*source);
    return probe;
}

double COggStream::Seconds(const EncodedBytes& bytes) { return Inspect(bytes).seconds; }

std::unique_ptr<COggStream> COggStream::Open(EncodedBytes bytes, const PcmFormat& out, bool loop)
{
    std::unique_ptr<Source> source = OpenSource(std::move(bytes));
    if (!source) return nullptr;
    if (!LinksMixable(*source)) return nullptr;
    const vorbis_info* info = ov_info(&source->file, 0);
    // The input format must match what DecodeMore asks of ov_read: signed 16-bit samples in the
    // machine's byte order.
    SDL_AudioStream* convert =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate), out.format,
                           static_cast<Uint8>(out.channels), out.rate);
    if (!convert) return nullptr;
    return std::unique_ptr<COggStream>(new COggStream(std::move(source), convert, SilenceByte(out.format), loop));
}

COggStream::COggStream(std::unique_ptr<Source> source, SDL_AudioStream* convert, std::uint8_t silence, bool loop)
    : m_source(std::move(source)), m_convert(convert), m_silence(silence), m_loop(loop)
{}

COggStream::~COggStream() { SDL_FreeAudioStream(m_convert); }

void COggStream::Read(std::uint8_t* out, int len)
{
    int got = 0;
    while (got < len) {
        const int n = SDL_AudioStreamGet(m_convert, out + got, len - got);
        if (n > 0)
            got += n;
        else if (n < 0 || !DecodeMore())
            break;
    }
    // Also reached when decoding or conversion fails, looping or not. When the last bytes fill the
    // buffer exactly, the end shows only at the next Read.
    if (got < len) {
        std::memset(out + got, m_silence, static_cast<std::size_t>(len - got));
        m_ended.store(true, std::memory_order_release);
    }
}

// False once nothing more will come out of the converter.
bool COggStream::DecodeMore()
{
    if (m_finished) return false;
    char piece[4096];
    int section = 0;
    // At most 4096 bytes, which is 1024 stereo frames; the converter may hold some back, so Read
    // may need several pieces before it gets output.
    const long n = ov_read(&m_source->file, piece, sizeof piece, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (n == OV_HOLE) return true; // a damaged page is skipped, as players do
    if (n > 0) {
        m_passBytes += n;
        return SDL_AudioStreamPut(m_convert, piece, static_cast<int>(n)) == 0;
    }
    // The end, or a stream that cannot be read on. A pass that gave nothing is not repeated.
    if (n == 0 && m_loop && m_passBytes > 0 && ov_pcm_seek(&m_source->file, 0) == 0) {
        // Counted afresh, so a pass that decodes nothing ends the sound instead of seeking back
        // for ever inside one Read.
        m_passBytes = 0;
        return true;
    }
    // Set before the flush so that it happens once; the flush releases the samples held back for
    // resampling, and true sends Read to fetch them.
    m_finished = true;
    return SDL_AudioStreamFlush(m_convert) == 0;
}

} // namespace platform
