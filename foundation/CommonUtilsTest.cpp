/*
 * Holds the shared helpers to exact results, mostly through small case tables whose failing row is
 * named in the message. The text, comparison and date tests need no fixture; those that touch the
 * data folder, the log or scene objects run on CommonUtilsTest. Scene tests advance frames by
 * hand, because a deferred destruction shows only after RunFrame. The last test covers
 * GameUtils::CopyFields, using two small record types declared just above it.
 */
#include "foundation/CommonUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/DateText.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayOptions.h"

namespace starcue {

// PLAIN has no entry in the table below, so it exercises the lookup of a member without a
// description.
enum class Feature { LUCKY_STAR = 0, GHOST_TAP = 1, PLAIN = 2 };

// Sits outside the unnamed namespace, since a specialisation must be declared in a namespace that
// encloses its template.
template <>
struct EnumDescriptions<Feature> {
    static constexpr std::pair<Feature, std::string_view> entries[] = {
        {Feature::LUCKY_STAR, "lucky_star_boost_item"},
        {Feature::GHOST_TAP, "ghost_tapping_item"},
    };
};

namespace {

// An empty component, giving the type-directed destroy helpers something to find that the other
// objects do not carry.
class Marker final : public engine::Component {
    ENGINE_COMPONENT(Marker)
};

class CommonUtilsTest : public testing::FoundationTest {};

TEST(CommonUtils, OrdinalsHaveNoTensRule) {
    struct Case { int n; const char* text; };
    // 21 is the telling row: only the numbers 1, 2 and 3 themselves have endings of their own, so
    // the last digit does not matter.
    const Case cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {21, "21th"}};
    for (const auto& c : cases) EXPECT_EQ(CommonUtils::ToOrdinal(c.n), c.text) << c.n;
    for (int bad : {0, -3}) {
        try {
            CommonUtils::ToOrdinal(bad);
            // Reached only when nothing was thrown; without it a call that accepted 0 would pass
            // unnoticed.
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "number " + std::to_string(bad) + " is invalid order");
        }
    }
}

TEST(CommonUtils, ComparisonsAndTheirSigns) {
    struct Case { CompareMode mode; int a, b; bool result; const char* sign; };
    // Both inequalities have a row with equal operands (2, 2), which tells a strict comparison
    // from one that includes equality.
    const Case cases[] = {
        {CompareMode::MORE_THAN, 3, 2, true, ">"}, {CompareMode::MORE_THAN, 2, 2, false, ">"},
        {CompareMode::LESS_THAN, 1, 2, true, "<"}, {CompareMode::LESS_THAN, 2, 2, false, "<"},
        {CompareMode::EQUALS, 2, 2, true, "="},    {CompareMode::EQUALS, 2, 3, false, "="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::CompareInt(c.mode, c.a, c.b), c.result) << c.sign << c.a << "," << c.b;
        // Halving keeps the order and is exact for these small numbers (3 and 2 become 1.5 and
        // 1.0), so the exact float EQUALS must agree with the int result.
        EXPECT_EQ(CommonUtils::CompareFloat(c.mode, c.a * 0.5f, c.b * 0.5f), c.result) << c.sign;
        EXPECT_EQ(CommonUtils::ComparisonSign(c.mode, ""), c.sign);
    }
    EXPECT_EQ(CommonUtils::ComparisonSign(CompareMode::LESS_THAN, "#FF0000"), "<color=#FF0000><</color>");
    // 7 names no member; such a value gets the sign of EQUALS.
    EXPECT_EQ(CommonUtils::ComparisonSign(static_cast<CompareMode>(7), ""), "=");
}

TEST(CommonUtils, KeysKeepOnlyPlainCharacters) {
    EXPECT_EQ(CommonUtils::SanitizeKey("a b/c.d-e"), "abc.de");
    // Only the separators go, so the query's "v2" ends up joined to the extension.
    EXPECT_EQ(CommonUtils::SanitizeKey("https://cdn.example/x_1.png?v=2"), "httpscdn.examplex_1.pngv2");
    // The accented letter is several UTF-8 bytes, none of them in the ASCII range, so it
    // disappears whole instead of leaving a stray character.
    EXPECT_EQ(CommonUtils::SanitizeKey("Tiếng"), "Ting");
}

TEST(CommonUtils, BundleLabelKeepsHellApartFromTheChartSuffix) {
    struct Case { GameDifficulty d; const char* label; const char* chart; };
    // Hell is the one row where the two columns differ: bundles have "-hell" files, while charts
    // share "-hard". The value 9 names no difficulty and gets an empty suffix from both.
    const Case cases[] = {{GameDifficulty::easy, "-easy", "-easy"}, {GameDifficulty::normal, "", ""},
                          {GameDifficulty::hard, "-hard", "-hard"}, {GameDifficulty::hell, "-hell", "-hard"},
                          {static_cast<GameDifficulty>(9), "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::DifficultyLabel(c.d), c.label) << ToString(c.d);
        EXPECT_EQ(PlayOptions::GetDifficultyText(c.d), c.chart) << ToString(c.d);
    }
}

TEST(CommonUtils, EnumDescriptionsComeFromTheirTable) {
    EXPECT_EQ(CommonUtils::EnumDescription(Feature::LUCKY_STAR), "lucky_star_boost_item");
    EXPECT_EQ(CommonUtils::EnumDescription(Feature::GHOST_TAP), "ghost_tapping_item");
    EXPECT_EQ(CommonUtils::EnumDescription(Feature::PLAIN), "") << "a member without description";
    // 42 equals no entry, so the search runs off the table's end.
    EXPECT_EQ(CommonUtils::EnumDescription(static_cast<Feature>(42)), "") << "no member";
    // Without a specialisation the primary template has no entries member, so the search is not
    // even compiled in.
    EXPECT_EQ(CommonUtils::EnumDescription(GameMode::FreePlay), "") << "an enumeration without a table";
}

TEST(CommonUtils, DatesAndRecordsAsText) {
    EXPECT_EQ(CommonUtils::DateToText(*DateText::Parse("12/30/2026 07:05:09")), "12/30/2026 07:05:09");
    struct Record {
        std::string name = "a";
        int count = 2;
        // Registers the fields in the order the text is searched for below.
        void Reflect(engine::Reflector& r) {
            r.Field("name", name);
            r.Field("count", count);
        }
    };
    const std::string json = CommonUtils::ToJson(Record{});
    EXPECT_LT(json.find("\"name\""), json.find("\"count\"")) << "declaration order";
    EXPECT_NE(json.find('\n'), std::string::npos) << "pretty-printed";
}

TEST_F(CommonUtilsTest, CachePathKeepsTheHostAndAFlattenedPath) {
    // The port and the query are dropped. The path "/img/banner_1.png" keeps its leading slash,
    // which doubles the joining one, and loses its dot.
    const std::string path = CommonUtils::UrlToCachePath("https://img.example.com:8443/img/banner_1.png?x=1", "ads");
    const std::string expected = (folder / "data").string() + "/ads/img.example.com//img/banner_1png";
    EXPECT_EQ(path, expected);
    // The folders of the address path are created too, down to the last one before the file name.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data" / "ads" / "img.example.com" / "img"));
    // "a (1)" loses its blank and brackets, "b'c" its quote, and the fragment is cut off.
    EXPECT_EQ(CommonUtils::UrlToCachePath("http://h.example/a (1)/b'c#frag", "ads"),
              (folder / "data").string() + "/ads/h.example//a1/bc");
}

TEST_F(CommonUtilsTest, CachePathRefusesAddressesThatLeaveTheFolder) {
    // In order: no scheme, a scheme other than http(s), an empty host, and two hosts that a file
    // system would read as a step in the folder tree instead of a name.
    for (const char* bad : {"not an address", "file:///etc/passwd", "https:///nohost", "http://../x.png", "http://./x"}) {
        // A new capture for each address, so every count starts from zero.
        engine::LogCapture log;
        EXPECT_EQ(CommonUtils::UrlToCachePath(bad, "ads"), "") << bad;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
    }
    // Here the address is good and the folder argument alone causes the refusal.
    EXPECT_EQ(CommonUtils::UrlToCachePath("https://h.example/x.png", ".."), "");
    EXPECT_EQ(CommonUtils::UrlToCachePath("https://h.example/x.png", ""), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST_F(CommonUtilsTest, SceneHousekeeping) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root->transform());
    auto* b = engine::GameObject::Create("b", root->transform());
    auto* marked = engine::GameObject::Create("marked", a->transform());
    marked->AddComponent<Marker>();
    auto* hidden = engine::GameObject::Create("hidden", b->transform());
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    // A Ref turns false once its object is destroyed, whereas the raw pointers would dangle; life
    // and death are therefore asked through these.
    const engine::Ref<engine::GameObject> markedRef(marked), hiddenRef(hidden), aRef(a), bRef(b), rootRef(root);
    CommonUtils::DestroyChildrenWith<Marker>(root);
    engine::Engine::RunFrame();
    EXPECT_FALSE(markedRef);
    EXPECT_TRUE(hiddenRef) << "only active components count";

    // Unlike the search above, this finds the component although its object is inactive, and no
    // frame has to pass before the result shows.
    CommonUtils::DestroyComponent<Marker>(hidden);
    EXPECT_EQ(hidden->GetComponent<Marker>(), nullptr) << "at once";
    CommonUtils::DestroyComponent<Marker>(hidden);  // none left: nothing happens

    auto* moved = engine::GameObject::Create("moved");
    // A scale other than 1, so that the reset can be seen.
    moved->transform()->SetLocalScale({3, 3, 3});
    CommonUtils::SetParentResetScale(moved->transform(), b->transform());
    EXPECT_EQ(moved->transform()->parent(), b->transform());
    EXPECT_EQ(moved->transform()->localScale(), engine::Vector3::one());

    CommonUtils::DestroyChildren(root);
    // Still being alive here also shows that destroying "marked" earlier left its parent alone.
    EXPECT_TRUE(aRef) << "at the end of the frame";
    engine::Engine::RunFrame();
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(rootRef);
}

// Counts clicks that arrive through a stored call, which names its method by text; the name given
// in Reflect must match the one the test stores.
class ClickCounter final : public engine::Component {
    ENGINE_COMPONENT(ClickCounter)

    void Count() { ++clicks; }
    void Reflect(engine::Reflector& r) override { r.Method("Count", &ClickCounter::Count, this); }
    int clicks = 0;
};

TEST_F(CommonUtilsTest, ClearedButtonCallsNothing) {
    auto* object = engine::GameObject::Create("button", nullptr, engine::TransformKind::Rect);
    auto* button = object->AddComponent<engine::Button>();
    auto* counter = object->AddComponent<ClickCounter>();
    engine::PersistentCall stored;
    stored.target = counter;
    stored.method = "Count";
    button->onClick.persistentCalls.push_back(stored);
    int codeClicks = 0;
    button->onClick.AddListener([&] { ++codeClicks; });
    button->Press();
    // Both routes must be seen working first, or the unchanged counts after clearing would prove
    // nothing.
    ASSERT_EQ(counter->clicks, 1);
    ASSERT_EQ(codeClicks, 1);

    CommonUtils::ClearButtonListeners(button);
    button->Press();
    EXPECT_EQ(counter->clicks, 1) << "the stored call is off";
    EXPECT_EQ(codeClicks, 1) << "the code listener is gone";
    EXPECT_EQ(button->onClick.persistentCalls.size(), 1u) << "stored calls stay, switched off";
    // A null button is accepted and nothing happens.
    CommonUtils::ClearButtonListeners(nullptr);
}

struct SingerSettings {
    virtual ~SingerSettings() = default;
    float scale = 1;
    std::string idle = "idle";
    virtual void Reflect(engine::Reflector& r) {
        r.Field("scale", scale);
        r.Field("idle", idle);
    }
};

// Calls the base Reflect first, so the inherited fields come before phase.
struct BossSettings : SingerSettings {
    int phase = 0;
    void Reflect(engine::Reflector& r) override {
        SingerSettings::Reflect(r);
        r.Field("phase", phase);
    }
};

TEST(GameUtils, CopyFieldsCopiesTheFieldsOfTheGivenType) {
    SingerSettings source;
    source.scale = 2;
    source.idle = "dance";
    BossSettings target;
    target.phase = 4;
    // The explicit type decides what is copied: scale and idle travel, while phase keeps its 4
    // even though the target's own Reflect lists it.
    GameUtils::CopyFields<SingerSettings>(source, target);
    EXPECT_EQ(target.scale, 2);
    EXPECT_EQ(target.idle, "dance");
    EXPECT_EQ(target.phase, 4) << "the target's own fields stay";
}

}  // namespace
}  // namespace starcue
