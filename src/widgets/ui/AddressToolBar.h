// vdxAddressToolBar: the address bar above a pane, and the session bars of Git made the same way. The control id
// it is made with names the kind and so which items it holds; what its tools do is the pane's.
#pragma once

#include "foundation/ui/CommandImages.h"
#include "themes/ui/KortaPanel.h"

class vdxComboBox;
class wxAuiToolBar;
namespace kortaThemes {
class kortaStaticText;
}

namespace vd::addressbar {
// Kinds, by the control id a bar is made with.
inline constexpr int kGitRepositoryBar = 12710;
inline constexpr int kTextReviewBar = 12711;
inline constexpr int kBinaryReviewBar = 12712;
inline constexpr int kTextPaneBar = 12715;
inline constexpr int kTablePaneBar = 12716;
inline constexpr int kFolderPaneBar = 12717;
inline constexpr int kBinaryPaneBar = 12718;
inline constexpr int kTableReviewBar = 12720;
// Tools, the same ids in every kind.
inline constexpr int kOpenTool = 4;
inline constexpr int kRemoteOpenTool = 8;
inline constexpr int kCloseTool = 16;
inline constexpr int kEncodingTool = 32; // the table side's encoding
inline constexpr int kBrowserTool = 8192;
inline constexpr int kParentTool = 524288;
inline constexpr int kGitStatusTool = 12714;
inline constexpr int kGitOpenTool = 26127;
inline constexpr int kGitCloseTool = 26128;
// Combos and labels.
inline constexpr int kSheetCombo = 64;
inline constexpr int kGitFileCombo = 256;
inline constexpr int kGitRepositoryCombo = 512;
inline constexpr int kGitBranchCombo = 2048;
inline constexpr int kGitCommitCombo = 4096;
inline constexpr int kReviewFileLabel = 12698;
inline constexpr int kBranchLabel = 12700;
inline constexpr int kIndexVsWorkingLabel = 12713;
// Git creation flags the text pane bar reads: Git's diff files and the conflicts layout show no browser view.
inline constexpr unsigned kNoBrowserFlags = 1u | 16u;
// A Git version session's pane bar: its versions come from the branch and commit combos, it has no path.
inline constexpr unsigned kVersionCombosFlag = 2u;
// Remote access locked by the settings: every bar's Open from FTP tool stays off and takes no click.
bool RemoteOpenLocked();
} // namespace vd::addressbar

// The pane a bar serves: it is told of its tools' clicks and answers whether each may be used.
class vdAddressBarTarget {
public:
    virtual ~vdAddressBarTarget() = default;
    virtual void OnAddressTool(int iToolId) = 0;
    virtual bool IsAddressToolEnabled(int iToolId) const = 0;
};

class vdxAddressToolBar : public kortaThemes::kortaPanel {
public:
    // iSessionId and iFrameNum (pane 1 to 3, 0 for a session bar) go to the combos; pTarget may be null: then a
    // tool's click is passed on to the bar's parent and the tools stay off. uiGitCreationFlags: the session's, read
    // by the text pane bar only.
    vdxAddressToolBar(int iSessionId, int iFrameNum, wxWindow* parent, int iControlId, vdAddressBarTarget* pTarget,
                      unsigned uiGitCreationFlags = 0);

    int GetControlId() const { return m_iControlId; }
    int GetFrameNum() const { return m_iFrameNum; }
    // The path box; null in kinds without one.
    vdxComboBox* GetFileNameCombo() const { return m_pFileCombo; }
    // The text pane's code page; null elsewhere.
    vdxComboBox* GetCPCombo() const { return m_pCPCombo; }
    // The table side's sheets, hidden, made at the first ask: most sides never have sheets, and a combo box is the
    // dearest control of the bar to make. Null in other kinds; the getter answers only what is made.
    vdxComboBox* MakeSheetCombo();
    vdxComboBox* GetXlsFileCombo() const { return m_pXlsSheetsCombo; }
    // The repository bar's combos; null elsewhere.
    vdxComboBox* GetGitComboRepository() const { return m_pGitComboRepository; }
    vdxComboBox* GetGitComboFile() const { return m_pGitComboFile; }
    // A Git version session's branch and commit combos (text pane bar); null elsewhere.
    vdxComboBox* GetGitComboBranch() const { return m_pGitComboBranch; }
    vdxComboBox* GetGitComboCommit() const { return m_pGitComboCommit; }
    // A text pane bar made before its session became a version session takes the branch and commit combos in
    // place of its path box and tools, as if made with the version flag; nothing in other kinds or when it has
    // them already.
    void UseVersionCombos(int iSessionId);
    // The strip of tools beside the path box (or, in a Git bar, after its combos); null in kinds without tools.
    wxAuiToolBar* GetTools() const { return m_pTools; }
    // The text pane's tools after its code page; null elsewhere, and where the session shows no browser view.
    wxAuiToolBar* GetViewTools() const { return m_pViewTools; }
    // The Git state picture of the Git bars; null elsewhere.
    wxAuiToolBar* GetStatusTool() const { return m_pStatus; }
    // The strip that holds the tool, null for none.
    wxAuiToolBar* FindToolStrip(int iToolId) const;

    // The review bars' texts: the reviewed file and what it is compared with.
    void SetReviewFile(const wxString& sName);
    void SetIndexVsWorkingPath(const wxString& sPath);
    wxString GetReviewFile() const;
    wxString GetIndexVsWorkingPath() const;
    // The Git state picture: the command whose image it shows.
    void SetStatusImage(int iImageCommand);
    // Shows or hides the code-page combo; nothing without one.
    void ShowCPCombo(bool bShow);
    // Draws the tool as the keyboard's hover item and clears that look from every other tool of the bar; an id no
    // strip holds (the path box's, when it takes the focus) leaves no tool looking hovered.
    void SetHoverItemFocus(int iToolId);

private:
    void CreateControls(int iSessionId, unsigned uiGitCreationFlags);
    void CreatePaneItems(int iSessionId, unsigned uiGitCreationFlags);
    void CreateGitItems(int iSessionId);
    void CreateVersionItems(int iSessionId);
    wxAuiToolBar* NewStrip();
    void AddTool(wxAuiToolBar* strip, int iToolId, int iImageCommand, const wxString& sTip);
    // A picture only: always off, showing the command's image in that state.
    void AddStatusTool(int iImageCommand, ImageListIconState state);
    kortaThemes::kortaStaticText* AddLabel(int iLabelId, const wxString& sText);

    int m_iSessionId;
    int m_iControlId;
    int m_iFrameNum;
    vdAddressBarTarget* m_pTarget;
    vdxComboBox* m_pFileCombo = nullptr;
    vdxComboBox* m_pCPCombo = nullptr;
    vdxComboBox* m_pXlsSheetsCombo = nullptr;
    vdxComboBox* m_pGitComboRepository = nullptr;
    vdxComboBox* m_pGitComboFile = nullptr;
    vdxComboBox* m_pGitComboBranch = nullptr;
    vdxComboBox* m_pGitComboCommit = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
    wxAuiToolBar* m_pViewTools = nullptr;
    wxAuiToolBar* m_pStatus = nullptr;
    kortaThemes::kortaStaticText* m_pReviewFile = nullptr;
    kortaThemes::kortaStaticText* m_pIndexVsWorking = nullptr;
};
