/*
 * Checks the XML form of the game data, which is read into a CGameData, written back out and
 * checked for names that match no field. FromText parses a string and hands its gamedata element
 * to the reader. One test reads a hand-written description, one sends a filled data set through
 * Write and back, and one looks at the problem list.
 */
#include "GameDataSamples.h"
#include "state/GameData.h"
#include "core2/Xml/XmlDocument.h"
#include "tools/content/gamedata_xml/GameDataXml.h"
#include <gtest/gtest.h>

using namespace State;

namespace {

// The data is returned by value, so nothing in it may depend on the document, which ends with this
// function.
CGameData FromText(const std::string& xml)
{
    Core::Xml::CXmlDocument doc;
    doc.Parse(xml);
    CGameData data;
    gamedata_xml::Read(doc.FirstChildElement("gamedata"), data);
    return data;
}

// Elements inside a table may have any name: a, o, g and i all serve as entries here. The key of
// an entry is one of its own attributes, such as sceneKey or name, and a plain value sits in v.
TEST(GameDataXml, HandWrittenDescription)
{
    const CGameData data = FromText(R"(<gamedata>
  <scenes>
    <scene sceneKey="ProfessorsRoom_0" kind="1" nextName="Deck">
      <ambients><a on="1" name="wind"/></ambients>
      <objects><o name="clock" present="1" enabled="1"><items><i v="key"/></items></o></objects>
      <groups><g key="clock"><items><a value="1" number="200" name="clock" kind="3"/></items></g></groups>
    </scene>
  </scenes>
  <inventoryItems><item name="rope" label="Rope" countable="1" requiredCount="3"/></inventoryItems>
  <dialogs><group id="INTRO"><lines><l speaker="PLAYER" text="Caf&#xE9;"/></lines></group></dialogs>
  <newGameState>
    <tubepuzzleLevels><level solved="0"><columnRows><r v="-1"/><r v="2"/></columnRows></level></tubepuzzleLevels>
  </newGameState>
  <profiles/>
</gamedata>)");

    const SceneDef& scene = data.scenes.at("ProfessorsRoom_0");
    EXPECT_EQ(scene.kind, 1);
    EXPECT_EQ(scene.nextName, "Deck");
    EXPECT_EQ(scene.ambients.at("wind").on, 1);
    EXPECT_EQ(scene.objects.at("clock").items, std::vector<std::string>{"key"});
    EXPECT_EQ(scene.groups.at("clock").items.at(0).number, 200);
    EXPECT_EQ(data.inventoryItems.at("rope").requiredCount, 3);
    EXPECT_EQ(data.dialogs.at(L"INTRO").lines.at(0).text, L"Caf\u00E9");
    EXPECT_EQ(data.newGameState.tubepuzzleLevels.at(0).columnRows, (std::vector<std::int32_t>{-1, 2}));
}

// Uses the filled data so that a field forgotten by either the writer or the reader shows up as a
// difference.
TEST(GameDataXml, DumpAndReadBackGiveTheSameData)
{
    const CGameData original = records_test::FilledGameData(9);
    const CGameData back = FromText(gamedata_xml::Write(original));
    EXPECT_TRUE(records_test::GameDataEqual(original, back));
}

} // namespace

namespace {

// Attributes are reported in quotes and elements in angle brackets, each with its path. Entry
// names such as s, l and p are free and not reported. The order counts too: problems of a nested
// element come before those of the element around it.
TEST(GameDataXml, NamesThatNoFieldHasAreReported)
{
    const auto problems = gamedata_xml::UnknownNames(R"(<gamedata currentProfileName="" typo="1">
  <newGameState location="Deck"><tubepuzzleLevels><l solved="1" colour="2"/></tubepuzzleLevels></newGameState>
  <scenes><s sceneKey="A_0"><object name="x"/></s></scenes>
  <profiles><p displayName="Ann"><knownCharacters><c key="PLAYER" value="1"/></knownCharacters></p></profiles>
</gamedata>)");
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "gamedata/newGameState/tubepuzzleLevels/l: no field \"colour\"",
                            "gamedata/newGameState: no field \"location\"",
                            "gamedata/scenes/s: no field <object>",
                            "gamedata: no field \"typo\"",
                        }));
}

} // namespace
