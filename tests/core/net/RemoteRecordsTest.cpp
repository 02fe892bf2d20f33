// The records every remote operation carries: a command's result id, the result payload's deep copies, and the
// entry's one-line text form and sort orders.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/tokenzr.h>

#include "foundation/text/HexCodec.h"
#include "net/FileItemText.h"
#include "net/NetEvents.h"

namespace vdtest {
namespace {

using namespace korta;

// Rows pair a command with the literal id expected, because the ids do not run in step with the
// commands and cannot be worked out from them. Idle, exit and the two account-setting commands
// share 13002, which is also the fallback for a number the mapping does not know, such as 24 or
// -1.
TEST(RemoteRecords, EachCommandsResultIdFollowsItsNameNotItsNumber)
{
    // The command is held as a plain int so that rows can carry values without a named command;
    // the cast to NetCommand happens at the call.
    const struct {
        int command;
        int id;
    } rows[] = {
        {IdleCmd, 13002},          {SetAccountCmd, 13002}, {SetAccountSettingCmd, 13002}, {ExitCmd, 13002},
        {24, 13002},               {-1, 13002},            {RenameCmd, 13012},            {FolderDeleteCmd, 13010},
        {FolderCreateCmd, 13009},  {ChangePermissionsCmd, 13011}, {ConnectCmd, 13000},    {ListCmd, 13013},
        {BatchDeleteCmd, 13021},   {RemoteCRCCmd, 13025},  {FeatureCmd, 13027},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NetCmdToNetId(static_cast<NetCommand>(row.command)), row.id) << row.command;
}

// The source is changed after the assignment, so a list or file spec still shared between the two
// records would show up in the copy.
TEST(RemoteRecords, AResultCopyIsDeepAndSelfAssignmentKeepsIt)
{
    // Its address stands in for the caller's own pointer: the copy must hold the same pointer, so
    // what it points to stays shared even though the lists are duplicated.
    int marker = 0;
    NetEventData source;
    source.operationId_ = "op";
    source.fileItemList_.resize(2);
    source.fileItemList_[0].name = "a";
    source.userData_.Other = &marker;
    source.userData_.matchFileSpec.Add("*.txt");
    source.userData_.ignoreFileSpec.Add("*.o");
    source.userData_.ignoreFileSpec.Add("*.a");
    NetEventData copy;
    copy = source;
    source.fileItemList_[0].name = "changed";
    source.fileItemList_.clear();
    source.userData_.matchFileSpec.Clear();
    ASSERT_EQ(copy.fileItemList_.size(), 2u);
    EXPECT_EQ(copy.fileItemList_[0].name, "a");
    EXPECT_EQ(copy.userData_.Other, &marker);
    EXPECT_EQ(copy.userData_.matchFileSpec.size(), 1u);
    EXPECT_EQ(copy.userData_.ignoreFileSpec.size(), 2u);
    // Assigning through a reference makes source and target one object; an assignment that emptied
    // its target before copying would lose the id and both items here.
    NetEventData& same = copy;
    copy = same;
    EXPECT_EQ(copy.operationId_, "op");
    EXPECT_EQ(copy.fileItemList_.size(), 2u);

    const NetEventData fresh;
    EXPECT_EQ(fresh.fileItemType_, FileItemType::File);
    EXPECT_FALSE(fresh.success_);
    EXPECT_EQ(fresh.command_, IdleCmd);
    EXPECT_EQ(fresh.totalBytes_, 0.0);
}

// Positions count from 1. With a delimiter that is not white space the tokenizer returns empty
// fields in the middle, so they keep their place in the count. Position 0 gives an empty string,
// and a position past the end gives the last field found.
wxString Field(const wxString& text, std::size_t position)
{
    wxStringTokenizer pieces(text, "|");
    wxString field;
    for (std::size_t i = 0; i < position && pieces.HasMoreTokens(); ++i)
        field = pieces.GetNextToken();
    return field;
}

TEST(RemoteRecords, AnEntryWrittenOnOneLineReadsBackWhole)
{
    FileItem item;
    item.accountId = "{ACC-1}";
    // The bar is also the field separator, so the name has to be encoded: written raw it would add
    // a 22nd bar to the count below and shift each later field by one.
    item.name = "a|b \xC3\xA9.txt";
    item.remotePath = "/pub/";
    item.fullRemoteFilePath = "/pub/a|b.txt";
    item.url = "ftp://h:21/pub/a%7Cb.txt";
    item.size = 5'000'000'000LL; // beyond 32 bits
    item.permissions = 755;
    item.dateTime = wxDateTime(4, wxDateTime::Mar, 2021, 5, 6, 7);
    item.type = FileItemType::LinkDirectory;
    item.dir = true;
    item.bShowProgressDialog = false;
    item.sCRC = "ABCD";
    item.children.resize(1); // not written
    wxString text;
    ToString(item, text);
    EXPECT_EQ(text.Freq('|'), 21) << text;
    EXPECT_EQ(Field(text, 1), "{ACC-1}") << "the account id is not encoded";
    EXPECT_EQ(Field(text, 11), "5000000000");
    EXPECT_EQ(Field(text, 13), korta_util::ToHexString(wxString("2021-03-04T05:06:07")));
    EXPECT_EQ(Field(text, 14), "FileItemTypeLinkDirectory");

    FileItem back;
    FromString(back, text);
    EXPECT_EQ(back.accountId, item.accountId);
    EXPECT_EQ(back.name, item.name);
    EXPECT_EQ(back.fullRemoteFilePath, item.fullRemoteFilePath);
    EXPECT_EQ(back.url, item.url);
    EXPECT_EQ(back.size, item.size);
    EXPECT_EQ(back.permissions, 755);
    EXPECT_TRUE(back.dateTime.IsValid() && back.dateTime == item.dateTime);
    EXPECT_EQ(back.type, FileItemType::LinkDirectory);
    EXPECT_TRUE(back.dir);
    EXPECT_FALSE(back.bShowProgressDialog);
    EXPECT_EQ(back.sCRC, "ABCD");
    EXPECT_TRUE(back.children.empty());

    // A fresh entry: no date gives the hex of the lone "T", no checksum an empty last field.
    wxString plain;
    ToString(FileItem(), plain);
    EXPECT_EQ(Field(plain, 13), "54");
    EXPECT_TRUE(plain.EndsWith("|true|"));
    // Fields missing at the end, and a date that does not read, leave the entry as it was.
    FileItem kept = item;
    // Nine bars after the path put 1 in field 11, the size, and 2 in field 12; the unreadable date
    // is field 13 and the text ends there, so type and checksum have no field at all.
    FromString(kept, "OTHER|" + korta_util::ToHexString(wxString("/x")) + "|||||||||1|2|" +
                         korta_util::ToHexString(wxString("not a date")));
    EXPECT_EQ(kept.accountId, "OTHER");
    EXPECT_EQ(kept.fullRemoteFilePath, "/x");
    EXPECT_EQ(kept.size, 1);
    EXPECT_TRUE(kept.dateTime == item.dateTime);
    EXPECT_EQ(kept.type, FileItemType::LinkDirectory);
    EXPECT_EQ(kept.sCRC, "ABCD");
}

// The sizes and names are picked so that type must be compared first: the link has the largest
// size, 9, yet precedes the files in ascending size order, and "zdir" precedes "link" in name
// order. The reversed orders flip the files but leave these two in front.
TEST(RemoteRecords, FoldersComeFirstInEveryOrderAndLetterCaseAloneDoesNotOrder)
{
    const auto entry = [](const char* name, FileItemType type, long long size) {
        FileItem item;
        item.name = name;
        item.type = type;
        item.size = size;
        return item;
    };
    std::vector<FileItem> items{entry("b.txt", FileItemType::File, 1), entry("link", FileItemType::Link, 9),
                                entry("a.txt", FileItemType::File, 3), entry("zdir", FileItemType::Directory, 0),
                                entry("C.txt", FileItemType::File, 2)};
    const struct {
        FileItemSortType type;
        std::vector<const char*> order;
    } rows[] = {
        {SORT_NAME, {"zdir", "link", "a.txt", "b.txt", "C.txt"}},
        {SORT_NAME_REVERSE, {"zdir", "link", "C.txt", "b.txt", "a.txt"}},
        {SORT_SIZE, {"zdir", "link", "b.txt", "C.txt", "a.txt"}},
        {SORT_SIZE_REVERSE, {"zdir", "link", "a.txt", "C.txt", "b.txt"}},
    };
    for (const auto& row : rows) {
        std::vector<FileItem> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(), FileItemSorter(row.type));
        std::vector<wxString> names;
        for (const FileItem& item : sorted)
            names.push_back(item.name);
        EXPECT_EQ(names, std::vector<wxString>(row.order.begin(), row.order.end())) << row.type;
    }
    // Neither name is less than the other, so the sort treats them as equal and a stable sort
    // keeps their incoming order. Answering true both ways would break the strict ordering that
    // the standard sorts require.
    EXPECT_FALSE(FileItemSort(entry("readme", FileItemType::File, 0), entry("README", FileItemType::File, 0),
                              SORT_NAME));
    EXPECT_FALSE(FileItemSort(entry("README", FileItemType::File, 0), entry("readme", FileItemType::File, 0),
                              SORT_NAME));
}

} // namespace
} // namespace vdtest
