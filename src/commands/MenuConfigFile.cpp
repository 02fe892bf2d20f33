// The user's menu definition file, MenuConfig.xml, written from the program's default.
#include "commands/MenuConfigFile.h"

#include <fstream>

#include "foundation/paths/NativePath.h"
#include "foundation/paths/UserFolders.h"

namespace {

const wchar_t* const kDefaultMenuLines[] = {
#define VD_MENU_LINE(text) text,
#include "commands/DefaultMenuConfig.def"
#undef VD_MENU_LINE
};

} // namespace

namespace korta_util {

bool WriteMenuConfigXml(const wxString& sPath)
{
    const wxString path = sPath.empty() ? GetMenuConfigXmlPath() : sPath;
    std::ofstream out(PathToNative(path), std::ios::binary | std::ios::trunc);
    for (const wchar_t* line : kDefaultMenuLines)
        out << wxString(line).ToStdString(wxConvUTF8) << '\n';
    out.close();
    return static_cast<bool>(out);
}

} // namespace korta_util
