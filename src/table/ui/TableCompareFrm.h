// vdxTableCompareFrm: one side of a table session: the path box of its file and its code page above its grid.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/PaneNumbers.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/ThemedScrollbars.h"
#include "widgets/ui/AddressToolBar.h"

namespace korta_util {
class CVD_CPData;
}
class CTableCtrl;
class CTableMapCtrl;
class vdTableGridSession;
class vdxComboBox;
class wxScrollBar;
class wxScrollEvent;

// Its ground takes the theme's compare colours, as the text panes' do. Its address bar is of the table side kind:
// the side answers for its tools and hands their clicks to the session.
class vdxTableCompareFrm : public kortaThemes::kortaPanel, public vdAddressBarTarget {
public:
    // iSessionId: the compare session the side's path box tells of Enter, Tab, typing and focus changes;
    // pSession: what the side's grid reads its table through.
    vdxTableCompareFrm(wxWindow* parent, int iFrameNum, int iSessionId, vdTableGridSession* pSession);
    // The host of the two bottom grids (side 1 above side 2) and the sideways bar they share.
    vdxTableCompareFrm(wxWindow* parent, vdTableGridSession* pSession);
    // The host of a difference map beside the grids, of the form named, 28 pixels wide (the map grid's scroll
    // bar widens it while the map grid has more rows than it shows).
    enum MapMode { LEFT_SCROLLABLE_MAP = 1, LEFT_SCALE_MAP = 2 };
    vdxTableCompareFrm(wxWindow* parent, MapMode mode, wxWindowID id, vdTableGridSession* pSession);

    // Sets the path box's path, shown shortened to the box; its listeners hear of it only with
    // bSendUpdateMessage.
    void SetFileName(const wxString& strFileName, bool bSendUpdateMessage);
    // The full path behind what the path box shows; empty while the box is empty.
    wxString GetFileName() const;
    vdxComboBox* GetFileCombo() const { return m_pCombo; }
    CTableCtrl* GetTable() const { return m_pTable; }
    // The map of a map host; null elsewhere.
    CTableMapCtrl* GetMap() const { return m_pMap; }
    // The bottom grid of side 1 or 2 in the bottom host; null elsewhere.
    CTableCtrl* GetBottomTable(int side) const
    {
        return side == 1 || side == 2 ? m_pBottom[vd::ZeroBasedOf(side)] : nullptr;
    }
    // The path box and tools take input only while no compare runs.
    void SetAddressBarState(int nFrame, bool bEnable);
    int GetFrameNum() const { return m_iFrameNum; }
    // The encoding of the side's file on the encoding tool beside the path box: its family's picture, the family
    // and the whole name as its tip; 1 when shown.
    int SetCodePage(const korta_util::CVD_CPData& cpData);
    // The whole name of the encoding the side was last given.
    wxString GetCodePage() const;
    // The side's address bar; null in the bottom grids' host.
    vdxAddressToolBar* GetAddressBar() const { return m_pAddressBarCtrl; }
    // The sideways bar under the grid: the columns' total width, the area that shows them, the offset.
    void UpdateSideScroll(int totalWidth, int areaWidth, int offset);
    wxScrollBar* GetSideScroll() const { return m_pScroll; }
    const kortaThemes::ThemedScrollbars& GetSideScrollTheme() const { return m_scrollTheme; }
    // The sheets of a spreadsheet side beside its path box, the one shown chosen; hidden without sheets.
    // Choosing another asks the session to compare that sheet.
    void ShowSheets(const std::vector<std::wstring>& names, const std::wstring& selected);
    // Null until the side first had sheets.
    vdxComboBox* GetSheetChoice() const { return m_pSheets; }
    // The path box with its code page and sheets; a Git review session shows its review bar instead.
    void ShowPathBar(bool bShow);

    // The sideways bar takes the theme's trough and thumb colours with the panel's ground.
    void ApplyTheme() override;

    // vdAddressBarTarget
    void OnAddressTool(int iToolId) override;
    bool IsAddressToolEnabled(int iToolId) const override;

    bool m_bFileLoaded = false;

private:
    // The sheets box, made and bound at its first use.
    vdxComboBox* SheetChoice();

    int m_iFrameNum;
    vdxAddressToolBar* m_pAddressBarCtrl = nullptr;
    vdxComboBox* m_pCombo = nullptr;
    wxString m_sCodePage;
    bool m_bBarEnabled = true;
    CTableCtrl* m_pTable = nullptr;
    CTableCtrl* m_pBottom[2] = {nullptr, nullptr};
    CTableMapCtrl* m_pMap = nullptr;
    wxScrollBar* m_pScroll = nullptr;
    vdxComboBox* m_pSheets = nullptr;
    vdTableGridSession* m_pSession = nullptr;

    void OnSideScroll(wxScrollEvent& event);
    void MakeSideScroll();
    kortaThemes::ThemedScrollbars m_scrollTheme;
};
