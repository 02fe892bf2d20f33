// The open-in-editor command of folder sessions: the selected file rows' files go to the sibling editor, each
// side's that exists, and folder rows and a selection of none hand over nothing.
#include <algorithm>

#include "FolderSessionFixture.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

class FolderEditorFiles : public FolderSessionFrame {
protected:
    static wxTreeItemId Item(CVDTreeCtrlEx* tree, const std::string& name)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == name)
                return item;
        return wxTreeItemId();
    }

    // Selects the named rows in the pane's tree, the first one afresh.
    static void Select(CVDTreeCtrlEx* tree, const std::vector<std::string>& names)
    {
        bool first = true;
        for (const std::string& name : names) {
            const wxTreeItemId item = Item(tree, name);
            ASSERT_TRUE(item.IsOk()) << name;
            tree->SelectItem(item, wxTreeItemId(), first);
            first = false;
        }
    }

    static std::wstring In(const std::wstring& folder, const char* name)
    {
        return (std::filesystem::path(folder) / name).wstring();
    }
};

TEST_F(FolderEditorFiles, SelectedFileRowsHandOverEachSideThatHasTheFile)
{
    const std::wstring a = Folder("a", {{"both.txt", "1"}, {"left.txt", "2"}, {"sub/in.txt", "3"}});
    const std::wstring b = Folder("b", {{"both.txt", "x"}, {"right.txt", "4"}, {"sub/in.txt", "3"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {a, b});
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    CVDTreeCtrlEx* two = f->View<vdFolderView>().FolderTree(2);
    ASSERT_TRUE(one && two);

    // Picked in both panes (a pane names only its own side's rows): the selection is the session's.
    Select(two, {"right.txt", "sub", "both.txt"});
    one->SelectItem(Item(one, "left.txt"), wxTreeItemId(), false);
    f->OpenFileInHV();
    ASSERT_EQ(host_.editorCalls.size(), 1u) << "one hand-over for the whole selection";
    std::vector<std::wstring> expected = {In(a, "both.txt"), In(b, "both.txt"), In(a, "left.txt"), In(b, "right.txt")};
    std::vector<std::wstring> got = host_.editorCalls[0];
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << "the folder row hands over nothing, a one-sided file its one side";

    // A file that went from the disk after the compare is not handed over.
    std::filesystem::remove(In(b, "both.txt"));
    Select(two, {"both.txt"});
    f->OpenFileInHV();
    ASSERT_EQ(host_.editorCalls.size(), 2u);
    EXPECT_EQ(host_.editorCalls[1], (std::vector<std::wstring>{In(a, "both.txt")}));

    // A folder row alone, and then nothing selected at all, start no editor.
    Select(two, {"sub"});
    f->OpenFileInHV();
    f->View<vdFolderView>().DeleteSelectedList();
    f->OpenFileInHV();
    EXPECT_EQ(host_.editorCalls.size(), 2u);

    // A session that is closing hands over nothing, though rows are still selected.
    Select(two, {"right.txt"});
    f->m_bSessionClosed = 1;
    f->OpenFileInHV();
    f->m_bSessionClosed = 0;
    EXPECT_EQ(host_.editorCalls.size(), 2u);
    f->OpenFileInHV();
    EXPECT_EQ(host_.editorCalls.size(), 3u) << "the same selection, the session open";
}

TEST_F(FolderEditorFiles, AThreeWaySessionHandsOverTheThirdSideToo)
{
    const std::wstring a = Folder("a", {{"f.txt", "1"}});
    const std::wstring b = Folder("b", {{"f.txt", "2"}});
    const std::wstring c = Folder("c", {{"f.txt", "3"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER_3WAY, {a, b, c});
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    ASSERT_TRUE(one);
    Select(one, {"f.txt"});
    f->OpenFileInHV();
    ASSERT_EQ(host_.editorCalls.size(), 1u);
    EXPECT_EQ(host_.editorCalls[0], (std::vector<std::wstring>{In(a, "f.txt"), In(b, "f.txt"), In(c, "f.txt")}))
        << "in side order";
}

} // namespace
