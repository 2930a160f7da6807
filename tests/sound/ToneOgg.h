#pragma once
// Makes small OGG fixtures at test time: a sine tone written as WAV, encoded by oggenc.
#include <filesystem>

namespace soundtest {

// Writes a mono 16-bit sine tone of the given length as an OGG file at `out` (folders made).
// False when oggenc is missing or fails.
bool MakeToneOgg(const std::filesystem::path& out, double seconds, double hertz = 440.0);

} // namespace soundtest
