/*
 * Checks that the XML record types read their fields from small documents written inline, and that
 * they throw CXmlException when required data is missing or malformed. Each test passes a literal
 * through Root and builds a record from the resulting element. The last test also feeds the names
 * it read into an attribute template, covering the step from parsed data to attribute lookup.
 */
#include "core2/AttributeTemplate.h"
#include "core2/Xml/AdditionalObjectData.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/SheetEntry.h"
#include "core2/Xml/XmlDocument.h"
#include <gtest/gtest.h>

namespace {

using namespace Core::Xml;

// The document is local, so the returned element outlives it; every test here relies on the
// element staying readable after that.
CXmlElement Root(const std::string& text)
{
    CXmlDocument doc;
    doc.Parse(text);
    return doc.RootElement();
}

const char* kLayer = "<layer name=\"door\" layer=\"3\" posX=\"10.5\" posY=\"-2\" opacity=\"0\" fillOpacity=\"100\" "
                     "layerwidth=\"64\" layerheight=\"32px\" filename=\"room\\door.png\"/>";

TEST(XmlRecords, LayerRecordReadsEveryAttribute)
{
    const LayerRecord r(Root(kLayer));
    EXPECT_EQ(r.name, "door");
    EXPECT_EQ(r.filename, "room\\door.png");
    EXPECT_EQ(r.layer, 3);
    EXPECT_FLOAT_EQ(r.posX, 10.5f);
    EXPECT_FLOAT_EQ(r.posY, -2.0f);
    EXPECT_FLOAT_EQ(r.opacity, 0.0f);
    EXPECT_FLOAT_EQ(r.layerwidth, 64.0f);
    EXPECT_FLOAT_EQ(r.layerheight, 32.0f); // the leading number is taken
}

TEST(XmlRecords, LayerRecordRequiresEveryAttribute)
{
    for (const char* attribute :
         {"name", "layer", "posX", "posY", "opacity", "fillOpacity", "layerwidth", "layerheight", "filename"}) {
        std::string text = kLayer;
        // The leading space and the "=" keep "layer" from matching "layerwidth", and "name" from
        // matching "filename".
        const auto at = text.find(std::string(" ") + attribute + "=");
        // The inner find gives the opening quote, the outer one the closing quote, so the space,
        // name and quoted value all go: for "layer" that is the ten characters of  layer="3".
        text.erase(at, text.find('"', text.find('"', at) + 1) + 1 - at);
        try {
            LayerRecord{Root(text)};
            ADD_FAILURE() << "read without " << attribute;
        } catch (const CXmlException& e) {
            EXPECT_NE(std::string(e.what()).find(attribute), std::string::npos) << e.what();
        }
    }
    // All nine attributes are present here, but "x" has no leading number to take, unlike "32px"
    // above.
    EXPECT_THROW(LayerRecord{Root("<l name=\"a\" layer=\"x\" posX=\"0\" posY=\"0\" opacity=\"0\" fillOpacity=\"0\" "
                                  "layerwidth=\"0\" layerheight=\"0\" filename=\"f\"/>")},
                 CXmlException);
}

TEST(XmlRecords, LayerSetReadsLayersOfItsFirstChild)
{
    // The comment between the two layers must not count as an entry, nor the sibling after the
    // first child.
    const LayerSet set(Root(std::string("<scene name=\"Deck_1\"><layers>") + kLayer + "<!-- c -->" + kLayer +
                            "</layers><ignored/></scene>"));
    EXPECT_EQ(set.name, "Deck_1");
    ASSERT_EQ(set.layers.size(), 2u);
    EXPECT_EQ(set.layers[1].name, "door");
    EXPECT_THROW(LayerSet{Root("<scene name=\"x\"/>")}, CXmlException);
    EXPECT_TRUE(LayerSet().layers.empty());
}

TEST(XmlRecords, SheetEntryReadsItsRectangle)
{
    const SheetEntry e(Root("<e FileName=\"door.png\" SheetName=\"sheet1.png\" Group=\"2\" Height=\"20\" Width=\"30\" "
                            "X=\"5\" Y=\"6\"/>"));
    EXPECT_EQ(e.FileName, "door.png");
    EXPECT_EQ(e.SheetName, "sheet1.png");
    EXPECT_EQ(e.X, 5);
    EXPECT_EQ(e.Y, 6);
    EXPECT_EQ(e.Width, 30);
    EXPECT_EQ(e.Height, 20);
    EXPECT_EQ(e.Group, 2);
    EXPECT_TRUE(SheetEntry().FileName.empty());
}

TEST(XmlRecords, AdditionalDataListAndFind)
{
    // The first door repeats GameObject, a second door has an empty names element, which is
    // accepted, and lamp differs from both.
    const AdditionalDataList list(Root("<data>"
                                       "<object Name=\"door\" Extra=\"7\"><names><n Name=\"GameObject\"/>"
                                       "<n Name=\"InteractiveObject\"/><n Name=\"GameObject\"/></names></object>"
                                       "<object Name=\"door\"><names/></object>"
                                       "<object Name=\"lamp\"><names><n Name=\"DragableObject\"/></names></object>"
                                       "</data>"));
    ASSERT_EQ(list.size(), 3u);
    const auto door = list.Find("door");
    ASSERT_TRUE(door);
    // With two doors in the list, the first one wins.
    EXPECT_EQ(door, list[0]);
    // Three entries, but the repeated GameObject is kept once.
    EXPECT_EQ(door->names.size(), 2u);
    EXPECT_EQ(door->element.GetAttribute<int>("Extra"), 7); // the element stays readable
    EXPECT_FALSE(list.Find("Door"));
    EXPECT_TRUE(AdditionalDataList(Root("<data/>")).empty());
    EXPECT_THROW(AdditionalDataList(Root("<data><object Name=\"x\"/></data>")), CXmlException);
    EXPECT_THROW(AdditionalDataList(Root("<data><object><names/></object></data>")), CXmlException);

    Core::CAttributeTemplate<std::string> attributes;
    attributes.AddAttributes(door->names);
    attributes.AddAttributes(list[2]->names);
    EXPECT_TRUE(attributes.HasAttribute("GameObject"));
    EXPECT_TRUE(attributes.HasAttribute("DragableObject"));
    EXPECT_FALSE(attributes.HasAttribute("gameobject"));
    // Two names from door plus one from lamp: the second call adds to the first and does not
    // replace it.
    EXPECT_EQ(attributes.GetAttributes().size(), 3u);
}

} // namespace
