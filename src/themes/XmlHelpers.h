// Between theme text and libxml2 trees: parsing untrusted theme text, writing it, node text, layout sizes.
#pragma once

#include <cstddef>
#include <string>

#include <libxml/tree.h>

namespace kortaThemes {

// Theme texts larger than this are refused unparsed: the biggest real theme is well under 100 KB, and
// a bound keeps a hostile file from costing memory and time.
inline constexpr std::size_t kMaxThemeTextBytes = 4 * 1024 * 1024;

// The node's text content (attribute values with references resolved) up to its first NUL byte;
// empty for a null node or one without content.
std::string GetXMLContentString(xmlNode* node);
// The document as indented UTF-8 text; empty when libxml2 gives no buffer.
std::string Xml2Str(xmlDoc* doc);
// The parsed document, owned by the caller (xmlFreeDoc), or null for text that is not a well-formed
// theme document; with recover, the elements that stand before the first fault of a broken text. Typographic double quotes count as plain ones. Theme text is outside input: it is
// never given network access, a document type declaration (and with it every entity) is refused, and
// text above kMaxThemeTextBytes is not parsed. libxml2's diagnostics are swallowed.
xmlDoc* Str2Xml(const std::string& text, bool recover = false);

// Pixel sizes of the layout beside themed controls.
int GetDefaultMargin();
int GetSmallButtonWidth();
int GetComboBoxHeight();

// Element and attribute names are compared exactly.
bool IsNamed(const xmlNode* node, const char* name);
bool IsNamed(const xmlAttr* attribute, const char* name);
// The attribute's text, empty when it has none.
std::string AttributeText(xmlAttr* attribute);
// Appends an element without namespace as the last child of parent.
xmlNode* AppendElement(xmlNode* parent, const char* name);
void SetAttribute(xmlNode* element, const char* name, const std::string& value);

} // namespace kortaThemes
