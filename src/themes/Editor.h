// The Editor section of a theme: the colours a text editor paints with and the highlighted-item colours.
#pragma once

#include <string>
#include <utility>

#include "themes/ColorBgFg.h"

namespace kortaThemes {

// Holds the editor colours of a theme as plain public members, together with the tag, attribute
// and category names of their XML form. ParseToXML and ParseFromXML convert the whole section,
// using the static helpers for single colours and flags. The private ForEach templates connect
// each category name to its member, so both directions share one mapping. Members may be edited
// directly, and equality compares all of them.
class Editor {
public:
    static constexpr const char* TAG = "Editor";
    static constexpr const char* TAG_COLOR = "Color";
    static constexpr const char* TAG_BOOLEAN = "Boolean";
    static constexpr const char* ATTRIBUTE_CATEGORY = "Category";
    static constexpr const char* ATTRIBUTE_VALUE = "Value";
    static constexpr const char* VALUE_TRUE = "true";
    static constexpr const char* VALUE_FALSE = "false";
    // The category texts are part of the file format. Changing one makes elements stored under the
    // old text go unrecognised, and their members then keep the value they had before reading.
    static constexpr const char* CATEGORY_PLAIN_TEXT = "Text";
    static constexpr const char* CATEGORY_SELECTED_TEXT = "Selected Text";
    static constexpr const char* CATEGORY_ACTIVE_LINE = "Active Line";
    static constexpr const char* CATEGORY_ACTIVE_COLUMN = "Active Column";
    static constexpr const char* CATEGORY_HIGHLIGHT_ALL = "Highlight All";
    static constexpr const char* CATEGORY_TAGS = "HTML/XML Tags";
    static constexpr const char* CATEGORY_AUTO_TEMPLATES = "Auto Templates";
    static constexpr const char* CATEGORY_FOLDING_CONTROLS = "Folding Controls";
    static constexpr const char* CATEGORY_BRACE_HIGHLIGHT = "Brace Highlight";
    static constexpr const char* CATEGORY_LINE_NUMBERS_AND_RULERS = "Line Numbers and Ruler";
    static constexpr const char* CATEGORY_SPACES_TABS_LINE_ENDS = "Spaces, Tabs, Line Terminators";
    static constexpr const char* CATEGORY_BOOKMARKS = "Bookmarks";
    static constexpr const char* CATEGORY_COLUMN_MARKER = "Column Markers";
    static constexpr const char* CATEGORY_READ_ONLY_BACKGROUND = "Read-Only Background";
    static constexpr const char* CATEGORY_LCI_SAVED = "LCI Saved";
    static constexpr const char* CATEGORY_LCI_UNSAVED = "LCI Unsaved";
    static constexpr const char* CATEGORY_HIGHLIGHTED_CONTROL_ITEM = "Highlighted Control Item";
    static constexpr const char* CATEGORY_HIGHLIGHTED_CONTROL_ITEM_INACTIVE = "Highlighted Control Item Inactive";

    void ParseToXML(xmlNode* parent) const;
    // Reads an "Editor" element; the highlighted-item pairs are reset first. Always true.
    bool ParseFromXML(xmlNode* node);

    static void ParseColorToXML(xmlNode* parent, const std::string& category, const Color& color);
    static void ParseBooleanToXML(xmlNode* parent, const std::string& category, bool value);
    // Both readers return the category first and leave it empty when the element has another tag,
    // so test it before using the value.
    static std::pair<std::string, Color> ParseColorFromXML(xmlNode* node);
    static std::pair<std::string, bool> ParseBooleanFromXML(xmlNode* node);

    // Defaulted, so a new data member joins the comparison automatically, provided its type has
    // operator==.
    friend bool operator==(const Editor&, const Editor&) = default;

    ColorBgFg plainText_, selectedText_, activeLine_, activeColumn_, highlightAll_, tags_, autoTemplates_,
        foldingControls_, braceHighlight_, rulerLineNumberColumn_;
    Color spacesTabsLineEnds_, bookmarks_, columnMarker_, readOnlyBackground_, lineChangeIndicatorSaved_,
        lineChangeIndicatorUnsaved_;
    // Stays as it is when a section has no "Boolean" element for "Active Line", which means true
    // for a newly constructed Editor.
    bool activeLineColoring_ = true;
    ColorBgFg highlightedControlItem_, highlightedControlItemInactive_;

private:
    // The pairs and colours by category, in the order they are written.
    template <typename Self, typename Visit> static void ForEachPair(Self& self, Visit visit);
    // Both templates are defined in Editor.cpp, so they can be instantiated only there.
    template <typename Self, typename Visit> static void ForEachColor(Self& self, Visit visit);
};

} // namespace kortaThemes
