// Full case folding of UTF-8 text, in a copy and in place: both must give the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/CaseFold.h"

namespace {

TEST(CaseFold, InPlaceFoldsAsTheCopyDoes)
{
    const struct {
        const char* name;
        std::string text;
        std::string folded;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII only", "Hello, World 42 [@Z`]", "hello, world 42 [@z`]"},
        {"a sharp s after ASCII grows the text", "STRA\xC3\x9F" "E", "strasse"},
        {"Greek capitals then ASCII", "\xCE\xA3\xCE\xA9 AB", "\xCF\x83\xCF\x89 ab"},
        {"a capital I with a dot", "I\xC4\xB0", "ii\xCC\x87"},
        {"a bad byte stays, what follows still folds", "AB\xFF" "CD", "ab\xFF" "cd"},
        {"a cut sequence at the end stays", "XY\xC3", "xy\xC3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vd::FoldCaseUtf8(c.text), c.folded);
        std::string text = c.text;
        vd::FoldCaseUtf8InPlace(text);
        EXPECT_EQ(text, c.folded);
    }
}

} // namespace
