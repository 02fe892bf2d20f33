// vdxAddressToolBar: the address bar above a pane: the path box with its history and the pane's tools. The
// control id it is made with names the kind and so which items it holds; what its tools do is the pane's.
#pragma once

#include "themes/ui/KortaPanel.h"

class vdxComboBox;
class wxAuiToolBar;

namespace vd::addressbar {
// Kinds, by the control id a bar is made with.
inline constexpr int kFolderPaneBar = 12717;
inline constexpr int kBinaryPaneBar = 12718;
// Tools, the same ids in every kind.
inline constexpr int kOpenTool = 4;
inline constexpr int kCloseTool = 16;
inline constexpr int kParentTool = 524288;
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
    // iSessionId and iFrameNum (pane 1 to 3) go to the combos; pTarget may be null: then a tool's click is
    // passed on to the bar's parent and the tools stay off.
    vdxAddressToolBar(int iSessionId, int iFrameNum, wxWindow* parent, int iControlId, vdAddressBarTarget* pTarget);

    int GetControlId() const { return m_iControlId; }
    int GetFrameNum() const { return m_iFrameNum; }
    // The path box; null in kinds without one.
    vdxComboBox* GetFileNameCombo() const { return m_pFileCombo; }
    // The strip of tools; null in kinds without tools.
    wxAuiToolBar* GetTools() const { return m_pTools; }

private:
    void CreateControls(int iSessionId);
    void AddTool(int iToolId, int iImageCommand, const wxString& sTip);

    int m_iControlId;
    int m_iFrameNum;
    vdAddressBarTarget* m_pTarget;
    vdxComboBox* m_pFileCombo = nullptr;
    wxAuiToolBar* m_pTools = nullptr;
};
