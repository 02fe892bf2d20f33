// ToolConfig.xml written as lines and read back into toolbars through the toolbar command map.
#include "commands/ToolbarCfgFile.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/RecoveringXml.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/UserFolders.h"
#include "foundation/files/WholeFile.h"
#include "foundation/text/HexCodec.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace {

const wchar_t* const kDefaultToolLines[] = {
#define VD_TOOL_LINE(text) text,
#include "commands/DefaultToolbarConfig.def"
#undef VD_TOOL_LINE
};

bool Named(const xmlNode* node, const char* name)
{
    return xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

bool Exists(const wxString& path) { return wxFileName::Exists(path, wxFILE_EXISTS_ANY); }

// An attribute value between double quotes, kept well-formed.
wxString Quoted(wxString value)
{
    value.Replace("&", "&amp;");
    value.Replace("<", "&lt;");
    value.Replace(">", "&gt;");
    value.Replace("\"", "&quot;");
    return "\"" + value + "\"";
}

CToolbarItem SeparatorItem()
{
    CToolbarItem item;
    item.m_displayLabel = "Separator";
    item.m_seperator = true;
    return item;
}

} // namespace

CToolbarCfgFile::CToolbarCfgFile(const wxString& path, const CommandObjectMap* toolCommands,
                                 CommandImagePosition imagePosition)
    : m_toolbarConfigFilePath(path), m_toolCommands(toolCommands), m_imagePosition(imagePosition)
{
}

void CToolbarCfgFile::CheckFileIsAccesible()
{
    if (m_toolbarConfigFilePath.empty()) {
        m_ready = m_readable = false;
        return;
    }
    wxFileName name(m_toolbarConfigFilePath);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString full = name.GetFullPath();
    m_readable = wxIsReadable(full);
    m_ready = m_readable && wxIsWritable(full);
}

xmlDoc* CToolbarCfgFile::Parsed()
{
    // The version check and the load of a start ask for the same contents: while the read they were parsed from
    // still stands (the file had settled then and its stamp has not moved), so does the parse, and what it found
    // wrong is told once. Every read of m_fileRead is parsed here, so a read that stands is the parse's own.
    if (m_fileRead.Current(m_toolbarConfigFilePath))
        return m_parsed.get();
    std::string bytes;
    if (!m_fileRead.Read(m_toolbarConfigFilePath, bytes)) {
        m_parsed.reset();
        m_notices.push_back(_("Failed to parse toolbar data file."));
        return nullptr;
    }
    m_parsed = Parse(bytes);
    return m_parsed.get();
}

korta_util::XmlDocPtr CToolbarCfgFile::Parse(const std::string& bytes)
{
    bool wellFormed = false;
    korta_util::XmlDocPtr doc = korta_util::ReadXmlRecovering(bytes, wellFormed);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!doc || (!root && !wellFormed)) {
        m_notices.push_back(_("Failed to parse toolbar data file."));
        return nullptr;
    }
    if (!root) {
        m_notices.push_back(_("Toolbar data file is empty."));
        return nullptr;
    }
    if (!Named(root, "VDX_MENU_TOOL")) {
        m_notices.push_back(_("Cannot parse toolbar data file. Incorrect content."));
        return nullptr;
    }
    m_damaged = !wellFormed;
    if (!wellFormed)
        m_notices.push_back(_("The toolbar data file is damaged: the toolbars before the damage are read."));
    return doc;
}

bool CToolbarCfgFile::GetToolbarVersionInFile(unsigned& version)
{
    if (!Exists(m_toolbarConfigFilePath))
        return false;
    CheckFileIsAccesible();
    if (!m_readable)
        return false;
    xmlDoc* doc = Parsed();
    if (!doc)
        return false;
    const wxString text = Attribute(xmlDocGetRootElement(doc), "version");
    version = text.Contains(".") ? 0 : static_cast<unsigned>(std::wcstoul(text.wc_str(), nullptr, 10));
    if (!text.empty() && !wxIsdigit(text[0]))
        version = 0;
    return true;
}

bool CToolbarCfgFile::Load(ToolbarDataMap& map, bool withIds)
{
    if (!Exists(m_toolbarConfigFilePath))
        return false;
    CheckFileIsAccesible();
    // A file the user made read-only is still the user's toolbars: it is read, and only saving it is refused.
    if (!m_readable)
        return false;
    map.clear();
    xmlDoc* doc = Parsed();
    if (!doc)
        return false;
    xmlNode* root = xmlDocGetRootElement(doc);
    // In a file as written the first child is the white space after the root's start tag; a hand-made file
    // without it, or without a second child, reads as no toolbars.
    xmlNode* start = root->children ? root->children->next : nullptr;
    BuildMap(start, map, withIds);
    return true;
}

bool CToolbarCfgFile::LoadToolbarsFromFile(ToolbarDataMap& map) { return Load(map, true); }

bool CToolbarCfgFile::LoadToolbarsFromFile_v2Format(ToolbarDataMap& map) { return Load(map, false); }

void CToolbarCfgFile::CreateToolBarMap(xmlDoc*, xmlNode* start, ToolbarDataMap& map) { BuildMap(start, map, true); }

void CToolbarCfgFile::CreateToolBarMap_v2Format(xmlDoc*, xmlNode* start, ToolbarDataMap& map)
{
    BuildMap(start, map, false);
}

void CToolbarCfgFile::BuildMap(xmlNode* start, ToolbarDataMap& map, bool withIds)
{
    xmlNode* toolbars = start;
    while (toolbars && !(toolbars->type == XML_ELEMENT_NODE && Named(toolbars, "ToolBar")))
        toolbars = toolbars->next;
    if (!toolbars)
        return;
    for (xmlNode* node = toolbars->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !Named(node, "ToolBarName"))
            continue;
        const wxString name = Attribute(node, "Label");
        // A toolbar is shown, listed in the menus and chosen by its name: without one it is a damaged entry
        // (the menus cannot even hold an empty label), and the program never makes one.
        if (name.empty() || FindTBDataItem(map, name) != map.end())
            continue;
        // The last id the file gives, else a fresh one: made only when the file has none to use.
        wxString id;
        for (xmlNode* child = node->children; withIds && child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && Named(child, "ToolbarID"))
                id = Attribute(child, "IDValue");
        CToolbar toolbar(id.empty() ? wxString(korta::GenerateUUID()) : id);
        toolbar.m_toolbarName = name;
        for (xmlNode* child = node->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            if (withIds && Named(child, "ToolbarID")) {
                continue;
            } else if (Named(child, "Separator")) {
                toolbar.m_toolbarItems.push_back(SeparatorItem());
            } else if (m_toolCommands) {
                const auto found = m_toolCommands->find(Attribute(child, "IDName"));
                if (found == m_toolCommands->end())
                    continue;
                CToolbarItem item;
                item.m_commandObject = korta_util::StringToCommandObject(found->second);
                item.Initialize(m_imagePosition);
                toolbar.m_toolbarItems.push_back(item);
            }
        }
        const int key = static_cast<int>(map.size());
        map[key] = toolbar;
    }
}

void CToolbarCfgFile::LoadBuiltInToolbars(ToolbarDataMap& map)
{
    map.clear();
    std::string text;
    for (const wchar_t* line : kDefaultToolLines)
        text += wxString(line).ToStdString(wxConvUTF8) + '\n';
    bool wellFormed = false;
    const korta_util::XmlDocPtr doc = korta_util::ReadXmlRecovering(text, wellFormed);
    if (xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr)
        BuildMap(root->children, map, false);
}

std::string CToolbarCfgFile::ToolbarsText(const ToolbarDataMap& map)
{
    std::string text;
    auto line = [&text](const wxString& part) { text += part.ToStdString(wxConvUTF8) + '\n'; };
    line("<?xml version=\"1.0\"?>");
    line(wxString::Format("<VDX_MENU_TOOL version=\"%u\">", TOOLBARCONFIGVERSION));
    line(" ");
    line("<ToolBar>");
    for (const auto& [key, toolbar] : map) {
        line("<ToolBarName Label=" + Quoted(toolbar.m_toolbarName) + ">");
        line(wxString("<") + TOOLBARID + " = " + Quoted(toolbar.m_toolbarID) + " /> ");
        for (const CToolbarItem& item : toolbar.m_toolbarItems)
            line(item.m_seperator ? wxString("<Separator/>")
                                  : "<CommandItem IDName =" + Quoted(item.m_commandObject.strIDName) + " /> ");
        line("</ToolBarName> ");
    }
    line("</ToolBar>");
    line("</VDX_MENU_TOOL> ");
    return text;
}

bool CToolbarCfgFile::SaveToolbarsText(const std::string& text)
{
    m_fileRead.Forget();
    const std::string native = korta_util::PathToNative(m_toolbarConfigFilePath);
    if (Exists(m_toolbarConfigFilePath)) {
        CheckFileIsAccesible();
        if (!m_ready)
            return false;
        // Every start saves the toolbars it built: a file that holds them already is left as it is.
        std::ifstream in(native, std::ios::binary);
        const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (held == text)
            return true;
    }
    // Written beside and renamed over: a full disk leaves the toolbars the user had, not a cut file.
    return korta_util::SetFileContent(m_toolbarConfigFilePath, text, nullptr, 1) == 1;
}

namespace korta_util {

wxString GetToolConfigXmlPath() { return GetVdxUserDirectoryPath(false) + "/ToolConfig.xml"; }

bool WriteToolConfigXml(const wxString& sPath)
{
    const wxString path = sPath.empty() ? GetToolConfigXmlPath() : sPath;
    std::string text;
    for (const wchar_t* line : kDefaultToolLines)
        text += wxString(line).ToStdString(wxConvUTF8) + '\n';
    return SetFileContent(path, text, nullptr, 1) == 1;
}

} // namespace korta_util
