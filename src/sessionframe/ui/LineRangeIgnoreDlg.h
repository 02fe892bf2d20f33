// dlgMoreIgnoreOptions: asks for two line markers, ignoring every line from one that begins with the first text
// to one that begins with the second. It only collects the texts; it is made by its class name.
#pragma once

#include "widgets/ui/VdDialog.h"

class wxTextCtrl;

enum { ID_MORE_IGNORE_FROM_LINE = 10002, ID_MORE_IGNORE_TO_LINE = 10003 };

class dlgMoreIgnoreOptions : public vdDialog {
public:
    dlgMoreIgnoreOptions() { Init(); }
    dlgMoreIgnoreOptions(wxWindow* parent, int id = wxID_ANY, const wxString& caption = wxGetTranslation("Dialog"),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id = wxID_ANY, const wxString& caption = wxGetTranslation("Dialog"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void SetFromLine(const wxString& text);
    void SetToLine(const wxString& text);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxTextCtrl* m_txtFromLine = nullptr;
    wxTextCtrl* m_txtToLine = nullptr;
    // The two texts as they stood when OK was pressed; empty until then.
    wxString m_strFromLine;
    wxString m_strToLine;

private:
    void Init();
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(dlgMoreIgnoreOptions);
    wxDECLARE_EVENT_TABLE();
};
