#pragma once
// The demo content on a headless 1024 x 768 engine, the texture table made, and a scene whose root
// carries a visual at the screen's centre; the queue is drained and the root taken apart at the end.
#include "anims/registry/TextureTable.h"
#include "core2/Container.h"
#include "core2/Scene.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace menulayouts {

inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kDemoContent);
        Anims::InitTextureResources();
        scene = Core::CScene::Create();
        root = Core::CContainer::Create();
        root->SetPositionXY(512, 384);
        root->SetScene(scene);
    }
    void TearDown() override
    {
        while (!WarmUpQueue::Instance().IsEmpty())
            WarmUpQueue::Instance().ProcessOne();
        WarmUpQueue::Instance().Release();
        root->Remove(false);
        scene->Clear();
        engine.reset();
    }

    // Puts the visual on the stage at the screen's centre.
    template <class T>
    Core::THolder<T> Show(Core::THolder<T> visual)
    {
        root->AddChild(Core::THolder<Core::CComponent>(visual));
        return visual;
    }

    // The quads of one frame of the stage.
    const std::vector<platform::RecordedQuad>& Draw()
    {
        platform::HeadlessEngine& e = engine->Engine();
        e.ClearRecord();
        e.Gfx_BeginScene();
        scene->Render();
        e.Gfx_EndScene();
        return e.Quads();
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> engine;
    Core::THolder<Core::CScene> scene;
    Core::THolder<Core::CContainer> root;
};

// The on-screen box of a quad.
struct Box {
    float left, top, right, bottom;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float CentreX() const { return (left + right) / 2; }
    float CentreY() const { return (top + bottom) / 2; }
};
inline Box BoxOf(const platform::RecordedQuad& q)
{
    Box b{q.quad.v[0].x, q.quad.v[0].y, q.quad.v[0].x, q.quad.v[0].y};
    for (const auto& v : q.quad.v) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

} // namespace menulayouts
