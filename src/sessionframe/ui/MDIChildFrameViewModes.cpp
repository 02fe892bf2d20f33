// vdMDIChildFrame: the view modes every compare mode shares: the orientation of the panes and switching it,
// the show filters, and the relation lines of a text session.
#include "sessionframe/ui/MDIChildFrame.h"

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/ProgramEvents.h"
#include "session/SessionDetails.h"
#include "session/TextSettingsChange.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableMapCtrl.h"
#include "text/TextModes.h"

namespace {

// Growth of an enlarged pane against the others' 1.
constexpr int kEnlargedShare = 7;

} // namespace

bool vdMDIChildFrame::GetVerticalMode() const
{
    if (!m_pSessionDetails)
        return true;
    const vdSessionDetails& d = *m_pSessionDetails;
    switch (GetCompareMode()) {
    case VD_MODE_TEXT:
    case VD_MODE_TABLE:
    case VD_MODE_GIT: return d.m_bVertical;
    case VD_MODE_TEXT_3WAY: return d.m_bVertical3Mode;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: return d.m_bBinVertical;
    default: return true;
    }
}

void vdMDIChildFrame::SetVerticalMode(bool bVertical)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    switch (GetCompareMode()) {
    case VD_MODE_TEXT:
    case VD_MODE_TABLE:
    case VD_MODE_GIT: d.m_bVertical = bVertical; break;
    case VD_MODE_TEXT_3WAY: d.m_bVertical3Mode = bVertical; break;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: d.m_bBinVertical = bVertical; break;
    default: break;
    }
}

void vdMDIChildFrame::ViewHorizontal(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode)
{
    SwitchOrientation(false, bIsMaximized, nFrameNum, bForceToResetVHMode);
}

void vdMDIChildFrame::ViewVertical(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode)
{
    SwitchOrientation(true, bIsMaximized, nFrameNum, bForceToResetVHMode);
}

void vdMDIChildFrame::SwitchOrientation(bool bVertical, bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode)
{
    if (!m_pSessionDetails)
        return;
    const int mode = GetCompareMode();
    // The enlarged pane keeps its own flag (the maximise commands set it); the others are cleared.
    int props[3] = {1, 1, 1};
    const bool enlarge =
        bIsMaximized && (nFrameNum == 1 || nFrameNum == 2 || (nFrameNum == 3 && mode == VD_MODE_TEXT_3WAY));
    int* flags[3] = {&TextView().m_bPane1, &TextView().m_bPane2, &TextView().m_bPane3};
    for (int n = 1; n <= 3; ++n)
        if (!enlarge || n != nFrameNum)
            *flags[vd::ZeroBasedOf(n)] = 0;
    if (enlarge)
        props[vd::ZeroBasedOf(nFrameNum)] = kEnlargedShare;
    const bool force = bIsMaximized || bForceToResetVHMode;
    // Folder sessions keep their panes side by side.
    if (korta_util::IsTextOrGitMode(mode))
        TextView().ChangeTMSViewMode(false, bVertical, mode == VD_MODE_TEXT_3WAY, false, force, props[0], props[1],
                                     props[2], -1);
    else if (korta_util::IsTableMode(mode))
        View<vdTableView>().ChangeTableViewMode(false, bVertical, false, force, props[0], props[1], -1);
    else if (korta_util::IsBSModes(mode) && bVertical != GetVerticalMode())
        // Only a new orientation rebuilds the binary panes: a rebuild redraws them from their first row.
        View<vdBinaryView>().ChangeBMSViewMode(bVertical);
    SetGoBtnState(m_iGoButtonState, false);
    SendCursorStateEvt(0);
}

void vdMDIChildFrame::ChangeViewMode(bool bHorizontal)
{
    if (bHorizontal)
        ViewHorizontal(false, 0, false);
    else
        ViewVertical(false, 0, false);
}

int vdMDIChildFrame::GetShowMode() const
{
    if (!m_pSessionDetails)
        return -1;
    const vdSessionDetails& d = *m_pSessionDetails;
    const int mode = GetCompareMode();
    if (korta_util::IsTextOrGitMode(mode))
        return d.GetTextShowMode();
    if (korta_util::IsTableMode(mode))
        return d.GetTableShowMode(-1);
    if (korta_util::IsDSModes(mode))
        return d.GetFilterDirHide(-1);
    if (korta_util::IsBSModes(mode))
        return d.GetBinShowMode();
    return -1;
}

void vdMDIChildFrame::SetShowMode(int iShowMode, int iTableShowMode)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    const int mode = GetCompareMode();
    if (korta_util::IsTextOrGitMode(mode))
        d.SetTextShowMode(iShowMode);
    else if (korta_util::IsTableMode(mode))
        d.SetTableShowMode(iTableShowMode, true, true);
    else if (korta_util::IsDSModes(mode))
        d.SetFilterDirHide(iShowMode, -1);
    else if (korta_util::IsBSModes(mode))
        d.SetBinShowMode(iShowMode);
}

void vdMDIChildFrame::SetShowMode(int iMode) { SetShowMode(iMode, -1); }

int vdMDIChildFrame::ChangeRelationStateMode()
{
    if (!m_pSessionDetails)
        return 0;
    // The main frame lays its panes out again after the change (or, where nothing changes, anyway).
    auto askToResize = [this] {
        if (!wxGetTopLevelParent(this))
            return 0;
        PostUpdateSize();
        return 1;
    };
    CTextModes* tm = GetTextModes();
    if (!tm || !korta_util::IsTextOrGitMode(GetCompareMode()) || !TextView().m_pRelPane12)
        return askToResize();
    tm->Editing().SetRelModeChangeData();
    vdSessionDetails& d = *m_pSessionDetails;
    d.m_bRelationLinesMode = !d.m_bRelationLinesMode;
    vdConfig::Instance()->SetRelationLinesMode(d.m_bRelationLinesMode);
    TextView().PaneSizes().SetTextRelPanesSizes(GetVerticalMode());
    SetGoBtnState(VD_GO_REFRESH, false);
    Layout();
    askToResize();
    // The rows are aligned (or not) by the compare: a new one follows once this event is through.
    SendTMSCompareEvent(0, 1, false, false);
    return 1;
}

void vdMDIChildFrame::ApplyEditedTextSettings(const vd::TextSettingsChange& change)
{
    vdSessionDetails* d = m_pSessionDetails.get();
    if (!d || !change.Any() || !korta_util::IsTextOrGitMode(GetCompareMode()))
        return;
    // Each switch runs as the menu's does, from the value the views still show; the menu's switch also makes
    // its choice the default of new sessions, which an edited session must not.
    if (change.newFiles)
        ShowEditedInputs();
    vdConfig& c = *vdConfig::Instance();
    if (change.wrap) {
        const bool stored = c.WrapLongLines();
        d->m_bWrapLongLines = !d->m_bWrapLongLines;
        TextView().OnToggleWordWrap();
        c.SetWrapLongLines(stored);
    }
    if (change.relationLines) {
        const bool stored = c.RelationLinesMode();
        d->m_bRelationLinesMode = !d->m_bRelationLinesMode;
        ChangeRelationStateMode();
        c.SetRelationLinesMode(stored);
    }
    if (change.scaledMap) {
        const bool stored = c.ScrollMap();
        d->m_bShowScaledMap = !d->m_bShowScaledMap;
        TextView().ToggleScaledMap();
        c.SetScrollMap(stored);
    }
    if (change.redraw)
        TextView().RefreshPaneLists(true);
}

void vdMDIChildFrame::ShowEditedInputs()
{
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails)
        return;
    const vdSessionDetails& d = *m_pSessionDetails;
    const int panes = GetCompareMode() == VD_MODE_TEXT ? 2 : 3;
    for (int pane = 1; pane <= panes; ++pane) {
        const auto box = static_cast<unsigned char>(pane);
        std::wstring shown;
        tm->GetWindowTextC(box, shown);
        const std::wstring name = d.IsFileNameSet(pane) ? d.GetFileName(pane) : std::wstring();
        // A name that differs only in letter case names the same file: the box keeps it.
        if (name.empty() || wxString(name).IsSameAs(shown, false))
            continue;
        tm->SetWindowTextC(box, name);
        tm->InsertStringC(box, 0, name);
    }
}
