/*
 * Plays sounds through SDL2_mixer: loading yields a 1-based sample id, and playing one claims a
 * mixer channel and yields a channel id for later calls. Init has to succeed before samples load
 * or play. Two tables must agree: m_channels maps an id to its state, and m_owner maps a mixer
 * channel back to that id. Ended sounds stay in both until TakeMixerChannel wants their slot or
 * StopChannel removes them. A streamed sound loops a silent chunk while FeedStream overwrites its
 * bytes with decoded audio.
 */
#include "platform/MixerSoundLayer.h"
#include "platform/ContentResolver.h"
#include "platform/EngineLog.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdint>
#include <string>

namespace platform {

namespace {
constexpr int kFirstMixerChannels = 16;
// Longer sounds are streamed: decoding them whole would hold the start and megabytes.
constexpr double kStreamSeconds = 2.0;
constexpr int kSilenceFrames = 1024;

int ClampVolume(int volume) { return std::clamp(volume, 0, kSoundVolumeMax); }

// The mixer's effect on a streamed channel: the silent chunk's bytes become the next piece.
void FeedStream(int, void* stream, int len, void* self)
{
    static_cast<COggStream*>(self)->Read(static_cast<std::uint8_t*>(stream), len);
}
} // namespace

std::unique_ptr<ISoundLayer> CreateMixerSoundLayer() { return std::make_unique<CMixerSoundLayer>(); }

CMixerSoundLayer::~CMixerSoundLayer() { Free(); }

int CMixerSoundLayer::Init()
{
    if (m_open) return 0;
    // After a failed Init, emplace first destroys the old session, so Init can be tried again.
    m_session.emplace();
    if (!m_session->Open()) return -1;
    int channels = 0;
    Mix_QuerySpec(&m_format.rate, &m_format.format, &channels);
    m_format.channels = channels;
    const int frame = static_cast<int>(SDL_AUDIO_BITSIZE(m_format.format) / 8) * channels;
    // One frame is a sample for each channel: 16-bit stereo takes 4 bytes, so 1024 frames make
    // 4096. Mix_QuickLoad_RAW keeps a pointer to these bytes rather than a copy, so the vector
    // must not change while m_silence lives.
    m_silenceBytes.assign(static_cast<std::size_t>(frame * kSilenceFrames), SilenceByte(m_format.format));
    m_silence.reset(Mix_QuickLoad_RAW(m_silenceBytes.data(), static_cast<Uint32>(m_silenceBytes.size())));
    if (!m_silence) return -1;
    m_open = true;
    m_owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixerChannels)), 0);
    return 0;
}

void CMixerSoundLayer::Free()
{
    // Halting comes before m_channels is cleared, because the mixer's effects hold raw pointers to
    // the streams owned there. m_nextChannel is not reset, so ids from before a Free are not
    // handed out again.
    if (m_open) Mix_HaltChannel(-1);
    m_channels.clear();
    m_owner.clear();
    m_samples.clear(); // chunks go before the device closes
    m_silence.reset();
    m_session.reset();
    m_open = false;
    m_paused = false;
}

void CMixerSoundLayer::Pause(bool pause)
{
    m_paused = pause;
    if (!m_open) return;
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int CMixerSoundLayer::LoadSample(const std::string& path)
{
    if (!m_open) return -1;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!ReadContentFile(path, *bytes) || bytes->empty()) return -1;
    const COggStream::Probe probe = COggStream::Inspect(bytes);
    if (probe.vorbis && !probe.mixable) {
        // The game plays on without this sound.
        LogLine("sound " + path + ": " + std::to_string(probe.rate) + " Hz, " + std::to_string(probe.channels) +
                " channels: not a format the mixer takes (" + std::to_string(COggStream::kMinRate) + "-" +
                std::to_string(COggStream::kMaxRate) + " Hz, 1-" + std::to_string(COggStream::kMaxChannels) +
                " channels); refused");
        return -1;
    }
    // A sound of exactly 2.0 seconds is still decoded whole. A streamed one keeps its encoded
    // bytes, shared by its plays.
    if (probe.seconds > kStreamSeconds) {
        m_samples.push_back(Sample{nullptr, std::move(bytes)});
        return static_cast<int>(m_samples.size());
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return -1;
    MixChunkPtr chunk(Mix_LoadWAV_RW(rw, 1)); // decodes the whole file; the bytes may go
    if (!chunk) return -1;
    m_samples.push_back(Sample{std::move(chunk), nullptr});
    return static_cast<int>(m_samples.size());
}

// A streamed sound that came to its end still plays its silent chunk: it is halted here.
bool CMixerSoundLayer::MixerBusy(int mixer)
{
    if (!Mix_Playing(mixer)) return false;
    const Channel* c =
        m_owner[static_cast<std::size_t>(mixer)] != 0 ? Find(m_owner[static_cast<std::size_t>(mixer)]) : nullptr;
    if (!c || Playing(*c)) return true;
    Mix_HaltChannel(mixer);
    return false;
}

bool CMixerSoundLayer::Playing(const Channel& channel) const
{
    // Mix_Playing also counts a paused channel, so pausing does not make a sound look finished.
    // For a stream it stays true over the looping silence, hence the Ended test.
    return m_open && Mix_Playing(channel.mixer) && !(channel.stream && channel.stream->Ended());
}

bool CMixerSoundLayer::StartStream(int mixer, const EncodedBytes& bytes, bool loop, Channel& channel)
{
    channel.stream = COggStream::Open(bytes, m_format, loop);
    if (!channel.stream) return false;
    // The effect is registered before the chunk plays, so the mixer never hears the silence alone.
    if (Mix_RegisterEffect(mixer, &FeedStream, nullptr, channel.stream.get()) == 0) return false;
    // The silence loops without end (-1); whether the sound itself repeats is up to the stream,
    // opened with `loop`.
    if (Mix_PlayChannel(mixer, m_silence.get(), -1) >= 0) return true;
    Mix_UnregisterAllEffects(mixer);
    return false;
}

int CMixerSoundLayer::TakeMixerChannel()
{
    const int count = static_cast<int>(m_owner.size());
    for (int i = 0; i < count; ++i) {
        if (MixerBusy(i)) continue;
        if (m_owner[i] != 0) m_channels.erase(m_owner[i]); // that sound ended: its id now reads as finished
        m_owner[i] = 0;
        return i;
    }
    // With all 16 channels busy this asks for 32 and returns index 16, the first new one. If the
    // mixer grants no more, the result is -1.
    m_owner.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(count, 1) * 2)), 0);
    return count < static_cast<int>(m_owner.size()) ? count : -1;
}

int CMixerSoundLayer::PlaySample(int sample, bool loop, int group)
{
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size())) return -1;
    const int mixer = TakeMixerChannel();
    if (mixer < 0) return -1;
    Mix_Volume(mixer, 0); // a new channel is silent until someone sets its volume
    const Sample& played = m_samples[static_cast<std::size_t>(sample - 1)];
    Channel channel{mixer, group, 0, nullptr};
    if (played.chunk ? Mix_PlayChannel(mixer, played.chunk.get(), loop ? -1 : 0) < 0
                     : !StartStream(mixer, played.bytes, loop, channel))
        return -1;
    // Starting a channel clears its paused state, so a sound begun during a pause has to be paused
    // by itself.
    if (m_paused) Mix_Pause(mixer);
    const int id = m_nextChannel++;
    m_owner[static_cast<std::size_t>(mixer)] = id;
    // The move hands over the stream's pointer but leaves the stream at its address, which the
    // registered effect still uses.
    m_channels[id] = std::move(channel);
    return id;
}

CMixerSoundLayer::Channel* CMixerSoundLayer::Find(int channel)
{
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

int CMixerSoundLayer::ChannelStatus(int channel)
{
    const Channel* c = Find(channel);
    return c && Playing(*c) ? 1 : 0;
}

void CMixerSoundLayer::StopChannel(int channel)
{
    const Channel* c = Find(channel);
    if (!c) return;
    // An ended sound keeps its slot in m_owner until the slot is taken again, so a late stop
    // cannot halt another sound.
    const int mixer = c->mixer;
    Mix_HaltChannel(mixer); // drops the effect before its stream goes with the channel
    m_owner[static_cast<std::size_t>(mixer)] = 0;
    m_channels.erase(channel);
}

void CMixerSoundLayer::SetChannelVolume(int channel, int volume)
{
    Channel* c = Find(channel);
    if (!c) return;
    c->volume = ClampVolume(volume);
    Apply(*c);
}

int CMixerSoundLayer::GetChannelVolume(int channel)
{
    const Channel* c = Find(channel);
    return c && Playing(*c) ? c->volume : 0;
}

void CMixerSoundLayer::SetGroupVolume(int group, int volume)
{
    m_groupVolumes[group] = ClampVolume(volume);
    for (const auto& [id, c] : m_channels)
        if (c.group == group) Apply(c);
}

int CMixerSoundLayer::GroupVolume(int group) const
{
    auto it = m_groupVolumes.find(group);
    return it == m_groupVolumes.end() ? kSoundVolumeMax : it->second;
}

void CMixerSoundLayer::Apply(const Channel& channel) const
{
    // Multiplying before the single division keeps precision: both volumes at maximum give
    // MIX_MAX_VOLUME, both at half give a quarter of it. Fractions are cut off, so very low
    // volumes can come out as 0.
    const int heard =
        channel.volume * GroupVolume(channel.group) * MIX_MAX_VOLUME / (kSoundVolumeMax * kSoundVolumeMax);
    Mix_Volume(channel.mixer, heard);
}

} // namespace platform
