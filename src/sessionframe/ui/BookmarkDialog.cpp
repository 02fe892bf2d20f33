// CBookmarkDialog: lists the bookmarks set on the files of the session, newest first, and acts on the one
// chosen. Each row carries its bookmark's id, so two bookmarks renamed alike are still told apart.
#include "sessionframe/ui/BookmarkDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

namespace {

enum Column { kName, kFile, kLine, kLineStart };

} // namespace

CBookmarkDialog::CBookmarkDialog(vdMDIChildFrame* pParentSession, wxWindow* parent)
    : m_pParentSession(pParentSession)
{
    // There is nothing to cancel: every way out of the dialog is its Close button.
    vd::CreateFittedDialog(
        *this, parent, ID_BOOKMARK_DIALOG, _("Bookmarks"), wxDefaultPosition, wxSize(400, 300),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL,
        [this] {
            SetEscapeId(wxID_OK);
            CreateControls();
        },
        true);
}

void CBookmarkDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListCtrl(this, ID_BOOKMARK_LIST, wxDefaultPosition, wxSize(400, 250),
                            wxLC_REPORT | wxLC_EDIT_LABELS);
    left->Add(m_list, 1, wxEXPAND | wxALL, 5);
    top->Add(left, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_goto_butt = new wxButton(this, ID_BOOKMARK_GOTO, _("Go To"));
    m_delete_but = new wxButton(this, ID_BOOKMARK_DELETE, _("Delete"));
    m_delete_all_but = new wxButton(this, ID_BOOKMARK_DELETE_ALL, _("Delete All"));
    for (wxButton* button : {m_goto_butt, m_delete_but, m_delete_all_but})
        right->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    right->Add(5, 5, 2, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    right->Add(new wxButton(this, wxID_OK, _("Close"), wxDefaultPosition, wxDefaultSize, wxBU_BOTTOM), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(right, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    SetSizer(top);

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CBookmarkDialog::OnClickList, this);
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, &CBookmarkDialog::OnEndlabeleditList, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CBookmarkDialog::OnDblclkList, this);
    m_goto_butt->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToButt(); });
    m_delete_but->Bind(wxEVT_BUTTON, &CBookmarkDialog::OnDeletebutton, this);
    m_delete_all_but->Bind(wxEVT_BUTTON, &CBookmarkDialog::OnDeleteAll, this);
    OnInitBookmarkDialog();
}

void CBookmarkDialog::OnInitBookmarkDialog()
{
    m_delete_all_but->Disable();
    EnableRowButtons(false);
    m_list->InsertColumn(kName, _("Bookmark Name"));
    m_list->InsertColumn(kFile, _("File Name"));
    m_list->InsertColumn(kLine, _("Line Number"));
    m_list->InsertColumn(kLineStart, _("Beginning of the Line"));
    const vdSessionDetails* d = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
    if (d) {
        // Only bookmarks of the files the session holds now; those of files since closed are kept for them.
        const wxString names[3] = {d->GetFileName(1), d->GetFileName(2), d->GetFileName(3)};
        for (const CBookmarkList::list_item& item : m_pParentSession->m_BookmarksList.items()) {
            const bool shown = !item.filename.empty() &&
                               (item.filename == names[0] || item.filename == names[1] || item.filename == names[2]);
            if (!shown || item.linenum == -1)
                continue;
            const long row = m_list->InsertItem(0, item.title);
            m_list->SetItem(row, kFile, item.filename);
            m_list->SetItem(row, kLine, wxString::Format("%ld", item.linenum));
            m_list->SetItem(row, kLineStart, item.begin_of_line);
            m_list->SetItemPtrData(row, static_cast<wxUIntPtr>(item.id));
        }
    }
    for (int column = kName; column <= kLineStart; ++column)
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    m_delete_all_but->Enable(m_list->GetItemCount() > 0);
}

long CBookmarkDialog::SelectedRow() const { return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

void CBookmarkDialog::EnableRowButtons(bool bEnable)
{
    m_goto_butt->Enable(bEnable);
    m_delete_but->Enable(bEnable);
}

void CBookmarkDialog::OnClickList(wxListEvent&)
{
    EnableRowButtons(SelectedRow() >= 0);
    m_delete_all_but->Enable(m_list->GetItemCount() > 0);
}

void CBookmarkDialog::OnEndlabeleditList(wxListEvent& event)
{
    if (event.IsEditCancelled())
        return;
    // An emptied name would leave a row that names nothing: the old name stays.
    if (event.GetLabel().empty()) {
        event.Veto();
        return;
    }
    if (m_pParentSession)
        m_pParentSession->m_BookmarksList.setTitle(static_cast<long long>(m_list->GetItemData(event.GetIndex())),
                                                   event.GetLabel());
}

void CBookmarkDialog::OnDblclkList(wxListEvent&) { GoToButt(); }

void CBookmarkDialog::GoToButt()
{
    CTextModes* tm = m_pParentSession ? m_pParentSession->GetTextModes() : nullptr;
    if (!tm)
        return;
    const long row = SelectedRow();
    if (row < 0) {
        EnableRowButtons(false);
        return;
    }
    const CBookmarkList::list_item* item =
        m_pParentSession->m_BookmarksList.get(static_cast<long long>(m_list->GetItemData(row)));
    if (!item)
        return;
    const int shown = tm->ShowBookmark(item->filename.ToStdWstring(), item->linenum, item->nPaneNum, item->nViewMode);
    if (shown == CTextModes::kBookmarkHidden) {
        vd::GetPrompt().MessageBox(_("Cannot show this line in this mode").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK);
        return;
    }
    if (shown == CTextModes::kBookmarkShown)
        EndModal(wxID_OK);
}

void CBookmarkDialog::OnDeletebutton(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row < 0) {
        EnableRowButtons(false);
        return;
    }
    if (m_pParentSession) {
        m_pParentSession->m_BookmarksList.remove(static_cast<long long>(m_list->GetItemData(row)));
        m_pParentSession->TextView().RefreshBookmarkMarks();
    }
    EnableRowButtons(false);
    m_list->DeleteItem(row);
    m_delete_all_but->Enable(m_list->GetItemCount() > 0);
}

void CBookmarkDialog::OnDeleteAll(wxCommandEvent&)
{
    if (!m_pParentSession)
        return;
    const int answer = vd::GetPrompt().MessageBox(_("All records will be deleted.\nDo you wish to continue?").ToStdWstring(),
                                                  _("Veldane").ToStdWstring(), wxYES_NO | wxICON_WARNING);
    if (answer != wxID_YES)
        return;
    m_delete_all_but->Disable();
    EnableRowButtons(false);
    m_list->DeleteAllItems();
    m_pParentSession->m_BookmarksList.remove_all();
    m_pParentSession->TextView().RefreshBookmarkMarks();
}
