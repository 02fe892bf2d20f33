// ResDefMenubars: the question whether the default menus are to be restored, with a box for restoring the
// built-in menus and one for deleting the user's own. The dialog only asks: OK and Cancel end it, the menu
// customisation reads the boxes.
#pragma once

#include "widgets/ui/VdDialog.h"

class MenuBarCfg;
class wxCheckBox;

class ResDefMenubars : public vdDialog {
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    ResDefMenubars() = default;
    ResDefMenubars(wxWindow* parent, MenuBarCfg* menus, wxWindowID id = wxID_ANY,
                   const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = kStyle);
    ~ResDefMenubars() override { menuObj = nullptr; }

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = kStyle);

    bool ShowToolTips() const { return true; }

    wxCheckBox* itemRestoreDefaults = nullptr;
    wxCheckBox* itemRemoveUser = nullptr;
    MenuBarCfg* menuObj = nullptr;

private:
    void OnOK(wxCommandEvent&) { EndModal(wxID_OK); }
    void OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }

    wxDECLARE_DYNAMIC_CLASS(ResDefMenubars);
    wxDECLARE_EVENT_TABLE();
};
