// Makes the demo content's sounds: one OGG sine tone per line of a list.
//   make_tones <list.csv> <content folder>
// Each line is "name,seconds,hertz" and, optionally, ",rate,channels" (22050 Hz mono unless
// given); the tone goes to <content folder>/Sounds/<name>.ogg. Lines starting with '#' are comments.
#include "tools/content/ToneOgg.h"
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
    std::string line;
    int made = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, seconds, hertz, rate, channels;
        if (!std::getline(fields, name, ',') || !std::getline(fields, seconds, ',') ||
            !std::getline(fields, hertz, ',')) {
            std::fprintf(stderr, "make_tones: bad line: %s\n", line.c_str());
            return 1;
        }
        // Names come from our own list; still, nothing may land outside the sounds folder.
        if (name.find("..") != std::string::npos || name.front() == '/') {
            std::fprintf(stderr, "make_tones: refused name: %s\n", name.c_str());
            return 1;
        }
        tones::ToneFormat format;
        if (std::getline(fields, rate, ',') && std::getline(fields, channels)) {
            format.rate = static_cast<std::uint32_t>(std::stoul(rate));
            format.channels = static_cast<std::uint16_t>(std::stoul(channels));
        }
        if (!tones::MakeToneOgg(sounds / (name + ".ogg"), std::stod(seconds), std::stod(hertz), format)) {
            std::fprintf(stderr, "make_tones: cannot make %s (is oggenc installed?)\n", name.c_str());
            return 1;
        }
        ++made;
    }
    std::printf("%d tones\n", made);
    return 0;
}
