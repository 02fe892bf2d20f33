// Typed numbers are taken only whole and inside their setting's range.
#include "config/SettingRanges.h"

#include <gtest/gtest.h>

TEST(SettingRanges, ATypedNumberIsTakenOnlyWholeAndInsideItsRange)
{
    using vdconfig::ReadWholeNumber;
    // The same text can pass for one setting and fail for another: "0" is taken for ignored lines
    // but refused as a tab stop. The value counts, not the length, so 31 zeros and a 4 read as 4,
    // while 99999999999 is refused.
    const struct {
        const char* text;
        vdconfig::SettingRange range;
        // An optional keeps a refusal apart from real numbers: both 0 and -1 are valid answers in
        // some rows, so neither could stand for "not read".
        std::optional<int> read;
    } cases[] = {
        {"20", vdconfig::kLogicalLineScanRange, 20},
        {" 7 ", vdconfig::kLogicalLineScanRange, 7},
        {"+3", vdconfig::kLogicalLineScanRange, 3},
        {"abc", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"-5", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"0", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"101", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"99999999999", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"12x", vdconfig::kLogicalLineScanRange, std::nullopt},
        {"", vdconfig::kIgnoredLinesRange, std::nullopt},
        {"-", vdconfig::kIgnoredLinesRange, std::nullopt},
        {"-3", vdconfig::kIgnoredLinesRange, std::nullopt},
        {"1e9", vdconfig::kIgnoredLinesRange, std::nullopt},
        {"0", vdconfig::kIgnoredLinesRange, 0},
        {"100000000", vdconfig::kIgnoredLinesRange, 100000000},
        {"0", vdconfig::kTabStopRange, std::nullopt},
        {"1000", vdconfig::kTabStopRange, std::nullopt},
        {"4", vdconfig::kTabStopRange, 4},
        {"-1", vdconfig::kKeySchemeRange, -1},
        {"00000000000000000000000000000004", vdconfig::kTabStopRange, 4},
        {"٣", vdconfig::kTabStopRange, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Decoded as UTF-8 explicitly because one row holds a non-ASCII digit, which must reach
        // the function as that character to be refused as one.
        EXPECT_EQ(ReadWholeNumber(wxString::FromUTF8(c.text), c.range), c.read);
    }
}
