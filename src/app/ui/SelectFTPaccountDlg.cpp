// SelectFTPaccountDlg: the explanation with the URL, the list of account names and the OK / Cancel row.
#include "app/ui/SelectFTPaccountDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"

namespace {

constexpr int kChooserAccountsListId = 10330;
constexpr int kChooserOkId = 10323;
constexpr int kChooserCancelId = 10324;
constexpr int kChooserBorder = 5;
// Used for both sides of the list's initial size; the sizer lets the list grow from there with the
// dialog.
constexpr int kChooserListSide = 100;
// Room beside the widest name, so that it is not cut at the column's edge.
constexpr int kChooserColumnSpare = 20;
constexpr int kChooserDialogWidth = 400;
constexpr int kChooserDialogHeight = 300;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SelectFTPaccountDlg, vdDialog);

wxBEGIN_EVENT_TABLE(SelectFTPaccountDlg, vdDialog)
    EVT_LIST_ITEM_SELECTED(kChooserAccountsListId, SelectFTPaccountDlg::OnAccountsLstSelected)
    EVT_BUTTON(kChooserOkId, SelectFTPaccountDlg::OnOkBtnClick)
    EVT_BUTTON(kChooserCancelId, SelectFTPaccountDlg::OnCancelBtnClick)
wxEND_EVENT_TABLE()

SelectFTPaccountDlg::SelectFTPaccountDlg(wxWindow* parent, const wxString& sURL, wxWindowID id,
                                         const wxString& caption, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    // The order of these three steps matters: Init clears the URL, so it goes first, and
    // CreateControls puts the URL into the label, so it must be stored before Create.
    Init();
    m_sURL = sURL;
    Create(parent, id, caption, pos, size, style);
}

void SelectFTPaccountDlg::Init()
{
    m_pSttcSelectedServer = nullptr;
    m_pLstAccounts = nullptr;
    m_pBtnOK = nullptr;
    m_pBtnCancel = nullptr;
    m_sSelectedFTPAccount.clear();
    m_sURL.clear();
}

bool SelectFTPaccountDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, false);
    return true;
}

void SelectFTPaccountDlg::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    main->Add(inner, 1, wxEXPAND | wxALL, kChooserBorder);
    // The %URL% mark is part of the translated text, so a translation can put the address where
    // its grammar needs it. The mark is replaced once the controls exist.
    m_pSttcSelectedServer = new wxStaticText(
        this, wxID_STATIC,
        _("There are several FTP accounts which match the specified server:\n%URL%\nPlease select desired account:"));
    inner->Add(m_pSttcSelectedServer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kChooserBorder);
    m_pLstAccounts = new wxListCtrl(this, kChooserAccountsListId, wxDefaultPosition, wxSize(kChooserListSide, kChooserListSide),
                                    wxLC_REPORT);
    inner->Add(m_pLstAccounts, 1, wxEXPAND | wxALL, kChooserBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 0, wxALIGN_RIGHT, 0);
    m_pBtnOK = new wxButton(this, kChooserOkId, _("&OK"));
    buttons->Add(m_pBtnOK, 0, wxALIGN_CENTER_VERTICAL | wxALL, kChooserBorder);
    m_pBtnCancel = new wxButton(this, kChooserCancelId, _("&Cancel"));
    buttons->Add(m_pBtnCancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, kChooserBorder);

    if (!m_sURL.empty()) {
        // SetLabelText escapes each "&" it is given, so the markers are resolved first; an "&&" in
        // the text would otherwise show as two.
        wxString label = wxControl::RemoveMnemonics(m_pSttcSelectedServer->GetLabel());
        label.Replace("%URL%", m_sURL);
        // An "&" in the address shows as itself.
        m_pSttcSelectedServer->SetLabelText(label);
    }
    m_pLstAccounts->InsertColumn(0, _("Account Name"), wxLIST_FORMAT_LEFT);
    // Nothing is selected yet; OnAccountsLstSelected enables the button.
    m_pBtnOK->Disable();
}

// Call this after Create, which makes the list control; before that it returns without keeping the
// accounts. A second call replaces the earlier accounts.
void SelectFTPaccountDlg::SetFTPAccounts(const std::list<std::pair<wxString, wxString>>& accounts)
{
    if (!m_pLstAccounts)
        return;
    m_pLstAccounts->DeleteAllItems();
    m_lstFTPAccounts.clear();
    // The column starts from the width of its own heading, so short names or an empty list do not
    // cut it.
    int width = m_pLstAccounts->GetTextExtent(_("Account Name")).GetWidth();
    long row = 0;
    for (const auto& [id, name] : accounts) {
        // The row number advances for shown pairs alone, so a skipped pair leaves no gap. With
        // three pairs of which the second has no id, the list shows rows 0 and 1.
        if (!id.empty() && !name.empty() && m_pLstAccounts->InsertItem(row, name) >= 0) {
            width = std::max(width, m_pLstAccounts->GetTextExtent(name).GetWidth());
            ++row;
        }
        // Skipped pairs are kept too, so a row number is no index into this list; OnOkBtnClick
        // searches it by name and repeats the test for empty parts.
        m_lstFTPAccounts.emplace_back(id, name);
    }
    // The column fills the list or, if wider, fits the widest name: with a name of 150 and a list
    // of 100 it becomes 170, with a list of 380 it becomes 380.
    m_pLstAccounts->SetColumnWidth(0, std::max(width + kChooserColumnSpare, m_pLstAccounts->GetSize().GetWidth()));
}

void SelectFTPaccountDlg::OnAccountsLstSelected(wxListEvent& event)
{
    event.Skip();
    if (m_pBtnOK && m_pLstAccounts)
        m_pBtnOK->Enable(m_pLstAccounts->GetSelectedItemCount() > 0);
}

void SelectFTPaccountDlg::OnOkBtnClick(wxCommandEvent& event)
{
    event.Skip();
    // Clears an earlier choice first, so that a click refused below leaves no old id behind.
    m_sSelectedFTPAccount.clear();
    if (m_pLstAccounts) {
        // The list is not made single-selection, so several rows can be selected; the search
        // starts before row 0 and takes the topmost.
        const long row = m_pLstAccounts->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        // The button follows selection events, not deselection, so a click can arrive with no row
        // selected. The dialog then stays open with OK disabled.
        if (row < 0) {
            vd::GetPrompt().MessageBox(_("Please select FTP account.").ToStdWstring(),
                                       _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
            m_pBtnOK->Disable();
            return;
        }
        // The choice goes by name: two accounts of one name give the first of them.
        const wxString text = m_pLstAccounts->GetItemText(row, 0);
        if (!text.empty())
            for (const auto& [id, name] : m_lstFTPAccounts)
                if (!id.empty() && !name.empty() && name == text) {
                    m_sSelectedFTPAccount = id;
                    break;
                }
    }
    EndModal(wxID_OK);
}

void SelectFTPaccountDlg::OnCancelBtnClick(wxCommandEvent& event)
{
    event.Skip();
    EndModal(wxID_CANCEL);
}

namespace vd {

bool ChooseRemoteAccount(wxWindow* parent, const wxString& serverKey,
                         const std::vector<std::pair<wxString, wxString>>& candidates, wxString& picked)
{
    SelectFTPaccountDlg dialog(parent, serverKey, SelectFTPaccountDlg::kDialogId, _("Select FTP account"),
                               wxDefaultPosition, wxSize(kChooserDialogWidth, kChooserDialogHeight));
    dialog.SetFTPAccounts({candidates.begin(), candidates.end()});
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Written after OK alone; on Cancel the caller's string keeps its value.
    picked = dialog.GetSelectedAccount();
    return true;
}

} // namespace vd
