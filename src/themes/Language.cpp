// Syntax colour groups and languages in their element form.
#include "themes/Language.h"

#include <cctype>
#include <map>

#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// Turns a language's syntax colour groups into XML and back. A group has no element of its own: it
// is written as a colour pair and a font style side by side under one category, and reading joins
// the two again by the group index of that category. The index and name lookups are the two
// directions of one mapping, so they have to change together.
constexpr const char* kCategory = "Category";

} // namespace

void SyntaxColorGroup::ParseToXML(xmlNode* parent, const std::string& category) const
{
    color_.ParseToXML(parent, category);
    xmlNode* style = AppendElement(parent, TAG_FONT_STYLE);
    SetAttribute(style, kCategory, category);
    xmlNodeAddContent(style, reinterpret_cast<const xmlChar*>(GetFontStyleString(fontStyle_).c_str()));
}

std::optional<SyntaxColorGroup::FONT_STYLE> SyntaxColorGroup::FindFontStyle(xmlNode* node)
{
    const std::string text = node ? GetXMLContentString(node->children) : std::string();
    // A case-sensitive substring search in this order, so "Bold Italic" gives bold.
    for (FONT_STYLE style : {FONT_STYLE_NORMAL, FONT_STYLE_BOLD, FONT_STYLE_ITALIC, FONT_STYLE_UNDERLINE})
        if (text.find(GetFontStyleString(style)) != std::string::npos)
            return style;
    return std::nullopt;
}

std::pair<std::string, SyntaxColorGroup::FONT_STYLE> SyntaxColorGroup::ParseFontStyle(xmlNode* node)
{
    std::pair<std::string, FONT_STYLE> result{std::string(), FONT_STYLE_NORMAL};
    if (!IsNamed(node, TAG_FONT_STYLE))
        return result;
    for (xmlAttr* a = node->properties; a; a = a->next)
        if (IsNamed(a, kCategory))
            result.first = AttributeText(a);
    result.second = FindFontStyle(node).value_or(FONT_STYLE_NORMAL);
    return result;
}

std::string SyntaxColorGroup::GetFontStyleString(FONT_STYLE style)
{
    switch (style) {
    case FONT_STYLE_NORMAL: return VALUE_FONT_STYLE_VALUE_NORMAL;
    case FONT_STYLE_BOLD: return VALUE_FONT_STYLE_VALUE_BOLD;
    case FONT_STYLE_ITALIC: return VALUE_FONT_STYLE_VALUE_ITALIC;
    case FONT_STYLE_UNDERLINE: return VALUE_FONT_STYLE_VALUE_UNDERLINE;
    }
    return {};
}

std::size_t Language::GetSyntaxColorGroupIndex(const std::string& category)
{
    const char* named[kNamedGroups] = {CATEGORY_NORMAL_TEXT, CATEGORY_COMMENTS, CATEGORY_ALTERNATE_BLOCK_COMMENTS,
                                       CATEGORY_STRINGS, CATEGORY_NUMBERS};
    for (std::size_t i = 0; i < kNamedGroups; ++i)
        if (category == named[i])
            return i;
    const std::string prefix = CATEGORY_COLOR_GROUP_PREFIX;
    if (category.compare(0, prefix.size(), prefix) != 0)
        return kNoGroup;
    std::size_t pos = prefix.size();
    while (pos < category.size() && std::isspace(static_cast<unsigned char>(category[pos])))
        ++pos;
    // "Color Group 3" reads 3 and stops at the first character that is no digit. Checking the
    // limit inside the loop ends a long run of digits before the number can overflow.
    std::size_t number = 0;
    for (; pos < category.size() && std::isdigit(static_cast<unsigned char>(category[pos])); ++pos) {
        number = number * 10 + static_cast<std::size_t>(category[pos] - '0');
        if (number > kNumberedGroups)
            return 0;
    }
    // Numbered groups follow the five named ones: 1 becomes index 5 and 20 becomes index 24.
    return number >= 1 ? number + kNamedGroups - 1 : 0;
}

std::string Language::GetSyntaxColorGroupName(std::size_t index)
{
    const char* named[kNamedGroups] = {CATEGORY_NORMAL_TEXT, CATEGORY_COMMENTS, CATEGORY_ALTERNATE_BLOCK_COMMENTS,
                                       CATEGORY_STRINGS, CATEGORY_NUMBERS};
    if (index < kNamedGroups)
        return named[index];
    // The reverse step: index 7 gives 7 - 5 + 1, "Color Group 3".
    return CATEGORY_COLOR_GROUP_PREFIX + std::to_string(index - kNamedGroups + 1);
}

void Language::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = AppendElement(parent, TAG);
    SetAttribute(element, ATTRIBUTE_NAME, name_);
    // Empty slots write nothing; the position still decides the name, so gaps return on reading.
    for (std::size_t i = 0; i < syntaxColorGroups_.size(); ++i)
        if (syntaxColorGroups_[i])
            syntaxColorGroups_[i]->ParseToXML(element, GetSyntaxColorGroupName(i));
}

bool Language::ParseFromXML(xmlNode* node)
{
    if (!IsNamed(node, TAG))
        return false;
    for (xmlAttr* a = node->properties; a; a = a->next)
        if (IsNamed(a, ATTRIBUTE_NAME))
            name_ = AttributeText(a);
    Clear();
    // Gathers both halves of a group in whichever order they come; the sorted keys put the highest
    // index last.
    std::map<std::size_t, SyntaxColorGroup> groups;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // An empty category hands the child on to the font style reading.
        if (auto [category, pair] = ColorBgFgAuto::ParseFromXML(child); !category.empty()) {
            if (std::size_t index = GetSyntaxColorGroupIndex(category); index != kNoGroup)
                groups[index].color_ = pair;
        } else if (auto [styleCategory, style] = SyntaxColorGroup::ParseFontStyle(child); !styleCategory.empty()) {
            const std::size_t index = GetSyntaxColorGroupIndex(styleCategory);
            // ParseFontStyle answers normal for unknown text too, so the text is searched again;
            // otherwise an unknown style would create a group.
            if (index != kNoGroup && SyntaxColorGroup::FindFontStyle(child))
                groups[index].fontStyle_ = style;
        }
    }
    // Groups 0 and 7 give eight slots with 1 to 6 empty. An empty map has no last key to read.
    if (!groups.empty())
        syntaxColorGroups_.resize(groups.rbegin()->first + 1);
    for (auto& [index, group] : groups)
        syntaxColorGroups_[index] = group;
    return true;
}

} // namespace kortaThemes
