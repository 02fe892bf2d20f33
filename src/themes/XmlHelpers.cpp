// Theme text to libxml2 trees and back, with untrusted text parsed in a closed form.
#include "themes/XmlHelpers.h"

#include <cstring>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace kortaThemes {

namespace {

void DiscardGenericError(void*, const char*, ...) {}
void DiscardStructuredError(void*, const xmlError*) {}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

} // namespace

std::string GetXMLContentString(xmlNode* node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    if (!content)
        return {};
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

std::string Xml2Str(xmlDoc* doc)
{
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &buffer, &size, xmlGetCharEncodingName(XML_CHAR_ENCODING_UTF8), 1);
    if (!buffer)
        return {};
    std::string text(reinterpret_cast<const char*>(buffer));
    xmlFree(buffer);
    return text;
}

xmlDoc* Str2Xml(const std::string& source, bool recover)
{
    if (source.size() > kMaxThemeTextBytes)
        return nullptr;
    std::string text = source;
    ReplaceAll(text, "\xE2\x80\x9C", "\"");
    ReplaceAll(text, "\xE2\x80\x9D", "\"");

    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    xmlSetGenericErrorFunc(context, DiscardGenericError);
    xmlSetStructuredErrorFunc(context, reinterpret_cast<xmlStructuredErrorFunc>(DiscardStructuredError));
    // No network, no external subset, entities left unsubstituted; the text is never an URL.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | (recover ? XML_PARSE_RECOVER : 0);
    xmlDoc* doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, options);
    xmlFreeParserCtxt(context);
    // A theme has no document type; one with a declaration could define entities that expand without
    // bound when their text is read, so it is refused as a whole.
    if (doc && (doc->intSubset || doc->extSubset)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

int GetDefaultMargin() { return 4; }
int GetSmallButtonWidth() { return 26; }
int GetComboBoxHeight() { return 24; }

bool IsNamed(const xmlNode* node, const char* name)
{
    return node && node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool IsNamed(const xmlAttr* attribute, const char* name)
{
    return attribute && attribute->name && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0;
}

std::string AttributeText(xmlAttr* attribute)
{
    return attribute ? GetXMLContentString(attribute->children) : std::string();
}

xmlNode* AppendElement(xmlNode* parent, const char* name)
{
    xmlNode* element = xmlNewNode(nullptr, X(name));
    xmlAddChild(parent, element);
    return element;
}

void SetAttribute(xmlNode* element, const char* name, const std::string& value)
{
    xmlNewProp(element, X(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

} // namespace kortaThemes
