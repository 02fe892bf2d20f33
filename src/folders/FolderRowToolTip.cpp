/*
 * Picks a row's kept status texts by pane and joins them for the middle one; a null text counts as
 * empty.
 */
#include "folders/FolderRowToolTip.h"

#include "folders/FolderRowSides.h"

namespace vd::folderrow {

std::wstring ToolTipText(const directory_result_file_data* row, int pane)
{
    if (!row)
        return {};
    const wchar_t* first = StatusText(row, pane == 3 ? 23 : 12);
    std::wstring text = first ? first : L"";
    if (pane == 2)
        if (const wchar_t* second = StatusText(row, 23); second && *second)
            text += std::wstring(L" ") + second;
    return text;
}

} // namespace vd::folderrow
