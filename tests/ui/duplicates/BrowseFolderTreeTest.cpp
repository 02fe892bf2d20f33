// The browse dialog's folder tree: a left click tells the path field the folder under the pointer, a right click
// selects and tells it, key releases tell the newly selected folder, and a
// default folder shows selected and collapsed.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "duplicates/ui/BrowseFolder.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "widgets/ui/BrowseFolderCtrl.h"

namespace fs = std::filesystem;

namespace {

wxString Wide(const fs::path& p) { return wxString(p.c_str(), *wxConvFileName); }

class BrowseFolderTree : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"alpha/inner", "beta", "gamma"})
            fs::create_directories(dir.path() / folder);
        dialog = new BrowseFolder(nullptr, false, Wide(dir.path() / "alpha"));
        dialog->SetPosition(wxPoint(20, 20));
        dialog->Show();
        control = dynamic_cast<vdxBrowseFolderCtrl*>(dialog->FindWindow(BrowseFolder::ID_TREE));
        ASSERT_NE(control, nullptr);
        tree = control->GetTreeCtrl();
        field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(BrowseFolder::ID_PATH));
        ASSERT_NE(field, nullptr);
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
            ++textEvents;
            // What the tree shows selected when the field hears of the pick.
            selectedWhenTold = tree->GetSelection();
            e.Skip();
        });
        vdtest::PumpUntil([&] { return dialog->IsShownOnScreen(); });
        Pump();
    }
    void TearDown() override { dialog->Destroy(); }

    static void Pump()
    {
        int rounds = 0;
        vdtest::PumpUntil([&] { return ++rounds > 30; });
    }
    wxPoint Centre(const wxTreeItemId& item) const
    {
        wxRect rect;
        EXPECT_TRUE(tree->GetBoundingRect(item, rect, true));
        return tree->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    void Click(const wxPoint& screen, int button)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(screen);
        Pump();
        mouse.MouseClick(button);
        Pump();
    }

    vdtest::TempDir dir;
    BrowseFolder* dialog = nullptr;
    vdxBrowseFolderCtrl* control = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxTextCtrl* field = nullptr;
    int textEvents = 0;
    wxTreeItemId selectedWhenTold;
};

TEST_F(BrowseFolderTree, ClicksAndKeysTellThePathFieldTheFolderPicked)
{
    // Made with a default folder: it shows selected and collapsed.
    const wxTreeItemId alpha = tree->GetSelection();
    ASSERT_TRUE(alpha.IsOk());
    EXPECT_EQ(control->wxGenericDirCtrl::GetPath(), Wide(dir.path() / "alpha"));
    EXPECT_FALSE(tree->IsExpanded(alpha));
    EXPECT_EQ(control->GetPath(), "") << "nothing picked yet";

    const wxTreeItemId beta = tree->GetNextSibling(alpha);
    ASSERT_TRUE(beta.IsOk());
    ASSERT_EQ(tree->GetItemText(beta), "beta");
    tree->EnsureVisible(tree->GetNextSibling(beta));
    Pump();
    Click(Centre(beta), wxMOUSE_BTN_LEFT);
    EXPECT_EQ(field->GetValue(), Wide(dir.path() / "beta"));
    EXPECT_EQ(selectedWhenTold, alpha) << "told before the tree moved its selection";
    EXPECT_EQ(tree->GetSelection(), beta);
    EXPECT_GT(textEvents, 0) << "the field's listeners hear of it";
    vdtest::TakeScreenshot("browse-folder-tree");

    const wxTreeItemId gamma = tree->GetNextSibling(beta);
    ASSERT_TRUE(gamma.IsOk());
    Click(Centre(gamma), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(tree->GetSelection(), gamma);
    EXPECT_EQ(field->GetValue(), Wide(dir.path() / "gamma"));

    tree->SetFocus();
    wxUIActionSimulator keys;
    keys.Char(WXK_UP);
    Pump();
    EXPECT_EQ(tree->GetSelection(), beta);
    EXPECT_EQ(field->GetValue(), Wide(dir.path() / "beta")) << "after the key went up, the new selection";
}

} // namespace
