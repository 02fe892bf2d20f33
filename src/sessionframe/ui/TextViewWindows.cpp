// The text controller's views over the pane lists, pane scroll bars and text panes of the session frame.
#include "sessionframe/ui/TextViewWindows.h"

#include <algorithm>
#include <memory>

#include <wx/wupdlock.h>

#include "sessionframe/ui/TextCompareFrm.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/ScaleDiffMap.h"
#include "textview/ui/VDScrollBar.h"
#include "themes/Font.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// Applies the show, hide and repaint bits of an invalidate request to a window, later on the main loop; a
// window destroyed meanwhile drops the request with its other pending events.
// A window shown or hidden changes the room its containers need: each container up to the first window that
// no sizer holds is measured and laid out again.
void RelayoutContainers(wxWindow* window)
{
    for (wxWindow* p = window->GetParent(); p && !p->IsTopLevel(); p = p->GetParent()) {
        p->InvalidateBestSize();
        p->Layout();
        if (!p->GetContainingSizer())
            break;
    }
}

// The outermost container a request lays out: the first one up from the window that no sizer holds.
wxWindow* LayoutRoot(wxWindow* window)
{
    wxWindow* root = nullptr;
    for (wxWindow* p = window->GetParent(); p && !p->IsTopLevel(); p = p->GetParent()) {
        root = p;
        if (!p->GetContainingSizer())
            break;
    }
    return root;
}

// Requests posted and not yet carried out or dropped. A compare's set-up posts one for every list, map and bar;
// each lays its containers out, and a tool bar in them repaints at once whenever it is resized.
int g_pendingInvalidates = 0;

// Counts a request while it waits; a request dropped with its destroyed window stops counting too.
struct PendingInvalidate {
    PendingInvalidate() { ++g_pendingInvalidates; }
    ~PendingInvalidate() { --g_pendingInvalidates; }
    PendingInvalidate(const PendingInvalidate&) = delete;
    PendingInvalidate& operator=(const PendingInvalidate&) = delete;
};

void PostWindowInvalidate(wxWindow* window, int flags)
{
    window->CallAfter([window, flags, pending = std::make_shared<PendingInvalidate>()] {
        const bool lastOfRun = g_pendingInvalidates == 1;
        {
            // Laid out frozen, the windows paint once for the whole run of requests instead of at each layout.
            wxWindowUpdateLocker paintOnce;
            if (wxWindow* root = LayoutRoot(window))
                paintOnce.Lock(root);
            if (flags & vd::kInvalidateHide) {
                if (window->Hide())
                    RelayoutContainers(window);
                return;
            }
            if ((flags & vd::kInvalidateShow) && window->Show())
                RelayoutContainers(window);
            if (!(flags & vd::kInvalidateNoLayout) && window->GetParent())
                window->GetParent()->Layout();
            if (!(flags & vd::kInvalidateNoRepaint))
                window->Refresh(false);
        }
        // The last request of a run carries the paints out; those before it would only paint what it paints again.
        if (!(flags & vd::kInvalidateNoUpdate) && lastOfRun)
            window->Update();
    });
}

} // namespace

// ---- vdTextListWindow ----

int vdTextListWindow::SetItemCountEx(int bReset, int iCount, bool bAddRuler, unsigned long dwFlags,
                                     int bGetPreviousValue)
{
    return m_pList->SetItemCountEx(bReset, iCount, bAddRuler, dwFlags, bGetPreviousValue);
}

int vdTextListWindow::GetItemCount(bool bAddRuler) { return m_pList->GetItemCount(bAddRuler); }

int vdTextListWindow::GetColumnWidth(int col) { return m_pList->GetColumnWidth(col); }

void vdTextListWindow::SetColumnWidth(int col, int width) { m_pList->SetColumnWidth(col, width); }

int vdTextListWindow::GetStringWidth(const std::wstring& text) { return m_pList->GetStringWidth(text.c_str()); }

tagRECTVDX vdTextListWindow::GetClientRect()
{
    tagRECTVDX rect;
    m_pList->vdGetClientRect(rect);
    return rect;
}

int vdTextListWindow::GetTopIndex() { return m_pList->GetTopIndex(); }

int vdTextListWindow::GetCountPerPage() { return m_pList->GetCountPerPage(); }

void vdTextListWindow::ScrollTo(long long top)
{
    m_pList->Scroll(wxVERTICAL, wxSize(0, static_cast<int>(std::max(top, 0LL))));
}

void vdTextListWindow::EnsureVisible(int row, int bCenter, int iCenterFlag)
{
    m_pList->EnsureVisible(row, bCenter, iCenterFlag);
}

void vdTextListWindow::UpdateTXTControlOnScaleScroll(int row, bool) { m_pList->EnsureVisible(row, 1, 0); }

void vdTextListWindow::SetItemState(int row, unsigned state, unsigned mask, int bRedraw)
{
    m_pList->SetItemState(row, state, mask, bRedraw);
}

void vdTextListWindow::DeselectAll()
{
    m_pList->deselect_and_unfocus_all_items();
    m_pList->Refresh(false);
}

long long vdTextListWindow::GetFirstSelectedItem() { return m_pList->GetFirstSelectedItem(); }

void vdTextListWindow::TestSelection(int row) { m_pList->ApplyClick(row, false, false, 1); }

void vdTextListWindow::SelectSingleLine(unsigned line, unsigned column, bool bCalcSelection, bool bKeep)
{
    m_pList->SelectSingleLine(line, column, bCalcSelection, bKeep);
}

bool vdTextListWindow::ItemsRemoved() { return m_pList->IsItemsRemoved() != 0; }

void vdTextListWindow::Show(bool bShow) { m_pList->Show(bShow); }

void vdTextListWindow::SetMinWidth(int width) { m_pList->SetMinSize(wxSize(width, -1)); }

void vdTextListWindow::SetFont(const kortaThemes::Font& font)
{
    const wxFont wx = kortaThemes::GetWxFont(font);
    if (wx.IsOk())
        m_pList->SetFontNew(wx, 1);
}

void vdTextListWindow::Refresh(bool bErase) { m_pList->Refresh(bErase); }

void vdTextListWindow::RefreshRect(const tagRECTVDX& rect, bool bErase)
{
    m_pList->RefreshRect(wxRect(static_cast<int>(rect.left), static_cast<int>(rect.top),
                                static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)),
                         bErase);
}

void vdTextListWindow::Update() { m_pList->Update(); }

void vdTextListWindow::RedrawItems(int from, int to) { m_pList->RedrawItems(from, to); }

void vdTextListWindow::PostInvalidate(int flags) { PostWindowInvalidate(m_pList, flags); }

// ---- vdTextScrollBarWindow ----

bool vdTextScrollBarWindow::GetScrollInfo(vd::stTextScrollInfo& info)
{
    tagSCROLLINFO si;
    if (!m_pBar->GetScrollInfo(&si, SIF_ALL))
        return false;
    info.nPos = si.nPos;
    info.nMax = si.nMax;
    info.nPage = static_cast<int>(si.nPage);
    return true;
}

void vdTextScrollBarWindow::SetScrollInfo(const vd::stTextScrollInfo& info, bool bWrapLongLines)
{
    tagSCROLLINFO si;
    si.fMask = SIF_ALL;
    si.nPos = info.nPos;
    si.nMax = info.nMax;
    si.nPage = static_cast<unsigned>(std::max(info.nPage, 0));
    if (m_pBar->SetScrollInfo(&si, bWrapLongLines) && m_pBar->GetParent())
        m_pBar->GetParent()->Layout();
}

void vdTextScrollBarWindow::SetScrollPosNew(int nPos, int, int)
{
    const int last = std::max(m_pBar->GetRange() - m_pBar->GetPageSize(), 0);
    m_pBar->SetScrollPosForLine(std::clamp(nPos, 0, last), 0, nullptr, 0, 0, false, nullptr);
}

int vdTextScrollBarWindow::GetRange() { return m_pBar->GetRange(); }

void vdTextScrollBarWindow::GetOffset(int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos,
                                      int* pAddedTabSpaces, void* pUTF8Offset)
{
    m_pBar->GetOffset(nOffsetInChars, nOffsetInPixels, bJustControlScrollPos, pAddedTabSpaces,
                      static_cast<vd::stUTF8OffsetData*>(pUTF8Offset));
}

void vdTextScrollBarWindow::PostInvalidate(int flags) { PostWindowInvalidate(m_pBar, flags); }

// ---- vdTextPaneFrameWindow ----

void vdTextPaneFrameWindow::EnableCodeBtn(bool bEnable) { m_pPane->EnableCodePage(bEnable); }

void vdTextPaneFrameWindow::SetCodePage(const korta_util::CVD_CPData& cpData) { m_pPane->SetCodePage(cpData); }

void vdTextPaneFrameWindow::SetPathText(const std::wstring& value, const std::wstring& shown, bool bShowValue)
{
    // A title shown in place of the path is shown whole; a path is shortened to the box.
    vdxComboBox* combo = m_pPane->GetFileCombo();
    if (!combo)
        return;
    if (bShowValue)
        combo->SetWindowText(value, value, true);
    else
        combo->SetWindowText(shown, shown, false);
}

std::wstring vdTextPaneFrameWindow::GetPathText()
{
    vdxComboBox* combo = m_pPane->GetFileCombo();
    return combo ? combo->GetWindowText().ToStdWstring() : std::wstring();
}

std::wstring vdTextPaneFrameWindow::GetHistoryText(int index)
{
    wxString path;
    if (vdxComboBox* combo = m_pPane->GetFileCombo())
        combo->VDxGetLBtext(index, path);
    return path.ToStdWstring();
}

int vdTextPaneFrameWindow::GetCurSel()
{
    vdxComboBox* combo = m_pPane->GetFileCombo();
    return combo ? combo->GetSelection() : -1;
}

void vdTextPaneFrameWindow::SetCurSel(int index)
{
    if (vdxComboBox* combo = m_pPane->GetFileCombo())
        combo->SetCurSelNew(index);
}

void vdTextPaneFrameWindow::SetEditSel(int from, int to)
{
    if (vdxComboBox* combo = m_pPane->GetFileCombo())
        combo->SetSelection(from, to);
}

void vdTextPaneFrameWindow::SetPathFocus()
{
    if (vdxComboBox* combo = m_pPane->GetFileCombo())
        combo->SetFocus();
}

// ---- the scaled map ----

void vdTextScaleMapWindow::Show(bool bShow) { m_pMap->Show(bShow); }
void vdTextScaleMapWindow::Refresh(bool bErase) { m_pMap->Refresh(bErase); }
void vdTextScaleMapWindow::Update() { m_pMap->Update(); }
void vdTextScaleMapWindow::PostInvalidate(int flags) { m_pMap->PostInvalidate(flags); }
void vdTextScaleMapWindow::RecalcViewRegion() { m_pMap->RecalcViewRegion(); }
