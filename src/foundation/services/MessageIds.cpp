// The table of numbered messages: 60000 to 60008 go through the main frame, the rest to a given window.
#include "foundation/services/MessageIds.h"

#include <array>

#include "foundation/services/ProgramEvents.h"

namespace korta_util {

namespace {

constexpr unsigned long long kFirstMessageId = 60000;
constexpr unsigned long long kArchiveMessageId = 60008;

// Indexed by number - 60000; null where a number has no event type. Pointers, because the
// globals get their values during static initialisation and are read only when asked.
const std::array<const wxEventType*, 31> kMessageEventTypes = {
    &vdxEVT_ASK_TO_DELETE,                    // 60000
    nullptr,                                  // 60001
    &vdxEVT_ASK_TO_REPLACE_NEW,               // 60002
    &vdxEVT_GET_PASSWORD,                     // 60003
    &vdxWM_UPDATE_TABLE_ON_TRACK_END,         // 60004
    &vdxWM_GET_FIELD_SEPARATOR,               // 60005
    &vdxWM_SHOW_INCONSISTENT_DIALOG,          // 60006
    &vdxWM_CONVERT_PDF,                       // 60007
    &vdxWM_USE_RAR_ARCHIVE,                   // 60008
    &vdxWM_GIT_ADD_DATA_TO_LIST,              // 60009
    &vdxWM_GIT_GET_REPOSITORY_ICON,           // 60010
    &vdxWM_GIT_CFILE_GET_COLUMN_WIDTH,        // 60011
    &vdxWM_GIT_CFILE_GET_COLUMNS_WIDTH,       // 60012
    &vdxWM_GIT_CFILE_SET_COLUMN_WIDTH,        // 60013
    &vdxWM_GIT_CFILE_UPDATE_HEADER_POS,       // 60014
    &vdxWM_GIT_HIDE_REPOSITORY,               // 60015
    &vdxWM_GIT_CLEAR_ALL_REPOSITORIES,        // 60016
    &vdxWM_GIT_ADD_SCAN_BRANCH_BROWSER_PATH,  // 60017
    &vdxWM_GIT_CFILE_SET_MERGE_OPENED,        // 60018
    &vdxWM_GET_GIT_SELCTED_FILE,              // 60019
    &vdxWM_GIT_ADD_DATA_TO_REP_LIST,          // 60020
    &vdxWM_GIT_UPDATE_REPO_WITH_FILE,         // 60021
    &vdxWM_GET_ADD_FILE_TO_COMBO,             // 60022
    &vdxWM_GIT_UPDATE_FILE_COMBO_WITH_FILES,  // 60023
    &vdxWM_SM_GET_GIT_BRANCHES,               // 60024
    &vdxWM_GIT_GET_SELECTED_BRANCH_AND_COMMIT,// 60025
    &vdxWM_GIT_GET_SELECTED_FILE,             // 60026
    &vdxWM_GIT_GET_VERSION_COMBO_TEXT,        // 60027
    &vdxWM_GIT_SELECT_ITEM_ON_MOUSE_CLICK,    // 60028
    &vdxWM_TMS_INIT_ALL,                      // 60029
    &vdxWM_GET_COMMIT_MESSAGES,               // 60030
};

} // namespace

bool GetEventIdFromMessageId(unsigned long long ullMessageId, int& iEvtId, bool* pbRarMessage)
{
    if (ullMessageId < kFirstMessageId || ullMessageId - kFirstMessageId >= kMessageEventTypes.size())
        return false;
    const wxEventType* type = kMessageEventTypes[ullMessageId - kFirstMessageId];
    if (!type)
        return false;
    iEvtId = *type;
    if (ullMessageId == kArchiveMessageId && pbRarMessage)
        *pbRarMessage = true;
    return true;
}

} // namespace korta_util
