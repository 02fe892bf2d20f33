// Reading and writing colour pairs as "ColorPair" elements keyed by a category.
#include "themes/ColorBgFg.h"

#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

constexpr const char* kTrue = "true";

// Reads the pair's own attributes; returns false for an element of another name.
bool ReadPair(xmlNode* node, std::string& category, ColorBgFg& pair, bool* isAuto)
{
    if (!IsNamed(node, ColorBgFg::TAG))
        return false;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ColorBgFg::ATTRIBUTE_FOREGROUND_COLOR))
            pair.fg_.Set(a);
        else if (IsNamed(a, ColorBgFg::ATTRIBUTE_BACKGROUND_COLOR))
            pair.bg_.Set(a);
        else if (IsNamed(a, ColorBgFg::ATTRIBUTE_CATEGORY))
            category = AttributeText(a);
        else if (isAuto && IsNamed(a, ColorBgFgAuto::ATTRIBUTE_AUTO))
            *isAuto = AttributeText(a) == kTrue;
    }
    return true;
}

} // namespace

xmlNode* ColorBgFg::ParseToXML(xmlNode* parent, const std::string& category) const
{
    xmlNode* element = AppendElement(parent, TAG);
    SetAttribute(element, ATTRIBUTE_CATEGORY, category);
    SetAttribute(element, ATTRIBUTE_FOREGROUND_COLOR, fg_.GetString());
    SetAttribute(element, ATTRIBUTE_BACKGROUND_COLOR, bg_.GetString());
    return element;
}

std::pair<std::string, ColorBgFg> ColorBgFg::ParseFromXML(xmlNode* node)
{
    std::pair<std::string, ColorBgFg> result;
    ReadPair(node, result.first, result.second, nullptr);
    return result;
}

xmlNode* ColorBgFgAuto::ParseToXML(xmlNode* parent, const std::string& category) const
{
    xmlNode* element = ColorBgFg::ParseToXML(parent, category);
    SetAttribute(element, ATTRIBUTE_AUTO, isAuto_ ? kTrue : "false");
    return element;
}

std::pair<std::string, ColorBgFgAuto> ColorBgFgAuto::ParseFromXML(xmlNode* node)
{
    std::pair<std::string, ColorBgFgAuto> result;
    ReadPair(node, result.first, result.second, &result.second.isAuto_);
    return result;
}

} // namespace kortaThemes
