// Test helpers: an element parsed from text, owned for the test's lifetime, and a written element as text.
#pragma once

#include <memory>
#include <string>

#include <libxml/tree.h>

#include "themes/XmlHelpers.h"

namespace vdtest {

class XmlFragment {
public:
    explicit XmlFragment(const std::string& text) : doc_(kortaThemes::Str2Xml(text), xmlFreeDoc) {}
    xmlNode* root() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc_;
};

// A document whose root is "Root", for writers that append to a parent.
class XmlOut {
public:
    XmlOut() : doc_(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")), xmlFreeDoc)
    {
        xmlDocSetRootElement(doc_.get(), xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Root")));
    }
    xmlNode* root() const { return xmlDocGetRootElement(doc_.get()); }
    std::string text() const { return kortaThemes::Xml2Str(doc_.get()); }

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc_;
};

} // namespace vdtest
