// A selected row's text on its band: kept when it reads, else black or white.
#include <gtest/gtest.h>

#include "themes/ReadableText.h"

using namespace kortaThemes;

TEST(ReadableText, KeepsAReadableTextAndOtherwiseTakesTheBetterOfBlackAndWhite)
{
    struct Row {
        const char* name;
        Color text, band, expected;
    };
    // White on the light grey band has a contrast of only about 1.5 to 1, black about 13.6 to 1,
    // so black replaces it. Dark red on light grey reads well enough and keeps its hue.
    const Row rows[] = {
        {"white on light grey", {255, 255, 255}, {0xD0, 0xD0, 0xD0}, {0, 0, 0}},
        {"white on dark blue stays", {255, 255, 255}, {0x20, 0x30, 0x60}, {255, 255, 255}},
        {"grey on grey on a dark band", {0x60, 0x60, 0x60}, {0x40, 0x40, 0x40}, {255, 255, 255}},
        {"black on white stays", {0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
        {"red on light grey stays", {0xB0, 0, 0}, {0xE0, 0xE0, 0xE0}, {0xB0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ReadableTextOn(r.text, r.band), r.expected);
    }
    // Black against white is the top of the scale, 1.05 / 0.05 = 21, and equal colours are the
    // bottom, 1.
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({9, 90, 200}, {9, 90, 200}), 1.0, 1e-9);
}
