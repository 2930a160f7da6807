#pragma once
// Small OGG tones: a sine tone, steady or shaped, written as WAV, encoded by oggenc. The demo content's sounds are made
// with it at build time, and the sound tests make their fixtures with it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// What a tone sounds like, so that sounds of different kinds tell apart by ear: a steady sine
// (music and ambient beds), a short decaying click, a bell-like chime (notices and hints), a rising
// or falling pair of notes (right and wrong answers), an upward glide, a low buzz (a blocked move),
// a throbbing tone (signals and bubbling loops) and a soft hiss (steam, pouring).
enum class ToneShape { Steady, Click, Chime, Rise, Fall, Glide, Buzz, Pulse, Hiss };

// The shape of a word from a tone list; false when the word names none.
inline bool ParseToneShape(const std::string& word, ToneShape& shape)
{
    static constexpr const char* kWords[] = {"steady", "click", "chime", "rise", "fall",
                                             "glide",  "buzz",  "pulse", "hiss"};
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        if (word == kWords[i]) {
            shape = static_cast<ToneShape>(i);
            return true;
        }
    return false;
}

namespace detail {

inline constexpr double kTwoPi = 2.0 * 3.14159265358979;

// A sine with its odd partials: the hard edge of a buzz or of a wrong answer.
inline double Reedy(double phase) { return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; }

// Short fades at both ends keep a shaped tone from starting or stopping with a crack.
inline double Edges(double t, double seconds) { return std::min({1.0, t / 0.004, std::max(0.0, seconds - t) / 0.008}); }

// One sample in -1..1 of a shaped tone at time t; `noise` is the hiss's running state.
inline double ShapedSample(ToneShape shape, double t, double seconds, double hertz, std::uint32_t& noise)
{
    const double half = seconds / 2;
    switch (shape) {
    case ToneShape::Steady: return std::sin(kTwoPi * hertz * t);
    case ToneShape::Click:
        return (std::sin(kTwoPi * hertz * t) + 0.3 * std::sin(kTwoPi * 2 * hertz * t)) / 1.3 *
               std::exp(-t / (seconds / 6));
    case ToneShape::Chime:
        return (std::sin(kTwoPi * hertz * t) + 0.5 * std::sin(kTwoPi * 2 * hertz * t) +
                0.25 * std::sin(kTwoPi * 3 * hertz * t)) /
               1.75 * std::exp(-t / (seconds / 4));
    case ToneShape::Rise:
    case ToneShape::Fall: {
        const bool second = t >= half;
        const double note = second ? (shape == ToneShape::Rise ? hertz * 1.5 : hertz * 0.7) : hertz;
        const double local = second ? t - half : t;
        const double wave = shape == ToneShape::Rise ? std::sin(kTwoPi * note * local) : Reedy(kTwoPi * note * local);
        return wave * std::exp(-local / half) * Edges(local, half);
    }
    case ToneShape::Glide: {
        // The frequency climbs from hertz to twice it; the phase is its running integral.
        const double phase = kTwoPi * hertz * (t + t * t / (2 * seconds));
        return std::sin(phase) * (1 - 0.6 * t / seconds);
    }
    case ToneShape::Buzz: return Reedy(kTwoPi * hertz * t) / 1.5;
    case ToneShape::Pulse: return std::sin(kTwoPi * hertz * t) * (0.6 + 0.4 * std::sin(kTwoPi * 6 * t));
    case ToneShape::Hiss:
        noise = noise * 1664525u + 1013904223u;
        return (static_cast<double>(noise >> 8) / (1u << 24) * 2 - 1) * (0.7 + 0.3 * std::sin(kTwoPi * 3 * t));
    }
    return 0;
}

// The peak of each shape, on the 16-bit scale: the steady tones keep the level they always had,
// the feedback sounds stay below it, and the hiss, which sounds loudest, lowest.
inline double Peak(ToneShape shape)
{
    switch (shape) {
    case ToneShape::Steady: return 12000;
    case ToneShape::Hiss: return 3000;
    case ToneShape::Buzz:
    case ToneShape::Pulse: return 6000;
    default: return 8000;
    }
}

inline bool WriteToneWav(const std::filesystem::path& wav, double seconds, double hertz, const ToneFormat& format,
                         ToneShape shape)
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
    std::uint32_t noise = 1;
    const double peak = Peak(shape);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = ShapedSample(shape, t, seconds, hertz, noise);
        if (shape != ToneShape::Steady) s *= Edges(t, seconds);
        for (std::uint32_t c = 0; c < channels; ++c)
            Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * peak)));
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

// Writes a 16-bit tone of the given length and shape as an OGG file at `out` (folders made): a
// steady sine, mono at 22,050 Hz, unless told otherwise. False when oggenc is missing or fails.
inline bool MakeToneOgg(const std::filesystem::path& out, double seconds, double hertz = 440.0,
                        const ToneFormat& format = {}, ToneShape shape = ToneShape::Steady)
{
    std::filesystem::create_directories(out.parent_path());
    const auto wav = out.parent_path() / (out.filename().string() + ".wav");
    const bool ok = detail::WriteToneWav(wav, seconds, hertz, format, shape) && detail::Encode(wav, out);
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return ok && std::filesystem::exists(out);
}

} // namespace tones
