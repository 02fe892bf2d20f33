// Program event types are all created and distinct; numbered messages map as the message table says.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "foundation/services/MessageIds.h"
#include "foundation/services/ProgramEvents.h"

namespace {

// Expands the program's list of event types into a table of names and addresses, then checks the
// values, their order and the names' prefixes against it. A second table, written by hand, pairs
// message numbers with types and drives the checks of korta_util::GetEventIdFromMessageId. Both
// tables hold addresses instead of values, so a type is read when a test runs, after start-up has
// created it, whatever order the units were initialized in.
struct NamedType {
    const char* name;
    const wxEventType* type;
};

// Each entry of the list file becomes one initializer here, the name as text and the address of
// the variable, so a type added to the list is tested without a change in this file.
const std::vector<NamedType> kAllTypes = {
#define VD_PROGRAM_EVENT(name) {#name, &name},
#include "foundation/services/ProgramEvents.def"
#undef VD_PROGRAM_EVENT
};

TEST(ProgramEvents, EveryTypeIsCreatedAndDistinctFromEachOtherAndTheToolkits)
{
    const std::set<wxEventType> toolkit = {wxEVT_NULL, wxEVT_ANY, wxEVT_IDLE, wxEVT_THREAD, wxEVT_ASYNC_METHOD_CALL};
    std::set<wxEventType> seen;
    for (const NamedType& t : kAllTypes) {
        SCOPED_TRACE(t.name);
        EXPECT_GT(*t.type, 0);
        EXPECT_EQ(toolkit.count(*t.type), 0u);
        // insert() reports false for a number already in the set, so of two equal types the later
        // one fails, named by the trace.
        EXPECT_TRUE(seen.insert(*t.type).second);
    }
}

// One start-up step creates the listed types back to back, so their numbers follow the list: a type
// made elsewhere in between, or a list split over several units, would break the run.
TEST(ProgramEvents, TypesAreNumberedInTheListedOrder)
{
    // With an empty list the loop below would compare nothing and pass.
    ASSERT_FALSE(kAllTypes.empty());
    for (std::size_t i = 1; i < kAllTypes.size(); ++i)
        EXPECT_EQ(*kAllTypes[i].type, *kAllTypes[i - 1].type + 1) << kAllTypes[i].name;
}

// The prefixes say which code uses a type; only five older names stand outside them.
TEST(ProgramEvents, NamesCarryTheirGroupsPrefix)
{
    const std::set<std::string> irregular = {"vdx_CB_SET_FULL_PATH_EVT", "vdxADD_MODE_GIT_SINGLE",
                                             "vdxADD_MODE_GIT_NEW", "vdxID_GIT_BLAME_LOG_FINISH",
                                             "vdxCP_CTRL_CLICK_MESSAGE"};
    std::set<std::string> irregularSeen;
    for (const NamedType& t : kAllTypes) {
        const std::string name = t.name;
        // rfind with position 0 can match only at the start, so a prefix in the middle of a name
        // does not count.
        const bool grouped =
            name.rfind("vdxEVT_", 0) == 0 || name.rfind("vdxWM_", 0) == 0 || name.rfind("vdEVT_", 0) == 0;
        if (!grouped) {
            EXPECT_EQ(irregular.count(name), 1u) << name;
            irregularSeen.insert(name);
        }
    }
    // The check in the loop catches a new name without a prefix; this one catches a listed
    // exception that was renamed or removed.
    EXPECT_EQ(irregularSeen, irregular);
}

struct MessageRow {
    unsigned long long number;
    const wxEventType* type; // null: the number has no event type
};

// The rows run from 60000 to 60030 without a gap. 60001 has a row of its own, so that a number
// inside the range without a type is tested too.
const MessageRow kMessageTable[] = {
    {60000, &vdxEVT_ASK_TO_DELETE},
    {60001, nullptr},
    {60002, &vdxEVT_ASK_TO_REPLACE_NEW},
    {60003, &vdxEVT_GET_PASSWORD},
    {60004, &vdxWM_UPDATE_TABLE_ON_TRACK_END},
    {60005, &vdxWM_GET_FIELD_SEPARATOR},
    {60006, &vdxWM_SHOW_INCONSISTENT_DIALOG},
    {60007, &vdxWM_CONVERT_PDF},
    {60008, &vdxWM_USE_RAR_ARCHIVE},
    {60009, &vdxWM_GIT_ADD_DATA_TO_LIST},
    {60010, &vdxWM_GIT_GET_REPOSITORY_ICON},
    {60011, &vdxWM_GIT_CFILE_GET_COLUMN_WIDTH},
    {60012, &vdxWM_GIT_CFILE_GET_COLUMNS_WIDTH},
    {60013, &vdxWM_GIT_CFILE_SET_COLUMN_WIDTH},
    {60014, &vdxWM_GIT_CFILE_UPDATE_HEADER_POS},
    {60015, &vdxWM_GIT_HIDE_REPOSITORY},
    {60016, &vdxWM_GIT_CLEAR_ALL_REPOSITORIES},
    {60017, &vdxWM_GIT_ADD_SCAN_BRANCH_BROWSER_PATH},
    {60018, &vdxWM_GIT_CFILE_SET_MERGE_OPENED},
    {60019, &vdxWM_GET_GIT_SELCTED_FILE},
    {60020, &vdxWM_GIT_ADD_DATA_TO_REP_LIST},
    {60021, &vdxWM_GIT_UPDATE_REPO_WITH_FILE},
    {60022, &vdxWM_GET_ADD_FILE_TO_COMBO},
    {60023, &vdxWM_GIT_UPDATE_FILE_COMBO_WITH_FILES},
    {60024, &vdxWM_SM_GET_GIT_BRANCHES},
    {60025, &vdxWM_GIT_GET_SELECTED_BRANCH_AND_COMMIT},
    {60026, &vdxWM_GIT_GET_SELECTED_FILE},
    {60027, &vdxWM_GIT_GET_VERSION_COMBO_TEXT},
    {60028, &vdxWM_GIT_SELECT_ITEM_ON_MOUSE_CLICK},
    {60029, &vdxWM_TMS_INIT_ALL},
    {60030, &vdxWM_GET_COMMIT_MESSAGES},
};

// Negative, so it can't equal a created type, which the first test requires to be above 0; finding
// it afterwards means nothing was written.
constexpr int kUntouched = -12345;

TEST(MessageIds, EveryNumberMapsAsTheTableSays)
{
    for (const MessageRow& row : kMessageTable) {
        SCOPED_TRACE(row.number);
        // Set afresh for each row, so a result left by the row before can't pass for this one.
        int evtId = kUntouched;
        bool rar = false;
        const bool mapped = korta_util::GetEventIdFromMessageId(row.number, evtId, &rar);
        if (!row.type) {
            EXPECT_FALSE(mapped);
            EXPECT_EQ(evtId, kUntouched);
        } else {
            EXPECT_TRUE(mapped);
            EXPECT_EQ(evtId, *row.type);
        }
        EXPECT_EQ(rar, row.number == 60008); // only the archive message raises the flag
    }
}

TEST(MessageIds, NumbersOutsideTheRangeWriteNothing)
{
    // Both neighbours of the table's range and both ends of the argument's type.
    for (unsigned long long number : {0ULL, 59999ULL, 60031ULL, ULLONG_MAX}) {
        int evtId = kUntouched;
        // Starts as true, the opposite of the test above, so that a stray write of false would
        // show.
        bool rar = true;
        EXPECT_FALSE(korta_util::GetEventIdFromMessageId(number, evtId, &rar)) << number;
        EXPECT_EQ(evtId, kUntouched);
        EXPECT_TRUE(rar); // never reset to false
    }
}

TEST(MessageIds, ArchiveMessageWithoutFlagPointerStillMaps)
{
    // 60008 is the one number that raises the flag, hence the one where a null flag pointer
    // matters.
    int evtId = kUntouched;
    EXPECT_TRUE(korta_util::GetEventIdFromMessageId(60008, evtId, nullptr));
    EXPECT_EQ(evtId, vdxWM_USE_RAR_ARCHIVE);
}

} // namespace
