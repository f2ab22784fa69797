/*
 * Tests address checking, mark folding and pattern filling through tables of inputs and expected
 * results, plus one test with very long addresses. The table tests use EXPECT and print the
 * failing input, so one bad row does not hide the rows after it.
 */
#include "foundation/TextUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <string>

namespace starcue {
namespace {

TEST(TextUtils, EmailAddresses) {
    struct Case { std::string text; bool valid; };
    // The refused rows cover each rule: the number of domain labels, empty pieces, hyphens at a
    // label's edge, a second '@', blanks, an empty side and a non-ASCII letter.
    const Case cases[] = {
        {"player@example.com", true},
        {"PLAYER@EXAMPLE.COM", true},
        {"first.last+tag@mail.example.org", true},
        {"o'neil!#$%&*/=?^_`{|}~-@x-y.io", true},
        {"a@b.c", true},
        {"player@example.com\n", true},  // one trailing line break is tolerated
        {"player@example.com\n\n", false},
        {"player@localhost", false},     // no dot in the domain
        {"player@example.com.", false},
        {"player@example..com", false},
        {".player@example.com", false},
        {"pla..yer@example.com", false},
        {"player.@example.com", false},
        {"player@-example.com", false},
        {"player@example-.com", false},
        {"a@b@example.com", false},
        {" player@example.com", false},
        {"player@example.com ", false},
        {"mail me: player@example.com", false},
        {"@example.com", false},
        {"player@", false},
        {"spieler@bücher.de", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtils::IsValidEmail(c.text), c.valid) << c.text;
}

// The first address must be read to its end to pass. In the second the long local part is valid,
// so the refusal comes from the empty first domain label, after the whole local part was read.
TEST(TextUtils, EmailCheckCopesWithHugeInput) {
    const std::string local(200000, 'a');
    EXPECT_TRUE(TextUtils::IsValidEmail(local + "@" + std::string(100000, 'b') + ".com"));
    EXPECT_FALSE(TextUtils::IsValidEmail(local + "." + local + "!@" + std::string(100000, '.')));
}

TEST(TextUtils, RemovesVietnameseMarks) {
    struct Case { const char* text; const char* plain; };
    // The two long rows run through the fold table in both cases, with one plain letter expected
    // for each marked one. In the last row a blank stands where the third byte should be, and 0xFF
    // starts no sequence.
    const Case cases[] = {
        {"Tiếng Việt", "Tieng Viet"},
        {"ĐẠI", "DAI"},
        {"áàảãạâấầẩẫậăắằẳẵặđéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ",
         "aaaaaaaaaaaaaaaaadeeeeeeeeeeeiiiiiooooooooooooooooouuuuuuuuuuuyyyyy"},
        {"ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶĐÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴ",
         "AAAAAAAAAAAAAAAAADEEEEEEEEEEEIIIIIOOOOOOOOOOOOOOOOOUUUUUUUUUUUYYYYY"},
        {"Señor 日本 ö", "Señor 日本 ö"},  // letters outside the table stay
        {"", ""},
        {"bad \xC3", "bad \xC3"},          // a cut-off sequence passes through
        {"\xE1\xBA x \xFF", "\xE1\xBA x \xFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtils::RemoveVietnameseMarks(c.text), c.plain) << c.text;
}

TEST(TextUtils, FillsNumberedPlacesWithTheirArguments) {
    struct Case { const char* pattern; const char* filled; };
    // Three arguments make 2 the highest usable index, so "{3}" checks the first one past the end.
    // The 20-digit place must be refused by its length, before a conversion that would throw.
    const std::vector<std::string> args{"1,200", "7", "<b>"};
    const Case cases[] = {
        {"Score:{0} - High score: {1}", "Score:1,200 - High score: 7"},
        {"{0:#,###0} {1:0.#}", "1,200 7"},   // the format part was applied by the caller
        {"{2}{2}", "<b><b>"},
        {"{3} and {x} and {", "{3} and {x} and {"},  // nothing to put there: kept
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextUtils::FillIndexed(c.pattern, args), c.filled) << c.pattern;
}

}  // namespace
}  // namespace starcue
