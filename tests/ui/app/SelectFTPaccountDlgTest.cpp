// The account chooser: the address shows as given, accounts without a name are not offered, a choice goes by
// name (the first of two equal names wins), OK needs a pick, Cancel gives nothing. Screenshots dark and light.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "SessionPageFixture.h"
#include "app/ui/SelectFTPaccountDlg.h"
#include "support/RunModalScript.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

// Drives the account dialog through its own list and buttons with hand-made events, so no real
// pointer or keyboard is involved. Select and Click feed the dialog's handlers, and RunModalScript
// runs a lambda on the dialog while it is modal, then returns its result code. The tests share
// this list: the pair without a name and the one without an id give no row, so rows 0, 1 and 2
// stand for {1}, {3} and {4}.
const std::list<std::pair<wxString, wxString>> kAccounts = {
    {"{1}", "Work"}, {"{2}", ""}, {"", "Nobody"}, {"{3}", "Home"}, {"{4}", "Work"}};

// Makes `row` the one selected row, then sends the selection event by hand with that index. A row
// of -1 matches no item, so it clears the selection, yet the handler still gets an event.
void Select(SelectFTPaccountDlg& dlg, long row)
{
    for (long i = 0; i < dlg.m_pLstAccounts->GetItemCount(); ++i)
        dlg.m_pLstAccounts->SetItemState(i, i == row ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, dlg.m_pLstAccounts->GetId());
    selected.SetEventObject(dlg.m_pLstAccounts);
    selected.m_itemIndex = row;
    dlg.m_pLstAccounts->GetEventHandler()->ProcessEvent(selected);
}

// The event goes straight to the handler, without the enabled check a real click meets, so a test
// that cares must look at IsEnabled first.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

class SelectAccount : public SessionPageTest {};

TEST_F(SelectAccount, ListsNamedAccountsAndHandsBackThePickedId)
{
    StartFrame();
    SelectFTPaccountDlg dlg(frame_, "ftp://a&b.example:21", SelectFTPaccountDlg::kDialogId, "Select FTP account",
                            wxDefaultPosition, wxSize(400, 300));
    // GetLabelText strips mnemonic marks, so the address is found whole only if its "&" was
    // escaped for the label; unescaped, it would read "ab.example".
    EXPECT_NE(dlg.m_pSttcSelectedServer->GetLabelText().Find("ftp://a&b.example:21"), wxNOT_FOUND)
        << dlg.m_pSttcSelectedServer->GetLabelText();
    EXPECT_FALSE(dlg.m_pBtnOK->IsEnabled()) << "nothing is picked yet";
    dlg.SetFTPAccounts(kAccounts);
    ASSERT_EQ(dlg.m_pLstAccounts->GetItemCount(), 3);
    EXPECT_EQ(dlg.m_pLstAccounts->GetItemText(0), "Work");
    EXPECT_EQ(dlg.m_pLstAccounts->GetItemText(1), "Home");
    EXPECT_EQ(dlg.m_pLstAccounts->GetItemText(2), "Work");
    EXPECT_GE(dlg.m_pLstAccounts->GetColumnWidth(0), dlg.m_pLstAccounts->GetSize().GetWidth());

    struct Case {
        long row;
        const char* id;
    };
    // The skipped pairs do not shift the rows after them; the second "Work" gives the first one's id.
    for (const Case c : {Case{1, "{3}"}, Case{2, "{1}"}, Case{0, "{1}"}}) {
        // One dialog serves all three runs, so a pick must replace the one left by the run before:
        // {3}, then {1}.
        const int result = RunModalScript<SelectFTPaccountDlg>(dlg, [&](SelectFTPaccountDlg& d) {
            Select(d, c.row);
            EXPECT_TRUE(d.m_pBtnOK->IsEnabled());
            Click(d.m_pBtnOK);
        });
        EXPECT_EQ(result, wxID_OK) << c.row;
        EXPECT_EQ(dlg.GetSelectedAccount(), c.id) << c.row;
    }
}

TEST_F(SelectAccount, OkWithoutAPickAsksForOneAndCancelGivesNothing)
{
    StartFrame();
    SelectFTPaccountDlg dlg(frame_, "sftp://files.example", SelectFTPaccountDlg::kDialogId, "Select FTP account",
                            wxDefaultPosition, wxSize(400, 300));
    dlg.SetFTPAccounts(kAccounts);
    RecordingPrompt prompt(wxID_OK);
    bool stayedOpen = false;
    const int result = RunModalScript<SelectFTPaccountDlg>(dlg, [&](SelectFTPaccountDlg& d) {
        Select(d, 0);
        Select(d, -1); // cleared again: OK stays enabled, as no handler sees a row go
        Click(d.m_pBtnOK);
        // Kept for after the run, as this tells whether OK left the dialog open before Cancel ends
        // it.
        stayedOpen = d.IsModal();
        EXPECT_FALSE(d.m_pBtnOK->IsEnabled()) << "OK is disabled after the reminder";
        Click(d.m_pBtnCancel);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"Please select FTP account.");
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(dlg.GetSelectedAccount().empty());
}

TEST_F(SelectAccount, ShownInTheDarkAndTheLightTheme)
{
    StartFrame();
    for (const char* theme : {"Midnight", "Modern Light"}) {
        SwitchTheme(theme);
        SelectFTPaccountDlg dlg(frame_, "ftp://files.example:2121", SelectFTPaccountDlg::kDialogId,
                                "Select FTP account", wxDefaultPosition, wxSize(400, 300));
        dlg.SetFTPAccounts(kAccounts);
        RunModalScript<SelectFTPaccountDlg>(dlg, [&](SelectFTPaccountDlg& d) {
            Select(d, 1);
            PumpUntil([&] { return d.IsShownOnScreen(); });
            // Being shown does not mean being painted; these passes handle pending events before
            // the capture.
            for (int i = 0; i < 10; ++i)
                wxTheApp->Yield(true);
            EXPECT_TRUE(d.IsShownOnScreen()) << theme;
            // Both theme names begin with "M", so the second letter decides: "Mi" is dark, "Mo" is
            // light.
            TakeScreenshot(std::string("select-account-") + (theme[0] == 'M' && theme[1] == 'i' ? "dark" : "light"));
        });
    }
}

} // namespace
} // namespace vdtest
