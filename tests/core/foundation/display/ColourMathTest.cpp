// Colour calculations: darker, brighter, light tests, dimming and the folder-compare text colour by status.
#include <gtest/gtest.h>

#include "foundation/display/ColourMath.h"

using vd::Rgb;

TEST(ColourMath, DarkerAndBrighterStopAtTheirLimits)
{
    EXPECT_EQ(korta_util::GetDarkerColor(Rgb{25, 26, 255}), (Rgb{25, 6, 235}));
    EXPECT_EQ(korta_util::GetBrighterColor(Rgb{240, 0, 100}), (Rgb{255, 20, 120}));
    EXPECT_EQ(korta_util::GetBrighterColor(Rgb{235, 236, 255}), (Rgb{255, 255, 255}));
}

TEST(ColourMath, LightColourAndLightThemeTests)
{
    struct Case {
        Rgb colour;
        bool lightColour;
        bool lightTheme; // the colour read as a theme's text colour
    } cases[] = {
        {{200, 100, 200}, true, false},  // one dark channel: still light
        {{200, 100, 100}, false, true},  // two dark channels
        {{125, 126, 126}, true, false},  // 125 counts as dark, 126 does not
        {{0, 0, 0}, false, true},        // black text: light theme
        {{101, 100, 100}, false, true},  // one bright text channel is allowed
        {{101, 101, 100}, false, false}, // two are not
        {{255, 255, 255}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b));
        EXPECT_EQ(korta_util::IsLightColor(c.colour), c.lightColour);
        EXPECT_EQ(korta_util::IsLightTheme(c.colour), c.lightTheme);
    }
}

TEST(ColourMath, DimmingMovesTowardsWhiteOrBlack)
{
    Rgb light{0, 128, 255};
    korta_util::VD_DimColor(light, true, 0.6);
    EXPECT_EQ(light, (Rgb{153, 204, 254})); // never pure white

    Rgb dark{0, 128, 255};
    korta_util::VD_DimColor(dark, false, 0.6);
    EXPECT_EQ(dark, (Rgb{0, 76, 153}));

    // Factors out of range stay inside the channel instead of wrapping around.
    Rgb over{200, 10, 0};
    korta_util::VD_DimColor(over, false, 1.5);
    EXPECT_EQ(over, (Rgb{255, 15, 0}));
    Rgb under{200, 10, 0};
    korta_util::VD_DimColor(under, true, -2.0);
    EXPECT_EQ(under, (Rgb{90, 0, 0}));
}

TEST(ColourMath, FolderCompareTextColourByStatus)
{
    vd::FolderCompareColours set;
    set.matchTextBg = {255, 255, 255};
    set.matchTextFg = {1, 1, 1};
    set.newerText = {2, 2, 2};
    set.olderText = {3, 3, 3};
    set.stcdColor = {4, 4, 4};
    set.differenceText = {5, 5, 5};
    set.existingText = {6, 6, 6};
    const Rgb windowText{9, 9, 9};

    struct Row {
        std::initializer_list<int> statuses;
        Rgb expected;
    } rows[] = {
        {{1, 2, 13, 0, 3, 4, 14, 19, 22, 200}, set.matchTextFg},
        {{5, 7}, set.newerText},
        {{6, 8}, set.olderText},
        {{9, 10}, set.stcdColor},
        {{11, 12, 20, 21}, set.differenceText},
        {{15, 16, 17, 18}, set.existingText},
    };
    for (const auto& row : rows)
        for (int status : row.statuses) {
            SCOPED_TRACE(status);
            EXPECT_EQ(vd::FmsTextRgb(static_cast<unsigned char>(status), false, &set, windowText), row.expected);
            EXPECT_EQ(vd::FmsTextRgb(static_cast<unsigned char>(status), true, nullptr, windowText), windowText);
        }
}

TEST(ColourMath, DimmedFolderCompareTextFollowsTheMatchBackground)
{
    vd::FolderCompareColours set = vd::DefaultFolderCompareColours();
    set.differenceText = {200, 0, 0};
    // Light background: the text fades towards white.
    EXPECT_EQ(vd::FmsTextRgb(11, true, &set, {}), (Rgb{233, 153, 153}));
    // Dark background: towards black.
    set.matchTextBg = {30, 30, 30};
    EXPECT_EQ(vd::FmsTextRgb(11, true, &set, {}), (Rgb{120, 0, 0}));
}

TEST(ColourMath, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite)
{
    struct Case {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{90, 90, 90}, {90, 90, 90}, 1.0},
        // Grey #777777 on white falls just short of the 4.5 readable text needs.
        {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
        // Pure red on black: only the red channel lights.
        {{255, 0, 0}, {0, 0, 0}, 5.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(vd::ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(vd::ContrastRatio(c.a, c.b), vd::ContrastRatio(c.b, c.a)) << "either way round";
    }
    EXPECT_DOUBLE_EQ(vd::RelativeLuminance({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(vd::RelativeLuminance({255, 255, 255}), 1.0);
}
