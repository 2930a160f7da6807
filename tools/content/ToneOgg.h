#pragma once
// Small OGG tones: a sine tone written as WAV, encoded by oggenc. The demo content's sounds are made
// with it at build time, and the sound tests make their fixtures with it.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tones {

namespace detail {

inline constexpr std::uint32_t kRate = 22050;

inline void Put16(std::ofstream& f, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

inline void Put32(std::ofstream& f, std::uint32_t v)
{
    Put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(f, static_cast<std::uint16_t>(v >> 16));
}

} // namespace detail

// The rate and channels of a tone (every channel carries the same tone).
struct ToneFormat {
    std::uint32_t rate = detail::kRate;
    std::uint16_t channels = 1;
};

namespace detail {

inline bool WriteToneWav(const std::filesystem::path& wav, double seconds, double hertz, const ToneFormat& format)
{
    const std::uint32_t rate = format.rate, channels = format.channels;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t frame = 2 * channels;
    std::ofstream f(wav, std::ios::binary);
    f.write("RIFF", 4);
    Put32(f, 36 + samples * frame);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1); // PCM
    Put16(f, static_cast<std::uint16_t>(channels));
    Put32(f, rate);
    Put32(f, rate * frame);
    Put16(f, static_cast<std::uint16_t>(frame));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, samples * frame);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double s = std::sin(2.0 * 3.14159265358979 * hertz * i / rate);
        for (std::uint32_t c = 0; c < channels; ++c)
            Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 12000)));
    }
    return static_cast<bool>(f);
}

// Runs oggenc without a shell, so the paths are passed as they are.
inline bool Encode(const std::filesystem::path& wav, const std::filesystem::path& ogg)
{
    std::vector<std::string> args = {"oggenc", "-Q", "-o", ogg.string(), wav.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace detail

// Writes a 16-bit sine tone of the given length as an OGG file at `out` (folders made): mono at
// 22,050 Hz unless told otherwise. False when oggenc is missing or fails.
inline bool MakeToneOgg(const std::filesystem::path& out, double seconds, double hertz = 440.0,
                        const ToneFormat& format = {})
{
    std::filesystem::create_directories(out.parent_path());
    const auto wav = out.parent_path() / (out.filename().string() + ".wav");
    const bool ok = detail::WriteToneWav(wav, seconds, hertz, format) && detail::Encode(wav, out);
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return ok && std::filesystem::exists(out);
}

} // namespace tones
