// The user's toolbar file, ToolConfig.xml: the toolbars' names, ids and items written as lines and read back
// through the toolbar command map; the older form without ids is read too.
#pragma once

#include <string>
#include <vector>

#include <libxml/tree.h>
#include <wx/string.h>

#include "commands/RecoveringXml.h"
#include "commands/Toolbar.h"
#include "foundation/files/KnownFileContents.h"

inline constexpr unsigned TOOLBARCONFIGVERSION = 18;
inline constexpr const char* TOOLBARID = "ToolbarID IDValue";

class CToolbarCfgFile {
public:
    CToolbarCfgFile() = default;
    // toolCommands (id name to command text form) and imagePosition make the items of the file's command lines.
    CToolbarCfgFile(const wxString& path, const CommandObjectMap* toolCommands = nullptr,
                    CommandImagePosition imagePosition = nullptr);

    // Sets m_ready (the path is readable and writable) and IsReadable.
    void CheckFileIsAccesible();
    // The root's version (0 for a dotted or missing one); false without a readable file of the right root.
    bool GetToolbarVersionInFile(unsigned& version);
    // Replaces map with the file's toolbars; false (map untouched) without a readable file (one that cannot be
    // written is read), false with an empty map when the file is not a toolbar file. A truncated file gives the
    // toolbars before the damage and a notice.
    bool LoadToolbarsFromFile(ToolbarDataMap& map);
    bool LoadToolbarsFromFile_v2Format(ToolbarDataMap& map);
    // Adds the toolbars of the first "ToolBar" element from start on.
    void CreateToolBarMap(xmlDoc* document, xmlNode* start, ToolbarDataMap& map);
    void CreateToolBarMap_v2Format(xmlDoc* document, xmlNode* start, ToolbarDataMap& map);
    // Replaces map with the built-in toolbars, read from the built-in definition through the command map.
    void LoadBuiltInToolbars(ToolbarDataMap& map);
    // Replaces the file with the current form of map; false (file untouched) when it exists and is not writable,
    // even when it holds that form already.
    bool SaveToolbarsToFile(const ToolbarDataMap& map) { return SaveToolbarsText(ToolbarsText(map)); }
    // The file's text for a map, and its save as SaveToolbarsToFile does it.
    static std::string ToolbarsText(const ToolbarDataMap& map);
    bool SaveToolbarsText(const std::string& text);
    // What this object's last read of the file found, with the file's stamp then.
    const korta_util::KnownFileContents& FileRead() const { return m_fileRead; }

    bool IsReady() const { return m_ready; }
    // The last check found the file readable (writable or not).
    bool IsReadable() const { return m_readable; }
    // What the last operations found wrong, in the order found, for the user to read.
    const std::vector<wxString>& Notices() const { return m_notices; }
    // The last parse met damage and read only what stood before it.
    bool IsDamaged() const { return m_damaged; }

    bool m_ready = false;
    wxString m_toolbarConfigFilePath;

private:
    // The file's document, parsed anew unless the read it was parsed from still stands (the file had settled
    // when read and is untouched since); null (and a notice) when the file cannot be read or is no toolbar file.
    xmlDoc* Parsed();
    korta_util::XmlDocPtr Parse(const std::string& bytes);
    bool Load(ToolbarDataMap& map, bool withIds);
    void BuildMap(xmlNode* start, ToolbarDataMap& map, bool withIds);

    const CommandObjectMap* m_toolCommands = nullptr;
    CommandImagePosition m_imagePosition = nullptr;
    std::vector<wxString> m_notices;
    bool m_damaged = false;
    bool m_readable = false;
    // The version check and the load of a start parse the same bytes: the file is read again unless this read
    // of it still stands.
    korta_util::KnownFileContents m_fileRead;
    korta_util::XmlDocPtr m_parsed;
};

namespace korta_util {

// ToolConfig.xml in the per-user folder.
wxString GetToolConfigXmlPath();
// The built-in toolbar definition (older form, no ids) written to the path, one element per line; false when the
// file could not be written whole.
bool WriteToolConfigXml(const wxString& sPath = wxString());

} // namespace korta_util
