// The remote lists' shared lookups on real list and tree controls: typed names made into entries of the kind
// their row shows, exact-name lookups where the control's own search ignores letter case, selected entries.
#include <gtest/gtest.h>

#include <deque>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "net/ui/RemoteListHelpers.h"

namespace vdtest {
namespace {

using korta::FileItem;
using korta::FileItemType;

class RemoteListHelpers : public testing::Test {
protected:
    RemoteListHelpers()
        : frame_(new wxFrame(nullptr, wxID_ANY, "remote")),
          list_(new wxListCtrl(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT))
    {
        list_->InsertColumn(0, "Name");
    }
    ~RemoteListHelpers() override { frame_->Destroy(); }
    // A row showing an entry the fixture keeps, as a dialog's list does.
    void Row(const char* name, FileItemType type)
    {
        FileItem& entry = entries_.emplace_back();
        entry.name = name;
        entry.type = type;
        const long row = list_->InsertItem(list_->GetItemCount(), name);
        list_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&entry));
    }
    std::vector<wxString> Names(const korta::FileItemList& items)
    {
        std::vector<wxString> names;
        for (const FileItem& item : items)
            names.push_back(item.remotePath + "|" + item.name);
        return names;
    }

    wxFrame* frame_;
    wxListCtrl* list_;
    std::deque<FileItem> entries_;
};

TEST_F(RemoteListHelpers, TypedNamesBecomeEntriesOfTheKindTheirRowShows)
{
    Row("readme", FileItemType::File);
    Row("README", FileItemType::File);
    Row("sub", FileItemType::Directory);
    EXPECT_EQ(korta::FindItemByName(list_, "README"), 1) << "the control's own search would stop at row 0";
    EXPECT_EQ(korta::FindItemByName(list_, "Readme"), -1);
    EXPECT_EQ(korta::FindItemByName(list_, ""), -1);

    const struct {
        korta::ServerType server;
        const char* typed;
        std::vector<wxString> entries; // folder|name
        std::vector<FileItemType> types;
    } rows[] = {
        {korta::ServerTypeUNIX, "a b.txt", {"/home/u|a b.txt"}, {FileItemType::File}},
        {korta::ServerTypeUNIX, "\"a.txt\" \"b.txt\"", {"/home/u|a.txt", "/home/u|b.txt"}, {}},
        {korta::ServerTypeUNIX, "\"a.txt\" c.txt", {"/home/u|a.txt", "/home/u| c.txt"}, {}},
        {korta::ServerTypeUNIX, "sub/f.txt", {"/home/u/sub|f.txt"}, {}},
        {korta::ServerTypeUNIX, "../f.txt", {"/home|f.txt"}, {}},
        {korta::ServerTypeUNIX, "sub", {"/home/u|sub"}, {FileItemType::Directory}},
        {korta::ServerTypeUNIX, "SUB", {"/home/u|SUB"}, {FileItemType::File}},
        {korta::ServerTypeMVS, "sub/f.txt", {"/home/u|sub/f.txt"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        korta::FileItemList out(1); // appended to, never cleared
        korta::ParseFTPFileList(row.server, "ACC", "/home/u", row.typed, list_, out);
        ASSERT_EQ(out.size(), row.entries.size() + 1);
        out.erase(out.begin());
        EXPECT_EQ(Names(out), row.entries);
        for (std::size_t i = 0; i < row.types.size(); ++i)
            EXPECT_EQ(out[i].type, row.types[i]);
        EXPECT_EQ(out.front().accountId, "ACC");
    }
}

TEST_F(RemoteListHelpers, SelectedRowsGiveTheirEntriesInRowOrderUntilCleared)
{
    Row("a", FileItemType::File);
    Row("b", FileItemType::Directory);
    Row("c", FileItemType::File);
    korta::FileItemList none;
    korta::GetSelectedFileItems(list_, none);
    EXPECT_TRUE(none.empty());
    list_->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list_->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    korta::FileItemList picked;
    korta::GetSelectedFileItems(list_, picked);
    EXPECT_EQ(Names(picked), (std::vector<wxString>{"|a", "|c"}));
    korta::ClearSelections(list_);
    EXPECT_EQ(list_->GetSelectedItemCount(), 0);

    wxTreeCtrl* tree = new wxTreeCtrl(frame_, wxID_ANY);
    const wxTreeItemId root = tree->AddRoot("root");
    const wxTreeItemId pub = tree->AppendItem(root, "pub");
    const wxTreeItemId upper = tree->AppendItem(root, "PUB");
    tree->AppendItem(pub, "deep");
    EXPECT_EQ(korta::FindItemByName(root, tree, "PUB"), upper);
    EXPECT_EQ(korta::FindItemByName(root, tree, "pub"), pub);
    EXPECT_FALSE(korta::FindItemByName(root, tree, "deep").IsOk()) << "children only, not grandchildren";
}

} // namespace
} // namespace vdtest
