/*
 * Measures the process's memory from three sides: the kernel's status file, the renderer's texture
 * counts and the C library's heap figures. Count runs once a frame; it raises the shared frame
 * counter each time but gathers and prints the figures only when two seconds have passed.
 * NoteTopScreen stands apart, with its own static state and the same environment switch.
 */
#include "platform/gl/MemoryReport.h"
#include "platform/gl/GlRenderer.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::gl {
namespace {

// A "VmRSS"-style field of this process's status, in MB.
double StatusMb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double mb = 0;
    const std::size_t length = std::strlen(field);
    // The kernel gives these fields in kB, so 2048 reads as 2.0; a field not found leaves 0.
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0) mb = std::atof(line + length) / 1024.0;
    std::fclose(status);
    return mb;
}

constexpr double kMb = 1024.0 * 1024.0;

} // namespace

MemoryReport::MemoryReport()
    : m_on(std::getenv("QUENLITH_MEMORY_REPORT") != nullptr), m_start(Clock::now()), m_last(m_start)
{
    const char* path = m_on ? std::getenv("QUENLITH_FRAME_FILE") : nullptr;
    if (!path || !*path) return;
    const int fd = ::open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    // The emptied file must be eight bytes long before the counter is touched, as access to a
    // mapped page wholly past a file's end raises SIGBUS. The new bytes are zero, so counting
    // starts at 0. If a step fails, m_frames stays null and the report runs without a counter.
    if (::ftruncate(fd, sizeof(std::uint64_t)) == 0) {
        void* map = ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) m_frames = static_cast<volatile std::uint64_t*>(map);
    }
    ::close(fd);
}

MemoryReport::~MemoryReport()
{
    if (m_frames) ::munmap(const_cast<std::uint64_t*>(m_frames), sizeof(std::uint64_t));
}

void NoteTopScreen(const std::string& name)
{
    static const bool on = std::getenv("QUENLITH_MEMORY_REPORT") != nullptr;
    static std::string last;
    // The last name starts empty, so "-" is printed only once a named screen has gone.
    if (!on || name == last) return;
    last = name;
    std::fprintf(stderr, "screen %s\n", name.empty() ? "-" : name.c_str());
    std::fflush(stderr);
}

void MemoryReport::Count(const GlRenderer& renderer)
{
    if (!m_on) return;
    // Counted before the time check, so that no frame is missed between reports.
    if (m_frames) *m_frames = *m_frames + 1;
    const Clock::time_point now = Clock::now();
    if (now - m_last < std::chrono::seconds(2)) return;
    m_last = now;
    int textures = 0;
    std::uint64_t card = 0, cpu = 0;
    renderer.CountTextures(textures, card, cpu);
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr,
                 "memory %.0f s: rss %.1f MB (own %.1f, files %.1f), peak %.1f MB, %d textures, card %.1f MB, CPU "
                 "copies %.1f MB, %d pages, "
                 "heap in use %.1f MB, free %.1f MB, mapped %.1f MB\n",
                 std::chrono::duration<double>(now - m_start).count(), StatusMb("VmRSS:"), StatusMb("RssAnon:"),
                 StatusMb("RssFile:"), StatusMb("VmHWM:"), textures, card / kMb, cpu / kMb, renderer.TexturePageCount(),
                 heap.uordblks / kMb, heap.fordblks / kMb, heap.hblkhd / kMb);
    std::fflush(stderr);
}

} // namespace platform::gl
