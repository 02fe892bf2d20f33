// The docked toolbars of the main frame made from the user's toolbar file (or the built-in toolbars), kept in step
// with the toolbar model: shown, hidden, rebuilt at another picture size or label style, and the "Merge" toolbar's
// merge commands swapped for the table ones while a table session is on top.
#pragma once

#include <map>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/string.h>

#include "commands/CommandObject.h"
#include "commands/Toolbar.h"
#include "foundation/files/KnownFileContents.h"
#include "foundation/ui/ResImgLists.h"

enum TBDisplayMode { SMALL_MODE = 0, LARGE_MODE = 1 };

class CToolbarManager {
public:
    // Where one shown toolbar is docked, kept across one rebuild.
    struct TOOLBAR_POSITION {
        int direction = 0;
        int layer = 0;
        int row = 0;
        int position = 0;
    };
    using TBARPOSMAP = std::map<wxString, TOOLBAR_POSITION>;

    static const wxString kMainToolbarId;
    static const wxString kMergeToolbarId;
    static const wxString kDisplayToolbarId;

    CToolbarManager() = default;
    CToolbarManager(const CToolbarManager&) = delete;
    CToolbarManager& operator=(const CToolbarManager&) = delete;
    ~CToolbarManager();

    void SetToolbarDataFilePath(const wxString& path) { m_toolbarConfigFilePath = path; }
    void SetAuiManager(wxAuiManager* manager) { m_auiManager = manager; }
    void SetParentWindow(wxWindow* parent) { m_parentWindow = parent; }
    // The frame's command map (id name to command text form), which the items are made from.
    void SetToolCommands(const CommandObjectMap* commands) { m_toolCommands = commands; }
    // The UI scale in percent; from 150 on the tools take the next larger pictures.
    void SetScale(unsigned scale) { m_scale = scale; }

    TBDisplayMode GetDisplayMode() const { return m_displayMode; }
    void SetDisplayMode(TBDisplayMode mode) { m_displayMode = mode; }
    ToolbarDataMap GetToolbarDataMap() const { return m_toolbarDataMap; }
    int GetToolbarCount() const { return static_cast<int>(m_toolbarDataMap.size()); }
    bool GetRefreshAfterLoad() const { return m_refreshAfterLoad; }
    void SetRefreshAfterLoad(bool refresh) { m_refreshAfterLoad = refresh; }
    // The model toolbars' names in key order.
    std::vector<wxString> GetToolbarNames() const;
    CToolbar* FindToolbarByGUID(const wxString& guid);
    // What loading found wrong in the user's file, for the output pane; taken once.
    std::vector<wxString> TakeNotices();

    // The model from the file, or the built-in toolbars when the file is missing, unusable or older; always true.
    bool LoadToolbars();
    // True when the file holds the toolbars afterwards: one still as this manager last read or wrote it, holding
    // them already, is left alone, writable or not; false (file untouched) when it needs writing and cannot be.
    bool SaveToolbars();
    void GenerateDefaultToolbars(ToolbarDataMap& toolbarDataMapIn) const;

    void CreateToolbars();
    // The start's toolbars: the built-in Merge and Display bars, made hidden, wait unless the saved layout
    // (savedPanes, the layout's panes by name) shows them, their saved panes kept, until MakeWaitingToolbars.
    // Every call below that shows one, rebuilds one or asks for the bar windows makes them first; a layout saved
    // from the docking manager needs them made as well.
    void CreateStartToolbars(const std::map<wxString, wxAuiPaneInfo>& savedPanes);
    void MakeWaitingToolbars();
    // Starts decoding the strips of the pictures the waiting toolbars take on worker threads, for
    // MakeWaitingToolbars, unless their pictures were kept from the start's strips (the size changed since, say):
    // the decoding was most of the bars' making.
    void PrefetchWaitingPictures() const;
    bool HasWaitingToolbars() const { return !m_waiting.empty(); }
    bool IsWaiting(const wxString& toolbarName) const;
    wxAuiToolBar* CreateToolbar(const CToolbar& currentToolbar);
    bool DeleteAllGUIToolbars();
    bool RefreshAllToolbars();
    bool RefreshToolbar(const CToolbar& currentToolbar);
    bool DisplayToolbars();
    bool ShowAllToolbars(bool bShow);
    bool ShowToolbar(const wxString& toolbarName, bool bShow);
    bool ToggleHideShowToolbar(const wxString& toolbarName);
    void SetToolBarState(const wxString& strToolbarName, bool bIsHidden);
    bool ChangeDisplayImageSize(ImageSizeType sizeIn, bool bInitNewToolbarsMode);
    bool SaveToolbarChangesAndReload(const ToolbarDataMap& toolbarDataIn);
    void SaveToolbarPositions(TBARPOSMAP& toolbarPosMap) const;
    void RestoreToolbarPositions(const TBARPOSMAP& toolbarPosMap);
    void AdjustToolbarsPos(bool bInitNewToolbarsMode);
    void SetToolbarsBestSize();
    void FixToolbarProperties();
    // The "Merge" toolbar between its text and its table merge commands, at a change to or from table compare.
    void UpdateMergeToolbar(int iMode);
    // The picture size of the tools in a display mode at a UI scale (percent): 16 or, large, 32 pixels; twice
    // that from 150 %.
    static ImageSizeType ImageSizeOf(int iDisplayMode, unsigned uiScale);
    // The toolbar windows in the model's order, the waiting ones made first; or only those made so far.
    const std::map<int, wxAuiToolBar*>& GetToolbarWindows()
    {
        MakeWaitingToolbars();
        return m_toolbarGUIMap;
    }
    const std::map<int, wxAuiToolBar*>& GetMadeToolbarWindows() const { return m_toolbarGUIMap; }

private:
    static wxAuiPaneInfo& SetMainToolbarPaneInfo(wxAuiPaneInfo& paneInfo);
    static wxAuiPaneInfo& SetMergeToolbarPaneInfo(wxAuiPaneInfo& paneInfo);
    void AddTools(wxAuiToolBar* bar, const CToolbar& toolbar, ImageSizeType size, bool pictures);
    // The picture ids of the waiting toolbars' tools, and with withMergeVariants those of the commands either
    // mode gives the Merge bar; none when the tools show their labels alone.
    std::vector<int> WaitingPictureIds(bool withMergeVariants) const;
    bool MakeItem(const wxString& idName, CToolbarItem& item) const;
    // The built-in toolbars in the model and the file, the user's file kept aside and why told.
    void ReplaceWithBuiltInToolbars(const wxString& why);
    // Copies the user's file beside it before the program writes over it; the copy's path, empty when none.
    wxString KeepFileAside() const;

    TBDisplayMode m_displayMode = SMALL_MODE;
    wxString m_toolbarConfigFilePath;
    // The toolbar file as last loaded or saved here.
    korta_util::KnownFileContents m_onDisk;
    std::map<int, wxAuiToolBar*> m_toolbarGUIMap;
    ToolbarDataMap m_toolbarDataMap;
    wxAuiManager* m_auiManager = nullptr;
    wxWindow* m_parentWindow = nullptr;
    bool m_refreshAfterLoad = false;
    // The toolbar file was found read-only at load: edits are used this run without being saved.
    bool m_fileReadOnly = false;
    const CommandObjectMap* m_toolCommands = nullptr;
    unsigned m_scale = 100;
    std::vector<wxString> m_notices;
    // A toolbar not made yet: its model's key and the pane the saved layout had for it (none: name empty).
    struct WaitingToolbar {
        int key;
        wxAuiPaneInfo saved;
    };
    std::vector<WaitingToolbar> m_waiting;
};
