// Registration, copying, comparing, writing and reading of the compare colour set.
#include "themes/Compare.h"

#include <cstring>
#include <map>

#include "themes/ThemeAssert.h"
#include "themes/XmlHelpers.h"

namespace kortaThemes {

bool Compare::BW = false;

Compare::Compare()
{
    Constructor();
}

Compare::Compare(const Compare& other)
{
    Constructor();
    CopyFrom(other);
}

Compare& Compare::operator=(const Compare& other)
{
    CopyFrom(other);
    return *this;
}

void Compare::Init(Color* color, const char* id)
{
    colors_.emplace_back(color, id);
    colorVector_.push_back(color);
    color->dataIndex_ = colorVector_.size() - 1;
}

void Compare::Init(ColorBgFg* pair, const char* id)
{
    colorsBgFg_.emplace_back(pair, id);
    colorVector_.push_back(&pair->fg_);
    pair->fg_.dataIndex_ = colorVector_.size() - 1;
    colorVector_.push_back(&pair->bg_);
    pair->bg_.dataIndex_ = colorVector_.size() - 1;
}

void Compare::Constructor()
{
    auto& t = textCompare;
    Init(&t.activeLine, "ID_TEXT_ACTIVE_LINE_PAIR");
    Init(&t.activeSplitter3Way, "ID_TEXT_3WAY_SPLITTER");
    Init(&t.alignedBlockBackground, "ID_TEXT_ALIGNED_BLOCK");
    Init(&t.commonText12, "ID_TEXT_COMMON12");
    Init(&t.commonText123, "ID_TEXT_COMMON123");
    Init(&t.commonText23, "ID_TEXT_COMMON23");
    Init(&t.differenceIndicatorBackground, "ID_TEXT_DIFFERENCE_INDICATOR");
    Init(&t.differenceText, "ID_TEXT_DIFFERENCE_PAIR");
    Init(&t.editedBlockBackground, "ID_TEXT_EDITED_BLOCK");
    Init(&t.lineNumberPair, "ID_TEXT_LINE_NUMBER_PAIR");
    Init(&t.matchText, "ID_TEXT_MATCH_PAIR");
    Init(&t.mergeBlockHeader12, "ID_TEXT_NAVIGATION12_PAIR");
    Init(&t.mergeBlockHeader23, "ID_TEXT_NAVIGATION23_PAIR");
    Init(&t.mergedBlockBackground, "ID_TEXT_MERGED_BLOCK");
    Init(&t.relationalLines, "ID_TEXT_RELATIONAL_LINES");
    Init(&t.GCB, "ID_GIT_CONFLICT_BLOCK");
    Init(&t.GCHFB, "ID_GIT_CONFLICT_HIGHLIGHT_PAIR");
    Init(&t.GCT, "ID_GIT_CONFLICT_TEXT");
    Init(&t.GCTD, "ID_GIT_CONFLICT_TEXT_DISABLED");
    Init(&t.GCTL, "ID_GIT_CONFLICT_TEXT_LINK");
    Init(&t.GSIC, "ID_GIT_SELECTED_ITEM_PAIR");
    auto& b = binaryCompare;
    Init(&b.activeLineBackground, "ID_BINARY_ACTIVE_LINE");
    Init(&b.differenceText, "ID_BINARY_DIFFERENCE_PAIR");
    Init(&b.lineNumberPair, "ID_BINARY_LINE_NUMBER");
    Init(&b.matchText, "ID_BINARY_MATCH_PAIR");
    Init(&b.mergeBlock, "ID_BINARY_NAVIGATION_PAIR");
    auto& f = folderCompare;
    Init(&f.activeLineBackground, "ID_FOLDER_ACTIVE_LINE");
    Init(&f.differenceText, "ID_FOLDER_DIFFERENCE");
    Init(&f.existingText, "ID_FOLDER_EXISTING");
    Init(&f.markedColor, "ID_FOLDER_MARKED");
    Init(&f.matchText, "ID_FOLDER_MATCH_PAIR");
    Init(&f.mergeBlock, "ID_FOLDER_NAVIGATION_PAIR");
    Init(&f.newerText, "ID_FOLDER_NEWER");
    Init(&f.olderText, "ID_FOLDER_OLDER");
    Init(&f.splitterColor, "ID_FOLDER_SPLITTER");
    Init(&f.stripeColor, "ID_FOLDER_STRIPE");
    Init(&f.stcdColor, "ID_FOLDER_STCD");
    auto& tb = tableCompare;
    Init(&tb.matchText, "ID_TABLE_MATCH_PAIR");
    Init(&tb.differenceText, "ID_TABLE_DIFFERENCE_PAIR");
    Init(&tb.mergeBlockHeader, "ID_TABLE_NAVIGATION_PAIR");
    Init(&tb.selectedItemHeaderGrad, "ID_TABLE_SELECTED_ITEM_HEADER_GRADIENT_PAIR");
    Init(&tb.lineNumberPair, "ID_TABLE_LINE_NUMBER_PAIR");
    Init(&tb.commonText, "ID_TABLE_COMMON");
    Init(&tb.mergedBlockBackground, "ID_TABLE_MERGED_BLOCK");
    Init(&tb.alignedBlockBackground, "ID_TABLE_ALIGNED_BLOCK");
    Init(&tb.editedBlockBackground, "ID_TABLE_EDITED_BLOCK");
    Init(&tb.selectedItemBackground, "ID_TABLE_SELECTED_ITEM_BACKGROUND");
    Init(&tb.selectedItemHeaderBorder, "ID_TABLE_SELECTED_ITEM_HEADER_BORDER");
    Init(&tb.ghostCellsBorder, "ID_TABLE_GHOST_CELLS_BORDER");
}

void Compare::CopyFrom(const Compare& other)
{
    THEME_ASSERT(colors_.size() == other.colors_.size());
    THEME_ASSERT(colorsBgFg_.size() == other.colorsBgFg_.size());
    textCompare.font = other.textCompare.font;
    binaryCompare.font = other.binaryCompare.font;
    tableCompare.font = other.tableCompare.font;
    for (std::size_t i = 0; i < colors_.size(); ++i)
        *colors_[i].first = *other.colors_[i].first;
    for (std::size_t i = 0; i < colorsBgFg_.size(); ++i)
        *colorsBgFg_[i].first = *other.colorsBgFg_[i].first;
}

xmlNode* Compare::ParseToXML(xmlNode* parent, const char* id, const Color& color)
{
    xmlNode* element = AppendElement(parent, TAG_COLOR);
    SetAttribute(element, ATTRIBUTE_ID, id);
    SetAttribute(element, ATTRIBUTE_VALUE, color.GetString());
    return element;
}

xmlNode* Compare::ParseToXML(xmlNode* parent, const char* id, const ColorBgFg& pair)
{
    xmlNode* element = AppendElement(parent, TAG_COLOR_PAIR);
    SetAttribute(element, ATTRIBUTE_ID, id);
    SetAttribute(element, ATTRIBUTE_FG, pair.fg_.GetString());
    SetAttribute(element, ATTRIBUTE_BG, pair.bg_.GetString());
    return element;
}

void Compare::ParseToXML(xmlNode* parent) const
{
    xmlNode* section = AppendElement(parent, TAG);
    textCompare.font.ParseToXML(section, CATEGORY_TEXT_COMPARE_FONT);
    binaryCompare.font.ParseToXML(section, CATEGORY_BINARY_COMPARE_FONT);
    tableCompare.font.ParseToXML(section, CATEGORY_TABLE_COMPARE_FONT);
    for (const auto& [color, id] : colors_)
        ParseToXML(section, id, *color);
    for (const auto& [pair, id] : colorsBgFg_)
        ParseToXML(section, id, *pair);
}

std::pair<std::string, Color> Compare::ParseColorFromXML(xmlNode* node)
{
    std::pair<std::string, Color> result;
    if (!IsNamed(node, TAG_COLOR))
        return result;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ATTRIBUTE_VALUE))
            result.second.Set(a);
        else if (IsNamed(a, ATTRIBUTE_ID))
            result.first = AttributeText(a);
    }
    return result;
}

std::pair<std::string, ColorBgFg> Compare::ParseColorBgFgFromXML(xmlNode* node)
{
    std::pair<std::string, ColorBgFg> result;
    if (!IsNamed(node, TAG_COLOR_PAIR))
        return result;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ATTRIBUTE_FG))
            result.second.fg_.Set(a);
        else if (IsNamed(a, ATTRIBUTE_BG))
            result.second.bg_.Set(a);
        else if (IsNamed(a, ATTRIBUTE_ID))
            result.first = AttributeText(a);
    }
    return result;
}

bool Compare::ParseFromXML(xmlNode* node)
{
    THEME_ASSERT(!strcmp((const char*)node->name, TAG));
    std::map<std::string, Color*> singles;
    for (const auto& [color, id] : colors_)
        singles.emplace(id, color);
    std::map<std::string, ColorBgFg*> pairs;
    for (const auto& [pair, id] : colorsBgFg_)
        pairs.emplace(id, pair);

    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (textCompare.font.ParseFromXML(child, CATEGORY_TEXT_COMPARE_FONT) ||
            binaryCompare.font.ParseFromXML(child, CATEGORY_BINARY_COMPARE_FONT) ||
            tableCompare.font.ParseFromXML(child, CATEGORY_TABLE_COMPARE_FONT))
            continue;
        auto [colorId, color] = ParseColorFromXML(child);
        if (!colorId.empty()) {
            if (auto it = singles.find(colorId); it != singles.end())
                *it->second = color;
            continue;
        }
        auto [pairId, pair] = ParseColorBgFgFromXML(child);
        if (auto it = pairs.find(pairId); !pairId.empty() && it != pairs.end())
            *it->second = pair;
    }
    return true;
}

const Color* Compare::GetColorFromDataIndex(std::size_t index) const
{
    static const Color black;
    return index < colorVector_.size() ? colorVector_[index] : &black;
}

bool operator==(const Compare& a, const Compare& b)
{
    if (a.textCompare.font != b.textCompare.font || a.binaryCompare.font != b.binaryCompare.font ||
        a.tableCompare.font != b.tableCompare.font)
        return false;
    THEME_ASSERT(a.colors_.size() == b.colors_.size());
    THEME_ASSERT(a.colorsBgFg_.size() == b.colorsBgFg_.size());
    for (std::size_t i = 0; i < a.colors_.size(); ++i)
        if (*a.colors_[i].first != *b.colors_[i].first)
            return false;
    for (std::size_t i = 0; i < a.colorsBgFg_.size(); ++i)
        if (*a.colorsBgFg_[i].first != *b.colorsBgFg_[i].first)
            return false;
    return true;
}

} // namespace kortaThemes
