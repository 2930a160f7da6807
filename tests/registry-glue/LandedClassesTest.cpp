#include "ClassExpectations.h"
#include "GlueChecks.h"
#include "anims/registry/TextureTable.h"
#include "catalogue/FolderTable.h"
#include "core2/Animation.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using glue::ClassExpectation;
using glue::FindExpectation;

using testsupport::kDemoContent;

// Every expected class has been declared and catalogued.
TEST(Expectations, EveryExpectedClassIsCatalogued)
{
    for (const ClassExpectation& e : glue::ClassExpectations())
        EXPECT_TRUE(glue::FindCatalogued(e.cls) != nullptr) << e.cls << " is not catalogued";
}

class LandedClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kDemoContent);
        Anims::InitTextureResources();
    }
    void TearDown() override
    {
        while (!WarmUpQueue::Instance().IsEmpty())
            WarmUpQueue::Instance().ProcessOne();
        scope.reset();
    }
    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
};

TEST_F(LandedClasses, EveryLiveClassKeepsItsPromises)
{
    for (const ClassExpectation& e : glue::ClassExpectations()) {
        const Anims::CatalogueEntry* c = glue::FindCatalogued(e.cls);
        if (!c) continue; // reported above
        for (const std::string& problem : glue::CheckClass(e, *c))
            ADD_FAILURE() << e.cls << ": " << problem;
    }
}

// An animation layout built step by step already plays its timeline before any child exists.
TEST_F(LandedClasses, IcebergsPlayBeforeAnyChild)
{
    const ClassExpectation* e = FindExpectation("CIceBergs");
    ASSERT_NE(e, nullptr);
    Core::THolder<Core::CContainer> icebergs = glue::FindCatalogued("CIceBergs")->createChild(true);
    auto* animation = dynamic_cast<Core::CAnimation*>(icebergs.Get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(icebergs->GetChildCount(), 0u);
    EXPECT_TRUE(animation->IsPlaying());
    // Built to the end and taken apart, or its tracks and parts keep each other alive.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    animation->Stop();
    icebergs->Remove(false);
}

// The chapter map names and files the button of "ForecastleWellDeck" otherwise than its class.
TEST_F(LandedClasses, ForecastleButtonIsNamedByItsChapter)
{
    ASSERT_NE(FindExpectation("Cchapter4"), nullptr);
    Core::THolder<Core::CContainer> chapter = Anims::CreateFromFolder("Chapters", "chapter4");
    ASSERT_TRUE(chapter);
    Core::THolder<Core::CComponent> button = chapter->FindChild(L"ForecastleWellDeck");
    auto* container = dynamic_cast<Core::CContainer*>(button.Get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetAssetName(), L"ForecastleWelldeck");
    chapter->Remove(false);
}

} // namespace
