// The sync row of a folder session, driven by its own controls: " Sync Folders" makes the session a
// synchronisation, the combo box chooses the rule set, "Start Sync" runs it and the Output pane tells the summary;
// afterwards the trees on disk are the ones the rule set asks for.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/OutputPane.h"
#include "foundation/compare/CompareMode.h"
#include "support/Screenshot.h"
#include "config/Config.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class FolderSyncControls : public FolderSessionPage {
protected:
    static void Click(wxButton* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static void Check(wxCheckBox* box, bool on)
    {
        ASSERT_NE(box, nullptr);
        box->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetInt(on ? 1 : 0);
        click.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(click);
    }
    static void Choose(wxComboBox* combo, const wxString& name)
    {
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->SetStringSelection(name)) << name;
        wxCommandEvent pick(wxEVT_COMBOBOX, combo->GetId());
        pick.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(pick);
    }
    std::string OutputText() const
    {
        std::string text;
        vdxListBox* list = frame_->GetOutputPane()->GetOutputList();
        for (long i = 0; i < list->GetItemCount(); ++i)
            text += list->GetLine(i).utf8_string() + "\n";
        return text;
    }
};

TEST_F(FolderSyncControls, TheChosenRuleSetSynchronisesTheTreesAndTheSummaryIsTold)
{
    vdConfig::Instance()->SetAppendSummaryToOutputWindow(true);
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}, {"same.txt", "s"}});
    const std::string b = Tree("b", {{"changed.txt", "older"}, {"right-only.txt", "R"}, {"same.txt", "s"}});
    SameTimes(a);
    SameTimes(b);
    SameTimes(fs::path(a) / "changed.txt", 1700000500); // left is newer
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->m_bSyncShowLogInOutWnd = 1;

    // A folder compare offers no synchronisation until the switch is on.
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_FALSE(f->SyncStartButton()->IsEnabled());
    Check(f->SyncFolderCheck(), true);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    EXPECT_EQ(f->SyncRulesCombo()->GetCount(), 5u) << "the built-in rule sets";
    Choose(f->SyncRulesCombo(), "Update Left To Right");
    ASSERT_TRUE(f->SyncStartButton()->IsEnabled());

    Click(f->SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->FolderOpRunning() && f->m_bComparisonCompleted; }));
    // Copied to the right: the newer file and the orphan; deleted there: its own orphan. The left stays.
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "newer on the left");
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");
    EXPECT_FALSE(fs::exists(fs::path(b) / "right-only.txt"));
    EXPECT_EQ(Bytes(fs::path(a) / "changed.txt"), "newer on the left");
    EXPECT_FALSE(fs::exists(fs::path(a) / "right-only.txt"));
    EXPECT_EQ(fs::last_write_time(fs::path(b) / "changed.txt"), fs::last_write_time(fs::path(a) / "changed.txt"))
        << "the copy keeps its time";

    const std::string out = OutputText();
    for (const char* line : {"Synchronization started.", "Files Copied: 2", "Files Deleted: 1", "Folders Copied: 0",
                             "Synchronization completed."})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    EXPECT_EQ(out.find("Errors:"), std::string::npos);
    TakeScreenshot("folder-sync-summary");

    // Compared again at the end: the trees are the same, so there is nothing left to start.
    ASSERT_TRUE(PumpUntil([&] { return f->GetSessionDetails()->m_bSame; }));
    EXPECT_FALSE(Row(f->FolderTree(2), "right-only.txt").IsOk());
    EXPECT_FALSE(f->SyncStartButton()->IsEnabled());

    // Switched back, the session is a folder compare again.
    Check(f->SyncFolderCheck(), false);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
}

} // namespace
} // namespace vdtest
