/*
 * Tests the XML wrapper: walking elements, typed attributes, errors and opening files. A document
 * gives out light element handles, which share ownership of it. Required lookups throw
 * CXmlException, and the variants with a false argument or a default answer quietly instead.
 */
#include "core2/Xml/XmlDocument.h"
#include "platform/ContentResolver.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

using Core::Xml::CXmlDocument;
using Core::Xml::CXmlElement;
using Core::Xml::CXmlException;

CXmlDocument Parsed(const std::string& text)
{
    CXmlDocument doc;
    doc.Parse(text);
    return doc;
}

TEST(Xml, WalksChildElementsSkippingCommentsAndText)
{
    const auto doc = Parsed("<?xml version=\"1.0\"?><!-- c --><root>text<a/><!-- x --><b>t</b>more<c/></root>");
    std::vector<std::string> names;
    for (const auto& child : doc.RootElement().Children())
        names.push_back(child.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    // The first child is a, so its next sibling is b; the text between them is no element and is
    // passed over.
    EXPECT_EQ(doc.RootElement().FirstChildElement().NextSiblingElement().GetText(), "t");
    EXPECT_EQ(doc.RootElement().FirstChildElement("c").Name(), "c");
}

TEST(Xml, MissingElementsAndTextThrowOrGiveNull)
{
    const auto doc = Parsed("<root><a/></root>");
    const auto a = doc.RootElement().FirstChildElement();
    EXPECT_THROW(a.FirstChildElement(), CXmlException);
    // With false, a missing element gives a null handle that the caller must test before use.
    EXPECT_TRUE(a.FirstChildElement(false).IsNull());
    EXPECT_THROW(a.NextSiblingElement(), CXmlException);
    EXPECT_THROW(a.GetText(), CXmlException);
    EXPECT_EQ(a.GetText(false), "");
    EXPECT_THROW(doc.FirstChildElement("other"), CXmlException);
    EXPECT_TRUE(a.Children().begin() == a.Children().end());
}

TEST(Xml, TypedAttributesWithDefaults)
{
    // Numbers are read from the front, so 42abc gives 42, while x1 and an empty value have no
    // digits and throw.
    const auto e = Parsed("<e n=\"42abc\" f=\"-1.5\" s=\"caf&#xE9;\" bad=\"x1\" empty=\"\"/>").RootElement();
    EXPECT_EQ(e.GetAttribute<int>("n"), 42);
    EXPECT_FLOAT_EQ(e.GetAttribute<float>("f"), -1.5f);
    EXPECT_EQ(e.GetAttribute("s"), "caf\xC3\xA9"); // UTF-8 bytes
    EXPECT_EQ(e.GetAttribute("empty"), "");
    EXPECT_EQ(e.GetAttributeOrDefault("missing", "0"), "0");
    EXPECT_EQ(e.GetAttributeOrDefault<int>("missing", 7), 7);
    // The default stands in only for a missing attribute; one that is present is still parsed.
    EXPECT_EQ(e.GetAttributeOrDefault<int>("n", 7), 42);
    EXPECT_THROW(e.GetAttribute<int>("bad"), CXmlException);
    EXPECT_THROW(e.GetAttribute<int>("empty"), CXmlException);
    EXPECT_TRUE(e.HasAttribute("n"));
    EXPECT_FALSE(e.HasAttribute("N"));
}

TEST(Xml, MissingRequiredAttributeNamesIt)
{
    const auto e = Parsed("<layer name=\"x\"/>").RootElement();
    try {
        e.GetAttribute<float>("fillOpacity");
        FAIL() << "no exception";
    } catch (const CXmlException& ex) {
        EXPECT_NE(std::string(ex.what()).find("fillOpacity"), std::string::npos);
    }
}

TEST(Xml, ElementHandlesKeepTheirDocumentAlive)
{
    // The document goes out of scope before the handle is used, so the handle itself must keep the
    // tree alive.
    CXmlElement kept;
    {
        const auto doc = Parsed("<root><data Name=\"door\"/></root>");
        kept = doc.RootElement().FirstChildElement();
    }
    EXPECT_EQ(kept.GetAttribute("Name"), "door");
}

TEST(Xml, BadDocumentsThrow)
{
    // Empty input, an unclosed element, a mismatched end tag, plain text and a repeated attribute.
    for (const char* text : {"", "<root>", "<a></b>", "not xml", "<r a=\"1\" a=\"2\"/>"})
        EXPECT_THROW(Parsed(text), CXmlException) << text;
}

TEST(Xml, FilesOpenThroughTheContentResolver)
{
    testsupport::TempDir dir;
    const std::string oldRoot = platform::ContentRoot();
    platform::SetContentRoot(dir.Str());
    // The file starts with a byte order mark and is opened below with other letter case and a
    // backslash.
    dir.Write("Data/Dialogs.xml", "\xEF\xBB\xBF<dialogs><line id=\"a\"/></dialogs>");
    EXPECT_EQ(CXmlDocument::FromFile("data\\dialogs.xml").RootElement().Name(), "dialogs");
    try {
        CXmlDocument::FromFile("room\\door_cut_log.xml");
        // ADD_FAILURE lets the test run on, so the old root is still put back at the end.
        ADD_FAILURE() << "no exception";
    } catch (const CXmlException& ex) {
        // The message must hold the name as the caller gave it.
        EXPECT_NE(std::string(ex.what()).find("room\\door_cut_log.xml"), std::string::npos);
    }
    platform::SetContentRoot(oldRoot);
}

} // namespace
