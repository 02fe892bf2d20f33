// Reading and writing the Editor section.
#include "themes/Editor.h"

#include "themes/ThemeAssert.h"
#include "themes/XmlHelpers.h"

namespace kortaThemes {

// Converts the Editor section to and from XML. ForEachPair and ForEachColor are the single tables
// that tie category names to members: writing walks them to emit elements, and reading walks them
// to find the member for a category. A member added to a table is therefore both written and read,
// while one left out is silently skipped by both. The active-line flag is in neither table and is
// handled separately. Self is deduced as const Editor when writing and Editor when reading.
template <typename Self, typename Visit> void Editor::ForEachPair(Self& self, Visit visit)
{
    visit(CATEGORY_PLAIN_TEXT, self.plainText_);
    visit(CATEGORY_SELECTED_TEXT, self.selectedText_);
    visit(CATEGORY_ACTIVE_LINE, self.activeLine_);
    visit(CATEGORY_ACTIVE_COLUMN, self.activeColumn_);
    visit(CATEGORY_HIGHLIGHT_ALL, self.highlightAll_);
    visit(CATEGORY_TAGS, self.tags_);
    visit(CATEGORY_AUTO_TEMPLATES, self.autoTemplates_);
    visit(CATEGORY_FOLDING_CONTROLS, self.foldingControls_);
    visit(CATEGORY_BRACE_HIGHLIGHT, self.braceHighlight_);
    visit(CATEGORY_LINE_NUMBERS_AND_RULERS, self.rulerLineNumberColumn_);
    visit(CATEGORY_HIGHLIGHTED_CONTROL_ITEM, self.highlightedControlItem_);
    visit(CATEGORY_HIGHLIGHTED_CONTROL_ITEM_INACTIVE, self.highlightedControlItemInactive_);
}

template <typename Self, typename Visit> void Editor::ForEachColor(Self& self, Visit visit)
{
    visit(CATEGORY_SPACES_TABS_LINE_ENDS, self.spacesTabsLineEnds_);
    visit(CATEGORY_BOOKMARKS, self.bookmarks_);
    visit(CATEGORY_COLUMN_MARKER, self.columnMarker_);
    visit(CATEGORY_READ_ONLY_BACKGROUND, self.readOnlyBackground_);
    visit(CATEGORY_LCI_SAVED, self.lineChangeIndicatorSaved_);
    visit(CATEGORY_LCI_UNSAVED, self.lineChangeIndicatorUnsaved_);
}

void Editor::ParseColorToXML(xmlNode* parent, const std::string& category, const Color& color)
{
    xmlNode* element = AppendElement(parent, TAG_COLOR);
    SetAttribute(element, ATTRIBUTE_CATEGORY, category);
    SetAttribute(element, ATTRIBUTE_VALUE, color.GetString());
}

void Editor::ParseBooleanToXML(xmlNode* parent, const std::string& category, bool value)
{
    xmlNode* element = AppendElement(parent, TAG_BOOLEAN);
    SetAttribute(element, ATTRIBUTE_CATEGORY, category);
    SetAttribute(element, ATTRIBUTE_VALUE, value ? VALUE_TRUE : VALUE_FALSE);
}

// An empty category in the result means no usable element: either the tag differs or "Category" is
// missing or empty. The caller tests this to go on to the next kind of element.
std::pair<std::string, Color> Editor::ParseColorFromXML(xmlNode* node)
{
    std::pair<std::string, Color> result;
    if (!IsNamed(node, TAG_COLOR))
        return result;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ATTRIBUTE_CATEGORY))
            result.first = AttributeText(a);
        else if (IsNamed(a, ATTRIBUTE_VALUE))
            result.second.Set(a);
    }
    return result;
}

std::pair<std::string, bool> Editor::ParseBooleanFromXML(xmlNode* node)
{
    std::pair<std::string, bool> result{std::string(), false};
    if (!IsNamed(node, TAG_BOOLEAN))
        return result;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ATTRIBUTE_CATEGORY))
            result.first = AttributeText(a);
        else if (IsNamed(a, ATTRIBUTE_VALUE))
            result.second = AttributeText(a) == VALUE_TRUE;
    }
    return result;
}

void Editor::ParseToXML(xmlNode* parent) const
{
    xmlNode* section = AppendElement(parent, TAG);
    ForEachPair(*this, [&](const char* category, const ColorBgFg& pair) { pair.ParseToXML(section, category); });
    ForEachColor(*this,
                 [&](const char* category, const Color& color) { ParseColorToXML(section, category, color); });
    // Shares the category "Active Line" with a colour pair; the element name "Boolean" keeps the
    // two apart on reading.
    ParseBooleanToXML(section, CATEGORY_ACTIVE_LINE, activeLineColoring_);
}

bool Editor::ParseFromXML(xmlNode* node)
{
    THEME_ASSERT(IsNamed(node, TAG));
    // Only these two pairs get fixed values before reading, so a section without them does not
    // keep those of an earlier theme. Other members keep their current value when their element is
    // absent.
    highlightedControlItem_ = ColorBgFg(Color(9, 80, 208), Color(255, 255, 255));
    highlightedControlItemInactive_ = ColorBgFg(Color(176, 176, 176), Color(0, 0, 0));

    for (xmlNode* child = node->children; child; child = child->next) {
        // libxml2 also lists white space and comments between elements as child nodes.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // Each child is tried as a pair, then a colour, then a flag, and the first form with a
        // category claims it. An unknown category matches no member and is ignored; if a category
        // is repeated, the last element wins.
        if (const auto pair = ColorBgFg::ParseFromXML(child); !pair.first.empty()) {
            ForEachPair(*this, [&](const char* name, ColorBgFg& member) {
                if (pair.first == name)
                    member = pair.second;
            });
        } else if (const auto color = ParseColorFromXML(child); !color.first.empty()) {
            ForEachColor(*this, [&](const char* name, Color& member) {
                if (color.first == name)
                    member = color.second;
            });
        } else if (auto [flagCategory, value] = ParseBooleanFromXML(child); flagCategory == CATEGORY_ACTIVE_LINE) {
            activeLineColoring_ = value;
        }
    }
    return true;
}

} // namespace kortaThemes
