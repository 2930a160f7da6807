/*
 * Starts a headless engine over a chosen content root, then loads the texture table and the texts
 * with that engine in place.
 */
#include "support/DemoContentTest.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include <filesystem>

namespace testsupport {

void DemoContentTest::TearDown()
{
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    Core::AnimationUpdater::Clear();
    Core::GetTextTable().Clear();
    scope.reset();
}

void DemoContentTest::StartOn(const std::string& root)
{
    ASSERT_TRUE(std::filesystem::exists(kDemoContent + "/fonts")) << "build the demo_content target first";
    // The old engine must go first: the assignment alone would build the new one while the old
    // still stood.
    scope.reset();
    scope = std::make_unique<HeadlessEngineScope>(1024, 768, root);
    Anims::InitTextureResources();
    Core::LoadTextTable("");
}

} // namespace testsupport
