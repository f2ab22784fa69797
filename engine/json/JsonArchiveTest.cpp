#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/JsonArchive.h"
#include "engine/json/JsonUtility.h"

namespace engine {
namespace {

enum class Mode { Easy, Hard };

struct Note {
    float time = 0.f;
    int lane = 0;
    void Reflect(Reflector& r) {
        r.Field("time", time);
        r.Field("lane", lane);
    }
};

struct Song {
    std::string songID = "none";
    int bpm = 120;
    float speed = 1.5f;
    bool unlocked = false;
    Mode mode = Mode::Easy;
    std::vector<Note> notes;
    std::vector<std::string> tags{"base"};
    Vector2 offset{0.f, 0.f};
    double length = 0.0;
    void Reflect(Reflector& r) {
        r.Field("songID", songID);
        r.Field("bpm", bpm);
        r.Field("speed", speed);
        r.Field("unlocked", unlocked);
        r.Field("mode", mode);
        r.Field("notes", notes);
        r.Field("tags", tags);
        r.Field("offset", offset);
        r.Field("length", length);
    }
};

TEST(JsonUtility, RecordRoundTripsInDeclarationOrder) {
    Song song;
    song.songID = "bopeebo";
    song.bpm = 100;
    song.speed = 0.1f;
    song.unlocked = true;
    song.mode = Mode::Hard;
    song.notes = {{1.25f, 3}, {2.5f, 7}};
    song.tags = {"week1", "duet"};
    song.offset = {-0.5f, 2.f};
    song.length = 123.456789012345;

    std::string text = JsonUtility::ToJson(song);
    EXPECT_EQ(text,
              R"({"songID":"bopeebo","bpm":100,"speed":0.1,"unlocked":true,"mode":1,)"
              R"("notes":[{"time":1.25,"lane":3},{"time":2.5,"lane":7}],"tags":["week1","duet"],)"
              R"("offset":{"x":-0.5,"y":2.0},"length":123.456789012345})");

    Song back = JsonUtility::FromJson<Song>(text);
    EXPECT_EQ(back.songID, "bopeebo");
    EXPECT_EQ(back.bpm, 100);
    EXPECT_EQ(back.speed, 0.1f);
    EXPECT_TRUE(back.unlocked);
    EXPECT_EQ(back.mode, Mode::Hard);
    ASSERT_EQ(back.notes.size(), 2u);
    EXPECT_EQ(back.notes[1].time, 2.5f);
    EXPECT_EQ(back.notes[1].lane, 7);
    EXPECT_EQ(back.tags, (std::vector<std::string>{"week1", "duet"}));
    EXPECT_EQ(back.offset.x, -0.5f);
    EXPECT_EQ(back.length, 123.456789012345);

    // Pretty text reads back the same.
    EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Song>(JsonUtility::ToJson(song, true))), text);
}

TEST(JsonUtility, AbsentKeysKeepDefaults) {
    Song song = JsonUtility::FromJson<Song>(R"({"bpm": 90, "unknown": [1, 2]})");
    EXPECT_EQ(song.bpm, 90);
    EXPECT_EQ(song.songID, "none");
    EXPECT_EQ(song.speed, 1.5f);
    EXPECT_EQ(song.tags, std::vector<std::string>{"base"});

    Song existing;
    existing.songID = "kept";
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"bpm": 80})", existing));
    EXPECT_EQ(existing.songID, "kept");
    EXPECT_EQ(existing.bpm, 80);
}

TEST(JsonUtility, WrongTypesKeepDefaultsAndAreLogged) {
    struct Case {
        const char* text;
        const char* badPath;  // named in the warning; empty when the value is accepted
        bool (*check)(const Song&);
    };
    const Case cases[] = {
        {R"({"bpm":"fast","songID":"x"})", "bpm", [](const Song& s) { return s.bpm == 120 && s.songID == "x"; }},
        {R"({"bpm":2.5})", "bpm", [](const Song& s) { return s.bpm == 120; }},
        {R"({"bpm":90.0})", "", [](const Song& s) { return s.bpm == 90; }},
        {R"({"bpm":99999999999999999999})", "bpm", [](const Song& s) { return s.bpm == 120; }},
        {R"({"songID":3})", "songID", [](const Song& s) { return s.songID == "none"; }},
        {R"({"songID":null})", "", [](const Song& s) { return s.songID == "none"; }},
        {R"({"unlocked":1})", "unlocked", [](const Song& s) { return !s.unlocked; }},
        {R"({"tags":{"a":1}})", "tags", [](const Song& s) { return s.tags == std::vector<std::string>{"base"}; }},
        {R"({"tags":["a",2,"c"]})", "tags[1]",
         [](const Song& s) { return s.tags == std::vector<std::string>{"a", "", "c"}; }},
        {R"({"notes":[{"time":"soon","lane":2}]})", "notes[0].time",
         [](const Song& s) { return s.notes.size() == 1 && s.notes[0].time == 0.f && s.notes[0].lane == 2; }},
        {R"({"offset":[1,2]})", "offset", [](const Song& s) { return s.offset.x == 0.f; }},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Song song;
        EXPECT_TRUE(JsonUtility::FromJsonOverwrite(c.text, song)) << c.text;
        EXPECT_TRUE(c.check(song)) << c.text;
        if (*c.badPath) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string(c.badPath) + ": expected")) << c.text;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.text;
        }
    }
}

TEST(JsonUtility, InvalidTextLogsAndLeavesTheRecord) {
    const std::string deep(100000, '[');
    const std::string cases[] = {"", "{", "not json", R"({"bpm":1,})", "[1, 2]", "\"text\"", deep};
    for (const auto& text : cases) {
        LogCapture log;
        Song song;
        song.bpm = 77;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, song)) << text.substr(0, 20);
        EXPECT_EQ(song.bpm, 77) << text.substr(0, 20);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read JSON record")) << text.substr(0, 20);
        EXPECT_EQ(JsonUtility::FromJson<Song>(text).bpm, 120);
    }
}

TEST(JsonUtility, WritingInvalidUtf8DoesNotThrow) {
    Song song;
    song.songID = "bad\xff";
    std::string text;
    EXPECT_NO_THROW(text = JsonUtility::ToJson(song));
    EXPECT_EQ(JsonUtility::FromJson<Song>(text).songID, "bad\xEF\xBF\xBD");
}

struct Thing : Object {
    const char* TypeName() const override { return "Thing"; }
};

struct Holder {
    Ref<Thing> target;
    std::vector<Ref<Thing>> more;
    void Reflect(Reflector& r) {
        r.Field("target", target);
        r.Field("more", more);
    }
};

// Writes references by name and finds them in a table, as a prefab file would by id.
class ByName final : public JsonReferenceResolver {
public:
    std::map<std::string, Object*> objects;
    nlohmann::ordered_json WriteReference(Object& object) override { return object.name; }
    void ReadReference(const nlohmann::ordered_json& value, const RefSlot& slot) override {
        auto it = value.is_string() ? objects.find(value.get<std::string>()) : objects.end();
        slot.set(slot.ref, it == objects.end() ? nullptr : it->second);
    }
};

TEST(JsonArchive, ReferencesGoThroughTheResolver) {
    Thing a, b;
    a.name = "a";
    b.name = "b";
    Holder holder{&a, {&b, nullptr}};

    // Without a resolver: null out, none in.
    EXPECT_EQ(JsonUtility::ToJson(holder), R"({"target":null,"more":[null,null]})");
    Holder read{&a, {}};
    JsonUtility::FromJsonOverwrite(R"({"target":"a"})", read);
    EXPECT_FALSE(read.target);

    ByName resolver;
    resolver.objects = {{"a", &a}, {"b", &b}};
    nlohmann::ordered_json json = ToJsonValue(holder, &resolver);
    EXPECT_EQ(json.dump(), R"({"target":"a","more":["b",null]})");

    Holder back;
    EXPECT_TRUE(FromJsonValue(json, back, &resolver).empty());
    EXPECT_EQ(back.target.get(), &a);
    ASSERT_EQ(back.more.size(), 2u);
    EXPECT_EQ(back.more[0].get(), &b);
    EXPECT_FALSE(back.more[1]);
}

}  // namespace
}  // namespace engine
