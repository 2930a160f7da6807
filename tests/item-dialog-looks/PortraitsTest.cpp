// The dialog portraits: the "Mouth" anchors as tabled, the pictures and their mirroring, the state
// of a new portrait, and every class's generated promises.
#include "LooksFixture.h"
#include "families/insets/Portraits.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"
#include "support/GeneratedConformance.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace ISpy;

namespace itemdialog {
namespace {

using Core::THolder;

// Holds a table of expected mouth anchors and picture sizes and compares each registered portrait
// with its row. The other tests cover what single rows cannot show: the order of the folder, the
// edges of an offset picture, mirroring when a portrait changes side, and the generated promises.
// Row order matters, since it is compared with the order of the registered keys. A portrait's
// children are read by position, with the picture at index 1 where there is one.
struct PortraitCase {
    const char* id;
    float mouthX, mouthY;
    // A negative width means the image is shown mirrored: -334 stands for an image 334 wide with
    // its x scale reversed.
    float pictureWidth; // 0: no picture
    float pictureX;
};
// A new portrait needs a row here at the place where it is registered, or the folder test fails.
const PortraitCase kPortraits[] = {
    {"WILLIAMTULLIMER", -102, -183, 316, 0},
    {"SOPHIAASHCOMBE", -102, -180, 332, 0},
    {"RICHARDBARTHOLOMEW", -100, -173, 382, 0},
    {"PURSERDUNSTERY", -70, -164, 296, 0},
    {"PROFESSORKELLGARDSCENE", 0, 72, 0, 0},
    {"PROFESSORKELLGARD", -102, -178, 302, 0},
    {"PLAYER", 20, 240, 0, 0},
    {"OFFICERTALBROOK", -107, -173, -334, 0},
    {"OFFICERWENDLOW", -93, -180, 288, 0},
    {"MRSAMBERLINE", -89, -137, 262, 0},
    {"MILESPETTIGROVE", -82, -190, 276, 0},
    {"JIMMYBRACKNEYSCENE", -172, -108, 0, 0},
    {"JIMMYBRACKNEY", -107, -181, 298, 0},
    {"FENWOLD", -100, -188, -324, 0},
    {"DAISYVENSTRY", -169, -176, 308, 0},
    {"CHARLESQUARRIN", -75, -160, 280, 0},
    {"CAPTAINPENRICK", -99, -182, 292, 0},
    {"TIBERIOSCENE", -198, -228, 0, 0},
    {"TIBERIO", -38, -173, 494, -60},
};

class PortraitsTest : public LooksTest {};

TEST_F(PortraitsTest, FolderHoldsTheNineteenInTheirOrder)
{
    ASSERT_TRUE(Anims::Characters::GetFactory("PLAYER")); // registers the folder
    const std::vector<std::string> keys = Anims::Characters::GetRegisteredKeys();
    // The sizes must match before the loop, which uses one index for both lists and would
    // otherwise run past the table.
    ASSERT_EQ(keys.size(), std::size(kPortraits));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], kPortraits[i].id);
}

TEST_F(PortraitsTest, EveryMouthAndPictureSitsAsTabled)
{
    for (const PortraitCase& c : kPortraits) {
        SCOPED_TRACE(c.id);
        THolder<CDlgCharacter> portrait = Anims::Characters::TryCreate<CDlgCharacter>(c.id);
        ASSERT_TRUE(portrait);
        // A new portrait starts hidden and on the right, so the tabled mouth offsets are those of
        // the right side.
        EXPECT_EQ(portrait->Side, CharacterPosition::Right);
        EXPECT_TRUE(portrait->Hidden);
        EXPECT_EQ(portrait->GetAssetName(), std::wstring(c.id, c.id + std::strlen(c.id)));
        THolder<Core::CComponent> mouth = portrait->GetMouth();
        ASSERT_TRUE(Core::DynamicCast<Anims::CEmptyPlace>(mouth));
        EXPECT_EQ(mouth->GetName(), L"Mouth");
        EXPECT_EQ(Core::ParentContainerOf(*mouth), THolder<Core::CContainer>(portrait));
        EXPECT_FLOAT_EQ(mouth->GetPosition().x, c.mouthX);
        EXPECT_FLOAT_EQ(mouth->GetPosition().y, c.mouthY);
        EXPECT_FLOAT_EQ(mouth->GetScale().x, 1);
        EXPECT_FLOAT_EQ(mouth->GetScale().y, 1);
        EXPECT_EQ(mouth->GetLayer(), portrait->GetLayer());
        // Rows with width 0, such as PLAYER, have the mouth anchor as their only child, so there
        // is no index 1 to read.
        if (c.pictureWidth == 0) {
            EXPECT_EQ(portrait->GetChildCount(), 1u);
        } else {
            ASSERT_EQ(portrait->GetChildCount(), 2u);
            auto picture = Core::DynamicCast<Core::CSprite>(portrait->GetChildren()[1]);
            ASSERT_TRUE(picture);
            EXPECT_FLOAT_EQ(picture->GetScale().x, c.pictureWidth);
            EXPECT_FLOAT_EQ(picture->GetScale().y, 578);
            EXPECT_FLOAT_EQ(picture->GetPosition().x, c.pictureX);
            EXPECT_FLOAT_EQ(picture->GetPosition().y, 0);
            // The picture's x scale equals the image width apart from its sign, so the image is
            // neither stretched nor squeezed sideways.
            EXPECT_EQ(std::abs(c.pictureWidth), picture->GetResource()->GetWidth());
        }
        portrait->Remove(false);
    }
}

// The picture is 494 wide and centred at x = -60, so it reaches from -60 - 247 = -307 to -60 + 247
// = 187.
TEST_F(PortraitsTest, TheWaitersFigureSpansFromMinus307To187)
{
    THolder<CDlgCharacter> portrait = Anims::Characters::TryCreate<CDlgCharacter>("TIBERIO");
    const Core::Rect bounds = portrait->GetChildren()[1]->GetBounds();
    EXPECT_FLOAT_EQ(bounds.left, -307);
    EXPECT_FLOAT_EQ(bounds.right, 187);
    portrait->Remove(false);
}

// The sign of picture scale times portrait scale tells which way the image faces on screen. On the
// right the picture's negative scale makes it mirrored; moving to the left flips the portrait too,
// and the two negatives cancel out.
TEST_F(PortraitsTest, MirroredImagesShowAsStoredOnTheLeft)
{
    for (const char* id : {"OFFICERTALBROOK", "FENWOLD"}) {
        SCOPED_TRACE(id);
        THolder<CDlgCharacter> portrait = Anims::Characters::TryCreate<CDlgCharacter>(id);
        auto picture = portrait->GetChildren()[1];
        EXPECT_LT(picture->GetScale().x * portrait->GetScale().x, 0);
        portrait->SetSide(CharacterPosition::Left);
        EXPECT_GT(picture->GetScale().x * portrait->GetScale().x, 0);
        // A SetSide that merely flipped the scale on each call would turn the image back here.
        portrait->SetSide(CharacterPosition::Left); // asking again changes nothing
        EXPECT_GT(portrait->GetScale().x * picture->GetScale().x, 0);
        portrait->Remove(false);
    }
}

TEST_F(PortraitsTest, AnUnknownSpeakerHasNoPortrait)
{
    EXPECT_FALSE(Anims::Characters::TryCreate<CDlgCharacter>("NOBODY"));
}

template <class T>
std::vector<std::string> PortraitPromises()
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = std::wstring(Anims::AssetNameOf(T::kClassName));
    // The step count is taken from the class itself, because portraits with and without a picture
    // are built from different numbers of children.
    e.buildSteps = static_cast<std::int32_t>(T::kBuildSteps);
    e.kept = {L"Mouth"};
    e.accessors = {{"GetMouth", [](T& o) { return o.GetMouth(); }, L"Mouth"}};
    return testsupport::CheckGenerated(e);
}

TEST_F(PortraitsTest, EveryClassKeepsItsGeneratedPromises)
{
// Only Name is used from each entry; it gives both the label for failures and the class to check.
#define QUENLITH_PORTRAIT_PROMISE(Name, Base, Look, ...) {#Name, &PortraitPromises<Anims::Name>},
    const std::pair<const char*, std::vector<std::string> (*)()> classes[] = {
        QUENLITH_PORTRAIT_CLASSES(QUENLITH_PORTRAIT_PROMISE)};
    // The class list comes from a macro and the table above is written by hand, so the count of 19
    // is checked here too.
    ASSERT_EQ(std::size(classes), 19u);
    for (const auto& [name, check] : classes)
        EXPECT_EQ(check(), std::vector<std::string>{}) << name;
}

} // namespace
} // namespace itemdialog
