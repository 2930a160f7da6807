/*
 * Loads CGameObject visuals from a picture path and a layer record, then checks the sprites,
 * positions, bounds and hit modes that result. A sheet entry makes Load cut one sprite from a
 * sheet; otherwise it looks for a cut log beside the picture and builds a sprite per listed piece,
 * or falls back to the whole picture. The fixture writes the pictures and logs to a temporary
 * folder that the headless engine reads from. Loaded also hangs the visual under its object and
 * keeps the object for removal in TearDown.
 */
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "core2/Xml/GameObject.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

using Core::Xml::CGameObject;
using Core::Xml::LayerRecord;
using Core::Xml::SheetEntry;

// Opacity runs on a scale where 100 is full, so 0.5 is half a percent and not half.
LayerRecord Layer(float width, float height, float opacity = 100)
{
    LayerRecord layer;
    layer.name = "door";
    layer.layerwidth = width;
    layer.layerheight = height;
    layer.opacity = opacity;
    return layer;
}

// Keeps one entry per child, in child order, so the size checks in the tests count all children of
// the visual.
std::vector<Core::THolder<Core::CSprite>> Sprites(const Core::THolder<Core::CContainer>& visual)
{
    std::vector<Core::THolder<Core::CSprite>> sprites;
    for (const auto& child : visual->GetChildren())
        sprites.push_back(Core::DynamicCast<Core::CSprite>(child));
    return sprites;
}

class GameObjectTest : public ::testing::Test {
protected:
    // Makes the parent folders first, because paths such as images/room do not exist in a fresh
    // temporary folder.
    void Png(const std::string& relative, int w, int h)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFF336699);
        const auto path = m_dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        platform::WritePng(path.string(), w, h, pixels.data());
    }
    // The default entry is an empty one, which stands for a picture that is on no sheet.
    Core::THolder<CGameObject> Loaded(const std::string& path, const LayerRecord& layer,
                                      const SheetEntry& entry = SheetEntry())
    {
        auto object = Core::Make<CGameObject>();
        object->Load(path, layer, entry);
        // As the scene loader does; Remove at the end then frees the whole tree.
        object->AddChild(object->GetVisual());
        m_objects.push_back(object);
        return object;
    }
    void TearDown() override
    {
        // A test may have removed its object already, as the hit mode test does, so Remove has to
        // bear a second call.
        for (auto& object : m_objects)
            object->Remove(false);
    }

    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine{1024, 768, m_dir.Str()};
    std::vector<Core::THolder<CGameObject>> m_objects;
};

TEST_F(GameObjectTest, SheetPictureIsCutFromTheSheetBesideThePicture)
{
    Png("images/room/sheet1.png", 128, 128);
    SheetEntry entry;
    entry.FileName = "door.png";
    entry.SheetName = "sheet1.png";
    entry.X = 10;
    entry.Y = 20;
    entry.Width = 30;
    entry.Height = 40;
    // No door.png is written: the sheet is found from the picture's folder plus SheetName. The
    // sprite takes the entry's 30 by 40, not the layer's 64 by 64.
    auto object = Loaded("images/room/door.png", Layer(64, 64), entry);
    const auto sprites = Sprites(object->GetVisual());
    ASSERT_EQ(sprites.size(), 1u);
    const auto& resource = sprites[0]->GetResource();
    EXPECT_EQ(resource->GetSheet()->GetName(), "images\\room\\sheet1.png");
    const auto source = resource->GetSourceRect();
    EXPECT_EQ(source.left, 10.0f);
    EXPECT_EQ(source.right, 40.0f);
    EXPECT_EQ(source.top, 20.0f);
    EXPECT_EQ(source.bottom, 60.0f);
    EXPECT_EQ(sprites[0]->GetScale(), Core::Vector2(30, 40));
    EXPECT_EQ(sprites[0]->GetPosition(), Core::Vector2(0, 0));
    // The sprite is centred on the origin, so left is -30 / 2 = -15 and bottom is 40 / 2 = 20.
    const auto bounds = object->GetVisualBounds();
    EXPECT_FLOAT_EQ(bounds.left, -15.0f);
    EXPECT_FLOAT_EQ(bounds.bottom, 20.0f);
    EXPECT_TRUE(m_engine->LogLines().empty()); // no cut log looked for
}

TEST_F(GameObjectTest, CutLogPiecesAreShiftedByHalfTheLayer)
{
    Png("room/door_a.png", 40, 30);
    Png("room/door_b.png", 20, 30);
    // The XML comment between the two pieces must not be taken for a piece.
    m_dir.Write("room/door_cut_log.xml",
                "<cut><p name=\"door_a.png\" x=\"0\" y=\"0\" w=\"40\" h=\"30\"/>"
                "<!-- c --><p name=\"door_b.png\" x=\"40\" y=\"10\" w=\"20\" h=\"30\"/></cut>");
    auto object = Loaded("room/door.png", Layer(60, 40));
    const auto visual = object->GetVisual();
    // Half the 60 by 40 layer, negated. It moves the log's coordinates, counted from the layer's
    // top left corner, to ones centred on the object.
    EXPECT_EQ(visual->GetPosition(), Core::Vector2(-30, -20));
    const auto sprites = Sprites(visual);
    ASSERT_EQ(sprites.size(), 2u);
    // A sprite's position is its centre: x + w / 2 and y + h / 2. The first gives 0 + 20 and 0 +
    // 15, the second 40 + 10 = 50 and 10 + 15 = 25.
    EXPECT_EQ(sprites[0]->GetPosition(), Core::Vector2(20, 15));
    EXPECT_EQ(sprites[1]->GetPosition(), Core::Vector2(50, 25));
    EXPECT_EQ(sprites[1]->GetResource()->GetSheet()->GetName(), "room\\door_b.png");
    EXPECT_NE(sprites[1]->GetResource()->GetSheet()->GetLoadedTexture(), 0u); // loaded while building
    // The pieces together span 0 to 60 and 0 to 40, which the shift turns into -30 to 30 and -20
    // to 20.
    const auto bounds = object->GetVisualBounds();
    EXPECT_FLOAT_EQ(bounds.left, -30.0f);
    EXPECT_FLOAT_EQ(bounds.right, 30.0f);
    EXPECT_FLOAT_EQ(bounds.top, -20.0f);
    EXPECT_FLOAT_EQ(bounds.bottom, 20.0f);
}

TEST_F(GameObjectTest, CutLogWithoutPiecesStillMovesTheVisual)
{
    Png("room/lamp.png", 50, 20);
    m_dir.Write("room/lamp_cut_log.xml", "<cut/>");
    auto object = Loaded("room/lamp.png", Layer(50, 20));
    // The shift depends on the log being there, not on its pieces. The whole picture is used at
    // (0, 0) inside the moved visual, whereas without a log the visual stays at the origin.
    EXPECT_EQ(object->GetVisual()->GetPosition(), Core::Vector2(-25, -10));
    const auto sprites = Sprites(object->GetVisual());
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->GetPosition(), Core::Vector2(0, 0));
}

TEST_F(GameObjectTest, CutLogPathsComeFromTheFirstDot)
{
    struct Case {
        std::string path;
        std::string logged; // the file the one log line names
    };
    // The path is cut at its first dot and "_cut_log.xml" is added. A leading dot leaves nothing
    // before the suffix, which the opening quote in the second case pins down; the third is cut
    // inside the folder's name.
    const Case cases[] = {
        {"room\\door.png", "room\\door_cut_log.xml"},
        {".\\Scenes\\Deck\\door.png", "'_cut_log.xml'"},
        {"room.v2/door.png", "room_cut_log.xml"},
    };
    for (const auto& c : cases) {
        // Drops the lines of the case before, so that the count of one belongs to this path alone.
        m_engine->ClearRecord();
        auto object = Loaded(c.path, Layer(10, 10));
        ASSERT_EQ(m_engine->LogLines().size(), 1u) << c.path;
        EXPECT_NE(m_engine->LogLines()[0].find(c.logged), std::string::npos) << m_engine->LogLines()[0];
        // The whole picture is used, centred on the origin.
        const auto sprites = Sprites(object->GetVisual());
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(object->GetVisual()->GetPosition(), Core::Vector2(0, 0));
        EXPECT_EQ(sprites[0]->GetResource()->GetSheet()->GetName(), c.path);
    }
}

TEST_F(GameObjectTest, HitModesFollowOpacityAndInvisibleObjectsNeverHit)
{
    Png("room/box.png", 10, 10);
    // Mode 1 is for an opacity of exactly 0; even 0.5 already gives mode 2.
    for (const auto& [opacity, mode] : {std::pair{0.0f, 1}, std::pair{100.0f, 2}, std::pair{0.5f, 2}}) {
        auto object = Loaded("room/box.png", Layer(10, 10, opacity));
        EXPECT_EQ(Sprites(object->GetVisual())[0]->GetResource()->GetHitMode(), mode) << opacity;
    }
    // A fully transparent object can still be hit. Centred on (100, 100), the 10 by 10 box reaches
    // from 95 to 105, so x = 102 is inside and x = 120 is not.
    auto object = Loaded("room/box.png", Layer(10, 10, 0));
    object->SetPositionXY(100, 100);
    EXPECT_TRUE(object->HitTest({102, 98}));
    EXPECT_FALSE(object->HitTest({120, 98}));
    object->SetVisible(false);
    EXPECT_FALSE(object->HitTest({102, 98}));
    object->Remove(false);
    EXPECT_FALSE(object->GetVisual());
}

TEST_F(GameObjectTest, SetVisualTakesItsBoundsAndAttributesAreExact)
{
    auto object = Core::Make<CGameObject>();
    auto visual = Core::CContainer::Create();
    visual->SetPositionXY(5, 6);
    object->SetVisual(visual);
    EXPECT_EQ(object->GetVisual(), visual);
    // The container has no children, so its bounds shrink to its own position.
    EXPECT_EQ(object->GetVisualBounds().left, 5.0f);
    object->SetAdditionalData(nullptr);
    object->AddAttributes({"GameObject", "HOInteractive"});
    // A repeated attribute is not stored twice: the two calls name three but leave two. Lookup is
    // case-sensitive.
    object->AddAttributes({"GameObject"});
    EXPECT_TRUE(object->HasAttribute("HOInteractive"));
    EXPECT_FALSE(object->HasAttribute("hointeractive"));
    EXPECT_EQ(object->GetAttributes().size(), 2u);
    object->SetObjectName("door");
    EXPECT_EQ(object->GetObjectName(), "door");
}

} // namespace
