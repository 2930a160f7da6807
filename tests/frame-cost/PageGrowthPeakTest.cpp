// Small pictures loaded one after another fill texture pages that grow as they come. A page that
// grows holds its old and its new texture at once while the rows move across, so the process's
// peak must stay within a few megabytes of what the pages finally hold, however many come.
#include "support/PageFixture.h"
#include "support/ResidentSize.h"
#include "platform/gl/GlEngine.h"

#include <fstream>
#include <string>

namespace {

using framecost::kResidentSizeMeasurable;
using framecost::ResetPeak;

using enginespeed::PageTest;
using enginespeed::Pattern;

// VmRSS and VmHWM of this process, in bytes.
struct Resident {
    double now = 0, peak = 0;
};

Resident ReadResident()
{
    Resident r;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb) r.now = kb * 1024;
        if (key == "VmHWM:" && status >> kb) r.peak = kb * 1024;
    }
    return r;
}

TEST_F(PageTest, GrowingPagesCostLittleMoreThanWhatTheyHold)
{
    if (!kResidentSizeMeasurable) GTEST_SKIP() << "resident sizes are the sanitizer's here";
    const enginespeed::Picture picture = Pattern(500, 300, 9);
    std::vector<std::string> files;
    for (int i = 0; i < 24; ++i) { // written first: only the loads count
        files.push_back("grow" + std::to_string(i) + ".png");
        ASSERT_TRUE(platform::WritePng((m_dir.Path() / files.back()).string(), picture.width, picture.height,
                                       picture.pixels.data()));
    }
    const std::uint64_t cardBefore = platform::gl::DrawStats().cardBytes;
    if (!ResetPeak()) GTEST_SKIP() << "the peak cannot be reset here";
    const Resident before = ReadResident();
    std::vector<HTEXTURE> loaded;
    for (const std::string& file : files) {
        loaded.push_back(engine->Texture_Load(file.c_str()));
        ASSERT_NE(loaded.back(), 0u);
    }
    const Resident after = ReadResident();
    const double held = static_cast<double>(platform::gl::DrawStats().cardBytes - cardBefore);
    const double megabyte = 1024.0 * 1024.0;
    EXPECT_LT(after.peak - before.now, held + 6 * megabyte)
        << "pages hold " << held / megabyte << " MB; the peak rose by " << (after.peak - before.now) / megabyte;
    for (HTEXTURE tex : loaded)
        engine->Texture_Free(tex);
}

} // namespace
