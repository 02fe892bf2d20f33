// Theme text in and out, theme comparison by host and the syntax colour lookups.
#include "themes/Theme.h"

#include <libxml/parser.h>
#include <libxml/xmlversion.h>

#include "themes/XmlHelpers.h"

namespace kortaThemes {

// Reads a theme from XML text, writes it back, compares themes and answers colour lookups. Load
// parses the text into a document, passes it to ParseFromXML and frees it; Dump goes the other way
// through ParseToXML. Each section handles its own element, and a section the document lacks keeps
// its values. The mode is shared by all themes and selects which sections equality looks at.
Theme::MODE Theme::mode = Theme::MODE_HVX;

Theme& Theme::operator=(const Theme& other)
{
    // The const flag rules out a defaulted assignment, so a new section must be added here by
    // hand.
    windowLayout_ = other.windowLayout_;
    editor_ = other.editor_;
    languages_ = other.languages_;
    compare_ = other.compare_;
    return *this;
}

namespace {

// Passes over text and comments between elements; null means there is no child element.
xmlNode* LastElementChild(xmlNode* node)
{
    xmlNode* last = nullptr;
    for (xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            last = child;
    return last;
}

void DropLastLeafElement(xmlNode* root)
{
    // Follows the last element down each level: with a last section holding A and then B, only B
    // goes and the section stays. A root without child elements is left alone.
    xmlNode* node = root;
    while (xmlNode* child = LastElementChild(node))
        node = child;
    if (node != root) {
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

} // namespace

bool Theme::Load(const std::string& text)
{
    LIBXML_TEST_VERSION
    xmlDoc* doc = Str2Xml(text);
    // A file cut short (a full disk, an editor that crashed) keeps what it holds before the cut; the rest of
    // the theme keeps its values. The last element may be the one cut in half: it is left out.
    if (!doc) {
        // Tried only after the strict parse fails, so a well-formed file never loses its last
        // element.
        doc = Str2Xml(text, true);
        if (xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr)
            DropLastLeafElement(root);
    }
    bool loaded = false;
    if (doc) {
        xmlNode* root = xmlDocGetRootElement(doc);
        if (root && IsNamed(root, TAG))
            loaded = ParseFromXML(doc);
        xmlFreeDoc(doc);
    }
    return loaded;
}

bool Theme::ParseFromXML(xmlDoc* doc)
{
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root || !IsNamed(root, TAG))
        return false;
    // Each section's call stands left of the &&, so it runs even after an earlier section has
    // failed.
    bool ok = true;
    for (xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (IsNamed(child, WindowLayout::TAG))
            ok = windowLayout_.ParseFromXML(child) && ok;
        else if (IsNamed(child, Editor::TAG))
            ok = editor_.ParseFromXML(child) && ok;
        else if (IsNamed(child, Languages::TAG))
            ok = languages_.ParseFromXML(child) && ok;
        else if (IsNamed(child, Compare::TAG))
            ok = compare_.ParseFromXML(child) && ok;
    }
    return ok;
}

void Theme::ParseToXML(xmlDoc* doc) const
{
    xmlNode* root = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(TAG));
    // From here the document owns the root, and freeing the document frees the whole tree.
    xmlDocSetRootElement(doc, root);
    windowLayout_.ParseToXML(root);
    editor_.ParseToXML(root);
    languages_.ParseToXML(root);
    compare_.ParseToXML(root);
}

std::string Theme::Dump() const
{
    LIBXML_TEST_VERSION
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    ParseToXML(doc);
    std::string text = Xml2Str(doc);
    xmlFreeDoc(doc);
    return text;
}

const SyntaxColorGroup* Theme::FindGroup(std::size_t languageIndex, std::size_t colorIndex, bool skipAuto) const
{
    // A language's group list ends at its highest group in use, so an index past the end is as
    // normal as an empty slot.
    auto usable = [&](const Language* language) -> const SyntaxColorGroup* {
        if (!language || colorIndex >= language->syntaxColorGroups_.size())
            return nullptr;
        const auto& group = language->syntaxColorGroups_[colorIndex];
        if (!group || (skipAuto && group->color_.isAuto_))
            return nullptr;
        return &*group;
    };
    // The choice is made per group: a language that lacks just this one still takes it from the
    // default language.
    if (const SyntaxColorGroup* own = usable(languages_.LookUp(languageIndex)))
        return own;
    return usable(languages_.GetDefaultLanguage());
}

Color Theme::GetFgColor(std::size_t languageIndex, std::size_t colorIndex) const
{
    const SyntaxColorGroup* group = FindGroup(languageIndex, colorIndex, false);
    return group ? group->color_.fg_ : editor_.plainText_.fg_;
}

Color Theme::GetBgColor(std::size_t languageIndex, std::size_t colorIndex) const
{
    // An automatic background passes over the language's own group, so the background can come
    // from the default language or the plain text while the foreground stays the language's own.
    const SyntaxColorGroup* group = FindGroup(languageIndex, colorIndex, true);
    return group ? group->color_.bg_ : editor_.plainText_.bg_;
}

SyntaxColorGroup::FONT_STYLE Theme::GetFontStyle(std::size_t languageIndex, std::size_t colorIndex) const
{
    const SyntaxColorGroup* group = FindGroup(languageIndex, colorIndex, false);
    return group ? group->fontStyle_ : SyntaxColorGroup::FONT_STYLE_NORMAL;
}

bool operator==(const Theme& a, const Theme& b)
{
    // The window layout counts under every mode.
    if (!(a.windowLayout_ == b.windowLayout_))
        return false;
    switch (Theme::mode) {
    case Theme::MODE_VDX: return a.compare_ == b.compare_;
    case Theme::MODE_PFX: return a.editor_ == b.editor_;
    case Theme::MODE_HVX: return a.editor_ == b.editor_ && a.languages_ == b.languages_;
    }
    // Reached only when the mode holds a value outside the enum.
    return true;
}

} // namespace kortaThemes
