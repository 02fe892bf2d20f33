// The built-in themes: their key colours, their files in the writer's form, and compare colours that
// keep changed text apart from matching text and intra-line marks apart from their changed line, and an active
// pair's band that stays in the background.
#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "themes/BuiltinThemes.h"
#include "themes/ReadableText.h"
#include "themes/Theme.h"

using namespace kortaThemes;

namespace {

struct KeyColours {
    const char* name;
    std::size_t languages; // "Default" included
    const char* application;
    const char* dockBackground;
    const char* dockText;
    const char* editorFg;
    const char* editorBg;
    const char* matchFg;
    const char* matchBg;
    const char* differenceFg;
    const char* differenceBg;
};

const KeyColours kThemes[] = {
    {"Charcoal", 16, "#293134", "#293134", "#C0C0C0", "#C0C0C0", "#293134", "#C0C0C0", "#293134", "#F92664", "#151B1C"},
    {"Espresso", 11, "#2B2620", "#7E7167", "#181612", "#BDB69F", "#221B13", "#736C51", "#221B13", "#FF0D49", "#332B1E"},
    {"Glitch", 17, "#404040", "#404040", "#B0B0B0", "#DCDCD4", "#303030", "#667066", "#303030", "#E85230", "#292929"},
    {"Midnight", 18, "#24231E", "#31302C", "#A39F96", "#CDCBC2", "#000000", "#878278", "#000000", "#F3ECEB", "#31100B"},
    {"Modern Light", 7, "#F5F5F5", "#F5F5F5", "#444444", "#000000", "#FFFFFF", "#454B5F", "#FFFFFF", "#FF0000", "#E0E1E9"},
    {"Ore", 16, "#202020", "#202020", "#606060", "#626A66", "#0F0F0F", "#505753", "#0F0F0F", "#DA644E", "#2D2D2D"},
    {"Slate", 5, "#484848", "#606060", "#FFFFFF", "#FFFFFF", "#161616", "#747474", "#2F2F2F", "#DB4D33", "#362727"},
    {"Sterling", 7, "#EBEFF3", "#BDC3CA", "#41454A", "#252131", "#FFFFFF", "#484758", "#FFFFFF", "#D32C27", "#DEE0E2"},
    {"Titanium", 11, "#DADADA", "#4B4B4B", "#DCDCD4", "#DCDCD4", "#262626", "#8C8C8C", "#2F2F2F", "#EF1D1D", "#1E2B37"},
    {"Twilight", 15, "#24231E", "#31302C", "#A39F96", "#CDCBC2", "#000000", "#C0C0C0", "#293134", "#F92664", "#151B1C"},
};

void PrintTo(const KeyColours& k, std::ostream* os)
{
    *os << k.name;
}

Theme LoadBuiltin(const char* name)
{
    const BuiltinThemeText text = FindBuiltinThemeText(name);
    Theme theme;
    EXPECT_NE(text.data, nullptr) << name;
    if (text.data) {
        EXPECT_TRUE(theme.Load(std::string(reinterpret_cast<const char*>(text.data), text.length))) << name;
    }
    return theme;
}

std::string Text(const char* name)
{
    const BuiltinThemeText text = FindBuiltinThemeText(name);
    return text.data ? std::string(reinterpret_cast<const char*>(text.data), text.length) : std::string();
}

class BuiltinTheme : public testing::TestWithParam<KeyColours> {};

TEST_P(BuiltinTheme, CarriesItsKeyColours)
{
    const KeyColours& k = GetParam();
    const Theme t = LoadBuiltin(k.name);
    EXPECT_EQ(t.windowLayout_.applicationBackground.color_, Color(k.application));
    EXPECT_EQ(t.windowLayout_.dockablePanelBackground.color_, Color(k.dockBackground));
    EXPECT_EQ(t.windowLayout_.dockablePanelText.color_, Color(k.dockText));
    EXPECT_EQ(t.editor_.plainText_, ColorBgFg(Color(k.editorBg), Color(k.editorFg)));
    EXPECT_EQ(t.compare_.textCompare.matchText, ColorBgFg(Color(k.matchBg), Color(k.matchFg)));
    EXPECT_EQ(t.compare_.textCompare.differenceText, ColorBgFg(Color(k.differenceBg), Color(k.differenceFg)));
    EXPECT_EQ(t.languages_.size() + (t.languages_.GetDefaultLanguage() ? 1 : 0), k.languages);
}

// Every key of every section is in the file, so nothing is left to the readers' defaults.
TEST_P(BuiltinTheme, IsACompleteFileInTheWritersForm)
{
    const std::string text = Text(GetParam().name);
    const Theme theme = LoadBuiltin(GetParam().name);
    EXPECT_EQ(theme.Dump(), text);
    Theme again;
    ASSERT_TRUE(again.Load(theme.Dump()));
    EXPECT_EQ(again.Dump(), theme.Dump());
    for (const auto& [key, colour] : theme.windowLayout_.controlIdColors_)
        EXPECT_TRUE(colour->loadedFlag_) << key;
    for (const auto& [key, gradient] : theme.windowLayout_.controlIdGradients_)
        EXPECT_TRUE(gradient->loadedFlag_) << key;
}

// A channel in linear light, for the colour difference below.
double Linear(std::uint8_t channel)
{
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// CIE76 colour difference in CIELAB (D65): about 2.3 is just noticeable, above 20 clearly different.
double DeltaE(const Color& a, const Color& b)
{
    auto lab = [](const Color& c) {
        const double r = Linear(c.Red()), g = Linear(c.Green()), bl = Linear(c.Blue());
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// Thresholds of the checks below: text that must be read, and colours that must be told apart.
constexpr double kReadableText = 3.0;
constexpr double kEmphasisedText = 4.5;
constexpr double kDistinctText = 20.0;
// Some themes' tabulated keys mark a changed line mainly by its text colour; its background only has to
// be noticeably different.
constexpr double kNoticeableRow = 2.3;

struct CompareView {
    const char* view;
    const ColorBgFg& match;
    const ColorBgFg& difference;
    const Color& common;
};

TEST_P(BuiltinTheme, ChangedTextStandsOutAndIntraLineMarksStandOutFromTheirLine)
{
    const Theme t = LoadBuiltin(GetParam().name);
    const Compare& c = t.compare_;
    const CompareView views[] = {
        {"text 1-2", c.textCompare.matchText, c.textCompare.differenceText, c.textCompare.commonText12},
        {"text 1-2-3", c.textCompare.matchText, c.textCompare.differenceText, c.textCompare.commonText123},
        {"text 2-3", c.textCompare.matchText, c.textCompare.differenceText, c.textCompare.commonText23},
        {"table", c.tableCompare.matchText, c.tableCompare.differenceText, c.tableCompare.commonText},
    };
    for (const CompareView& v : views) {
        SCOPED_TRACE(v.view);
        EXPECT_GE(ContrastRatio(v.difference.fg_, v.difference.bg_), kReadableText);
        EXPECT_GE(DeltaE(v.difference.fg_, v.match.fg_), kDistinctText);
        EXPECT_GE(DeltaE(v.difference.bg_, v.match.bg_), kNoticeableRow);
        // Inside a changed line, common parts are drawn on the line's background beside the marks.
        EXPECT_GE(ContrastRatio(v.common, v.difference.bg_), kReadableText);
        EXPECT_GE(DeltaE(v.common, v.difference.fg_), kDistinctText);
    }
    EXPECT_GE(ContrastRatio(c.binaryCompare.differenceText.fg_, c.binaryCompare.differenceText.bg_), kReadableText);
    for (const ColorBgFg* emphasised : {&c.textCompare.activeLine, &c.textCompare.mergeBlockHeader12,
                                        &c.textCompare.mergeBlockHeader23, &c.binaryCompare.mergeBlock,
                                        &c.tableCompare.mergeBlockHeader, &c.folderCompare.mergeBlock})
        EXPECT_GE(ContrastRatio(emphasised->fg_, emphasised->bg_), kEmphasisedText) << emphasised->fg_.GetString();
    EXPECT_GE(ContrastRatio(c.textCompare.lineNumberPair.fg_, c.textCompare.lineNumberPair.bg_), kReadableText);
    for (const Color* folderText : {&c.folderCompare.newerText, &c.folderCompare.olderText,
                                    &c.folderCompare.existingText, &c.folderCompare.differenceText})
        EXPECT_GE(ContrastRatio(*folderText, c.folderCompare.matchText.bg_), kReadableText) << folderText->GetString();
}

// The band of the active pair fills the strip between two panes: it must be seen against the strip's own colour
// without outweighing the text beside it, and the linking lines drawn over it must stay visible.
TEST_P(BuiltinTheme, TheActivePairBandIsQuieterThanTheText)
{
    const Theme t = LoadBuiltin(GetParam().name);
    const Color& band = t.compare_.textCompare.activeSplitter3Way;
    const Color& strip = t.windowLayout_.dockablePanelBackground.color_;
    const ColorBgFg& text = t.compare_.textCompare.matchText;
    const double textContrast = ContrastRatio(text.fg_, text.bg_);
    EXPECT_GE(DeltaE(band, strip), 10.0);
    EXPECT_LT(ContrastRatio(band, strip), std::min(textContrast, 2.0));
    EXPECT_LT(ContrastRatio(band, text.bg_), textContrast);
    EXPECT_GE(ContrastRatio(t.compare_.textCompare.relationalLines, band), 1.8);
    EXPECT_GE(DeltaE(t.compare_.textCompare.relationalLines, band), 15.0);
}

INSTANTIATE_TEST_SUITE_P(Themes, BuiltinTheme, testing::ValuesIn(kThemes), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

TEST(BuiltinThemes, EveryEmbeddedThemeIsInTheTable)
{
    std::size_t found = 0;
    for (const BuiltinThemeText& text : BuiltinThemeTexts()) {
        const bool known = std::any_of(std::begin(kThemes), std::end(kThemes),
                                       [&](const KeyColours& k) { return std::string(k.name) == text.name; });
        EXPECT_TRUE(known) << text.name;
        found += known;
    }
    EXPECT_EQ(found, std::size(kThemes));
    EXPECT_EQ(FindBuiltinThemeText("Classic").data, nullptr);
}

} // namespace
