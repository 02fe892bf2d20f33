// The view switches of a text session (the column ruler, whitespace and line terminators shown, the compare
// font) and copying the whole text of a pane to the clipboard.
#include "sessionframe/ui/TextViewSwitches.h"

#include <string>

#include "config/Config.h"
#include "foundation/ui/Clipboard.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vd {

void OnDisplayColumnRuler(vdMDIChildFrame& f, int iRulerModeSet)
{
    // From the menu the switch flips and becomes the default; a session that sets it stores nothing.
    if (iRulerModeSet <= 0) {
        f.m_bDisplayColumnRuler = !f.m_bDisplayColumnRuler;
        vdConfig::Instance()->SetDisplayColumnRuler(f.m_bDisplayColumnRuler);
    } else {
        f.m_bDisplayColumnRuler = iRulerModeSet == 1;
    }
    CTextModes* tm = f.GetTextModes();
    if (!tm)
        return;
    // The ruler takes a row's room at the top of each pane: the pages and ranges change with it.
    for (int pane = 1; pane <= 3; ++pane)
        if (CListCtrlText3Ex* list = f.TextView().GetPaneList(pane)) {
            list->SetDisplayColumnRuler(f.m_bDisplayColumnRuler);
            list->UpdateCountPerPage();
        }
    tm->UpdateListControls(0);
    tm->UpdateRelPanes(1);
}

namespace {

// Flips one of the session's display switches; the panes and the lines under them paint again with it.
void FlipDisplaySwitch(vdMDIChildFrame& f, int vdSessionDetails::*flag)
{
    vdSessionDetails* d = f.GetSessionDetails();
    if (!d)
        return;
    d->*flag = d->*flag ? 0 : 1;
    if (CTextModes* tm = f.GetTextModes()) {
        tm->UpdateListControls(0);
        tm->UpdateBottomListControls(0);
    }
}

} // namespace

void OnShowTabs(vdMDIChildFrame& f) { FlipDisplaySwitch(f, &vdSessionDetails::m_bShowTabs); }

void OnShowLineTerminators(vdMDIChildFrame& f) { FlipDisplaySwitch(f, &vdSessionDetails::m_bShowLT); }

void OnCompareFontChanged(vdMDIChildFrame& f)
{
    if (CTextModes* tm = f.GetTextModes())
        tm->OnFontChanged(true);
}

bool CopyFrameToClipBoardText(vdMDIChildFrame& f)
{
    CTextModes* tm = f.GetTextModes();
    const stTextPaneState* state = f.TextView().GetPaneState();
    const int pane = tm ? tm->m_nActiveView : 0;
    CListCtrlText3Ex* list = f.TextView().GetPaneList(pane);
    if (!state || !list || PaneTable(*state, pane) < 0)
        return false;
    // Each line once, with its own terminator, however many rows it takes; filler rows add nothing.
    stTextPaneState whole = *state;
    whole.wrapped = nullptr;
    whole.showFilter = 0;
    std::string bytes;
    int previousLine = -1;
    const int rows = static_cast<int>(list->GetTotalCount());
    for (int row = 0; row < rows; ++row) {
        stTextRowData data;
        if (!ReadTextRow(*state, pane, row, data) || data.line == previousLine)
            continue;
        previousLine = data.line;
        stTextRowData line;
        if (ReadTextRow(whole, pane, data.line, line) && line.realLine != 0 && line.text)
            bytes.append(line.text, static_cast<std::size_t>(line.length));
    }
    return korta_util::CopyFunctionS(wxString::FromUTF8(bytes.data(), bytes.size())) != 0;
}

} // namespace vd
