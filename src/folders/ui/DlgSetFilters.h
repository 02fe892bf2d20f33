// The editor of the places tree's named file filters: rows of a description and its patterns, added, edited and
// deleted, stored back as one filter string on OK.
#pragma once

#include <utility>
#include <vector>

#include <wx/intl.h>

#include "widgets/ui/VdDialog.h"

class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class dlgSetFilters : public vdDialog {
public:
    enum {
        ID_DIALOG = 10597,
        ID_DESC = 10600,
        ID_FILTER = 10601,
        ID_NEW = 10602,
        ID_DELETE = 10603,
        ID_LIST = 10604
    };

    // sFilters: the stored list, "Text (*.txt)|*.txt|Logs (*.log;*.old)|*.log;*.old".
    dlgSetFilters(wxWindow* parent, const wxString& sFilters, wxWindowID id = ID_DIALOG,
                  const wxString& caption = _("Set Filters"), const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE);

    // The list as OK stored it (in the setting too); the list given before OK.
    const wxString& Filters() const { return sFilters; }
    // The rows of a stored list: description and filter, in order.
    static std::vector<std::pair<wxString, wxString>> ParseFilters(const wxString& sFilters);
    // The stored form of rows; rows with an empty description or filter are left out.
    static wxString JoinFilters(const std::vector<std::pair<wxString, wxString>>& rows);

    wxListCtrl* List() const { return m_lstFilterDesc; }
    wxTextCtrl* DescriptionField() const { return m_txtDesc; }
    wxTextCtrl* FilterField() const { return m_txtFilter; }

private:
    void CreateControls();
    void OnUpdateDesc(wxCommandEvent& event);
    void OnUpdatedFilter(wxCommandEvent& event);
    void OnNewFilter(wxCommandEvent& event);
    void OnFilterSelected(wxListEvent& event);
    void OnDeleteFilter(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void SelectRow(long row);

    int iSelFilter = -1;
    wxString sFilters;
    wxTextCtrl* m_txtDesc = nullptr;
    wxTextCtrl* m_txtFilter = nullptr;
    wxListCtrl* m_lstFilterDesc = nullptr;
};
