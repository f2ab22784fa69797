/*
 * Tests parsing, selection, typed attribute reads and lifetime against one small atlas, plus a set
 * of texts that must fail to parse. The first three tests parse the atlas anew and compare values
 * taken through the public handles. The last one captures the log as well, because failures show
 * up only as empty results and error messages.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/xml/XmlDocument.h"

namespace engine {
namespace {

// Each oddity serves a check: the negative frameX, the fractional width, the padded x, the
// non-numeric y, the nested group that separates "//" from direct paths, and the note that mixes
// text with CDATA.
const char* kAtlas = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="bf.png">
  <!-- frames -->
  <SubTexture name="idle0000" x="0" y="0" width="120" height="200" frameX="-3" rotated="true"/>
  <SubTexture name="idle0001" x="120" y="0" width="121.5" height="200"/>
  <Group name="left">
    <SubTexture name="left0000" x=" 7 " y="oops" width="50" height="60"/>
  </Group>
  <Note>hello &amp; <![CDATA[bye]]></Note>
</TextureAtlas>)";

TEST(XmlDocument, SelectsElementsByPath) {
    XmlDocument doc = XmlDocument::Parse(kAtlas);
    ASSERT_FALSE(doc.IsEmpty());
    EXPECT_EQ(doc.Root().Name(), "TextureAtlas");
    EXPECT_EQ(doc.Root().Attribute("imagePath"), "bf.png");

    std::vector<std::string> names;
    for (const XmlElement& frame : doc.Select("//SubTexture")) names.push_back(frame.Attribute("name"));
    // The nested left0000 is found too, since "//" searches at every depth. The direct path below
    // finds only the two frames under the root.
    EXPECT_EQ(names, (std::vector<std::string>{"idle0000", "idle0001", "left0000"}));

    EXPECT_EQ(doc.Select("/TextureAtlas/SubTexture").size(), 2u);
    EXPECT_EQ(doc.SelectOne("//SubTexture[@name='idle0001']").AttributeInt("x"), 120);
    XmlElement group = doc.Root().Child("Group");
    ASSERT_TRUE(group);
    EXPECT_EQ(group.Select("SubTexture").size(), 1u);
    // An empty name picks the group's first child element, and its parent must be the group again.
    EXPECT_EQ(group.Child().Parent().Attribute("name"), "left");
    EXPECT_TRUE(doc.Select("//@name").empty());  // attributes are not elements
    EXPECT_TRUE(doc.Select("//Missing").empty());
    EXPECT_EQ(doc.Root().Children("SubTexture").size(), 2u);
    // The entity is decoded, and "bye" is absent because the CDATA section is a separate node
    // after the first text.
    EXPECT_EQ(doc.Root().Child("Note").Text(), "hello & ");
}

TEST(XmlDocument, AttributesFallBackToDefaults) {
    XmlDocument doc = XmlDocument::Parse(kAtlas);
    XmlElement first = doc.SelectOne("//SubTexture");
    XmlElement left = doc.SelectOne("//Group/SubTexture");
    // One row holds the results expected from three readers of the same attribute. The width
    // "121.5" gives 121 as int and 121.5 as float, while "oops" falls back for both numbers but is
    // returned unchanged as text.
    struct Case {
        XmlElement element;
        const char* name;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // Defaults used: -1, -1.0, "d".
    const Case cases[] = {
        {first, "width", 120, 120.f, "120"},
        {first, "frameX", -3, -3.f, "-3"},
        {first, "frameY", -1, -1.f, "d"},
        {doc.SelectOne("//SubTexture[2]"), "width", 121, 121.5f, "121.5"},
        {left, "x", 7, 7.f, " 7 "},
        {left, "y", -1, -1.f, "oops"},
        {XmlElement(), "x", -1, -1.f, "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.element.AttributeInt(c.name, -1), c.asInt) << c.name;
        EXPECT_EQ(c.element.AttributeFloat(c.name, -1.f), c.asFloat) << c.name;
        EXPECT_EQ(c.element.Attribute(c.name, "d"), c.asText) << c.name;
    }
    EXPECT_TRUE(first.AttributeBool("rotated"));
    // The attribute is missing on this element, as the next check confirms, so the true comes from
    // the default.
    EXPECT_TRUE(left.AttributeBool("rotated", true));
    EXPECT_FALSE(left.HasAttribute("rotated"));
}

TEST(XmlDocument, ElementsOutliveTheDocumentHandle) {
    XmlElement frame;
    {
        XmlDocument doc = XmlDocument::Parse(kAtlas);
        // The handle is copied out of the inner scope, so after the brace it alone keeps the tree
        // alive for the read below.
        frame = doc.SelectOne("//SubTexture");
    }
    EXPECT_EQ(frame.Attribute("name"), "idle0000");
}

TEST(XmlDocument, BadTextOrPathIsLoggedAndEmpty) {
    // In order: no content, a mismatched closing tag, text without a root element, and an unquoted
    // attribute value.
    for (const char* text : {"", "<a><b></a>", "just text", "<a x=1/>"}) {
        // A new capture for each text keeps a message from an earlier one from satisfying the
        // check.
        LogCapture log;
        XmlDocument doc = XmlDocument::Parse(text, "bf.xml");
        EXPECT_TRUE(doc.IsEmpty()) << text;
        EXPECT_TRUE(doc.Select("//a").empty()) << text;
        EXPECT_TRUE(doc.Root().Child("b").IsNone()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot parse bf.xml")) << text;
    }
    LogCapture log;
    // The atlas itself parses, so the error logged here can come only from the unclosed bracket in
    // the path.
    EXPECT_TRUE(XmlDocument::Parse(kAtlas).Select("//SubTexture[").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad XPath"));
}

}  // namespace
}  // namespace engine
