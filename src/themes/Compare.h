// The compare colour set of a theme: three fonts and 68 colours registered under 49 fixed identifiers.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "themes/ColorBgFg.h"
#include "themes/Font.h"

namespace kortaThemes {

class Compare {
public:
    static constexpr const char* TAG = "Compare";
    static constexpr const char* TAG_COLOR = "Color";
    static constexpr const char* TAG_COLOR_PAIR = "ColorPair";
    static constexpr const char* ATTRIBUTE_ID = "ID";
    static constexpr const char* ATTRIBUTE_VALUE = "Value";
    static constexpr const char* ATTRIBUTE_FG = "Foreground";
    static constexpr const char* ATTRIBUTE_BG = "Background";
    static constexpr const char* CATEGORY_TEXT_COMPARE_FONT = "Text Compare Font";
    static constexpr const char* CATEGORY_BINARY_COMPARE_FONT = "Binary Compare Font";
    static constexpr const char* CATEGORY_TABLE_COMPARE_FONT = "Table Compare Font";
    static constexpr std::size_t kColorCount = 68;

    // While set, every request for a compare set gets the black-and-white set (printing without colour).
    static bool BW;

    Compare();
    Compare(const Compare& other);
    Compare& operator=(const Compare& other);

    void CopyFrom(const Compare& other);
    void Init(Color* color, const char* id);
    void Init(ColorBgFg* pair, const char* id);
    void Constructor();

    void ParseToXML(xmlNode* parent) const;
    static xmlNode* ParseToXML(xmlNode* parent, const char* id, const Color& color);
    static xmlNode* ParseToXML(xmlNode* parent, const char* id, const ColorBgFg& pair);
    // Reads a "Compare" element into the set; what it does not name keeps its value. Always true.
    bool ParseFromXML(xmlNode* node);
    static std::pair<std::string, Color> ParseColorFromXML(xmlNode* node);
    static std::pair<std::string, ColorBgFg> ParseColorBgFgFromXML(xmlNode* node);

    // The colour with that data index; one shared black colour for an index past the end.
    const Color* GetColorFromDataIndex(std::size_t index) const;

    friend bool operator==(const Compare& a, const Compare& b);

    std::vector<const Color*> colorVector_;
    std::vector<std::pair<Color*, const char*>> colors_;
    std::vector<std::pair<ColorBgFg*, const char*>> colorsBgFg_;

    struct {
        Font font;
        ColorBgFg activeLine;
        Color activeSplitter3Way, alignedBlockBackground, commonText12, commonText123, commonText23,
            differenceIndicatorBackground;
        ColorBgFg differenceText;
        Color editedBlockBackground;
        ColorBgFg lineNumberPair, matchText, mergeBlockHeader12, mergeBlockHeader23;
        Color mergedBlockBackground, relationalLines, GCB;
        ColorBgFg GCHFB;
        Color GCT, GCTD, GCTL;
        ColorBgFg GSIC;
    } textCompare;

    struct {
        Font font;
        ColorBgFg matchText, differenceText, mergeBlockHeader, selectedItemHeaderGrad, lineNumberPair;
        Color commonText, mergedBlockBackground, alignedBlockBackground, editedBlockBackground,
            selectedItemBackground, selectedItemHeaderBorder, ghostCellsBorder;
    } tableCompare;

    struct {
        Font font;
        Color activeLineBackground;
        ColorBgFg differenceText, lineNumberPair, matchText, mergeBlock;
    } binaryCompare;

    struct {
        Color activeLineBackground, differenceText, existingText, markedColor;
        ColorBgFg matchText, mergeBlock;
        Color newerText, olderText, splitterColor, stripeColor, stcdColor;
    } folderCompare;
};

} // namespace kortaThemes
