/*
 * Checks the counting and cutting of rich text as plain functions, then the typewriter tween in a
 * running engine. Expected texts come from literals or from StripTags, a separate simple scanner,
 * so the tag parser is not tested against itself.
 */
#include "engine/tween/Typewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestSupport.h"

namespace engine {
namespace {

// Text with the tags taken out, by a plain scan of the known tag forms used below.
std::string StripTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<' && s.find('>', i) != std::string::npos &&
            (s.compare(i, 2, "</") == 0 || s.compare(i, 3, "<b>") == 0 || s.compare(i, 6, "<color") == 0 ||
             s.compare(i, 5, "<size") == 0)) {
            // Lands on the '>', and the loop's own increment steps past it.
            i = s.find('>', i);
            continue;
        }
        out += s[i];
    }
    return out;
}

TEST(Typewriter, NeverShowsHalfATag) {
    const std::string text = "<color=#FF0000>Hi</color> <b>there</b> <size=40>!</size>";
    const std::string visible = "Hi there !";
    ASSERT_EQ(CountVisibleCharacters(text), static_cast<int>(visible.size()));
    // Goes one past the visible count, where the whole text must come back.
    for (int n = 0; n <= static_cast<int>(visible.size()) + 1; ++n) {
        std::string shown = RichTextPrefix(text, n);
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0) << n << ": a prefix of the text";
        // Looking at the last '<' is enough, because in a prefix only the final tag can be cut.
        size_t open = shown.rfind('<');
        EXPECT_TRUE(open == std::string::npos || shown.find('>', open) != std::string::npos) << n << ": " << shown;
        EXPECT_EQ(StripTags(shown), visible.substr(0, std::min<size_t>(n, visible.size()))) << n;
    }
    EXPECT_EQ(RichTextPrefix(text, 0), "");
    EXPECT_EQ(RichTextPrefix(text, 2), "<color=#FF0000>Hi</color>") << "the closing tag comes with its text";
    EXPECT_EQ(RichTextPrefix(text, 100), text);
}

TEST(Typewriter, CountsCharactersNotBytesOrStrayAngles) {
    struct Case { const char* text; int visible; int prefixCount; const char* prefix; };
    // Rejected tags count in full: "<unknown>x" is 9 characters plus the x, making 10. In the
    // third case each character takes three bytes, so a prefix of 1 must hold exactly three.
    const Case cases[] = {
        {"a < b > c", 9, 3, "a <"},                    // not a tag
        {"<unknown>x", 10, 1, "<"},                    // unknown names are text
        {"\xE6\x97\xA5\xE6\x9C\xAC<b>\xE8\xAA\x9E</b>", 3, 1, "\xE6\x97\xA5"},  // never half a UTF-8 character
        {"<#00FF00>go</color>", 2, 1, "<#00FF00>g"},
        {"", 0, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountVisibleCharacters(c.text), c.visible) << c.text;
        EXPECT_EQ(RichTextPrefix(c.text, c.prefixCount), c.prefix) << c.text;
    }
}

// The tween needs engine frames to advance, unlike the string tests above.
class TypewriterTween : public testing::EngineTest {};

TEST_F(TypewriterTween, WritesTheGrowingTextOnlyWhenItChanges) {
    std::vector<std::string> writes;
    const std::string text = "<b>Hello</b> there";  // 11 visible characters
    TweenText([&](const std::string& s) { writes.push_back(s); }, text, 1.1f).SetEase(Ease::Linear);
    // 48 frames make 1.2 s against a duration of 1.1 s, at 0.1 s per character. The first frame
    // reaches 0.25 characters, which floors to 0 and writes "".
    Engine::RunFrames(48, 0.025);  // four frames per character, and a little past the end
    ASSERT_EQ(writes.size(), 12u) << "cleared once, then one write per character";
    EXPECT_EQ(writes.front(), "");
    EXPECT_EQ(writes.back(), text);
    // Write i shows exactly i characters, so none was skipped or repeated.
    for (size_t i = 1; i < writes.size(); ++i) {
        EXPECT_EQ(CountVisibleCharacters(writes[i]), static_cast<int>(i)) << writes[i];
    }
}

}  // namespace
}  // namespace engine
