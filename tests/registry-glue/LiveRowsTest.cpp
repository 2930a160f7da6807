// Every registered row, created through the real folders: its class and kind, its names, its
// count, the warm-up queue, playing, and one drawn frame without a missing texture.
#include "anims/registry/TextureTable.h"
#include "catalogue/FolderTable.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/WarmUpQueue.h"
#include "platform/DebugOutput.h"
#include "support/HeadlessEngineScope.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using Anims::FolderRow;
using Anims::RowKind;
using Core::THolder;

using testsupport::kDemoContent;

// Folder keys are narrow and asset names wide, so the names are compared through this. Characters
// below 128 pass unchanged and the rest become '?', which keeps a stray non-ASCII letter visible
// in a failure message.
std::string Narrow(const std::wstring& w)
{
    std::string s;
    for (wchar_t c : w)
        s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

// What can be told of a kind from the engine's side of the object.
std::string KindProblem(Core::CContainer& object, RowKind kind)
{
    // Both casts come before the switch because one object can be an animation and a control at
    // once, which is what the Item kind asks for.
    auto* animation = dynamic_cast<Core::CAnimation*>(&object);
    const bool control = dynamic_cast<Core::UI::CControlBase*>(&object) != nullptr;
    // An empty string means the object fits its kind. There is no default case: a kind not listed
    // here falls through to the message after the switch and fails the row.
    switch (kind) {
    case RowKind::Plain:
    case RowKind::Portrait:
        if (animation) return "is an animation";
        if (control) return "is a control";
        return {};
    case RowKind::SelfPlaying:
        if (!animation) return "is no animation";
        if (!animation->IsPlaying()) return "is not playing";
        // The playing flag and the updater's list are checked apart, so an object that says it
        // plays but is not in the list is still reported.
        if (!Core::AnimationUpdater::Contains(animation)) return "is not updated every frame";
        return {};
    case RowKind::Animation:
    case RowKind::Placeholder:
    case RowKind::JournalPage:
        if (!animation) return "is no animation";
        if (animation->IsPlaying()) return "plays when handed out";
        return {};
    case RowKind::Item:
        if (!animation || !control) return "is no animated control";
        if (animation->IsPlaying()) return "plays when handed out";
        return {};
    case RowKind::ChapterMap: return dynamic_cast<Core::UI::CScreenBase*>(&object) ? "" : "is no screen";
    case RowKind::Inset:
    case RowKind::Minigame:
    case RowKind::CutScene: return control ? "" : "is no control";
    }
    return "unknown kind";
}

// Gives each test a headless engine over the demo content and gathers the debug output in
// debugText, where a test can search it.
class LiveRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here leaves SetUp at once and skips the test body, but TearDown still runs,
        // with scope still null.
        ASSERT_TRUE(std::filesystem::exists(kDemoContent + "/images")) << "build the demo content first";
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kDemoContent);
        // The sink writes into this fixture, so it must be replaced before the fixture goes. It is
        // set before the textures are initialised, so their messages are caught too.
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
        Anims::InitTextureResources();
    }
    void TearDown() override
    {
        // The sink is put back first, so whatever the engine prints while it shuts down no longer
        // reaches debugText.
        platform::SetDebugOutputSink(previousSink);
        scope.reset();
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    std::string debugText;
    std::function<void(const std::string&)> previousSink;
};

TEST_F(LiveRows, EveryLiveRowMakesANewObjectOfItsKind)
{
    int live = 0;
    for (const FolderRow& row : Anims::kFolderRows) {
        ++live;
        const std::string key(row.key);
        SCOPED_TRACE(std::string(row.folder) + " \"" + key + "\"");
        // Taken before both creations: an object from a folder must come fully built, without
        // leaving steps in the warm-up queue.
        const std::size_t queued = WarmUpQueue::Instance().GetQueuedCount();
        THolder<Core::CContainer> a = Anims::CreateFromFolder(row.folder, key);
        THolder<Core::CContainer> b = Anims::CreateFromFolder(row.folder, key);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.Get(), b.Get());
        EXPECT_EQ(Narrow(a->GetAssetName()), key);
        EXPECT_TRUE(a->GetName().empty());
        EXPECT_FALSE(Core::ParentContainerOf(*a));
        EXPECT_EQ(WarmUpQueue::Instance().GetQueuedCount(), queued) << "queued";
        // Must run before the Stop below, because a SelfPlaying row has to be still playing here.
        const std::string problem = KindProblem(*a, row.kind);
        EXPECT_TRUE(problem.empty()) << problem;
        // The caller's count, the two links of each attached child, the updater's of a player, and
        // one for each child control of a control (a cut scene's comics).
        const int updater = Core::AnimationUpdater::Contains(dynamic_cast<Core::CAnimation*>(a.Get())) ? 1 : 0;
        const auto* control = dynamic_cast<Core::UI::CControlBase*>(a.Get());
        const int controls = control ? static_cast<int>(control->GetControls().size()) : 0;
        // A plain row with three children counts 1 + 0 + 2 * 3 + 0 = 7, and the same row held by
        // the updater counts 8. A higher count means something else still holds the object.
        EXPECT_EQ(a->GetRefCount(), 1 + updater + 2 * static_cast<int>(a->GetChildCount()) + controls);
        // Built trees hold themselves until Remove, so both objects are taken apart here;
        // otherwise they would live on while the later rows are checked.
        for (auto* made : {a.Get(), b.Get()}) {
            if (auto* animation = dynamic_cast<Core::CAnimation*>(made)) animation->Stop();
            made->Remove(false);
        }
    }
    // Only notes the number of rows in the test report; no expectation depends on it.
    RecordProperty("liveRows", live);
}

// One frame of every live row in a scene: nothing crashes and every picture is found.
TEST_F(LiveRows, EveryLiveRowDrawsWithItsPictures)
{
    // One scene serves all rows. Each object is removed at the end of its turn, so a frame shows
    // one row at a time.
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    for (const FolderRow& row : Anims::kFolderRows) {
        const std::string key(row.key);
        THolder<Core::CContainer> object = Anims::CreateFromFolder(row.folder, key);
        ASSERT_TRUE(object) << key;
        object->SetPositionXY(512, 384);
        object->SetScene(scene);
        // The update comes before the drawing, so a row that plays is drawn after it has moved on,
        // not in its starting state.
        Core::AnimationUpdater::Update(0.05f);
        scope->Engine().Gfx_BeginScene();
        Core::CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
        EXPECT_EQ(debugText.find("ERROR: Texture not found"), std::string::npos)
            << row.folder << " " << key << ": " << debugText;
        // Cleared after each row, so that a missing texture is blamed on the row that caused it
        // and not on all that follow.
        debugText.clear();
        if (auto* animation = dynamic_cast<Core::CAnimation*>(object.Get())) animation->Stop();
        object->Remove(false);
    }
}

} // namespace
