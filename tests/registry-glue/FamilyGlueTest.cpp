// The glue that the families of registered classes add to the common route, as far as the engine's
// side of their objects shows it. The family that brings the hand-written base adds the checks
// that need it (the item's id and counts, the portrait's side and hidden flag, the mini-game
// core's initialisation).
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "catalogue/FolderTable.h"
#include "core2/Animation.h"
#include "core2/UI/ControlBase.h"
#include "support/HeadlessEngineScope.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Anims::FolderRow;
using Anims::RowKind;
using Core::THolder;

using testsupport::kDemoContent;

std::vector<const FolderRow*> RowsOf(RowKind kind)
{
    std::vector<const FolderRow*> rows;
    for (const FolderRow& row : Anims::kFolderRows)
        if (row.kind == kind) rows.push_back(&row);
    return rows;
}

class FamilyGlue : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kDemoContent);
        Anims::InitTextureResources();
    }
    void TearDown() override { scope.reset(); }
    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
};

// An item leaves its factory with its "ControlPlace" linked as a child control.
TEST_F(FamilyGlue, ItemsLinkTheirControlPlace)
{
    const auto rows = RowsOf(RowKind::Item);
    if (rows.empty()) GTEST_SKIP() << "no item has landed";
    for (const FolderRow* row : rows) {
        THolder<Core::CContainer> item = Anims::Items::Create(std::string(row->key));
        auto* control = dynamic_cast<Core::UI::CControlBase*>(item.Get());
        ASSERT_NE(control, nullptr) << row->key;
        THolder<Core::CComponent> place = item->FindChild(L"ControlPlace");
        ASSERT_TRUE(place) << row->key;
        const auto& linked = control->GetControls();
        EXPECT_TRUE(std::any_of(linked.begin(), linked.end(), [&](const auto& c) { return c.Get() == place.Get(); }))
            << row->key;
        item->Remove(false);
    }
}

// "ItemBase" is registered with the items but is a plain container: no typed lookup takes it for a
// control, and the refused object is taken apart.
TEST_F(FamilyGlue, ItemBaseIsNoControl)
{
    EXPECT_FALSE(Anims::Items::TryCreate<Core::UI::CControlBase>("ItemBase"));
    THolder<Core::CContainer> plain = Anims::Items::Create("ItemBase");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->FindChild(L"ControlPlace"));
    plain->Remove(false);
}

// Every portrait keeps its mouth anchor, with or without a picture.
TEST_F(FamilyGlue, PortraitsHaveAMouth)
{
    const auto rows = RowsOf(RowKind::Portrait);
    if (rows.empty()) GTEST_SKIP() << "no portrait has landed";
    for (const FolderRow* row : rows) {
        THolder<Core::CContainer> portrait = Anims::Characters::Create(std::string(row->key));
        ASSERT_TRUE(portrait) << row->key;
        EXPECT_TRUE(portrait->FindChild(L"Mouth")) << row->key;
        portrait->Remove(false);
    }
}

// The self-playing backgrounds play as they are handed out; the other backgrounds wait.
TEST_F(FamilyGlue, BackgroundsPlayOnlyWhenSelfPlaying)
{
    int checked = 0;
    for (const FolderRow& row : Anims::kFolderRows) {
        if (row.folder != "Backs") continue;
        ++checked;
        THolder<Core::CContainer> back = Anims::Backs::Create(std::string(row.key));
        auto* animation = dynamic_cast<Core::CAnimation*>(back.Get());
        ASSERT_NE(animation, nullptr) << row.key;
        EXPECT_EQ(animation->IsPlaying(), row.kind == RowKind::SelfPlaying) << row.key;
        animation->Stop();
        back->Remove(false);
    }
    if (checked == 0) GTEST_SKIP() << "no background has landed";
}

} // namespace
