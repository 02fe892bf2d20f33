// Walks over libxml2 node trees: finding elements by name, gathering text and paragraphs, reading attributes.
#include "foundation/text/XmlNodeHelpers.h"

#include <wx/strconv.h>

namespace {

// Visits the node, its descendants and its following siblings with theirs, in document order, without
// recursion: documents hold one sibling per paragraph or row, far too many for the stack. Stops when
// the visitor returns true and gives that node.
template <typename Visitor>
xmlNode* Walk(xmlNode* start, Visitor visit)
{
    if (!start)
        return nullptr;
    xmlNode* const boundary = start->parent; // never climb to or above it
    xmlNode* node = start;
    while (node) {
        if (visit(node))
            return node;
        if (node->children && node->type != XML_ENTITY_REF_NODE) {
            node = node->children;
            continue;
        }
        while (node && !node->next) {
            node = node->parent;
            if (node == boundary)
                return nullptr;
        }
        if (node)
            node = node->next;
    }
    return nullptr;
}

bool IsElementNamed(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && node->name &&
           xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

bool IsText(const xmlNode* node)
{
    return (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content;
}

} // namespace

xmlNode* FindXmlMode(xmlNode* pParentNode, const char* psNodeName)
{
    if (!psNodeName)
        return nullptr;
    return Walk(pParentNode, [&](xmlNode* node) { return IsElementNamed(node, psNodeName); });
}

bool FindXmlContent(int iFileType, xmlNode* pParentNode, std::string& sContent, const char* pContentMarker,
                    bool& bDrawingFound)
{
    const char* picture = iFileType == kXmlOpenDocument ? "image" : "drawing";
    Walk(pParentNode, [&](xmlNode* node) {
        if (!bDrawingFound && IsElementNamed(node, picture))
            bDrawingFound = true;
        if (!IsText(node))
            return false;
        const xmlNode* parent = node->parent;
        if (!pContentMarker || !parent || !parent->name || IsElementNamed(parent, pContentMarker))
            sContent += reinterpret_cast<const char*>(node->content);
        return false;
    });
    return !sContent.empty();
}

bool FindParagraphs(int iFileType, xmlNode* pParentNode, std::vector<xmlNode*>& vParagraphs)
{
    Walk(pParentNode, [&](xmlNode* node) {
        if (IsElementNamed(node, "p") || (iFileType == kXmlOpenDocument && IsElementNamed(node, "h")))
            vParagraphs.push_back(node);
        return false;
    });
    return true;
}

std::wstring KORTA_xmlGetProp(xmlNode* pProp, const char* pcszProp, bool bLookNext)
{
    if (!pProp || !pcszProp)
        return {};
    const auto* name = reinterpret_cast<const xmlChar*>(pcszProp);
    xmlChar* value = nullptr;
    for (xmlNode* node = pProp; node && !value; node = bLookNext ? node->next : nullptr)
        value = xmlGetProp(node, name);
    if (!value)
        return {};
    // libxml2 always hands out UTF-8, whatever the process locale is.
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text.ToStdWstring();
}
