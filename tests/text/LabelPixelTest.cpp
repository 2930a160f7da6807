// A label drawn with a font made by tools/make_font (DejaVu Sans) through the headless engine must
// match the stored reference image. After an intended change, rewrite the reference with
//   QUENLITH_UPDATE_REFERENCES=1 build/tests/test_text --gtest_filter='LabelPixels.*'
#include "core2/Device.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const std::string kData = std::string(QUENLITH_SOURCE_DIR) + "/tests/text/data";
const std::string kReference = kData + "/label_reference.png";

bool LoadPng(const std::string& path, platform::ArgbImage& image)
{
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A missing or empty file yields no bytes, so the function returns false before
    // decoding.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return !bytes.empty() && platform::DecodeImage(bytes.data(), bytes.size(), image);
}

// Takes the largest difference over the four 8-bit channels, not their sum: 0xFF102030 against
// 0xFF12202F differs by 2, 0 and 1, so the result is 2.
int ChannelDistance(std::uint32_t a, std::uint32_t b)
{
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

TEST(LabelPixels, LabelMatchesTheReferenceImage)
{
    constexpr int W = 320, H = 96;
    testsupport::HeadlessEngineScope engine(W, H, kData);
    auto label = Core::CLabel::Create(Core::GetFont("fonts/TestSans.bin"),
                                      L"Quenlith ^^FFCC00deck^^FFFFFF plan\nAVA WAVE Tojo, 1912!", 1, 6, 0xFFFFFFFF,
                                      Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 300, false, true);
    label->SetSize({300, 80});
    label->SetPositionXY(W / 2, H / 2);
    auto scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    label->SetScene(scene);
    // The game clears to opaque black before the device draws.
    engine->SetScreenPixels(true);
    engine->Gfx_BeginScene(0);
    engine->Gfx_Clear(0xFF000000);
    engine->Gfx_EndScene();
    Core::CDevice::Instance().Render();
    const HTEXTURE back = engine->BackBuffer();

    // Rewriting does not end the test: the new file is read back and compared below, so a bad save
    // still fails.
    if (std::getenv("QUENLITH_UPDATE_REFERENCES")) {
        ASSERT_TRUE(engine->SaveTexturePng(back, kReference));
        std::printf("rewrote %s\n", kReference.c_str());
    }
    platform::ArgbImage reference;
    ASSERT_TRUE(LoadPng(kReference, reference)) << "no reference image; run with QUENLITH_UPDATE_REFERENCES=1";
    // The size must match before the loop, since the reference pixels are indexed by W and H.
    ASSERT_EQ(reference.width, W);
    ASSERT_EQ(reference.height, H);
    int differing = 0, lit = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::uint32_t got = engine->Pixel(back, x, y);
            // The mask drops alpha, because the cleared background is opaque black and would
            // otherwise count as lit.
            lit += (got & 0x00FFFFFF) != 0;
            // Two steps per channel are tolerated; a difference of 3 in one channel counts the
            // pixel once.
            differing += ChannelDistance(got, reference.pixels[y * W + x]) > 2;
        }
    }
    EXPECT_GT(lit, 200); // something was drawn
    EXPECT_EQ(differing, 0);

    // The label is taken apart and the cached font dropped while the engine still exists.
    label->Remove(false);
    Core::ClearFontCache();
}

} // namespace
