/*
 * Checks reading and writing of reflected records as JSON, and the parser beneath them. The first
 * tests send Song through JsonUtility and look at the text, the fields and the logged messages.
 * The reference test also calls the archive functions directly, with a name table as resolver. The
 * last test compares ParseJson with nlohmann's parser on the same texts, by value, number kind and
 * error message.
 */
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

// songID, bpm, speed and tags have defaults that are not zero or empty, so a test can tell a field
// that was left alone from one that was cleared.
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
    // The speed is a float and appears as 0.1, while the length has more digits than a float holds
    // and is written in full. The mode appears as the number 1, and the whole 2.0 keeps its
    // decimal point.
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
    // The reader asks the document only for names that Reflect gives, so `unknown` is passed over
    // without effect.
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
    // 90.0 is whole and is taken as 90; 2.5 is not. 99999999999999999999 does not fit 64 bits, so
    // it arrives as a double near 1e20, beyond the reader's 9.0e18 bound. In tags[1] the array
    // itself matched, so the list takes its three elements and the bad one stays an empty string;
    // when tags is an object, the whole default list is kept.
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
        // A wrong type does not make the call fail: the other fields are still read.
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
    // The array and the string are valid JSON but not records, and they are refused too. `deep`
    // opens far more levels than the limit of 512.
    const std::string cases[] = {"", "{", "not json", R"({"bpm":1,})", "[1, 2]", "\"text\"", deep};
    for (const auto& text : cases) {
        LogCapture log;
        Song song;
        // 77 differs from the default 120, so the check below tells an untouched record from a
        // reset one.
        song.bpm = 77;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, song)) << text.substr(0, 20);
        EXPECT_EQ(song.bpm, 77) << text.substr(0, 20);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read JSON record")) << text.substr(0, 20);
        EXPECT_EQ(JsonUtility::FromJson<Song>(text).bpm, 120);
    }
}

TEST(JsonUtility, WritingInvalidUtf8DoesNotThrow) {
    Song song;
    // The byte 0xFF cannot occur in UTF-8. It is written as U+FFFD, the three bytes EF BF BD, so
    // the text that comes back differs from the original.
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
        // A value that is not a string and a name not in the table both end as an empty reference.
        // The slot is filled at once, with no later fix-up.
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
    // Starts out pointing at `a`, so the empty result shows that reading without a resolver clears
    // the reference and does not just leave it.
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


// Every value with its kind, so that an unsigned 3 and a signed 3 read differently.
std::string Typed(const nlohmann::ordered_json& v) {
    // Gives 3 as u3, -2 as i-2 and 3.5 as f3.5, calling itself for members and elements.
    // is_number_unsigned comes first because is_number_integer holds for unsigned values too.
    if (v.is_object()) {
        std::string out = "{";
        for (const auto& [key, value] : v.items()) out += nlohmann::ordered_json(key).dump() + ":" + Typed(value) + ",";
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (const auto& value : v) out += Typed(value) + ",";
        return out + "]";
    }
    const char* kind = v.is_number_unsigned() ? "u" : v.is_number_integer() ? "i" : v.is_number_float() ? "f" : "";
    return kind + v.dump();
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The reading is simdjson's where it takes the text; what it does not take (comments, integers
// beyond 64 bits, broken text) nlohmann reads, so results and errors are what they always were.
TEST(ParseJson, ReadsEveryTextAsNlohmannDoes) {
    // The long integers sit on both sides of the 64-bit limits: 18446744073709551615 still fits
    // uint64_t and -9223372036854775808 still fits int64_t, while the neighbour beyond each
    // becomes a double. Nested(512) is exactly the deepest text taken.
    const std::string texts[] = {
        R"({"b":1,"a":[true,false,null,"x\u00e9\ud83d\ude00",-2,3.5,1e2,-0]})",
        R"({"a":1,"b":2,"a":3})",                              // a repeated key: first place, last value
        "\xEF\xBB\xBF[1,2]",                                  // byte-order mark
        "{\"a\":1 /* note */, // line\n \"b\":2}",             // comments
        "[18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809]",
        "[0.1,123456789012345678901234567890,5e-324,1.7976931348623157e308]",
        " \t\r\n\"text\" ",
        Nested(512),
    };
    for (const auto& text : texts) {
        nlohmann::ordered_json ours, reference;
        std::string error;
        ASSERT_TRUE(ParseJson(text, ours, &error)) << text << ": " << error;
        reference = nlohmann::ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
        EXPECT_EQ(Typed(ours), Typed(reference)) << text;
    }

    // Each of these must also fail in nlohmann with comments ignored, since its message is the
    // expected one. They include a leading zero, a number too big for a double, a lone surrogate,
    // a byte that is not UTF-8 and a raw tab in a string.
    const std::string broken[] = {"", "[1,", "[1] x", "{\"a\" 1}", "[01]", "[1e400]", "[\"\\ud800\"]", "[\"\xFF\"]",
                                  "[\"a\tb\"]", "/* only a comment */", "{\"a\":1}/"};
    for (const auto& text : broken) {
        nlohmann::ordered_json ours;
        std::string error;
        EXPECT_FALSE(ParseJson(text, ours, &error)) << text;
        EXPECT_TRUE(ours.is_null());
        try {
            auto taken = nlohmann::ordered_json::parse(text, nullptr, true, true);
            ADD_FAILURE() << taken.dump();
            ADD_FAILURE() << "nlohmann takes " << text;
        } catch (const nlohmann::ordered_json::exception& e) {
            EXPECT_EQ(error, e.what()) << text;
        }
    }
    nlohmann::ordered_json deep;
    std::string error;
    // Kept apart from the broken texts because nlohmann's own parse has no such limit and would
    // accept 513 levels; the message comes from DocumentBuilder.
    EXPECT_FALSE(ParseJson(Nested(513), deep, &error));
    EXPECT_EQ(error, "nested more than 512 levels deep");
}

}  // namespace
}  // namespace engine
