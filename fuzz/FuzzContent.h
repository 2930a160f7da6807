#pragma once
// A content folder of the fuzzer's own, where an input is written as the file a reader opens.
// It lies in memory (/dev/shm) where there is one: rewriting a file per input on a disk file
// system costs a flush each time and held the file readers to a few hundred inputs a second.
#include "platform/ContentResolver.h"
#include "platform/EngineInterface.h"
#include "platform/HeadlessEngine.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

inline std::string ScratchFolder()
{
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path(ec).string();
}

inline const std::string& ContentRoot()
{
    static const std::string root = [] {
        const std::string folder = ScratchFolder() + "/quenlith-fuzz-" + std::to_string(::getpid());
        std::error_code ec;
        for (const char* sub : {"data", "Data", "anims", "images"}) {
            std::filesystem::create_directories(folder + "/" + sub, ec);
            if (ec) std::abort();
        }
        platform::SetContentRoot(folder);
        // The folder holds memory; a finished run leaves none behind.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(platform::ContentRoot(), ignored);
        });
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

// Forgets what the engine logged for this input. Lines kept past an input look like a leak to
// libFuzzer, which then runs a full leak check after every input (a hundredfold slower).
inline void ForgetLog()
{
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        if (auto* headless = dynamic_cast<platform::HeadlessEngine*>(engine)) headless->ClearRecord();
        engine->Release();
    }
}

} // namespace fuzz
