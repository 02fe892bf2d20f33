// The compare mode of items dropped together on the main window.
#include "app/DroppedItems.h"

#include "app/CmdLinePaths.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"

stDroppedItemsMode CompareModeOfDroppedItems(const std::vector<wxString>& items, CFileExtensions* pExtensions,
                                             bool bForceText)
{
    stDroppedItemsMode result;
    // Nothing dropped leaves the mode at 0.
    if (items.empty())
        return result;
    const bool three = items.size() >= 3;
    // All items are looked at before any file's content matters, so one folder among files makes a
    // folder compare.
    bool folders = false;
    for (const wxString& item : items)
        folders = folders || korta_util::IsArchiveOrFolderOrFile(item, 0) > 1;
    if (folders) {
        result.iMode = three ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER;
        return result;
    }
    // The first item that is not text settles the mode, and the rest are not tested. Three items
    // get this same mode too.
    if (!bForceText)
        for (const wxString& item : items)
            if (!IsTextInput(item, pExtensions)) {
                result.iMode = VD_MODE_BINARY_FAST;
                result.bNullCharFound = true;
                return result;
            }
    result.iMode = three ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT;
    return result;
}
