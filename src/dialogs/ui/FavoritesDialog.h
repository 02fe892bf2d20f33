// The favourites dialog: the user's list of favourite files, or of favourite folders in a folder session, edited
// and loaded into the panes of the session it was opened for.
#pragma once

#include <wx/arrstr.h>

#include "widgets/ui/VdDialog.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;
class wxSizer;

// The active session's panes as the dialog reaches them.
class FavoritesPanes {
public:
    virtual ~FavoritesPanes() = default;
    virtual bool HasSession() const = 0;
    // The path pane iFrameNum (1 to 3) of the active session shows; empty when it shows none.
    virtual wxString GetPanePath(int iFrameNum) const = 0;
    // Loads the path into pane iFrameNum as typing it there would, and makes it the session's input path.
    virtual void OpenPath(int iFrameNum, const wxString& sPath) = 0;
};

class Favorites : public vdDialog {
public:
    enum {
        ID_FAVORITES = 10130,
        ID_PATHS_LIST = 10131,
        ID_PATH_TEXT = 10132,
        ID_ADD_FIRST = 10133,
        ID_ADD_SECOND = 10134,
        ID_ADD_THIRD = 10135,
        ID_DELETE = 10136,
        ID_DELETE_ALL = 10137,
        ID_OPEN_FIRST = 13138,
        ID_OPEN_SECOND = 13139,
        ID_OPEN_THIRD = 13140,
        ID_ADD = 13141,
        ID_BROWSE = 13142,
    };

    Favorites() { Init(); }
    Favorites(wxWindow* parent, int iMode, FavoritesPanes* panes, wxWindowID id = ID_FAVORITES,
              const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxSize(400, 300),
              long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    void PopulatePathListCtrl(bool bIsDirMode);
    void SetDeleteButtonStatus();
    void OpenFile(int iFrameNum);

    bool ShowToolTips() const { return true; }

    wxListCtrl* m_listFavoritePaths = nullptr;
    wxTextCtrl* m_textFilePath = nullptr;
    wxButton* m_buttonOk = nullptr;
    wxButton* m_buttonCancel = nullptr;
    wxButton* m_buttonAddFirst = nullptr;
    wxButton* m_buttonAddSecond = nullptr;
    wxButton* m_buttonAddThird = nullptr;
    wxButton* m_buttonDelete = nullptr;
    wxButton* m_buttonDeleteAll = nullptr;
    wxButton* m_buttonOpenAsFirst = nullptr;
    wxButton* m_buttonOpenAsSecond = nullptr;
    wxButton* m_buttonOpenAsThird = nullptr;
    wxButton* m_buttonAdd = nullptr;
    wxButton* m_buttonBrowse = nullptr;

private:
    void OnPathsListItemSelected(wxListEvent& event);
    void OnPathsListItemDeselected(wxListEvent& event);
    void OnPathsListItemInserted(wxListEvent& event);
    void OnTextEditTextChanged(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnButtonAddFirst(wxCommandEvent& event);
    void OnButtonAddSecond(wxCommandEvent& event);
    void OnButtonAddThird(wxCommandEvent& event);
    void OnButtonDeleteClick(wxCommandEvent& event);
    void OnButtonDeleteAllClick(wxCommandEvent& event);
    void OnButtonOpenFirst(wxCommandEvent& event);
    void OnButtonOpenSecond(wxCommandEvent& event);
    void OnButtonOpenThird(wxCommandEvent& event);
    void OnButtonAdd(wxCommandEvent& event);
    void OnButtonBrowseClick(wxCommandEvent& event);

    // Appends a row, widening the column to a path wider than it.
    void AppendPath(const wxString& sPath);
    wxString PanePath(int iFrameNum) const;
    wxButton* AddButtonOf(int iFrameNum) const;
    wxButton* OpenButtonOf(int iFrameNum) const;
    // The stored list of the dialog's kind.
    wxArrayString StoredList() const;
    void Store(const wxArrayString& paths) const;

    FavoritesPanes* m_panes = nullptr;
    wxArrayString m_arrString;
    int m_iMode = 0;
    bool m_b3WayMode = false;
    bool m_bIsDirMode = false;

    wxDECLARE_DYNAMIC_CLASS(Favorites);
    wxDECLARE_EVENT_TABLE();
};
