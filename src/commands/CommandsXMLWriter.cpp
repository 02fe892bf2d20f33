// Writes the user's key-mapping file, commands.xml, from the command table.
#include "commands/CommandsXMLWriter.h"

#include <libxml/tree.h>

#include <memory>
#include <string>

#include "commands/CommandTable.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/UserFolders.h"
#include "foundation/files/WholeFile.h"
#include "foundation/services/Prompt.h"

namespace {

// Builds an XML document in memory from the command table, serialises it to bytes and replaces the
// commands file with them. Constructing the writer runs the whole path: WriteXMLFromStructs takes
// the bytes from BuiltInText and hands them to the atomic write, and a false result ends in a
// message box. BuiltInText itself writes no file, and the class keeps no state between calls.
struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// Borrows the string's buffer: a temporary argument lives until the end of the full expression, by
// which time libxml2 has copied the text.
const xmlChar* Utf8(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

// A null column becomes an empty string, so every item carries all ten attributes.
std::string Field(const wchar_t* text) { return text ? wxString(text).ToStdString(wxConvUTF8) : std::string(); }

} // namespace

vdxCommandsXMLWriter::vdxCommandsXMLWriter(const wxString& sVersion)
{
    if (!WriteXMLFromStructs(sVersion, korta_util::GetCommandsXmlPath()))
        vd::GetPrompt().MessageBox(L"Error in writing XML !!!", L"Message", wxOK | wxCENTRE);
}

std::string vdxCommandsXMLWriter::BuiltInText(const wxString& sVersion)
{
    const Commands* rows = GetCommandIdLookupTable();
    if (!rows)
        return {};
    std::unique_ptr<xmlDoc, DocFree> doc(xmlNewDoc(Utf8("1.0")));
    xmlNode* root = xmlNewNode(nullptr, Utf8("COMMANDS"));
    xmlNewProp(root, Utf8("version"), Utf8(sVersion.ToStdString(wxConvUTF8)));
    // From here the document owns the root and its items, so DocFree releases the whole tree.
    xmlDocSetRootElement(doc.get(), root);
    // A null strIDString ends the table; a table with no rows before it still gives a root
    // element, hence non-empty text.
    for (const Commands* row = rows; row->strIDString; ++row) {
        xmlNode* item = xmlNewChild(root, nullptr, Utf8("CommandItem"), nullptr);
        const std::pair<const char*, const wchar_t*> attributes[] = {
            {"Label", row->strMenu},          {"Name", row->strIDString},
            {"ID", row->strIDNum},            {"ShortcutKey", row->strShortcuts},
            {"CustomShortcut", row->strConfShortcuts}, {"Style", row->strType},
            {"Description", row->strDesc},    {"Group", row->strGroup},
            {"bitmap", row->strBitmapPath},   {"CustomLabel", row->strCustomLabel},
        };
        for (const auto& [name, value] : attributes)
            xmlNewProp(item, Utf8(name), Utf8(Field(value)));
    }
    // ASCII output turns every other character into a character reference, so any reader takes the bytes.
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &bytes, &size, "ASCII", 1);
    std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                             : std::string();
    xmlFree(bytes);
    return text;
}

bool vdxCommandsXMLWriter::WriteXMLFromStructs(const wxString& sVersion, const wxString& sPath)
{
    const std::string text = BuiltInText(sVersion);
    // Stopping here leaves an existing file untouched when there is no table to write from.
    if (text.empty())
        return false;
    // Written beside and renamed over the file, so a failed write leaves the old file whole.
    return korta_util::WriteWholeFileAtomic(sPath, std::string(), text.data(), text.size());
}
