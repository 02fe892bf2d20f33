// vdxDirAddressBar: the address bar above a folder pane: the path combo of the folder it shows and the pane's
// tools (parent folder, open, close).
#pragma once

#include "themes/ui/KortaPanel.h"
#include "widgets/ui/AddressToolBar.h"

class vdxComboBox;
class vdFolderBarHost;
class wxAuiToolBar;

// It stands on the themed panel, so the strip around the combo follows the theme like the panes. Its address
// toolbar is of the folder kind; the bar answers for its tools.
class vdxDirAddressBar : public kortaThemes::kortaPanel, public vdAddressBarTarget {
public:
    // Tool ids of the bar.
    static constexpr int kOpenTool = vd::addressbar::kOpenTool;
    static constexpr int kCloseTool = vd::addressbar::kCloseTool;
    static constexpr int kRemoteOpenTool = vd::addressbar::kRemoteOpenTool;
    static constexpr int kParentTool = vd::addressbar::kParentTool;

    // pHost is the session window the bar serves (may be null: then the tools do nothing), iSessionId its
    // session's id, iFrameNum its pane (1 to 3).
    vdxDirAddressBar(vdFolderBarHost* pHost, int iSessionId, int iCompareMode, int iFrameNum, wxWindow* parent,
                     int iTreeId, const wxString& sCaption, long style);

    vdxComboBox* GetCombo() const { return m_pCombo; }
    wxAuiToolBar* GetTools() const { return m_pTools; }
    vdxAddressToolBar* GetAddressBarCtrl() const { return m_pAddressBarCtrl; }
    int GetFrameNum() const { return m_iFrameNum; }
    // Shows the path (normalised as a folder combo shows it), shortened to the combo's width; with
    // bSendUpdateMessage the combo tells its listeners that its text changed. A path marks the pane loaded and
    // enables Close; an empty one does neither.
    void SetPath(const wxString& sPath, bool bSendUpdateMessage);
    // Empties the combo and marks the pane not loaded (Close disabled).
    void ClearPath();
    bool IsFolderLoaded() const { return m_bFileLoaded; }

    // The tools' work, also reached by the pane's commands.
    // Loads the folder one level above the combo's text; nothing when there is no readable parent.
    void SetUpFolderOnClick();
    // The folder dialog, opened where the pane's last folder was; a chosen folder is loaded, a cancel leaves the
    // pane as it was.
    void OnOpenFolderClicked();
    void CloseFolder();
    // Enables or disables the Close tool.
    void SetButtonsStatus(bool bEnable);
    // Enables or disables the whole bar: combo and tools.
    void SetAddressBarState(bool bEnable);
    // vdAddressBarTarget
    void OnAddressTool(int iToolId) override;
    bool IsAddressToolEnabled(int iToolId) const override;

private:
    vdFolderBarHost* m_pHost;
    int m_iFrameNum;
    bool m_bFileLoaded = false;
    bool m_bBarEnabled = true;
    vdxAddressToolBar* m_pAddressBarCtrl = nullptr;
    vdxComboBox* m_pCombo = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
};
