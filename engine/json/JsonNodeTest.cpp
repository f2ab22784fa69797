/*
 * Checks the JSON reader and builder through their public interface. Most reader cases parse one
 * shared document, look values up and compare them with the expected conversion or default; the
 * others parse small texts for repeated keys, node lifetime and broken input. The builder case
 * goes full circle: it builds a tree, turns it into nodes, and sets those nodes into a second
 * builder.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/JsonBuilder.h"
#include "engine/json/JsonNode.h"

namespace engine {
namespace {

// The values are picked for their edges: "big" does not fit an int, "numText" has spaces around
// its digits, and the keys of "songs" are not in alphabetical order, so a sorted container would
// show.
const char* kDoc = R"({
  "name": "week1",
  "count": 3,
  "ratio": 0.75,
  "big": 12345678901234,
  "flag": true,
  "nothing": null,
  "numText": " 42 ",
  "floatText": "2.5",
  "list": [10, "x", {"deep": [1, 2, 3]}],
  "songs": {"b": 1, "a": 2, "c": 3}
})";

TEST(JsonNode, MissingLookupsGiveAbsentNodes) {
    JsonNode root = JsonNode::Parse(kDoc);
    ASSERT_TRUE(root.IsObject());
    struct Case {
        const char* what;
        JsonNode node;
    };
    // A lookup that fails must give the same absent node whether the key, the index or the kind of
    // value is at fault. Index 0 on "count" matters because nlohmann reports size 1 for a number.
    const Case cases[] = {
        {"missing key", root["nope"]},
        {"chained through a missing key", root["nope"]["x"][3]["y"]},
        {"index past the end", root["list"][3]},
        {"negative index", root["list"][-1]},
        {"key on an array", root["list"]["deep"]},
        {"index on a number", root["count"][0]},
        {"key on a string", root["name"]["a"]},
        {"key on null", root["nothing"]["a"]},
        {"on a default node", JsonNode()["a"][0]},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.node.IsAbsent()) << c.what;
        EXPECT_FALSE(c.node.IsNull() || c.node.IsObject() || c.node.IsNumber()) << c.what;
        EXPECT_EQ(c.node.AsInt(-7), -7) << c.what;
        EXPECT_EQ(c.node.AsString("dflt"), "dflt") << c.what;
        EXPECT_EQ(c.node.Count(), 0) << c.what;
        EXPECT_EQ(c.node.ToString(), "") << c.what;
        // Iterators compare by index alone, so a count of 0 makes begin equal end and a loop over
        // an absent node runs zero times.
        EXPECT_EQ(c.node.begin(), c.node.end()) << c.what;
    }
    EXPECT_EQ(root["list"][2]["deep"][1].AsInt(), 2);
    // A null in the text is a value that exists, unlike a missing key.
    EXPECT_FALSE(root["nothing"].IsAbsent());
    EXPECT_TRUE(root["nothing"].IsNull());
    EXPECT_TRUE(root.HasKey("nothing"));
}

TEST(JsonNode, ReadersConvertOrFallBack) {
    JsonNode root = JsonNode::Parse(kDoc);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
        bool asBool;
    };
    // Defaults used: int -1, float -1, string "d", bool false.
    const Case cases[] = {
        {"count", 3, 3.f, "3", false},
        {"ratio", 0, 0.75f, "0.75", false},
        {"big", 2147483647, 12345678901234.f, "12345678901234", false},
        {"flag", -1, -1.f, "true", true},
        {"nothing", -1, -1.f, "d", false},
        {"name", -1, -1.f, "week1", false},
        {"numText", 42, 42.f, " 42 ", false},
        {"floatText", 2, 2.5f, "2.5", false},
        {"list", -1, -1.f, "d", false},
    };
    // The defaults tell a conversion from a fallback: "ratio" as int gives 0 because 0.75 is
    // truncated, while "flag" gives -1 because a bool is not read as a number. "big" stops at the
    // int maximum, and "numText" is trimmed for reading as a number but keeps its spaces as a
    // string.
    for (const auto& c : cases) {
        JsonNode n = root[c.key];
        EXPECT_EQ(n.AsInt(-1), c.asInt) << c.key;
        EXPECT_EQ(n.AsFloat(-1.f), c.asFloat) << c.key;
        EXPECT_EQ(n.AsString("d"), c.asString) << c.key;
        EXPECT_EQ(n.AsBool(false), c.asBool) << c.key;
    }
    // This value is below 2^53, so a double holds it exactly as well.
    EXPECT_EQ(root["big"].AsInt64(), 12345678901234);
    EXPECT_EQ(root["ratio"].AsDouble(), 0.75);
}

TEST(JsonNode, IteratesInDocumentOrderAndPrintsAnyNode) {
    JsonNode root = JsonNode::Parse(kDoc);
    std::string order;
    // The iterator points at its parent node, here a temporary that the range-based for keeps
    // alive until the loop ends.
    for (JsonNode song : root["songs"]) order += std::string(song.Key()) + "=" + song.ToString() + " ";
    EXPECT_EQ(order, "b=1 a=2 c=3 ");
    EXPECT_EQ(root["songs"].Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(root["songs"][1].Key(), "a");

    int elements = 0;
    for (JsonNode e : root["list"]) {
        EXPECT_TRUE(e.Key().empty());
        ++elements;
    }
    EXPECT_EQ(elements, 3);
    EXPECT_EQ(root["list"].Count(), 3);

    // Compact text has no spaces, and a string node prints with its quotes, where AsString would
    // give the bare text.
    EXPECT_EQ(root["list"].ToString(), R"([10,"x",{"deep":[1,2,3]}])");
    EXPECT_EQ(root["name"].ToString(), R"("week1")");
    EXPECT_EQ(root["songs"].ToString(true), "{\n  \"b\": 1,\n  \"a\": 2,\n  \"c\": 3\n}");
}

// The second "a" overwrites the value 1 with 3 but stays ahead of "b"; the same holds inside the
// nested object.
TEST(JsonNode, DuplicateKeysKeepFirstPlaceAndLastValue) {
    JsonNode root = JsonNode::Parse(R"({"a": 1, "b": {"x": 1, "x": 2}, "a": 3})");
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(root["a"].AsInt(), 3);
    EXPECT_EQ(root["b"].ToString(), R"({"x":2})");
}

TEST(JsonNode, ChildrenOutliveTheRootHandle) {
    JsonNode child;
    {
        JsonNode root = JsonNode::Parse(R"({"a": {"b": [5]}})");
        // Once the block ends, this node's shared pointer alone keeps the document alive.
        child = root["a"]["b"];
    }
    EXPECT_EQ(child[0].AsInt(), 5);
}

TEST(JsonNode, InvalidTextGivesAbsentRootAndLogs) {
    // Empty text, a cut-off object, single quotes and a trailing comma must each be refused.
    for (const char* text : {"", "{\"a\":", "{'a': 1}", "[1,]"}) {
        LogCapture log;
        JsonNode root = JsonNode::Parse(text, "song catalogue");
        EXPECT_TRUE(root.IsAbsent()) << text;
        EXPECT_TRUE(root["a"].IsAbsent()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot parse song catalogue")) << text;
    }
    // Comments, by contrast, are accepted, although standard JSON has none.
    EXPECT_TRUE(JsonNode::Parse("// comment\n{\"a\": 1}")["a"].IsNumber());
}

TEST(JsonBuilder, BuildsTextAndNodes) {
    JsonBuilder inner = JsonBuilder::Array().Add(1).Add("two").Add(2.5).Add(nullptr);
    JsonBuilder body = JsonBuilder::Object();
    body.Set("score", 1200).Set("name", std::string("Ann")).Set("ok", true).Set("list", inner);
    body.Set("score", 1300);  // replaces in place
    inner.Add(99);            // the body holds a copy
    EXPECT_EQ(body.ToString(), R"({"score":1300,"name":"Ann","ok":true,"list":[1,"two",2.5,null]})");

    JsonNode node = body.ToNode();
    EXPECT_EQ(node["list"][1].AsString(), "two");
    // The array node is copied in with its order and kinds kept, while the absent node is written
    // as null instead of being left out.
    JsonBuilder copy = JsonBuilder::Object().Set("from", node["list"]).Set("missing", node["nope"]);
    EXPECT_EQ(copy.ToString(), R"({"from":[1,"two",2.5,null],"missing":null})");

    // Set on an array changes nothing, so the result is still empty.
    EXPECT_EQ(JsonBuilder::Array().Set("k", 1).ToString(), "[]");
}

}  // namespace
}  // namespace engine
