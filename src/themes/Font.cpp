// The "Font" element of theme sections.
#include "themes/Font.h"

#include <cctype>

#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// An unsigned decimal after optional white space, up to the first other character; 0 outside 1..max.
std::uint32_t ReadSize(const std::string& text)
{
    std::size_t pos = 0;
    // The cast matters: isspace and isdigit are undefined for negative char values other than EOF.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    std::uint64_t value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        // Testing after each digit stops a long number before it can overflow the 64-bit value.
        // "12pt" gives 12, and "pt" gives 0 because no digit is read.
        if (value > Font::kMaxFontSize)
            return 0;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

void Font::ParseToXML(xmlNode* parent, const char* category) const
{
    // A font without a face name writes no element at all, so its size and styles are not stored
    // either.
    if (faceName_.empty())
        return;
    xmlNode* element = AppendElement(parent, TAG);
    SetAttribute(element, ATTRIBUTE_CATEGORY, category);
    SetAttribute(element, ATTRIBUTE_FACE, faceName_);
    if (bold_)
        SetAttribute(element, ATTRIBUTE_BOLD, VALUE_TRUE);
    if (italic_)
        SetAttribute(element, ATTRIBUTE_ITALIC, VALUE_TRUE);
    if (underline_)
        SetAttribute(element, ATTRIBUTE_UNDERLINE, VALUE_TRUE);
    SetAttribute(element, ATTRIBUTE_SIZE, std::to_string(fontSize_));
}

bool Font::ParseFromXML(xmlNode* node, const char* category)
{
    if (!IsNamed(node, TAG))
        return false;
    // Attributes are collected in a fresh Font, so a category mismatch found late leaves this
    // object unchanged. On success the whole font is replaced: a missing attribute takes Font's
    // default, not the previous value.
    Font read;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (IsNamed(a, ATTRIBUTE_CATEGORY)) {
            // Only a differing category rejects the element; one with no "Category" attribute is
            // accepted.
            if (AttributeText(a) != category)
                return false;
        } else if (IsNamed(a, ATTRIBUTE_FACE)) {
            read.faceName_ = AttributeText(a);
        } else if (IsNamed(a, ATTRIBUTE_BOLD)) {
            read.bold_ = AttributeText(a) == VALUE_TRUE;
        } else if (IsNamed(a, ATTRIBUTE_ITALIC)) {
            read.italic_ = AttributeText(a) == VALUE_TRUE;
        } else if (IsNamed(a, ATTRIBUTE_UNDERLINE)) {
            read.underline_ = AttributeText(a) == VALUE_TRUE;
        } else if (IsNamed(a, ATTRIBUTE_SIZE)) {
            read.fontSize_ = ReadSize(AttributeText(a));
        }
    }
    *this = read;
    return true;
}

} // namespace kortaThemes
