/*
 * Makes a randomly named folder, fills it on request and deletes the tree with its owner.
 */
#include "support/TempDir.h"
#include <fstream>
#include <random>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir()
{
    std::random_device rd;
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("quenlith-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        // False means the folder already exists, so it is left alone and another number is drawn.
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& bytes) const
{
    auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

} // namespace testsupport
