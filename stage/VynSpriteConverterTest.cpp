/*
 * Checks how an XML atlas is cut into sprites, how a component plays them, and how the importer
 * picks a mapping rule and a template. The atlas counts y from the top while the expected
 * rectangles count it from the bottom, so most of the cutting tests rest on that flip. The
 * playback tests build an inactive game object, fill in the component's fields, activate it and
 * then step the engine by hand. Rule tests that create no engine objects use plain TEST instead of
 * the fixture.
 */
#include "stage/VynSpriteConverter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "stage/AnimatorImporter.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

class VynSpriteConverterTest : public testing::StageTest {
protected:
    // The sides differ on purpose: a flip that used the width would give 256 - 100 - 50 = 106 for
    // the first frame below, not 362.
    std::shared_ptr<engine::Texture> texture = engine::Texture::Create(256, 512);
};

// The frame inside the group element shows that nested elements are found too, and in the order
// they stand in the text. The extra frameX and rotated attributes must leave the rectangle as x,
// y, width and height give it.
TEST_F(VynSpriteConverterTest, FramesAreCutFromTheTopInDocumentOrder) {
    const char* atlas = R"(<TextureAtlas imagePath="bf.png">
        <SubTexture name="idle0" x="0" y="100" width="40" height="50" frameX="-3" rotated="true"/>
        <group><SubTexture name="idle1" x="40.5" y="0" width="20" height="30"/></group>
    </TextureAtlas>)";
    auto frames = VynSpriteConverter::ConvertFrames(texture, atlas);
    // An assertion rather than an expectation, because the lines below index into the vector.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].name, "idle0");
    engine::Rect first = frames[0].sprite->rect();
    EXPECT_FLOAT_EQ(first.x, 0.f);
    EXPECT_FLOAT_EQ(first.y, 362.f);  // 512 - 100 - 50
    EXPECT_FLOAT_EQ(first.width, 40.f);
    EXPECT_FLOAT_EQ(first.height, 50.f);
    EXPECT_EQ(frames[0].sprite->pivot(), (engine::Vector2{0.5f, 0.f}));
    EXPECT_FLOAT_EQ(frames[0].sprite->pixelsPerUnit(), 100.f);
    EXPECT_FLOAT_EQ(frames[1].sprite->rect().x, 40.5f);  // decimals with a point
    // 512 - 0 - 30: a frame at the very top of the atlas ends at the texture's upper edge.
    EXPECT_FLOAT_EQ(frames[1].sprite->rect().y, 482.f);
}

// The place is compared by the whole part of x and y. Frame a is at (10, 5), b at 10.2 and 5.9 is
// also at (10, 5) and is dropped although its size differs, and c at (11, 5) stays.
TEST_F(VynSpriteConverterTest, FramesAtTheSameWholePixelKeepOnlyTheFirst) {
    const char* atlas = R"(<a>
        <SubTexture name="a" x="10.7" y="5" width="8" height="8"/>
        <SubTexture name="b" x="10.2" y="5.9" width="9" height="9"/>
        <SubTexture name="c" x="11" y="5" width="8" height="8"/>
    </a>)";
    auto frames = VynSpriteConverter::ConvertFrames(texture, atlas);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].name, "a");
    EXPECT_EQ(frames[1].name, "c");
}

TEST_F(VynSpriteConverterTest, MissingAttributesTakeDefaultsAndBadNumbersStopTheConversion) {
    // With no attributes at all the position and size are 0, and the flip gives y = 512 - 0 - 0 =
    // 512.
    auto sized = VynSpriteConverter::Convert(texture, R"(<a><SubTexture/></a>)");
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_FLOAT_EQ(sized[0]->rect().width, 0.f);  // an empty sprite at the top-left
    EXPECT_FLOAT_EQ(sized[0]->rect().y, 512.f);

    engine::LogCapture log;
    // The first two atlases hold a good frame before the bad one, so an empty result shows that
    // one unreadable number discards the frames already cut as well. A decimal comma, a word, nan
    // and a value beyond the range of a double all count as unreadable.
    const char* bad[] = {
        R"(<a><SubTexture x="1" y="1" width="2" height="2"/><SubTexture x="1,5" y="0"/></a>)",
        R"(<a><SubTexture x="1" y="1" width="2" height="2"/><SubTexture x="3" y="0" width="wide"/></a>)",
        R"(<a><SubTexture x="nan" y="0"/></a>)",
        R"(<a><SubTexture x="1e400" y="0"/></a>)",
        "<a><SubTexture x=",  // not XML
    };
    for (const char* text : bad) EXPECT_TRUE(VynSpriteConverter::Convert(texture, text).empty()) << text;
    // Without a texture, or without any SubTexture element, the result is an empty list.
    EXPECT_TRUE(VynSpriteConverter::Convert(nullptr, R"(<a><SubTexture/></a>)").empty());
    EXPECT_TRUE(VynSpriteConverter::Convert(texture, R"(<a><Frame x="1"/></a>)").empty());
}

TEST_F(VynSpriteConverterTest, FramesOutsideTheTextureAreSkippedAndLogged) {
    // The texture is 256 x 512; each atlas has one good frame after the one under test.
    const char* outside[] = {
        R"(<SubTexture name="bad" x="250" y="0" width="10" height="10"/>)",   // past the right edge
        R"(<SubTexture name="bad" x="0" y="510" width="10" height="10"/>)",   // past the bottom
        R"(<SubTexture name="bad" x="-1" y="0" width="10" height="10"/>)",    // left of it
        R"(<SubTexture name="bad" x="0" y="-4" width="10" height="10"/>)",    // above it
        R"(<SubTexture name="bad" x="0" y="0" width="-10" height="10"/>)",    // a negative size
    };
    // Each frame breaks one bound: 250 + 10 = 260 is past 256, and 510 + 10 = 520 is past 512.
    // Unlike an unreadable number, this costs only the frame itself and not the whole atlas.
    for (const char* frame : outside) {
        engine::LogCapture log;
        // The good frame covers the whole texture, so it also shows that touching the edges is
        // allowed. The frame with the negative width shares its place (0, 0), which a skipped
        // frame must not reserve.
        std::string atlas = std::string("<a>") + frame + R"(<SubTexture name="good" x="0" y="0" width="256" height="512"/></a>)";
        auto frames = VynSpriteConverter::ConvertFrames(texture, atlas);
        ASSERT_EQ(frames.size(), 1u) << frame;
        EXPECT_EQ(frames[0].name, "good") << "a later frame at the skipped one's place still counts: " << frame;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"bad\" lies outside")) << frame;
    }
}

// The helpers tell a missing attribute from an unreadable one: the first gives the fallback, the
// second gives no value. Blanks around a number and a leading plus are accepted.
TEST_F(VynSpriteConverterTest, AttributeHelpersReadTextNumbersAndPresence) {
    auto doc = engine::XmlDocument::Parse(R"(<SubTexture name="bf idle" x=" -2.5 " y="+3" w="x"/>)");
    auto e = doc.Root();
    EXPECT_EQ(VynSpriteConverter::GetAttribute(e, "name"), "bf idle");
    EXPECT_EQ(VynSpriteConverter::GetAttribute(e, "label", "none"), "none");
    EXPECT_EQ(VynSpriteConverter::GetFloatAttribute(e, "x"), -2.5f);
    EXPECT_EQ(VynSpriteConverter::GetFloatAttribute(e, "y"), 3.f);
    EXPECT_EQ(VynSpriteConverter::GetFloatAttribute(e, "height", 7.f), 7.f);
    EXPECT_FALSE(VynSpriteConverter::GetFloatAttribute(e, "w").has_value());
    EXPECT_TRUE(VynSpriteConverter::HasAttribute(e, "w"));
    EXPECT_FALSE(VynSpriteConverter::HasAttribute(e, "height"));
}

TEST_F(VynSpriteConverterTest, PlaysEachFrameForItsTimeAndKeepsTheLast) {
    auto* go = engine::GameObject::Create("flash");
    // Kept inactive until all fields are set, so that the component does not start with half of
    // them empty.
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* converter = go->AddComponent<VynSpriteConverter>();
    // The component gets only a pointer to this local, so it has to live until the last frame has
    // run.
    engine::TextAsset atlas("flash", R"(<a><SubTexture name="f0" x="0" y="0" width="4" height="4"/>
        <SubTexture name="f1" x="4" y="0" width="4" height="4"/><SubTexture name="f2" x="8" y="0" width="4" height="4"/></a>)");
    converter->spriteRenderer = renderer;
    converter->texture = texture;
    converter->textAsset = &atlas;
    converter->animTime = 0.1f;
    go->SetActive(true);

    // Records changes only, so the list shows the order of the sprites and not how long each
    // stayed. Three sprites of 0.1 s end after 0.3 s; in the 0.2 s left a loop back to the start
    // would add another 0.
    std::vector<float> shown;
    for (int frame = 0; frame < 50; ++frame) {  // 0.5 s in 10 ms frames
        engine::Engine::RunFrames(1, 0.01);
        // -1 stands for no sprite, so a renderer that was cleared would show up in the list.
        float x = renderer->sprite ? renderer->sprite->rect().x : -1.f;
        if (shown.empty() || shown.back() != x) shown.push_back(x);
    }
    EXPECT_EQ(shown, (std::vector<float>{0.f, 4.f, 8.f}));
}

TEST_F(VynSpriteConverterTest, AnAtlasWithoutFramesLeavesTheSpriteShown) {
    auto* go = engine::GameObject::Create("still");
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // Set before the component runs, and compared again after 20 frames of 10 ms, to show that an
    // empty atlas does not clear the renderer.
    auto before = engine::Sprite::FromTexture(texture);
    renderer->sprite = before;
    auto* converter = go->AddComponent<VynSpriteConverter>();
    engine::TextAsset atlas("empty", "<TextureAtlas/>");
    converter->spriteRenderer = renderer;
    converter->texture = texture;
    converter->textAsset = &atlas;
    go->SetActive(true);
    engine::Engine::RunFrames(20, 0.01);
    EXPECT_EQ(renderer->sprite, before);
}

// Keys are split at commas, and neither blanks, letter case nor the order of the words matters:
// "sing, Left" matches "LEFT sing". An excluded word rules the text out even when all the key
// words occur.
TEST(MappingKeyTest, AllKeyWordsMustOccurAndNoExcludedOne) {
    MappingKey rule;
    rule.key = "sing, Left";
    rule.notKey = "miss";
    EXPECT_TRUE(rule.Matches("  BF NOTE LEFT sing "));
    EXPECT_FALSE(rule.Matches("bf sing left miss"));
    EXPECT_FALSE(rule.Matches("bf sing right"));
    EXPECT_TRUE(rule.MatchesFirst("bf sing right"));  // only "sing" must occur
    // The exclusion also holds when only the first word is compared.
    EXPECT_FALSE(rule.MatchesFirst("bf sing right MISS"));

    MappingKey idle;  // key "idle", no exclusions
    EXPECT_TRUE(idle.Matches("BF idle dance"));
    EXPECT_FALSE(idle.Matches("bf hey"));
}

// "bf sing left" contains the first word of the rule for up, which stands earlier in the list. A
// single pass that accepted either kind of match would return singUp, so all rules must be tried
// for a whole match first.
TEST(AnimatorImporterTest, FindsAWholeMatchBeforeAFirstWordMatch) {
    AnimatorImporter importer;
    MappingKey up;
    up.key = "sing,up";
    up.mappingKey = "singUp";
    MappingKey left;
    left.key = "sing,left";
    left.mappingKey = "singLeft";
    importer.mappingKeys = {up, left};
    // Checked first because the next line dereferences the pointer.
    ASSERT_NE(importer.FindMappingKey("bf sing left"), nullptr);
    EXPECT_EQ(importer.FindMappingKey("bf sing left")->mappingKey, "singLeft");
    EXPECT_EQ(importer.FindMappingKey("bf sing down")->mappingKey, "singUp");  // first word of the first rule
    EXPECT_EQ(importer.FindMappingKey("bf hey"), nullptr);
}

TEST_F(VynSpriteConverterTest, ImporterTemplatesFollowTheAnimationType) {
    auto* gameOver = engine::GameObject::Create("gameOver");
    auto* note = engine::GameObject::Create("note");
    auto* noteLong = engine::GameObject::Create("noteLong");
    auto* tap = engine::GameObject::Create("tap");
    auto* splash = engine::GameObject::Create("splash");
    AnimatorImporter importer;
    importer.gameOverTemplate = gameOver;
    importer.noteTemplate = note;
    importer.noteLongTemplate = noteLong;
    importer.tapAreaTemplate = tap;
    importer.splashSkinTemplate = splash;
    // One row of input and the template it must lead to; null means that no template applies.
    struct Case {
        AnimationType type;
        bool forceTap, forceLong, forceGameOver;
        engine::GameObject* expected;
    };
    // The rows also fix which choice wins: a forced tap area beats a forced long note when both
    // are set, and the forced game over counts for the default type but not for a character.
    const Case cases[] = {
        {AnimationType::SplashSkin, false, false, false, splash}, {AnimationType::Note, true, true, false, tap},
        {AnimationType::Note, false, true, false, noteLong},      {AnimationType::Note, false, false, false, note},
        {AnimationType::Default, false, false, true, gameOver},   {AnimationType::Default, false, false, false, nullptr},
        {AnimationType::Character, false, false, true, nullptr},
    };
    // One importer serves all rows, so each row sets all four inputs and nothing carries over from
    // the row before.
    for (const Case& c : cases) {
        importer.animationType = c.type;
        importer.isForceTapArea = c.forceTap;
        importer.isForceNoteLong = c.forceLong;
        importer.isForceGameOver = c.forceGameOver;
        EXPECT_EQ(importer.GetTemplate(), c.expected) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace starcue
