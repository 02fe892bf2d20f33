// CBookmarkDialog: the bookmarks of a text session in a list: go to one, rename, delete one or all.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxListCtrl;
class wxListEvent;
class vdMDIChildFrame;

class CBookmarkDialog : public wxDialog {
public:
    enum { ID_BOOKMARK_DIALOG = 12000, ID_BOOKMARK_LIST = 12001, ID_BOOKMARK_DELETE = 12003,
           ID_BOOKMARK_DELETE_ALL = 12004, ID_BOOKMARK_GOTO = 12005 };

    CBookmarkDialog(vdMDIChildFrame* pParentSession, wxWindow* parent);

    wxListCtrl* m_list = nullptr;
    wxButton* m_goto_butt = nullptr;
    wxButton* m_delete_but = nullptr;
    wxButton* m_delete_all_but = nullptr;

private:
    void CreateControls();
    void OnInitBookmarkDialog();
    void OnClickList(wxListEvent& event);
    void OnEndlabeleditList(wxListEvent& event);
    void OnDblclkList(wxListEvent& event);
    void GoToButt();
    void OnDeletebutton(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    long SelectedRow() const;
    void EnableRowButtons(bool bEnable);

    vdMDIChildFrame* m_pParentSession = nullptr;
};
