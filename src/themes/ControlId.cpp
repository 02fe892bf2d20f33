// Element forms of keyed colours and gradients.
#include "themes/ControlId.h"

#include "themes/XmlHelpers.h"

namespace kortaThemes {

// Writes keyed colours and gradients as XML elements and reads them back. The base class handles
// the shared "ID" attribute, and the derived classes add their colour attributes to the element
// that ToXML returns. Reading changes a member in place, attribute by attribute, so attribute
// order does not matter.
xmlNode* ControlId::ToXML(xmlNode* parent, const char* tag) const
{
    xmlNode* element = AppendElement(parent, tag);
    SetAttribute(element, ATTRIBUTE_ID, xmlId_);
    return element;
}

void ControlId::ParseFromXML(xmlAttr* attribute)
{
    if (IsNamed(attribute, ATTRIBUTE_ID))
        xmlId_ = AttributeText(attribute);
}

void ControlIdColor::ParseToXML(xmlNode* parent) const
{
    SetAttribute(ToXML(parent, TAG), ATTRIBUTE_COLOR_VALUE, color_.GetString());
}

void ControlIdColor::ParseFromXML(xmlNode* node)
{
    if (!IsNamed(node, TAG))
        return;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        // Must be qualified: the derived ParseFromXML takes a node and hides the base overload for
        // attributes. An element without "ID" keeps the identifier the member already had.
        ControlId::ParseFromXML(a);
        if (IsNamed(a, ATTRIBUTE_COLOR_VALUE))
            color_.Set(a);
    }
}

void ControlIdGradient::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = ToXML(parent, TAG);
    SetAttribute(element, ATTRIBUTE_COLOR_VALUE_FROM, gradient_.from_.GetString());
    SetAttribute(element, ATTRIBUTE_COLOR_VALUE_TO, gradient_.to_.GetString());
}

void ControlIdGradient::ParseFromXML(xmlNode* node)
{
    if (!IsNamed(node, TAG))
        return;
    for (xmlAttr* a = node->properties; a; a = a->next) {
        ControlId::ParseFromXML(a);
        if (IsNamed(a, ATTRIBUTE_COLOR_VALUE_FROM))
            gradient_.from_.Set(a);
        else if (IsNamed(a, ATTRIBUTE_COLOR_VALUE_TO))
            gradient_.to_.Set(a);
    }
}

} // namespace kortaThemes
