// RestoreDefTB: the question whether the default toolbars are to be restored, with a box for restoring the
// default toolbars and one for removing the user's own. The dialog only asks: OK and Cancel end it, its caller
// reads the answer and the boxes.
#pragma once

#include "widgets/ui/VdDialog.h"

class ToolBarConfig;
class wxCheckBox;

class RestoreDefTB : public vdDialog {
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    RestoreDefTB() { Init(); }
    RestoreDefTB(wxWindow* parent, ToolBarConfig* config, wxWindowID id = wxID_ANY,
                 const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = kStyle);

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = kStyle);

    bool ShowToolTips() const { return true; }

    wxCheckBox* itemCheckResDefaults = nullptr;
    wxCheckBox* itemCheckResCustom = nullptr;
    ToolBarConfig* TBCfgObj = nullptr;

private:
    void Init();
    void CreateControls();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(RestoreDefTB);
    wxDECLARE_EVENT_TABLE();
};
