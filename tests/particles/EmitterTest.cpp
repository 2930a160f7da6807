/*
 * Tests the emitter, atlas and device classes that join the particle library to the engine. An
 * emitter is played from a loaded effect, advanced with UpdateEmitters, and then judged by the
 * library's particle counts and vertices or by the quads and pixels a headless engine records.
 * Tests that look at drawn quads or atlas pixels create a device first: its constructor enters it
 * in the static MP_Device::device, and an atlas made without one has no engine texture. The
 * pointer is null again once the device is gone.
 */
#include "LayerFixtures.h"

#include "core2/Container.h"
#include "core2/MP_Atlas_WRAP.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace particles_test;

namespace {

// One burst of three particles with no further rate, no speed and a very long life: the count
// stays at 3 over the short updates, so a change in it comes from a state change.
const std::string kStill =
    Effect(Emitter("Still", "duration=\"0\"", "burst=\"3\" rate=\"0\" life=\"100000\" speed=\"0\""));

} // namespace

TEST(Emitter, StateChanges)
{
    TestManager t;
    t.Load(kStill);
    Core::THolder<MP_Emitter> e = t.Play("Still");
    // The states used here are 0 for stopped, 1 for running and 2 for interrupted. The particle
    // count shows which changes reach the library: going from 2 to 0 keeps all three particles,
    // while going from 1 to 0 removes them.
    EXPECT_EQ(e->GetState(), 1);
    t.manager.UpdateEmitters(16);
    ASSERT_EQ(Magic_GetParticlesCount(e->GetId()), 3);

    e->SetState(2);
    EXPECT_TRUE(Magic_IsInterrupt(e->GetId()));
    e->SetState(0); // from interrupted: the library is not stopped
    EXPECT_EQ(e->GetState(), 0);
    EXPECT_EQ(Magic_GetParticlesCount(e->GetId()), 3);
    e->SetState(1); // clears the interrupt
    EXPECT_FALSE(Magic_IsInterrupt(e->GetId()));
    e->SetState(1); // same state: nothing
    e->SetState(0); // from running: stopped in the library
    EXPECT_EQ(Magic_GetParticlesCount(e->GetId()), 0);
    t.manager.UpdateEmitters(16); // stopped emitters are not updated
    EXPECT_EQ(Magic_GetParticlesCount(e->GetId()), 0);
    e->SetState(1);
    t.manager.UpdateEmitters(16); // runs again from the start
    EXPECT_EQ(Magic_GetParticlesCount(e->GetId()), 3);
    e->Remove(false);
}

TEST(Emitter, VisibilitySetsTheAlpha)
{
    TestManager t;
    t.Load(kStill);
    Core::THolder<MP_Emitter> e = t.Play("Still");
    const struct {
        float alphaBefore;
        bool visible;
        float alphaAfter;
    } cases[] = {{0.3f, false, 0.0f}, {0.3f, true, 1.0f}, {0.0f, true, 1.0f}, {1.0f, false, 0.0f}};
    for (const auto& c : cases) {
        // Starting from the opposite visibility makes the call under test a real change. The alpha
        // is set after it because SetVisible overwrites alpha: in the second case hiding gives 0,
        // SetAlpha puts 0.3, and showing gives 1, so the 0.3 is lost.
        e->SetVisible(!c.visible);
        e->SetAlpha(c.alphaBefore);
        e->SetVisible(c.visible);
        EXPECT_EQ(e->IsVisible(), c.visible);
        EXPECT_EQ(e->GetAlpha(), c.alphaAfter);
    }
    EXPECT_EQ(e->Clone().Get(), e.Get()); // the same emitter, not a copy
    e->Remove(false);
}

TEST(Emitter, ParticlesFollowTheComponentAndFadeWithIt)
{
    TestManager t;
    testsupport::HeadlessEngineScope scope(1024, 768, t.Dir().Str());
    // The device has to exist before the effect is loaded, or the atlas would get no engine
    // texture. It is declared after the scope so that it is released before the engine it was
    // given.
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(1024, 768, &scope.Engine()));
    // One still particle of size 8 with alpha 200.
    t.Load(Effect(Emitter("One", "duration=\"0\"",
                          "burst=\"1\" rate=\"0\" life=\"100000\" speed=\"0\" size=\"8\" alpha=\"0.785\"")));
    ASSERT_EQ(t.manager.GetAtlasCount(), 1);
    Core::THolder<MP_Emitter> e = t.Play("One");
    Core::THolder<Core::CContainer> parent = Core::CContainer::Create();
    // Position (300, 200), scale 2 and alpha 0.5. The particle's alpha of 0.785 x 255 is about
    // 200, which the parent halves to 100. Its 4 px half size doubles to 8, giving 292 to 308
    // across and 192 to 208 down.
    parent->SetTransform(300, 200, 2, 2, 0, 0.5f);
    parent->AddChild(e);
    t.manager.UpdateEmitters(16);

    // Clearing the record first means that the single quad counted below comes from this Render
    // call.
    scope->ClearRecord();
    scope->Gfx_BeginScene();
    e->Render();
    scope->Gfx_EndScene();
    ASSERT_EQ(scope->Quads().size(), 1u);
    const EngineQuad& q = scope->Quads()[0].quad;
    EXPECT_EQ(q.v[0].col >> 24, 100u); // 200 x 0.5
    EXPECT_EQ(q.v[0].col & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR(q.v[0].x, 292, 1e-3); // 4 pixels either side, scaled by 2
    EXPECT_NEAR(q.v[0].y, 192, 1e-3);
    EXPECT_NEAR(q.v[2].x, 308, 1e-3);
    EXPECT_NEAR(q.v[2].y, 208, 1e-3);
    EXPECT_EQ(q.tex, static_cast<MP_Atlas_WRAP*>(t.manager.GetAtlas(0))->GetTexture());
    // The same blend pair as an atlas with SetIntense(false) reports in the adapter test below;
    // with true the source is 5.
    EXPECT_EQ(q.blendSrc, 1);
    EXPECT_EQ(q.blendDst, 6);

    const struct {
        const char* what;
        int state;
        bool visible;
    } silent[] = {{"stopped", 0, true}, {"hidden", 1, false}};
    for (const auto& c : silent) {
        e->SetState(c.state);
        e->SetVisible(c.visible);
        scope->ClearRecord();
        scope->Gfx_BeginScene();
        e->Render();
        scope->Gfx_EndScene();
        EXPECT_TRUE(scope->Quads().empty()) << c.what;
        e->SetVisible(true);
    }
    parent->Remove(false);
}

TEST(Emitter, TheImageOfASpriteBecomesTheEmissionMask)
{
    TestManager t;
    testsupport::HeadlessEngineScope scope(1024, 768, t.Dir().Str());
    // Alphas 0, 99, 100, 255 in a row: with threshold 100 only the last two pixels emit.
    const std::uint32_t pixels[4] = {0x00FFFFFF, 0x63FFFFFF, 0x64FFFFFF, 0xFFFFFFFF};
    // The sprite names images/row.png relative to the temporary directory given to the scope, so
    // the picture must be there before the mask is taken from it.
    std::filesystem::create_directories(t.Dir().Path() / "images");
    ASSERT_TRUE(platform::WritePng(t.Dir().Str() + "/images/row.png", 4, 1, pixels));
    t.Load(Effect(Emitter("Glint", "duration=\"0\" shape=\"rect\" width=\"400\" height=\"400\"",
                          "rate=\"1000\" life=\"100000\" speed=\"0\" size=\"0\"")));
    Core::THolder<MP_Emitter> e = t.Play("Glint");
    auto sprite = Core::CSprite::Create(Core::CTextureResource::Create("images/row.png", Core::Rect{}, 1, 3, 3), 1, 6,
                                        0xFFFFFFFF);
    EXPECT_EQ(e->SetImageFromSprite(sprite, 1, 100), MAGIC_RESULT_SUCCESS);
    MP_Position origin;
    // With the emitter at the origin and particles of size 0, a vertex is the particle's own
    // offset from the image centre. Four pixels span -2 to 2, so the last two cover 0 to 2; the
    // effect's own 400 px rectangle would spread far wider.
    e->SetPosition(origin);
    t.manager.UpdateEmitters(100);
    MagicRenderedList list;
    int seen = 0;
    // Magic_GetNextParticleVertexes takes no emitter or list, so it continues the walk begun by
    // this call.
    Magic_CreateFirstRenderedParticlesList(e->GetId(), &list);
    // An empty list would let the loop pass without checking a single vertex.
    ASSERT_GT(list.count, 0);
    MagicParticleVertexes v;
    while (Magic_GetNextParticleVertexes(&v)) {
        ++seen;
        EXPECT_GE(v.x1, 0.0f); // pixels 2 and 3 of 4, centred: x from 0 to 2
        EXPECT_LE(v.x1, 2.0f);
    }
    EXPECT_EQ(seen, list.count);

    auto missing = Core::CSprite::Create(Core::CTextureResource::Create("images/none.png", Core::Rect{}, 1, 3, 3), 1, 6,
                                         0xFFFFFFFF);
    // An unreadable picture, an empty holder and a second argument of 2 for this sprite are each
    // answered with an error result.
    EXPECT_EQ(e->SetImageFromSprite(missing, 1, 100), MAGIC_RESULT_ERROR);
    EXPECT_EQ(e->SetImageFromSprite(Core::THolder<Core::CSprite>(), 1, 100), MAGIC_RESULT_ERROR);
    EXPECT_EQ(e->SetImageFromSprite(sprite, 2, 100), MAGIC_RESULT_ERROR);
    e->Remove(false);
}

TEST(AtlasAdapter, FramesAreCopiedByNearestPixelAndBadChangesLeaveTheAtlas)
{
    testsupport::TempDir dir;
    testsupport::HeadlessEngineScope scope(64, 64, dir.Str());
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(64, 64, &scope.Engine()));
    // The caller owns the new atlas; resetting the pointer at the end of the test must also free
    // its engine texture.
    std::unique_ptr<MP_Atlas> atlas(device->NewAtlas(16, 16, nullptr));
    HTEXTURE texture = static_cast<MP_Atlas_WRAP&>(*atlas).GetTexture();
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(atlas->GetWidth(), 16);

    // A 2 x 2 frame carried in memory, scaled to 4 x 4 at (3, 5).
    const std::uint32_t frame[4] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    // A change that names "f.png" is read from effects/textures, so the picture is written there.
    // The same file also supplies the bytes for the in-memory change.
    std::filesystem::create_directories(dir.Path() / "effects/textures");
    ASSERT_TRUE(platform::WritePng(dir.Str() + "/effects/textures/f.png", 2, 2, frame));
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(platform::ReadContentFile("effects/textures/f.png", png));
    MagicAtlasChange change;
    change.type = MAGIC_ATLAS_LOAD;
    change.x = 3;
    change.y = 5;
    change.width = 4;
    change.height = 4;
    change.data = png.data();
    change.length = static_cast<std::int32_t>(png.size());
    atlas->LoadTexture(change);
    // Target index x 2 / 4, rounded down, gives the source index: columns 0 and 1 read source
    // column 0, columns 2 and 3 read column 1, and rows work the same way.
    const std::uint32_t expected[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(scope->Pixel(texture, 3 + i, 5 + j), 0xFF000000 | expected[j][i]) << i << "," << j;
    EXPECT_EQ(scope->Pixel(texture, 2, 5), 0u);

    // The same frame by file name, into a 1 x 1 rectangle (scaled down: the top-left pixel).
    MagicAtlasChange byFile = change;
    byFile.data = nullptr;
    byFile.file = "f.png";
    byFile.x = 0;
    byFile.y = 0;
    byFile.width = 1;
    byFile.height = 1;
    atlas->LoadTexture(byFile);
    EXPECT_EQ(scope->Pixel(texture, 0, 0), 0xFF000001u);

    const int textures = scope->TextureCount();
    // Copies of a change that has just worked, each spoilt in its own way. The pixel written
    // before must survive them, and the texture count must not grow.
    MagicAtlasChange bad[4] = {byFile, byFile, byFile, byFile};
    bad[0].file = "missing.png";
    bad[1].width = 0;
    bad[2].x = 40; // outside the atlas
    bad[3].data = "not an image";
    bad[3].length = 12;
    for (const auto& c : bad)
        atlas->LoadTexture(c);
    EXPECT_EQ(scope->Pixel(texture, 0, 0), 0xFF000001u);
    EXPECT_EQ(scope->TextureCount(), textures); // frame textures are freed

    // Only the width is changed, so columns 3 and 4 are cleared over rows 5 to 8, while column 5
    // keeps its copied value 2.
    MagicAtlasChange clean = change;
    clean.type = MAGIC_ATLAS_CLEAN;
    clean.width = 2;
    atlas->CleanRectangle(clean);
    EXPECT_EQ(scope->Pixel(texture, 3, 5), 0u);
    EXPECT_EQ(scope->Pixel(texture, 4, 8), 0u);
    EXPECT_EQ(scope->Pixel(texture, 5, 5), 0xFF000002u);

    auto& wrap = static_cast<MP_Atlas_WRAP&>(*atlas);
    wrap.SetIntense(true);
    EXPECT_EQ(wrap.GetQuad().blendSrc, 5);
    EXPECT_EQ(wrap.GetQuad().blendDst, 6);
    wrap.SetIntense(false);
    EXPECT_EQ(wrap.GetQuad().blendSrc, 1);
    EXPECT_EQ(wrap.GetQuad().blendDst, 6);
    atlas.reset();
    EXPECT_EQ(scope->TextureCount(), textures - 1);
}

TEST(DeviceAdapter, MakesItselfTheKitsDeviceAndDrawsNothingByItself)
{
    testsupport::HeadlessEngineScope scope(64, 64);
    {
        // The device reports the size it was given, not the engine's 64 x 64. The inner block ends
        // its life while the engine still exists, so that the cleared static pointer can be
        // checked afterwards.
        Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(1024, 768, &scope.Engine()));
        EXPECT_EQ(MP_Device::device, device.Get());
        EXPECT_EQ(device->GetWidth(), 1024);
        EXPECT_EQ(device->GetHeight(), 768);
        EXPECT_TRUE(device->Create());
        EXPECT_FALSE(device->IsLost());
        EXPECT_TRUE(device->BeginScene());
        device->EndScene();
    }
    EXPECT_EQ(MP_Device::device, nullptr);
}

TEST(AtlasAdapter, WithoutPixelsToWriteTheChangeIsSkipped)
{
    // A device left over from another test would give the atlas a texture and defeat the purpose
    // of this one, so its absence is asserted first.
    ASSERT_EQ(MP_Device::device, nullptr);
    MP_Atlas_WRAP atlas(16, 16, nullptr); // no device: no engine texture
    EXPECT_EQ(atlas.GetTexture(), 0u);
    MagicAtlasChange change;
    change.width = change.height = 4;
    const char bytes[] = "x";
    change.data = bytes;
    change.length = 1;
    // With no texture there are no pixels to compare: the check is that loading, cleaning and
    // drawing all return normally and the end is reached.
    atlas.LoadTexture(change);
    atlas.CleanRectangle(change);
    MagicParticleVertexes v{};
    atlas.Draw(v);
    SUCCEED();
}
