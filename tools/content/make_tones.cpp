// Makes the demo content's sounds: one OGG tone per line of a list.
//   make_tones <list.csv> <content folder>
// Each line is "name,seconds,hertz", then optionally the tone's shape (a word: steady, click, chime,
// rise, fall, glide, buzz, pulse, hiss; steady unless given), then optionally ",rate,channels"
// (22050 Hz mono unless given); the tone goes to <content folder>/Sounds/<name>.ogg. A name holding
// a comma is written in double quotes. Lines starting with '#' are comments.
#include "tools/content/CsvRows.h"
#include "tools/content/ToneOgg.h"
#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWorkers = 4;

struct Tone {
    std::string name;
    double seconds = 0, hertz = 0;
    tones::ToneShape shape = tones::ToneShape::Steady;
    tones::ToneFormat format;
};

// False, with the reason on stderr, when the line is not a tone.
bool ReadTone(const std::vector<std::string>& f, const std::string& line, Tone& tone)
{
    try {
        if (f.size() < 3) throw std::invalid_argument("too few fields");
        tone.name = f[0];
        tone.seconds = std::stod(f[1]);
        tone.hertz = std::stod(f[2]);
        if (!(tone.seconds > 0 && tone.seconds <= 600)) throw std::invalid_argument("seconds out of 0-600");
        const std::size_t next = f.size() > 3 && tones::ParseToneShape(f[3], tone.shape) ? 4 : 3;
        if (f.size() == next + 2) {
            tone.format.rate = static_cast<std::uint32_t>(std::stoul(f[next]));
            tone.format.channels = static_cast<std::uint16_t>(std::stoul(f[next + 1]));
        } else if (f.size() != next) {
            throw std::invalid_argument("expected an optional shape, then rate and channels or nothing");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tones: bad line (%s): %s\n", e.what(), line.c_str());
        return false;
    }
    // Names come from our own list; still, nothing may land outside the sounds folder.
    if (tone.name.empty() || tone.name.find("..") != std::string::npos || tone.name.front() == '/') {
        std::fprintf(stderr, "make_tones: refused name: %s\n", tone.name.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_tones <list.csv> <content folder>\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "make_tones: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[2]) / "Sounds";
    std::vector<Tone> wanted;
    const bool listed = csv_rows::Read(argv[1], [&](const std::vector<std::string>& cells, const std::string& line) {
        if (!ReadTone(cells, line, wanted.emplace_back())) return false;
        std::filesystem::create_directories((sounds / wanted.back().name).parent_path());
        return true;
    });
    if (!listed) return 1;
    // Each tone waits mostly on its encoder: a few at once keep the content build's time flat as
    // the list grows.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    auto work = [&] {
        for (std::size_t i = next++; i < wanted.size() && !failed; i = next++) {
            const Tone& tone = wanted[i];
            if (tones::MakeToneOgg(sounds / (tone.name + ".ogg"), tone.seconds, tone.hertz, tone.format, tone.shape))
                continue;
            std::fprintf(stderr, "make_tones: cannot make %s (is oggenc installed?)\n", tone.name.c_str());
            failed = true;
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(work);
    for (std::thread& w : workers)
        w.join();
    if (failed) return 1;
    std::printf("%zu tones\n", wanted.size());
    return 0;
}
