// The file preview pane following the rows of a folder session: a click on a row shows that side's file when it
// is text, a row that is a folder, binary or absent on the clicked side empties the pane, and with "Show
// Automatically" off the tucked-away pane is left alone.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "panes/ui/FilePreviewNB.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/AutoHidePanel.h"

namespace vdtest {
namespace {

class FolderRowPreview : public FolderSessionPage {
protected:
    vdMDIChildFrame* OpenPair()
    {
        const std::string bin("\x01\x00\x02\x00\xff", 5);
        const std::string a =
            Tree("a", {{"notes.txt", "alpha\nbeta\n"}, {"left.txt", "only here\n"}, {"image.dat", bin}, {"sub/in.txt", "1\n"}});
        const std::string b = Tree("b", {{"notes.txt", "alpha\ngamma\n"}, {"image.dat", bin + "x"}, {"sub/in.txt", "2\n"}});
        vdMDIChildFrame* f = Open({a, b});
        if (f)
            preview_ = frame_->DockedPanes().GetFilePreviewPane();
        return f;
    }
    // The row in a pane that stands level with the named row of pane 1 (a side without the file shows no name).
    static wxTreeItemId Level(vdMDIChildFrame* f, int pane, const std::string& name)
    {
        CVDTreeCtrlEx* first = f->View<vdFolderView>().FolderTree(1);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId target = Row(first, name);
        wxTreeItemId mine = tree->GetNext(tree->GetRootItem());
        for (wxTreeItemId item = first->GetNext(first->GetRootItem()); item.IsOk() && mine.IsOk() && item != target;
             item = first->GetNext(item))
            mine = tree->GetNext(mine);
        return target.IsOk() ? mine : wxTreeItemId();
    }
    static void Click(vdMDIChildFrame* f, int pane, const std::string& name)
    {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId item = Level(f, pane, name);
        ASSERT_TRUE(item.IsOk()) << name;
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect));
        wxWindow* rows = tree->GetMainWindow();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rows->ClientToScreen(wxPoint(rect.x + std::min(40, rect.width / 2), rect.y + rect.height / 2)));
        Pump();
        mouse.MouseClick();
        Pump();
    }
    wxString Text() const { return preview_ ? preview_->GetPreviewText() : wxString(); }
    wxString At(const std::string& rest) const { return wxString::FromUTF8((dir_.path() / rest).string()); }

    FilePreviewNB* preview_ = nullptr;
};

TEST_F(FolderRowPreview, AClickShowsTheClickedSidesTextAndOtherRowsEmptyThePane)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(preview_, nullptr);
    frame_->SetFilePreviewAutoHide(true);

    Click(f, 1, "notes.txt");
    EXPECT_TRUE(PumpUntil([this] { return Text() == "alpha\nbeta\n"; })) << Text();
    EXPECT_EQ(preview_->GetLastPath(), At("a/notes.txt"));
    EXPECT_TRUE(frame_->GetAuiManager()->GetPane("File Preview").window->IsShown()) << "the pane slid out";
    // The same row clicked on the other side shows that side's file.
    Click(f, 2, "notes.txt");
    EXPECT_TRUE(PumpUntil([this] { return Text() == "alpha\ngamma\n"; })) << Text();

    const struct {
        const char* row;
        int pane;
    } empties[] = {
        {"image.dat", 1}, // binary
        {"left.txt", 2},  // not on the clicked side
        {"sub", 1},       // a folder
    };
    for (const auto& c : empties) {
        SCOPED_TRACE(c.row);
        Click(f, 1, "notes.txt");
        ASSERT_TRUE(PumpUntil([this] { return Text() == "alpha\nbeta\n"; }));
        Click(f, c.pane, c.row);
        EXPECT_TRUE(PumpUntil([this] { return Text().empty(); })) << Text();
        EXPECT_TRUE(preview_->GetLastPath().empty());
    }
    // A text file on the one side it is on is shown.
    Click(f, 1, "left.txt");
    EXPECT_TRUE(PumpUntil([this] { return Text() == "only here\n"; })) << Text();
}

TEST_F(FolderRowPreview, WithShowAutomaticallyOffTheTuckedAwayPaneIsLeftAlone)
{
    vdMDIChildFrame* f = OpenPair();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(preview_, nullptr);
    frame_->SetFilePreviewAutoHide(false);
    ASSERT_TRUE(vdxAuiManager::IsAutoHide(frame_->GetAuiManager()->GetPane("File Preview")));

    Click(f, 1, "notes.txt");
    Pump();
    EXPECT_TRUE(Text().empty()) << Text();
    EXPECT_FALSE(frame_->GetAuiManager()->GetPane("File Preview").window->IsShown());
}

} // namespace
} // namespace vdtest
