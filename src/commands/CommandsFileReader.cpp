// commands.xml read over the command maps into custom labels and accelerators.
#include "commands/CommandsFileReader.h"

#include <exception>
#include <set>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/RecoveringXml.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace {

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

void DefaultKeysForUnnamed(int mode, const CommandObjectMap& map, const std::set<wxString>& named,
                           std::list<AccelKey>& accelerators)
{
    for (const auto& [name, text] : map) {
        if (named.count(name))
            continue;
        const CommandObject command = korta_util::StringToCommandObject(text);
        korta_util::AddShortCutToAccelList(mode, accelerators, command.strShortcutKey, korta_util::CommandNumber(command));
    }
}

} // namespace

namespace korta_util {

namespace {

CommandsFileItem ItemOf(xmlNode* node)
{
    return {Attribute(node, "Name"),        Attribute(node, "Label"),       Attribute(node, "ShortcutKey"),
            Attribute(node, "CustomLabel"), Attribute(node, "Description"), Attribute(node, "Group")};
}

// The file read as the parser meets it: the elements are built as a whole tree's would be, but each item (a
// child of the root element, as the whole tree has it) is asked as it opens and goes when it closes, with what
// it holds. The whole tree of a written file is some twelve times its size, and a worker thread built it at every
// start. Which element is an item follows from the nodes, never from a count of its own: a start tag the parser
// cannot end is taken back by the parser itself, with no end told.
struct ItemReader {
    xmlParserCtxtPtr parser = nullptr; // the file's own; an entity's content is parsed by another
    xmlNode* open = nullptr;           // the item open now
    std::vector<CommandsFileItem> items;
    // What the reading threw: it may not unwind through the parser's own frames, so it stops the parser and is
    // thrown again once the parser has returned.
    std::exception_ptr thrown;
};

// The reader for the file's own events; null for those of an entity's content, which are built as ever.
ItemReader* FileReader(void* context)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* reader = static_cast<ItemReader*>(parser->_private);
    return reader && reader->parser == parser ? reader : nullptr;
}

void StartElement(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int namespaces,
                  const xmlChar** declared, int attributes, int defaulted, const xmlChar** values)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    xmlNode* parent = parser->node;
    xmlSAX2StartElementNs(context, localname, prefix, uri, namespaces, declared, attributes, defaulted, values);
    xmlNode* made = parser->node;
    ItemReader* reader = FileReader(context);
    if (reader && made && made != parent && parent && parent == xmlDocGetRootElement(parser->myDoc)) {
        reader->open = made;
        try {
            reader->items.push_back(ItemOf(made));
        } catch (...) {
            reader->thrown = std::current_exception();
            xmlStopParser(parser);
        }
    }
}

void EndElement(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri)
{
    xmlNode* closing = static_cast<xmlParserCtxtPtr>(context)->node;
    xmlSAX2EndElementNs(context, localname, prefix, uri);
    ItemReader* reader = FileReader(context);
    if (reader && closing && closing == reader->open) {
        xmlUnlinkNode(closing);
        xmlFreeNode(closing);
        reader->open = nullptr;
    }
}

// The file's text carries nothing it is read for.
void Characters(void* context, const xmlChar* text, int length)
{
    if (!FileReader(context))
        xmlSAX2Characters(context, text, length);
}

void CData(void* context, const xmlChar* text, int length)
{
    if (!FileReader(context))
        xmlSAX2CDataBlock(context, text, length);
}

} // namespace

CommandsFileContents ReadCommandsFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return {};
    const std::optional<std::string> bytes = XmlFileBytes(path);
    if (!bytes) {
        CommandsFileContents unreadable;
        unreadable.exists = true;
        return unreadable;
    }
    return ReadCommandsText(*bytes);
}

CommandsFileContents ReadCommandsText(const std::string& bytes)
{
    CommandsFileContents contents;
    contents.exists = true;
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return contents;
    // The tree builder's own handlers, but for the elements, the text and the comments.
    xmlSAXVersion(context->sax, 2);
    context->sax->startElementNs = StartElement;
    context->sax->endElementNs = EndElement;
    context->sax->characters = Characters;
    context->sax->ignorableWhitespace = Characters;
    context->sax->cdataBlock = CData;
    context->sax->comment = nullptr;
    context->sax->processingInstruction = nullptr;
    ItemReader reader;
    reader.parser = context;
    context->_private = &reader;
    const XmlDocPtr doc(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                          kRecoveringXmlOptions));
    contents.wellFormed = context->wellFormed != 0;
    xmlFreeParserCtxt(context);
    if (reader.thrown)
        std::rethrow_exception(reader.thrown);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        contents.wellFormed = false;
        return contents;
    }
    contents.read = true;
    contents.rootName = wxString::FromUTF8(reinterpret_cast<const char*>(root->name));
    contents.version = Attribute(root, "version");
    contents.items = std::move(reader.items);
    return contents;
}

CommandsFileLoad LoadCommandsXML(const wxString& path, int iKeyMapMode, const wxString& sVersion,
                                 CommandObjectMap& commands)
{
    return LoadCommandsXML(ReadCommandsFile(path), path, iKeyMapMode, sVersion, commands);
}

CommandsFileLoad LoadCommandsXML(const CommandsFileContents& file, const wxString& path, int iKeyMapMode,
                                 const wxString& sVersion, CommandObjectMap& commands)
{
    CommandsFileLoad load;
    std::set<wxString> named;
    if (!file.exists || !file.read) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(
            file.exists ? _("The commands file %s could not be read: the built-in keys are used.")
                        : _("The commands file %s is missing: the built-in keys are used."),
            path));
        DefaultKeysForUnnamed(iKeyMapMode, commands, named, load.accelerators);
        return load;
    }
    load.read = true;
    if (!file.wellFormed) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(
            _("The commands file %s is damaged: its commands up to the damage are used, the built-in keys for the rest."),
            path));
    }
    if (file.rootName != "COMMANDS" || file.version != sVersion) {
        load.notices.push_back(wxString::Format(
            _("The commands file %s is of another version (%s): its keys and labels are used as far as they go."), path,
            file.version));
    }
    std::vector<wxString> unknown;
    for (const CommandsFileItem& item : file.items) {
        const auto found = commands.find(item.name);
        if (found == commands.end()) {
            NoteUnknownName(unknown, item.name);
            continue;
        }
        named.insert(item.name);
        CommandObject command = StringToCommandObject(found->second);
        command.strCustomLabel = item.customLabel;
        // The menus show the key the user gave, not the table's; the last element of a name is the current one.
        command.strShortcutKey = item.shortcutKey;
        found->second = CommandObjectToString(command);
        AddShortCutToAccelList(iKeyMapMode, load.accelerators, item.shortcutKey, CommandNumber(command));
    }
    if (!unknown.empty())
        load.notices.push_back(wxString::Format(
            _("The commands file %s names commands this program does not have, left out: %s."), path, ListedNames(unknown)));
    if (load.damaged)
        DefaultKeysForUnnamed(iKeyMapMode, commands, named, load.accelerators);
    return load;
}

} // namespace korta_util
