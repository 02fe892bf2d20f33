// The menu customisation dialog: the tree of the menu bar's menus with their buttons, the entries of the chosen
// menu with theirs, and the commands a menu can take by category and find text. The tree is the working copy;
// OK writes it whole into the menu file and the changed custom labels into the commands file, Defaults brings
// the built-in menus into the tree, Cancel and the close box write nothing.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/treectrl.h>

#include "commands/CommandObject.h"
#include "commands/MenuTreeFile.h"

class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

// The payload of every tree item: the menu's UID ("0" for the root), its entry list and its stored label.
class vdxTreeItemData : public wxTreeItemData {
public:
    vdxTreeItemData() = default;
    vdxTreeItemData(const vdxTreeItemData& other) = default;
    ~vdxTreeItemData() override = default;

    void SetGUID(const wxString& guid) { strGUID = guid; }
    wxString GetGUID() const { return strGUID; }
    void SetNodeName(const wxString& name) { strNodeName = name; }
    wxString GetNodeName() const { return strNodeName; }
    void SetCommandObject(const wxString& entry) { vCommObjects.push_back(entry); }
    void InsertCommandObject(std::size_t position, const wxString& entry)
    {
        vCommObjects.insert(vCommObjects.begin() + static_cast<std::ptrdiff_t>(std::min(position, vCommObjects.size())),
                            entry);
    }
    std::vector<wxString> GetCommObjects() const { return vCommObjects; }
    void SetVectorToTreeData(const std::vector<wxString>& entries) { vCommObjects = entries; }
    void ClearVectorData() { vCommObjects.clear(); }

private:
    wxString strGUID;
    std::vector<wxString> vCommObjects;
    wxString strNodeName;
};

class MenuBarCfg : public wxDialog {
public:
    static constexpr int kDialogId = 10000;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    enum ControlId {
        kTreeId = 10001,
        kUpMenuId = 10002,
        kAddMenuId = 10003,
        kRenameMenuId = 10004,
        kDeleteMenuId = 10005,
        kDownMenuId = 10006,
        kUpEntryId = 10008,
        kAddEntryId = 10009,
        kRenameEntryId = 10010,
        kRemoveEntryId = 10011,
        kDownEntryId = 10012,
        kCategoryId = 10013,
        kEntryListId = 10061,
        kCommandListId = 10062,
        kFindId = 13144,
        kCancelId = 13145,
        kOkId = 13146,
        kDefaultsId = 13147,
        kRestoreQuestionId = 10032,
        kContextAddId = 1000,
        kContextRenameId = 1001,
        kContextDeleteId = 1002,
    };

    MenuBarCfg() { Init(); }
    // menuMap: the menu commands as the menu bar has them, custom labels of the commands file included.
    MenuBarCfg(wxWindow* parent, const CommandObjectMap& menuMap, wxWindowID id = kDialogId,
               const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = kStyle);
    ~MenuBarCfg() override;

    // The customisation as its openers run it: modal; true when OK wrote the menu file.
    static bool EditMenus(wxWindow* parent, const CommandObjectMap& menuMap);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    bool IsModified() const { return m_bIsModified; }
    // OK wrote the menu file in this run.
    bool Wrote() const { return m_bWrote; }
    // The menus of the tree as OK writes them.
    std::vector<MenuTreeNode> MenusOfTree() const;

    // ---- the available commands and the chosen menu's entries (MenuBarCfgLists.cpp) ----
    void FillDataInCommandsSection();
    void FillCommandsList(const wxString& category);
    void OnCatChoiceSelected(wxCommandEvent& event);
    void OnFindTextUpdated(wxCommandEvent& event);
    bool GetCellContentsString(long row, int column, wxString& text) const;
    void RefreshListControls(const wxTreeItemId& item);
    void OnMoveLeftClick(wxCommandEvent& event);
    void OnMoveRightClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnRenameCommandButtonClick(wxCommandEvent& event);
    void OnBeginEditMenuItemLabel(wxListEvent& event);
    void OnEditMenuItemLabel(wxListEvent& event);

    // ---- the tree of menus, OK and Cancel (MenuBarCfgTree.cpp) ----
    void CreateMenuTree();
    void AddNewMenu();
    void RenameMenu();
    void DeleteMenu();
    void OnAddMenuButtonClick(wxCommandEvent&) { AddNewMenu(); }
    void OnRenameMenuButtonClick(wxCommandEvent&) { RenameMenu(); }
    void OnDeleteMenuButtonClick(wxCommandEvent&) { DeleteMenu(); }
    void OnUpMenuButtonClick(wxCommandEvent&) { MoveMenu(true); }
    void OnDownMenuButtonClick(wxCommandEvent&) { MoveMenu(false); }
    void OnTreeLabelBeginEdit(wxTreeEvent& event);
    void OnTreeLabelEndEdit(wxTreeEvent& event);
    void OnTreeCtrlRightClick(wxTreeEvent& event);
    // The items of the tree's context menu.
    wxMenu* MakeTreeMenu(const wxTreeItemId& item) const;
    void OnMenuCommand(wxCommandEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnOkButtonClick(wxCommandEvent& event);
    void OnCancelButtonClick(wxCommandEvent& event);

    // ---- the dialog (MenuBarCfg.cpp) ----
    void OnClose(wxCloseEvent& event);
    void OnDefaultClicked(wxCommandEvent& event);
    bool ShowToolTips() const { return true; }

    wxBoxSizer* m_mainVBoxSizer = nullptr;
    wxListCtrl* m_menuCommandListCtrl = nullptr;
    wxListCtrl* m_commandListCtrl = nullptr;
    wxTextCtrl* m_findCommTxt = nullptr;
    wxButton* m_okBtn = nullptr;
    wxButton* m_cancelBtn = nullptr;
    wxButton* m_defaultsBtn = nullptr;
    wxTreeCtrl* m_menuTreeCtrl = nullptr;
    wxBitmapButton* m_upMenuBmpBtn = nullptr;
    wxBitmapButton* m_addMenuBmpBtn = nullptr;
    wxBitmapButton* m_renMenuBmpBtn = nullptr;
    wxBitmapButton* m_delMenuBmpBtn = nullptr;
    wxBitmapButton* m_downMenuBmpBtn = nullptr;
    wxBitmapButton* m_upMenuCommBmpBtn = nullptr;
    wxBitmapButton* m_leftMenuCommBmpBtn = nullptr;
    wxBitmapButton* m_renMenuCommBmpBtn = nullptr;
    wxBitmapButton* m_rightMenuCommBmpBtn = nullptr;
    wxBitmapButton* m_downMenuCommBmpBtn = nullptr;
    wxChoice* m_catChoice = nullptr;

private:
    void Init();
    korta_util::XmlDocPtr UserDocument() const;
    void CreateControls();
    void MakeImageList();
    int ImageOf(const wxString& key);
    // The translated group name to the command's text form, in group order and, within one, id-name order.
    std::multimap<wxString, wxString> CommandSource() const;
    void InsertCommandRow(long row, const CommandObject& command, bool translated);
    void InsertSeparatorRow(long row);
    vdxTreeItemData* Payload(const wxTreeItemId& item) const;
    vdxTreeItemData* SelectedPayload() const;
    std::vector<long> SelectedEntryRows() const;
    void SelectEntryRows(const std::vector<long>& rows);
    void AddTreeMenus(const wxTreeItemId& parent, const std::vector<MenuTreeNode>& menus, bool bold);
    void AddSubMenus(const wxTreeItemId& from, const wxTreeItemId& to);
    void MoveMenu(bool up);
    MenuTreeNode NodeOf(const wxTreeItemId& item) const;

    const CommandObjectMap* m_menuMap = nullptr;
    wxImageList* imgList = nullptr;
    std::map<wxString, int> mapBitmapIndex;
    wxArrayString m_catChStrArr;
    wxArrayString m_commandsInUseStrings;
    wxArrayString m_RemovedMenus;
    bool m_bIsModified = false;
    bool m_bWrote = false;
    bool m_bCalledFromAddMenu = false;
    bool m_bCalledFromRenameMenu = false;
    // The document the tree came from: OK writes the tree into it, so its root element and other children stay.
    korta_util::XmlDocPtr m_menuConfigdoc;
    vdxTreeItemData* m_customItemdata = nullptr;
    wxTreeItemId m_nIdxTreeCtrl;

    wxDECLARE_DYNAMIC_CLASS(MenuBarCfg);
    wxDECLARE_EVENT_TABLE();
};
