// The shared command record, its "|"-joined text form, and the maps from id name to text form.
#include "commands/CommandObject.h"

#include <cwchar>

#include "commands/CommandTable.h"

CommandObject::CommandObject(const wxString& label, const wxString& idName, const wxString& id,
                             const wxString& shortcut, const wxString& customShortcut, const wxString& style,
                             const wxString& description, const wxString& group, const wxString& bitmap,
                             const wxString& customLabel)
    : strLabel(label), strIDName(idName), strID(id), strShortcutKey(shortcut), strCustomShortcut(customShortcut),
      strStyle(style), strDescription(description), strCommandGroup(group), strBitmapFile(bitmap),
      strCustomLabel(customLabel)
{
}

namespace {

// Gives access to the members by position, in the order of the text form, so one loop can write a
// record and another can read it back. Past the tenth position the result is null.
wxString* Members(CommandObject& c, std::size_t i)
{
    // This order is the text format. Moving an entry would make text written earlier load into the
    // wrong members.
    wxString* members[] = {&c.strLabel,       &c.strIDName,       &c.strID,        &c.strShortcutKey,
                           &c.strCustomShortcut, &c.strStyle,     &c.strDescription, &c.strCommandGroup,
                           &c.strBitmapFile,  &c.strCustomLabel};
    return i < std::size(members) ? members[i] : nullptr;
}

// Must equal the number of pointers in Members, because both loops dereference its result without
// a null test.
constexpr std::size_t kMemberCount = 10;

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

} // namespace

namespace korta_util {

wxString CommandObjectToString(const CommandObject& command)
{
    // Members takes a non-const reference, so a const record is read through a copy.
    CommandObject copy = command;
    wxString text;
    for (std::size_t i = 0; i < kMemberCount; ++i) {
        // The bar goes before each member but the first, so an empty record becomes nine bars.
        if (i)
            text << '|';
        text << *Members(copy, i);
    }
    return text;
}

CommandObject StringToCommandObject(const wxString& text)
{
    CommandObject command;
    // Split by hand: every menu item and tool reads its record, and the toolkit's tokenizer costs more than the
    // rest of that reading. Pieces past the last member are left out.
    std::size_t start = 0;
    for (std::size_t i = 0; i < kMemberCount; ++i) {
        // For "a|b" the first pass finds the bar at 1, stores "a" and moves start to 2. The second
        // finds none, stores "b" and ends the loop, leaving eight members empty.
        const std::size_t bar = text.find(wxUniChar('|'), start);
        *Members(command, i) = text.substr(start, bar == wxString::npos ? wxString::npos : bar - start);
        if (bar == wxString::npos)
            break;
        start = bar + 1;
    }
    return command;
}

CommandObject CommandObjectOfRow(const Commands& row)
{
    return CommandObject(OrEmpty(row.strMenu), OrEmpty(row.strIDString), OrEmpty(row.strIDNum),
                         OrEmpty(row.strShortcuts), OrEmpty(row.strConfShortcuts), OrEmpty(row.strType),
                         OrEmpty(row.strDesc), OrEmpty(row.strGroup), OrEmpty(row.strBitmapPath),
                         OrEmpty(row.strCustomLabel));
}

CommandObjectMap CommandObjectsFromTable()
{
    CommandObjectMap map;
    const Commands* rows = GetCommandIdLookupTable();
    if (!rows)
        return map;
    // The table has no count. A row with a null strIDString ends it.
    for (const Commands* row = rows; row->strIDString; ++row)
        map[row->strIDString] = CommandObjectToString(CommandObjectOfRow(*row));
    return map;
}

int CommandNumber(const CommandObject& command)
{
    return static_cast<int>(std::wcstol(command.strID.wc_str(), nullptr, 10));
}

} // namespace korta_util
