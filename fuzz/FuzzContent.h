#pragma once
// A content folder of the fuzzer's own, where an input is written as the file a reader opens.
#include "platform/ContentResolver.h"
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::string& ContentRoot()
{
    static const std::string root = [] {
        std::string folder = "/tmp/quenlith-fuzz-" + std::to_string(::getpid());
        std::string command = "mkdir -p '" + folder + "/data' '" + folder + "/Data' '" + folder + "/anims'";
        if (std::system(command.c_str()) != 0)
            std::abort();
        platform::SetContentRoot(folder);
        return folder;
    }();
    return root;
}

// Writes the input as a content file (relative name with "/").
inline void WriteContent(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(ContentRoot() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
