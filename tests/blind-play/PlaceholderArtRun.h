#pragma once
// The build's placeholder maker run on a folder of a test's own: its "manifest.csv" (and its
// "marks.csv" where one is written) read, the pictures made under its "out".
#include "support/RunCommand.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace blindplay {

inline testsupport::ToolRun MakePlaceholderArt(const std::string& folder)
{
    const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
    std::string command = build + "/tools/make_placeholder_art --manifest " + folder + "/manifest.csv --font " + build +
                          "/placeholder_font/Placeholder.bin --out " + folder + "/out --roles " + source +
                          "/tools/content/demo/PlaceholderRoles.csv";
    if (std::filesystem::exists(folder + "/marks.csv")) command += " --marks " + folder + "/marks.csv";
    return testsupport::RunCommand(command);
}

// A file's bytes, empty when there is none.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace blindplay
