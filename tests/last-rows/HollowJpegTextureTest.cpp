// A JPEG whose frame header claims 8192 x 8192 over the real scan of a small picture passes the
// data bound (its scan is large enough for that many blocks), and only its rows show that it cannot
// fill them: the window engine refuses it having made nothing of the claimed size, its peak memory
// at the level of no picture, in a child whose address space may grow by far less than such a
// texture. The same picture with its own header, and one past a texture page, still load.
#include "platform/EngineBackends.h"
#include "platform/EngineInterface.h"
#include "platform/ImageHeader.h"
#include "platform/gl/GlEngine.h"
#include "support/AllocationBound.h"
#include "support/JpegMaking.h"
#include "support/ResidentSize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kBoundMb = 96;      // an 8192 x 8192 texture takes 256 MB
constexpr double kPeakKb = 32768; // what a refusal may add to the peak: strips of rows, no picture

// A window engine on SDL's offscreen driver, as the engine tests start it; null when none starts.
EngineInterface* StartEngine()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::InstallGlEngine();
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateBool(Windowed, true);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    return engine->System_Initiate() ? engine : nullptr;
}

// In a child under the bound: whether the engine made a texture of the bytes or its peak rose past
// what a refusal costs (the child's status says which way it went; kRefusedWithinBound is neither).
int LoadedInABoundedChild(const std::string& bytes)
{
    EngineInterface* engine = nullptr;
    return testsupport::RunUnderAllocationBound([&] { return (engine = StartEngine()) != nullptr; },
                                                [&] {
                                                    framecost::ResetPeak();
                                                    const double before = framecost::StatusKb("VmRSS:");
                                                    const HTEXTURE tex = engine->Texture_LoadFromMemory(
                                                        bytes.data(), static_cast<std::uint32_t>(bytes.size()));
                                                    return tex != 0 || framecost::StatusKb("VmHWM:") - before > kPeakKb;
                                                },
                                                kBoundMb);
}

TEST(HollowJpegTexture, AFrameClaimingMoreRowsThanItsRealScanHoldsMakesNoTexture)
{
    if (!framecost::kResidentSizeMeasurable) GTEST_SKIP() << "no bound on the address space under the sanitizers";
    const std::string real = testsupport::MakeJpeg({320, 240, JCS_RGB});
    const std::string hollow = testsupport::Claiming(real, 8192, 8192);
    platform::PictureHeader header;
    ASSERT_TRUE(platform::ReadPictureHeader(hollow.data(), hollow.size(), header))
        << "the data bound refuses it: the texture's path is not reached (" << real.size() << " bytes)";
    const int status = LoadedInABoundedChild(hollow);
    if (status == testsupport::kNotPrepared) GTEST_SKIP() << "no OpenGL context on this machine";
    EXPECT_EQ(status, testsupport::kRefusedWithinBound)
        << "4: a texture made or the peak risen; 3: an allocation failed under the bound; 100+: a signal";
}

TEST(HollowJpegTexture, WholePicturesStillLoadUnderTheSameBound)
{
    if (!framecost::kResidentSizeMeasurable) GTEST_SKIP() << "no bound on the address space under the sanitizers";
    const testsupport::JpegMaking pictures[] = {{320, 240, JCS_RGB}, {1200, 700, JCS_RGB}, {900, 600, JCS_GRAYSCALE}};
    for (const testsupport::JpegMaking& m : pictures) {
        SCOPED_TRACE(std::to_string(m.width) + " x " + std::to_string(m.height));
        const int status = LoadedInABoundedChild(testsupport::MakeJpeg(m));
        if (status == testsupport::kNotPrepared) GTEST_SKIP() << "no OpenGL context on this machine";
        EXPECT_EQ(status, testsupport::kWorkSucceeded);
    }
}

} // namespace
