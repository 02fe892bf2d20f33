// CDirModes: the user's choice of one row's synchronisation action from the folder menu.
#include "folders/DirModes.h"

#include "folders/FolderRecords.h"

namespace {

constexpr unsigned char kCopyLeftToRight = 1;
constexpr unsigned char kCopyRightToLeft = 2;
constexpr std::uint64_t kOnLeft = 1;
constexpr std::uint64_t kOnRight = 2;

} // namespace

bool CDirModes::ChangeItemAction(unsigned char btAction, directory_result_file_data* pRow, int iActiveView)
{
    if (!pRow)
        return false;
    // A side copies only away from itself: the left pane never takes "<-Copy", the right one never "Copy->".
    if (iActiveView == 1 && (pRow->dwStatus & kOnLeft) && btAction != kCopyRightToLeft)
        pRow->btActionLeft = btAction;
    else if (iActiveView == 2 && (pRow->dwStatus & kOnRight) && btAction != kCopyLeftToRight)
        pRow->btActionRight = btAction;
    else
        return false;
    int updated = 0;
    AddChangedRuleFromTree(pRow, updated, 1);
    return true;
}
