/*
 * Drives an input field with scripted input and checks its text, its focus and the events it
 * raises. MakeField builds the field with a label and a hint, and the tests then tap the field to
 * focus it before typing. Listeners collect reported values in local vectors, so a test can check
 * both what was reported and how often.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiTest {
protected:
    InputField* MakeField() {
        auto* g = Panel("Field", {0, 0}, {300, 60});
        auto* label = MakeUi("Label", g->transform(), {0, 0}, {300, 60});
        auto* text = label->AddComponent<Text>();
        // Neither text is a raycast target, so a tap at the centre reaches the field's panel
        // rather than the text drawn over it.
        text->raycastTarget = false;
        auto* hint = MakeUi("Hint", g->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        hint->text = "Enter a number";
        hint->raycastTarget = false;
        auto* f = g->AddComponent<InputField>();
        f->textComponent = text;
        f->placeholder = hint;
        return f;
    }
    void Type(const std::string& s) {
        script->Queue(ScriptedInputSource::Frame{}.Type(s));
        Engine::RunFrames(1);
    }
};

TEST_F(InputFieldTest, IntegerFieldTakesDigitsAndReportsEdits) {
    InputField* f = MakeField();
    f->contentType = InputContentType::IntegerNumber;
    std::vector<std::string> changes, ends;
    f->onValueChanged.AddListener([&](std::string v) { changes.push_back(v); });
    f->onEndEdit.AddListener([&](std::string v) { ends.push_back(v); });
    Type("5");
    EXPECT_EQ(f->text(), "") << "not focused yet";
    Tap(Screen({0, 0}));
    EXPECT_TRUE(f->isFocused());
    // The second minus is dropped because it is not at the start; the letter and the point go too,
    // leaving -123.
    Type("-12a-3.");
    EXPECT_EQ(f->text(), "-123");
    EXPECT_EQ(Frame().TextOf("Label"), "-123");
    EXPECT_EQ(Frame().Find("Hint"), nullptr) << "placeholder hidden while there is text";
    script->Queue(ScriptedInputSource::Frame{}.Key(KeyCode::Backspace));
    script->Queue(ScriptedInputSource::Frame{});
    Engine::RunFrames(2);
    EXPECT_EQ(f->text(), "-12");
    EXPECT_TRUE(ends.empty());
    script->Queue(ScriptedInputSource::Frame{}.Key(KeyCode::Return));
    script->Queue(ScriptedInputSource::Frame{});
    Engine::RunFrames(2);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));
    EXPECT_EQ(changes.back(), "-12");
}

TEST_F(InputFieldTest, TapElsewhereEndsEditAndSetTextFilters) {
    InputField* f = MakeField();
    f->characterLimit = 3;
    std::vector<std::string> ends;
    f->onEndEdit.AddListener([&](std::string v) { ends.push_back(v); });
    Tap(Screen({0, 0}));
    // In UTF-8 the é takes two bytes, so the expected three characters fill four bytes.
    Type("héllo");
    EXPECT_EQ(f->text(), "hél") << "three characters, not three bytes";
    Tap(Screen({0, 400}));
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends.size(), 1u);
    // The limit of 3 still holds here; the two digits left after filtering fit within it.
    f->contentType = InputContentType::IntegerNumber;
    f->SetText("a1b2");
    EXPECT_EQ(f->text(), "12");
    f->SetText("");
    EXPECT_NE(Frame().Find("Hint"), nullptr);
}

}  // namespace
}  // namespace engine::testing
