// Every XML text reaches the XML library through one door: padded, and refused when nested deeper
// than the library's recursion can bear; a raw call of the library elsewhere fails a check.
#include "core2/Xml/LayerRecord.h"
#include "core2/Xml/XmlDocument.h"
#include "platform/XmlParse.h"
#include "support/TempDir.h"
#include "support/scene/SceneHarness.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using Core::Xml::CXmlDocument;
using Core::Xml::CXmlException;

// Checks the depth limit on XML text, the reading of wild layer numbers and the script that looks
// for raw library calls. Repeat and Nested build the deep texts, which go through CXmlDocument or,
// as a sheet table, through a whole scene load. The nesting count behind the limit is also tested
// directly on small texts. RunCheck runs the script on the real sources and then on small made-up
// trees, and judges it by exit code alone.
std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Nested n deep, with what the library parses as nesting although a careless count would not.
std::string Nested(const std::string& open, const std::string& close, int n)
{
    // All openings come before all closings: "<a>", "</a>" and 3 give <a><a><a></a></a></a>. The
    // depth is n only if each opening piece leaves exactly one element open.
    return Repeat(open, n) + Repeat(close, n);
}

struct DepthCase {
    const char* what;
    std::string text;
    bool parses;
};

TEST(XmlDepth, TextNestedDeeperThanTheLimitIsRefusedNotParsed)
{
    // The limit itself is still accepted and one more is refused. The siblings case has over
    // 100,000 elements but is only two deep, so it shows that depth is limited and not the number
    // of elements.
    const DepthCase cases[] = {
        {"50,000 plain elements", Nested("<a>", "</a>", 50000), false},
        {"50,000 elements, unclosed", Repeat("<a>", 50000), false},
        {"a '/>' inside quotes closes nothing", Nested("<a b=\"/>\">", "</a>", 50000), false},
        {"comments between", Nested("<a><!-- </a> -->", "</a>", 50000), false},
        {"CDATA between", Nested("<a><![CDATA[</a>]]>", "</a>", 50000), false},
        {"just past the limit", Nested("<a>", "</a>", platform::kXmlDepthLimit + 1), false},
        {"at the limit", Nested("<a>", "</a>", platform::kXmlDepthLimit), true},
        {"200 deep with attributes", Nested("<a x='1' y=\"2\">", "</a>", 200), true},
        {"many siblings, shallow", "<r>" + Repeat("<a/><b></b>", 50000) + "</r>", true},
    };
    for (const DepthCase& c : cases) {
        CXmlDocument doc;
        bool parsed = true;
        try {
            doc.Parse(c.text);
        } catch (const CXmlException& e) {
            parsed = false;
            // The message is checked because a refusal alone proves little: the unclosed text is
            // malformed and could fail for that reason. An exception in a case that should parse
            // is caught by the comparison after the try block.
            if (!c.parses) {
                EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << c.what << ": " << e.what();
            }
        }
        EXPECT_EQ(parsed, c.parses) << c.what;
    }
}

TEST(XmlDepth, TheCountNeverFallsBelowTheNestingTheLibraryBuilds)
{
    // A self-closing element adds no level, so <a><b/><c><d/></c></a> counts 2, for a and c.
    // Prolog, doctype, comments, CDATA and brackets inside quoted values add or close nothing.
    const std::pair<std::string, int> cases[] = {
        {"<a/>", 0},
        {"<a></a>", 1},
        {"<a><b/><c><d/></c></a>", 2},
        {"<?xml version='1.0'?><!DOCTYPE a><a><b x='>'><c y=\"</b>\"></c></b></a>", 3},
        {"<a><!-- <b><c><d> --></a>", 1},
        {"<a><![CDATA[<b><c>]]></a>", 1},
    };
    for (const auto& [text, depth] : cases)
        EXPECT_EQ(platform::XmlNestingDepth(text), depth) << text;
}

class SheetTable : public testsupport::scene::SceneTest {};

// A scene whose sheet table nests 50,000 deep: the scene loads, its table is refused and logged.
TEST_F(SheetTable, ASheetTableNested50000DeepLeavesTheSceneLoaded)
{
    auto folder = Folder("Deck_0");
    folder.Layer({"door", "door.png", 3, 10, 20, 16, 16}).Write();
    // Only the sheet table is too deep; the layer is an ordinary one, so the scene still has
    // something to load.
    folder.WriteRaw("sheetData.xml", Nested("<f FileName='door.png' SheetName='x' Group='0' Height='1' Width='1' "
                                            "X='0' Y='0'>",
                                            "</f>", 50000));
    EXPECT_TRUE(LoadScene("Deck_0"));
}

// A layer size or place that no int holds (and the scene turns sizes into whole pixels) reads as
// a missing value would: 0, with one log line.
TEST(LayerNumbers, SizesAndPlacesOutOfRangeReadAsZero)
{
    // The width -2e5 would fit an int and must still read as 0, so the accepted range is narrower
    // than that of int.
    const std::pair<const char*, const char*> cases[] = {
        {"layerwidth", "1e30"}, {"layerheight", "-1e30"}, {"layerwidth", "-2e5"}, {"posX", "3e38"}, {"posY", "-1e20"},
    };
    for (const auto& [attribute, value] : cases) {
        std::string layer = "<layer name='x' layer='1' posX='1' posY='2' opacity='1' fillOpacity='0' "
                            "layerwidth='10' layerheight='12' filename='x.png'/>";
        // Swaps one value in the text: for layerwidth, at points to the 1 of '10', the next quote
        // is two characters on, and the result is layerwidth='1e30'.
        const std::string old = std::string(attribute) + "='";
        const auto at = layer.find(old) + old.size();
        layer.replace(at, layer.find('\'', at) - at, value);
        CXmlDocument doc;
        doc.Parse(layer);
        const Core::Xml::LayerRecord record(doc.RootElement());
        // Any name not tested here falls through to posY, so a new attribute in the table needs
        // its own branch.
        const float read = std::string(attribute) == "layerwidth"    ? record.layerwidth
                           : std::string(attribute) == "layerheight" ? record.layerheight
                           : std::string(attribute) == "posX"        ? record.posX
                                                                     : record.posY;
        EXPECT_EQ(read, 0.0f) << attribute << "=" << value;
        EXPECT_EQ(record.filename, "x.png");
    }
}

int RunCheck(const std::string& root)
{
    // The single quotes keep a path with spaces as one argument.
    const std::string command =
        std::string("bash '" QUENLITH_SOURCE_DIR "/tools/checks/check-xml-entry.sh' '") + root + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code is only meaningful after a normal exit; otherwise -1 matches neither expected
    // result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(XmlEntryCheck, TheSourcesPassAndARawCallOfTheLibraryFails)
{
    EXPECT_EQ(RunCheck(QUENLITH_SOURCE_DIR), 0);
    // The last source also calls Parse, but on the wrapper class, so the method name alone must
    // not fail the check.
    const std::pair<const char*, int> cases[] = {
        {"#include <tinyxml.h>\nvoid F(TiXmlDocument& doc) { doc.Parse(\"<a/>\"); }\n", 1},
        {"#include <tinyxml.h>\nvoid F(TiXmlDocument* doc) { doc->LoadFile(\"a.xml\"); }\n", 1},
        {"#include \"core2/Xml/XmlDocument.h\"\nvoid F(Core::Xml::CXmlDocument& doc) { doc.Parse(\"<a/>\"); }\n", 0},
    };
    for (const auto& [source, expected] : cases) {
        testsupport::TempDir root;
        // This file makes a raw call in every tree, yet the last case expects 0: the call is
        // allowed under this path.
        root.Write("platform/XmlParse.cpp", "#include <tinyxml.h>\nvoid P(TiXmlDocument& d) { d.Parse(\"\"); }\n");
        root.Write("game/Reader.cpp", source);
        EXPECT_EQ(RunCheck(root.Str()), expected) << source;
    }
}

} // namespace
