// The user's menu definition file, MenuConfig.xml: written from the program's default, read as lines grouped into
// one block per top-level menu, and kept aside before it is replaced.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace korta_util {

// Creates or truncates the file (MenuConfig.xml in the per-user folder unless a path is given) and writes the
// default menu definition, one element per line, in UTF-8. False when the file could not be written whole.
bool WriteMenuConfigXml(const wxString& sPath = wxString());
// The default menu definition as the file holds it, lines ended by "\n".
wxString DefaultMenuConfigText();

// The text's lines grouped into one block per top-level menu, the lines of a block joined by "^": a block opens
// with a line holding "<Menu " and ends when as many "</Menu>" lines closed it; item and separator lines join
// the block under way; a self-closing menu line stands alone.
std::vector<wxString> MenuBlocks(const wxString& text);
// The blocks of the menu file (MenuConfig.xml unless a path is given); empty when it cannot be read.
void FillMenuIndexes(std::vector<wxString>& vecMenuIndex, const wxString& sPath = wxString());
// The position of the top-level menu whose label, without its mnemonic mark and translated, equals name; -1.
int GetMenuIndex(const std::vector<wxString>& vecMenuIndex, const wxString& name);
// Whether the menu file has a top-level menu labelled Merge.
bool IsMergeMenuExixtsInMenuCfgXml(const wxString& sPath = wxString());

// Why a user file is put aside, which decides where its copy goes.
enum class AsideCopy {
    Damaged,   // found damaged or of another version: each copy is the user's own version, none is written over
    BeforeEdit // about to be replaced by an edit: the version before the latest edit is enough
};
// Writes the contents a user file had before it is replaced beside it. A damaged file's go to its path with
// ".old" appended or, with a copy there already, to the first free numbered name of that ("name (0).xml.old"),
// so the user's own version is never lost; an edit's go over the one copy at its path with ".bak" appended, a
// name no damaged file's copy takes. The copy's path, or empty when there was nothing to keep or the copy could
// not be written.
wxString KeepUserFileAside(const wxString& path, const std::string& contents,
                           AsideCopy why = AsideCopy::Damaged);

} // namespace korta_util
