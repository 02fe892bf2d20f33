// The user's menu definition file, MenuConfig.xml: the default written, the file's menu blocks, and a replaced
// file kept aside.
#include "commands/MenuConfigFile.h"

#include <fstream>
#include <sstream>

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include "foundation/paths/NativePath.h"
#include "foundation/files/UniqueNames.h"
#include "foundation/files/UserFolders.h"
#include "foundation/files/WholeFile.h"

namespace {

const wchar_t* const kDefaultMenuLines[] = {
#define VD_MENU_LINE(text) text,
#include "commands/DefaultMenuConfig.def"
#undef VD_MENU_LINE
};

bool ReadText(const wxString& path, wxString& text)
{
    std::ifstream in(korta_util::PathToNative(path), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = wxString::FromUTF8(bytes.str());
    return !text.empty();
}

// A block's opening line without the mnemonic marks, trimmed.
wxString Head(const wxString& block)
{
    wxString head = block.BeforeFirst('^');
    head.Replace("&amp;", wxEmptyString);
    head.Replace("&#38;", wxEmptyString);
    return head.Trim(true).Trim(false);
}

} // namespace

namespace korta_util {

bool WriteMenuConfigXml(const wxString& sPath)
{
    const wxString path = sPath.empty() ? GetMenuConfigXmlPath() : sPath;
    return SetFileContent(path, DefaultMenuConfigText().ToStdString(wxConvUTF8), nullptr, 1) == 1;
}

wxString DefaultMenuConfigText()
{
    wxString text;
    for (const wchar_t* line : kDefaultMenuLines)
        text << line << '\n';
    return text;
}

std::vector<wxString> MenuBlocks(const wxString& text)
{
    std::vector<wxString> blocks;
    wxString block;
    int opened = 0;
    int closed = 0;
    // Made once: each line is matched against all of them, and a narrow literal is converted at every use.
    const wxString separator = wxGetTranslation("Separator");
    const wxString open = wxS("<Menu ");
    const wxString close = wxS("</Menu>");
    const wxString item = wxS("CommandItem");
    const wxString selfClosing = wxS("/>");
    for (const wxString& line : wxStringTokenize(text, wxS("\n"), wxTOKEN_STRTOK)) {
        const bool opens = line.Contains(open);
        if (opens) {
            block = block.empty() ? line : block + wxS("^") + line;
            ++opened;
        } else if (line.Contains(close)) {
            block << wxS("^") << line;
            ++closed;
        } else if (line.Contains(item) || line.Contains(separator)) {
            block << wxS("^") << line;
        }
        if (opened == closed && !block.empty()) {
            blocks.push_back(block);
            block.clear();
            opened = closed = 0;
        }
        if (opens && line.EndsWith(selfClosing)) {
            blocks.push_back(line);
            block.clear();
            opened = closed = 0;
        }
    }
    return blocks;
}

void FillMenuIndexes(std::vector<wxString>& vecMenuIndex, const wxString& sPath)
{
    vecMenuIndex.clear();
    wxString text;
    if (ReadText(sPath.empty() ? GetMenuConfigXmlPath() : sPath, text))
        vecMenuIndex = MenuBlocks(text);
}

int GetMenuIndex(const std::vector<wxString>& vecMenuIndex, const wxString& name)
{
    for (std::size_t i = 0; i < vecMenuIndex.size(); ++i) {
        const wxString label = Head(vecMenuIndex[i]).AfterFirst('"').BeforeFirst('"');
        if (wxGetTranslation(label) == name)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsMergeMenuExixtsInMenuCfgXml(const wxString& sPath)
{
    std::vector<wxString> blocks;
    FillMenuIndexes(blocks, sPath);
    for (const wxString& block : blocks)
        if (Head(block).Contains("Label=\"Merge\" "))
            return true;
    return false;
}

wxString KeepUserFileAside(const wxString& path, const std::string& contents, AsideCopy why)
{
    if (contents.empty())
        return wxString();
    // A copy kept by an earlier damage stays, and this one takes the first free name; an edit's copy never
    // takes one of those names, so editing cannot write over the version a damage notice told the user of.
    wxString aside = path + ".bak";
    if (why == AsideCopy::Damaged && !GetUniqueNameByNum(path + ".old", aside, true))
        return wxString();
    // An edit's copy replaces the one before it only once it is whole.
    return SetFileContent(aside, contents, nullptr, 1) == 1 ? aside : wxString();
}

} // namespace korta_util
