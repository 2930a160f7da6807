// Scripted headless runs over the demo content: what the developer viewer shows of these classes.
#include "support/AmbienceFixtures.h"

#include "families/ambience/Dog.h"
#include "families/ambience/ParticleHolders.h"
#include "anims/registry/Folders.h"
#include "core2/Scene.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace ambience_test;

namespace {

// Puts a visual at the centre of a 1024 x 768 headless screen, lets time pass and inspects the
// quads that one rendered frame records. Stage owns the root container and the scene, and
// VisibleQuads renders that scene and drops what is fully transparent. Steam is read from the
// particle engine and the dog from the scope's own engine, so a test has to pass the one that
// draws its visual.
const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

// The screen's centre carries the visual, in a scene of its own.
struct Stage {
    Stage() : root(Core::CContainer::Create()), scene(Core::CScene::Create())
    {
        TexturesReady();
        // Half of 1024 x 768, so a child's own coordinates are offsets from the screen centre.
        root->SetPositionXY(512, 384);
        root->SetScene(scene);
    }
    ~Stage()
    {
        // The root is taken apart first, while the scene it was attached to still exists.
        root->Remove(false);
        scene->Clear();
    }
    Core::THolder<Core::CContainer> root;
    Core::THolder<Core::CScene> scene;
};

// The quads a frame draws with some opacity.
template <class Engine>
std::vector<platform::RecordedQuad> VisibleQuads(Engine& engine, Core::CScene& scene)
{
    // Quads from earlier frames would otherwise be counted with this one.
    engine.ClearRecord();
    engine.Gfx_BeginScene();
    scene.Render();
    engine.Gfx_EndScene();
    // The top byte of a vertex colour is its alpha, and the first corner decides for the whole
    // quad: 0x00FFFFFF is dropped, 0x80FFFFFF kept.
    std::vector<platform::RecordedQuad> shown;
    for (const auto& q : engine.Quads())
        if ((q.quad.v[0].col >> 24) != 0) shown.push_back(q);
    return shown;
}

} // namespace

TEST(AmbienceDemo, ControlRoomSteamRunsOneMoreCopyDrawnAtTheScreenCentre)
{
    testsupport::HeadlessEngineScope engine(1024, 768, kDemoContent);
    MP_Manager& manager = LoadedManager();
    Stage stage;
    // Counted first, so the test depends on the change and not on starting from zero copies.
    const int before = RunningCopies("ConrtolRoomSteam");
    Core::THolder<Core::CContainer> steam = Anims::Backs::Create("CR_Steam");
    ASSERT_TRUE(steam);
    stage.root->AddChild(Core::THolder<Core::CComponent>(steam));
    EXPECT_EQ(RunningCopies("ConrtolRoomSteam"), before + 1);

    // Particles need time to appear: 40 updates of 16 make 640 before the frame is drawn.
    for (int frame = 0; frame < 40; ++frame)
        manager.UpdateEmitters(16);
    std::vector<platform::RecordedQuad> quads = VisibleQuads(ParticleEngine(), *stage.scene);
    ASSERT_FALSE(quads.empty());
    float x = 0, y = 0;
    for (const auto& q : quads)
        for (const auto& v : q.quad.v) {
            // Dividing each corner by four times the number of quads makes the sums the mean of
            // all corners, the centre of the cloud.
            x += v.x / (4.0f * static_cast<float>(quads.size()));
            y += v.y / (4.0f * static_cast<float>(quads.size()));
        }
    EXPECT_NEAR(x, 512.0f, 40.0f);
    EXPECT_NEAR(y, 384.0f, 60.0f);
    steam->Remove(false);
    EXPECT_EQ(RunningCopies("ConrtolRoomSteam"), before);
}

TEST(AmbienceDemo, TheDogShowsItsFirstFrameAndTheLidThenOnlyTheLid)
{
    testsupport::HeadlessEngineScope engine(1024, 768, kDemoContent);
    Stage stage;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::Backs::TryCreate<Anims::CTCGR_Dog>("TCGR_Dog");
    ASSERT_TRUE(dog);
    stage.root->AddChild(Core::THolder<Core::CComponent>(dog));
    // The mask and dog1, the two children checked for full alpha below.
    EXPECT_EQ(VisibleQuads(engine.Engine(), *stage.scene).size(), 2u);
    EXPECT_EQ(dog->GetRole(L"mask")->GetAlpha(), 1.0f);
    EXPECT_EQ(dog->GetRole(L"dog1")->GetAlpha(), 1.0f);
    Advance(1.0f, 0.05f);
    EXPECT_GE(VisibleQuads(engine.Engine(), *stage.scene).size(), 2u) << "the lid and a running frame";
    // 3.431 s in all, shortly before the timeline ends at 3.5 s, when the running frames have
    // faded and the lid remains.
    Advance(2.431f, 0.05f);
    std::vector<platform::RecordedQuad> last = VisibleQuads(engine.Engine(), *stage.scene);
    ASSERT_EQ(last.size(), 1u);
    // The lid: 72 x 100 at (228, 113) from the centre.
    const float left = std::min({last[0].quad.v[0].x, last[0].quad.v[1].x, last[0].quad.v[2].x, last[0].quad.v[3].x});
    const float top = std::min({last[0].quad.v[0].y, last[0].quad.v[1].y, last[0].quad.v[2].y, last[0].quad.v[3].y});
    // Half the size is taken off the centre: 512 + 228 - 36 = 704 here, and 384 + 113 - 50 = 447
    // for the top.
    EXPECT_NEAR(left, 512.0f + 228.0f - 36.0f, 0.5f);
    EXPECT_NEAR(top, 384.0f + 113.0f - 50.0f, 0.5f);
    dog->Remove(false);
}
