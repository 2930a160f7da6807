/*
 * Maps a content name to a real path below one root folder and reads the file found there.
 * SplitName turns the name into clean steps, ResolveContentPath walks them from the root with
 * FindStep matching each against the disk, and the two readers build on that path. The root is one
 * string for the whole process and has no lock, so set it before other threads look up files.
 */
#include "platform/ContentResolver.h"
#include <cstdlib>
#include <cstring>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string& RootStorage()
{
    static std::string root;
    return root;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower on a negative char is undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsAbsoluteName(std::string_view name)
{
    // Only "/" needs testing, since SplitName has already turned the backslashes.
    if (!name.empty() && name.front() == '/') return true;
    // A drive letter ("C:") names a place outside the content as well.
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// Splits the name into folder steps below the root; false when it leaves the root.
bool SplitName(std::string_view name, std::vector<std::string>& parts)
{
    std::string normal(name);
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    if (IsAbsoluteName(normal)) return false;
    size_t start = 0;
    // Using <= lets an empty last part through, which is then skipped: "a/" gives "a" and an empty
    // part. An empty name takes one pass and ends with no parts.
    while (start <= normal.size()) {
        size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        std::string part = normal.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // With no step left to drop, ".." would climb above the root: "a/../../b" is refused
            // at its second "..".
            if (parts.empty()) return false;
            parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    // A name that comes down to the root itself, such as "a/..", is refused too.
    return !parts.empty();
}

// The entry of the folder that matches the step, exactly first, else ignoring ASCII case.
std::optional<fs::path> FindStep(const fs::path& folder, const std::string& step)
{
    std::error_code ec;
    fs::path exact = folder / step;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    // An empty folder means the working folder, which the iterator needs spelled as ".". A folder
    // that cannot be listed counts as no match, and among names differing only in case the first
    // one listed wins.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsNoCase(entry, step)) return folder / entry;
    }
    return std::nullopt;
}

} // namespace

void SetContentRoot(const std::string& root) { RootStorage() = root; }

const std::string& ContentRoot() { return RootStorage(); }

std::optional<std::string> ResolveContentPath(std::string_view name)
{
    std::vector<std::string> parts;
    if (!SplitName(name, parts)) return std::nullopt;
    fs::path current = RootStorage();
    for (const std::string& step : parts) {
        std::optional<fs::path> next = FindStep(current, step);
        if (!next) return std::nullopt;
        current = std::move(*next);
    }
    return current.string();
}

bool ReadContentFile(std::string_view name, std::vector<std::uint8_t>& out)
{
    out.clear();
    std::optional<std::string> path = ResolveContentPath(name);
    std::error_code ec;
    // A name may resolve to a folder, which is not readable as a file.
    if (!path || !fs::is_regular_file(*path, ec)) return false;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) return false;
    file.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    // An empty file skips the read and succeeds with an empty buffer; a short read fails and
    // leaves nothing behind.
    if (size > 0 && !file.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

void* LoadContentBlock(const char* name, std::uint32_t* size)
{
    if (size) *size = 0;
    std::vector<std::uint8_t> bytes;
    if (!name || !ReadContentFile(name, bytes)) return nullptr;
    // malloc(0) may return null, which callers would take for a missing file, so an empty file
    // gets one byte while its size stays 0.
    void* block = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (!block) return nullptr;
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    if (size) *size = static_cast<std::uint32_t>(bytes.size());
    return block;
}

void FreeContentBlock(void* block) { std::free(block); }

} // namespace platform
