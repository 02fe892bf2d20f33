// The toolbar customisation dialog: the user picks a toolbar, adds or deletes toolbars, puts commands and
// separators on the picked toolbar, takes items off, reorders them, or restores the default toolbars. It edits
// a working copy of the toolbar set; the caller reads it back after OK when the dialog says it changed.
#pragma once

#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/tipwin.h>

#include "commands/Toolbar.h"
#include "widgets/ui/VdDialog.h"

class CToolbarManager;

class ToolBarConfig : public vdDialog {
public:
    static constexpr int kDialogId = 13162;

    ToolBarConfig() { Init(nullptr); }
    // The working copy starts as the manager's toolbars; the manager also makes the default ones.
    ToolBarConfig(const CToolbarManager* manager, wxWindow* parent, wxWindowID id, const wxString& caption,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~ToolBarConfig() override;

    // The customisation as the frame and the options dialog run it: modal over `data`, titled "Toolbar
    // Customization"; true, with `data` holding the edit, only when OK ended it after a change.
    static bool EditToolbars(const CToolbarManager& manager, wxWindow* parent, ToolbarDataMap& data);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    ToolbarDataMap GetToolbarDataLocal() const { return m_toolbarDataLocal; }
    // Replaces the working copy; the lists are not filled again (callers hand over the set the dialog took).
    void SetToolbardataLocal(const ToolbarDataMap& data) { m_toolbarDataLocal = data; }
    bool IsTBModified() const { return m_bIsModified; }

    void InitializeUI();
    void FillDataInToolbarSection();
    // Shows the items of the first toolbar of that name; an unknown or empty name leaves the list as it is.
    void FillToolbarItems(const wxString& name);
    void Refreshall();
    // Up, Down and Right while the toolbar item list has the focus and a row (or was just clicked), Left while
    // the command list has it.
    void EnableArrowButtons(bool bToolbarListClicked, bool bCommandListClicked);
    void FillDataInCommandsSection();
    void PrepareCommandList();

    void OnClose(wxCloseEvent& event);
    void OnToolbarChoiceSelected(wxCommandEvent& event);
    void OnDeleteToolbarClicked(wxCommandEvent& event);
    void OnAddToolbarClicked(wxCommandEvent& event);
    void OnMoveUpClicked(wxCommandEvent& event);
    void OnMoveLeftClicked(wxCommandEvent& event);
    void OnMoveRightClicked(wxCommandEvent& event);
    void OnMoveDownClicked(wxCommandEvent& event);
    void OnCatChoiceSelected(wxCommandEvent& event);
    void OnFindTextUpdated(wxCommandEvent& event);
    void OnOKClicked(wxCommandEvent& event);
    void OnCancelClicked(wxCommandEvent& event);
    void OnDefaultClicked(wxCommandEvent& event);
    // The command list's hover tip: the row under the pointer in a tip window of its own. No event is bound to
    // it, so the list shows no tip while the user moves over it.
    void OnCommandListMouseMove(wxMouseEvent& event);
    // The tip window shown, null when none is; the window clears it when it closes.
    wxTipWindow* m_tip = nullptr;

    wxChoice* m_toolBarItemChoice = nullptr;
    wxBitmapButton* m_delToolbarItemBtn = nullptr;
    wxListCtrl* m_toolBarItemListCtrl = nullptr;
    wxTextCtrl* m_addToolBarItemTextCtrl = nullptr;
    wxButton* m_addToolBarItemBtn = nullptr;
    wxBitmapButton* m_moveUpBtn = nullptr;
    wxBitmapButton* m_moveLeftBtn = nullptr;
    wxBitmapButton* m_moveRightBtn = nullptr;
    wxBitmapButton* m_moveDownBtn = nullptr;
    wxChoice* m_itemCategoryChoice = nullptr;
    wxListCtrl* m_commandListCtrl = nullptr;
    wxTextCtrl* m_findCommTextCtrl = nullptr;
    wxButton* m_okBtn = nullptr;
    wxButton* m_cancelBtn = nullptr;
    wxButton* m_defaultsBtn = nullptr;

private:
    void Init(const CToolbarManager* manager);
    void CreateControls();
    void MakeImageList();
    // The selected rows of a list in ascending order.
    static std::vector<long> Selected(wxListCtrl* list);
    // The toolbar the choice shows, or the end of the working copy.
    ToolbarDataMap::iterator Chosen();
    void DeleteCommandRows();

    const CToolbarManager* m_manager = nullptr;
    wxImageList* imgList = nullptr;
    std::size_t m_seperatorImageIndex = 0;
    wxArrayString m_toolBarItemChoiceStrings;
    wxArrayString m_itemCategoryChoiceStrings;
    bool m_bIsModified = false;
    ToolbarDataMap m_toolbarDataLocal;

    wxDECLARE_EVENT_TABLE();
};
