/*
 * Checks interface text from markup parsing to the recorded draw commands. Most tests build a Text
 * on a fresh canvas, render a frame and look up the runs by object name; others call the parser,
 * the layout or the font lookup directly. Positions and widths are compared with small tolerances.
 */
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class TextTest : public RenderTest {
protected:
    // Each call makes another canvas, so a test that needs two texts gets two canvases and must
    // tell the texts apart by name. The size is fixed at 20, which the pixel-size expectations
    // below depend on.
    Text* MakeText(const std::string& name, const std::string& content, Vector2 size = {400, 100}) {
        auto* canvas = MakeCanvas();
        auto* t = MakeUi(name, canvas->transform(), {0, 0}, size)->AddComponent<Text>();
        t->text = content;
        t->fontSize = 20;
        return t;
    }
};

TEST_F(TextTest, RichTextColourTagsMakeSeparateColouredRuns) {
    Text* t = MakeText("Label", "AB<color=#FF0000>CD</color>EF");
    t->color = {1, 1, 1, 0.5f};
    auto runs = Frame().FindAll("Label");
    ASSERT_EQ(runs.size(), 3u);
    const char* texts[] = {"AB", "CD", "EF"};
    // The tag replaces red, green and blue only: the middle run is red but keeps the component's
    // alpha of 0.5.
    const Color colours[] = {{1, 1, 1, 0.5f}, {1, 0, 0, 0.5f}, {1, 1, 1, 0.5f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i]->kind, DrawKind::Text);
        EXPECT_EQ(runs[i]->text, texts[i]);
        EXPECT_EQ(runs[i]->color, colours[i]) << texts[i];
        EXPECT_EQ(runs[i]->fontSize, 20);
        if (i > 0) {
            EXPECT_NEAR(runs[i]->bounds.x, runs[i - 1]->bounds.xMax(), 1.5f) << "runs follow each other";
        }
    }
    EXPECT_EQ(Frame().TextOf("Label"), "ABCDEF");
}

TEST_F(TextTest, ParsesBoldSizeNestingAndLeavesBrokenTagsAsText) {
    struct Case {
        const char* markup;
        const char* plain;
        size_t runs;
    };
    // Closing an inner tag returns to the outer style, so the nested colours give three runs: a, b
    // and c. An unclosed tag, an unknown name or a size that is not a number stays in the text as
    // written and leaves a single run.
    const Case cases[] = {
        {"<b>Hi</b> there", "Hi there", 2},
        {"<size=30>Big</size>small", "Bigsmall", 2},
        {"<color=red>a<color=#00FF00>b</color>c</color>", "abc", 3},
        {"<color=#FF0000>never closed", "<color=#FF0000>never closed", 1},
        {"<colour=red>x</colour>", "<colour=red>x</colour>", 1},
        {"a < b > c", "a < b > c", 1},
        {"<size=abc>x</size>", "<size=abc>x</size>", 1},
    };
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.markup, {}, true);
        std::string joined;
        for (auto& r : runs) joined += r.text;
        EXPECT_EQ(joined, c.plain) << c.markup;
        EXPECT_EQ(runs.size(), c.runs) << c.markup;
    }
    auto runs = ParseRichText("<b>x</b><size=30>y</size>", {}, true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_EQ(runs[1].style.size, 30);
    // With rich text off even a well-formed tag is kept as plain characters.
    EXPECT_EQ(ParseRichText("<b>x</b>", {}, false).front().text, "<b>x</b>") << "rich text off";
}

TEST_F(TextTest, WrapsAlignsAndReportsPreferredSize) {
    Text* t = MakeText("Wrap", "one two three four five six seven", {120, 300});
    EXPECT_GT(t->preferredWidth(), 120.f) << "one line when not wrapped";
    EXPECT_GT(t->Layout(1.f, true).lineCount, 1);
    auto runs = Frame().FindAll("Wrap");
    ASSERT_GE(runs.size(), 2u);
    // The y axis points up, so a later line has the smaller y.
    EXPECT_LT(runs[1]->bounds.y, runs[0]->bounds.y) << "second line below the first";
    // One unit more than the 120 of the box, to allow for rounding.
    for (auto* r : runs) EXPECT_LE(r->bounds.width, 121.f);

    Text* centred = MakeText("Centred", "Hi", {400, 100});
    centred->alignment = TextAnchor::MiddleCenter;
    const DrawCommand* c = Frame().Find("Centred");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->bounds.center().x, 360.f, 1.f);
    EXPECT_NEAR(c->bounds.center().y, 640.f, 1.f);
    float h1 = centred->preferredHeight();
    centred->text = "Hi\nthere";
    // The line break alone makes the second line, as the box is far wider than the words; at the
    // default line spacing of 1 two lines are twice as high as one.
    EXPECT_NEAR(centred->preferredHeight(), 2 * h1, 1.f);
}

TEST_F(TextTest, CanvasScaleDrawsGlyphsAtScreenPixelSize) {
    Text* t = MakeText("Scaled", "Hello");
    t->canvas()->SetScaleFactor(2.f);
    const DrawCommand* c = Frame().Find("Scaled");
    ASSERT_NE(c, nullptr);
    // Font size 20 times the canvas scale of 2 gives glyphs of 40 pixels.
    EXPECT_EQ(c->fontSize, 40);
}

TEST_F(TextTest, CjkCharactersFallBackToTheCjkFace) {
    Text* t = MakeText("Mixed", "Hi 日本語");
    const DrawList& f = Frame();
    auto runs = f.FindAll("Mixed");
    // The text is split where the face changes, and the space stays with the first run, which
    // keeps the active font.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1]->text, "日本語");
    ASSERT_NE(f.FontOf(*runs[1]), nullptr);
    EXPECT_NE(f.FontOf(*runs[1])->path().string().find("CJK"), std::string::npos);
    EXPECT_EQ(f.FontOf(*runs[0]), t->activeFont().get());
    EXPECT_GT(runs[1]->bounds.width, 0.f);

    auto ja = Font::ForLanguage("ja");
    ASSERT_NE(ja, nullptr);
    EXPECT_TRUE(ja->HasGlyph(U'語'));
    // A language with no face of its own gets the very same default object, not a copy.
    EXPECT_EQ(Font::ForLanguage("de"), Font::Default());
    EXPECT_EQ(Font::GetBuiltin("Arial.ttf"), Font::Default());
}

TEST_F(TextTest, MissingFontFileIsReportedAndDrawsNothing) {
    LogCapture log;
    EXPECT_EQ(Font::FromFile("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/font.ttf"));
    Font::SetSystemFontFolder("/nonexistent");
    // Made after the folder is changed: a new Text has no fallback face cached yet, so its first
    // lookup already meets the missing folder.
    Text* t = MakeText("NoFont", "text");
    EXPECT_EQ(Frame().Find("NoFont"), nullptr);
    // Without a face Layout returns an empty result, hence a width of zero.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 0.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no interface font"));
}

}  // namespace
}  // namespace engine::testing
