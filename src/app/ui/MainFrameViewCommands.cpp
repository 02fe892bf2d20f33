// MainFrameViewCommands: the View and Window menu commands that lay out and dress the active session: the two
// orientations, line numbers, decimal offsets, relational lines, scaled maps, the highlighting kind, centring
// on and synchronising to the current difference, and the row and column show filters of tables.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "app/ui/FolderShowFilter.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableShownItems.h"
#include "text/TextModes.h"

namespace {

// A text or Git session with its text controller, or null.
CTextModes* TextOrGitControllerOf(vdMDIChildFrame* s)
{
    // The order of the tests matters: the mode is only asked of a frame that exists and already
    // has its session details. Handlers can therefore pass the active frame straight in without
    // checking it first.
    if (!s || !s->GetSessionDetails() || !s->IsTSOrGitMode(0))
        return nullptr;
    // The controller itself may still be null for a session of the right mode, so callers test the
    // result rather than the mode.
    return s->GetTextModes();
}

// One flag is enough for a yes. The two layout handlers combine this with the present orientation
// to decide whether there is anything to change.
bool AnyPaneMaximized(const vdMDIChildFrame& s)
{
    // The flags are read through the text view whatever the session's mode, and the layout
    // handlers come here for binary and table sessions too.
    return s.TextView().m_bPane1 || s.TextView().m_bPane2 || s.TextView().m_bPane3;
}

// The sessions whose panes can stand side by side or one above the other: text, Git, binary and table.
bool TakesOrientation(vdMDIChildFrame& s)
{
    // Text and Git are asked of the session itself, while the binary and table families are told
    // from the mode number. A mode in none of these groups makes both layout commands return
    // without effect.
    const int mode = s.GetCompareMode();
    return s.IsTSOrGitMode(0) || korta_util::IsBSModes(mode) || korta_util::IsTableMode(mode);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameViewCommands, wxEvtHandler)
    EVT_MENU(ID_WINDOW_VERTICAL_LAYOUT, MainFrameViewCommands::OnVerticalLayout)
    EVT_MENU(ID_WINDOW_HORIZONTAL_LAYOUT, MainFrameViewCommands::OnHorizontalLayout)
    EVT_MENU(ID_VIEW_LINE_NUMBERS, MainFrameViewCommands::OnLineNumbers)
    EVT_MENU(ID_OPTIONS_DECIMAL_OFFSET, MainFrameViewCommands::OnDecimalOffset)
    EVT_MENU(ID_VIEW_TOGGLE_WORD_WRAP, MainFrameViewCommands::OnToggleWordWrap)
    EVT_MENU(ID_VIEW_TOGGLE_WORD_WRAP_TB, MainFrameViewCommands::OnToggleWordWrap)
    EVT_MENU(ID_VIEW_RELATIONAL_LINES_MODE, MainFrameViewCommands::OnRelationalLinesMode)
    EVT_MENU(ID_VIEW_RELATIONAL_LINES_MODE_TB, MainFrameViewCommands::OnRelationalLinesMode)
    EVT_MENU(ID_NOGRP_SCALED_SCROLLABLE, MainFrameViewCommands::OnScaledScrollable)
    EVT_MENU(KORTA_CHAR_HLM, MainFrameViewCommands::OnCharHLM)
    EVT_MENU(KORTA_WORD_HLM, MainFrameViewCommands::OnWordHLM)
    EVT_MENU(KORTA_LINE_HLM, MainFrameViewCommands::OnLineHLM)
    EVT_MENU(ID_VIEW_CENTER_ON_DIFFERENCES, MainFrameViewCommands::OnCenterOnDifferences)
    EVT_MENU(ID_VIEW_SYNCHRONIZE, MainFrameViewCommands::OnSynchronize)
    EVT_MENU(ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, MainFrameViewCommands::OnSynchornizedHorizontalScroll)
    EVT_MENU(ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL, MainFrameViewCommands::OnSynchornizedBottomScroll)
    EVT_UPDATE_UI(ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, MainFrameViewCommands::OnUpdateSynchronizedHorizontalScroll)
    EVT_UPDATE_UI(ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL, MainFrameViewCommands::OnUpdateSynchronizedBottomScroll)
    EVT_MENU(ID_SHOW_DIFF_ROW, MainFrameViewCommands::OnShowDiffRow)
    EVT_MENU(ID_SHOW_DIFF_COLUMN, MainFrameViewCommands::OnShowDiffColumn)
    EVT_MENU(ID_SHOW_MATCH_ROW, MainFrameViewCommands::OnShowMatchRow)
    EVT_MENU(ID_SHOW_MATCH_COLUMN, MainFrameViewCommands::OnShowMatchColumn)
    EVT_MENU_RANGE(ID_WINDOW_MAXIMIZE_FIRST_PANE, ID_WINDOW_MAXIMIZE_THIRD_PANE, MainFrameViewCommands::OnMaximizePane)
    EVT_UPDATE_UI_RANGE(ID_WINDOW_MAXIMIZE_FIRST_PANE, ID_WINDOW_MAXIMIZE_THIRD_PANE, MainFrameViewCommands::OnUpdateMaximizePane)
    EVT_MENU(ID_MODE_TEXT_MODE, MainFrameViewCommands::OnTextModeCommand)
    EVT_UPDATE_UI(ID_MODE_TEXT_MODE, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_TEXT_MODE_THREE_WAY, MainFrameViewCommands::OnTextModeCommand)
    EVT_UPDATE_UI(ID_MODE_TEXT_MODE_THREE_WAY, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_TEXT_MODE_POP, MainFrameViewCommands::OnTextModeCommand)
    EVT_UPDATE_UI(ID_MODE_TEXT_MODE_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_TEXT_MODE_THREE_WAY_POP, MainFrameViewCommands::OnTextModeCommand)
    EVT_UPDATE_UI(ID_MODE_TEXT_MODE_THREE_WAY_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_BINARY_FAST, MainFrameViewCommands::OnBinaryModeCommand)
    EVT_UPDATE_UI(ID_MODE_BINARY_FAST, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_BINARY_SMART, MainFrameViewCommands::OnBinaryModeCommand)
    EVT_UPDATE_UI(ID_MODE_BINARY_SMART, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_BINARY_FAST_POP, MainFrameViewCommands::OnBinaryModeCommand)
    EVT_UPDATE_UI(ID_MODE_BINARY_FAST_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_BINARY_SMART_POP, MainFrameViewCommands::OnBinaryModeCommand)
    EVT_UPDATE_UI(ID_MODE_BINARY_SMART_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_FOLDER, MainFrameViewCommands::OnFolderModeCommand)
    EVT_UPDATE_UI(ID_MODE_FOLDER, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_FOLDER_THREE_WAY, MainFrameViewCommands::OnFolderModeCommand)
    EVT_UPDATE_UI(ID_MODE_FOLDER_THREE_WAY, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_FOLDER_POP, MainFrameViewCommands::OnFolderModeCommand)
    EVT_UPDATE_UI(ID_MODE_FOLDER_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU(ID_MODE_FOLDER_THREE_WAY_POP, MainFrameViewCommands::OnFolderModeCommand)
    EVT_UPDATE_UI(ID_MODE_FOLDER_THREE_WAY_POP, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_MENU_RANGE(ID_MODE_FOLDER_SYNC_1_2_POP, ID_MODE_FOLDER_SYNC_3_2_POP, MainFrameViewCommands::OnFolderSyncCommand)
    EVT_MENU(ID_MODE_TABLE, MainFrameViewCommands::OnTableModeCommand)
    EVT_UPDATE_UI(ID_MODE_TABLE, MainFrameViewCommands::OnUpdateModeCommand)
    EVT_UPDATE_UI(ID_VIEW_TOGGLE_WORD_WRAP, MainFrameViewCommands::OnUpdateToggleWordWrap)
    EVT_MENU(ID_VIEW_REFRESH, MainFrameViewCommands::OnRefreshCmd)
    EVT_UPDATE_UI(ID_VIEW_REFRESH, MainFrameViewCommands::OnUpdateRefresh)
    EVT_MENU(ID_VIEW_GO, MainFrameViewCommands::OnRefreshCmd)
    EVT_UPDATE_UI(ID_VIEW_GO, MainFrameViewCommands::OnUpdateRefresh)
    EVT_MENU(ID_WINDOW_FLIP_FRAMES, MainFrameViewCommands::OnFlipFrames)
    EVT_UPDATE_UI(ID_WINDOW_FLIP_FRAMES, MainFrameViewCommands::OnUpdateFlipFrames)
    EVT_MENU(KORTA_SWITCH_PANES, MainFrameViewCommands::OnSwitchPanes)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameViewCommands::OnVerticalLayout(wxCommandEvent&)
{
    // The session details are tested before TakesOrientation, which takes a reference and so needs
    // a frame that exists.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || !TakesOrientation(*s))
        return;
    // A maximized pane of a session already side by side stays as it is.
    if (AnyPaneMaximized(*s) && s->GetVerticalMode())
        return;
    s->ViewVertical(false, 1, false);
}

// The mirror of OnVerticalLayout: the same preconditions, with the orientation test reversed.
void MainFrameViewCommands::OnHorizontalLayout(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || !TakesOrientation(*s))
        return;
    // With pane 2 maximized and GetVerticalMode() false, the command stops here and the pane stays
    // maximized. With pane 2 maximized and GetVerticalMode() true, it goes on and changes the
    // layout. With no pane maximized, the layout call is made even if the orientation is already
    // the wanted one.
    if (AnyPaneMaximized(*s) && !s->GetVerticalMode())
        return;
    s->ViewHorizontal(false, 1, false);
}

void MainFrameViewCommands::OnLineNumbers(wxCommandEvent& event)
{
    // The menu's mark becomes the default of new sessions, with or without a session.
    vdConfig::Instance()->SetShowLineNumbers(event.IsChecked());
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    // Both a missing frame and a frame without details end up as null here, so one test covers the
    // two cases. The default has already been stored by then.
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d)
        return;
    // The session's own value is inverted, so a session that differs from the default follows its own state.
    const int mode = s->GetCompareMode();
    // The text controller is tried first, then the table and binary modes. A session that fits
    // none of them keeps its flags, and only the default changes.
    if (CTextModes* tm = TextOrGitControllerOf(s)) {
        d->m_bShowLineNumTXT = !d->m_bShowLineNumTXT;
        // This has to follow the flip, so that the widths are set with the new flag in place, and
        // to precede the repaint. The table and binary branches need only the repaint.
        tm->SetColumnWidthForAll();
        s->Refresh();
    } else if (korta_util::IsTableMode(mode)) {
        // Tables share the text flag, whereas binary sessions keep one of their own,
        // m_bShowLineNumBIN.
        d->m_bShowLineNumTXT = !d->m_bShowLineNumTXT;
        s->Refresh();
    } else if (korta_util::IsBSModes(mode)) {
        d->m_bShowLineNumBIN = !d->m_bShowLineNumBIN;
        s->Refresh();
    }
    // Skip lets wxWidgets go on to look for further handlers of the same command after this one
    // returns.
    event.Skip();
}

void MainFrameViewCommands::OnDecimalOffset(wxCommandEvent& event)
{
    // The default is written before the session is looked at, so the choice is kept even when the
    // active session is not a binary one.
    vdConfig::Instance()->SetDecimalOffset(event.IsChecked());
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (s && s->GetSessionDetails() && korta_util::IsBSModes(s->GetCompareMode())) {
        // The session's flag is turned over from its own value, as for line numbers, and not
        // copied from the menu's mark.
        s->GetSessionDetails()->m_bDecimalOffset = !s->GetSessionDetails()->m_bDecimalOffset;
        s->Refresh();
    }
    event.Skip();
}

int MainFrameViewCommands::GetDecimalOffset() const
{
    // The answer comes from the active session's flag and not from the stored default. With the
    // default set to decimal but a text session active, the result is still 16.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const bool decimal = s && s->GetSessionDetails() && korta_util::IsBSModes(s->GetCompareMode()) &&
                         s->GetSessionDetails()->m_bDecimalOffset;
    return decimal ? 10 : 16;
}

void MainFrameViewCommands::OnRelationalLinesMode(wxCommandEvent&)
{
    // Only a missing frame is caught here; neither the details nor the mode is tested before the
    // call.
    if (vdMDIChildFrame* s = m_frame.GetActiveSessionFrame())
        s->ChangeRelationStateMode();
}

void MainFrameViewCommands::OnScaledScrollable(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    // The table test comes first because the two kinds toggle different maps in different views.
    // The text branch asks IsTSModes, not the IsTSOrGitMode test behind TextOrGitControllerOf.
    if (korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ToggleTableMap();
    else if (s->IsTSModes(0))
        s->TextView().ToggleScaledMap();
}

// The mode is handed on unchecked, so callers must keep to 0, 1 or 2, as the three handlers below
// do. Without a text or Git controller, nothing happens.
void MainFrameViewCommands::ChangeHighlighting(int iMode)
{
    if (CTextModes* tm = TextOrGitControllerOf(m_frame.GetActiveSessionFrame()))
        tm->Editing().ChangeHLM(iMode);
}

void MainFrameViewCommands::OnCharHLM(wxCommandEvent&) { ChangeHighlighting(0); }
void MainFrameViewCommands::OnWordHLM(wxCommandEvent&) { ChangeHighlighting(1); }
void MainFrameViewCommands::OnLineHLM(wxCommandEvent&) { ChangeHighlighting(2); }

void MainFrameViewCommands::OnCenterOnDifferences(wxCommandEvent&)
{
    // The frame is kept in a variable because the table branch needs it again. A null controller
    // may mean a null frame, so that branch tests the frame once more.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (CTextModes* tm = TextOrGitControllerOf(s))
        tm->OnCenterDiff();
    else if (s && s->GetSessionDetails() && korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().CenterTableDifference();
}

void MainFrameViewCommands::OnSynchronize(wxCommandEvent&)
{
    // Centred, on no line in particular.
    if (CTextModes* tm = TextOrGitControllerOf(m_frame.GetActiveSessionFrame()))
        tm->OnSync(1, -1);
}

bool MainFrameViewCommands::TakesRowColumnFilter(bool bTablesOnly) const
{
    // A session that is still comparing is refused before its kind matters.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || s->IsInProgress())
        return false;
    // A caller asking for tables gets its answer from the mode alone; the folder worker count is
    // not looked at.
    if (bTablesOnly)
        return korta_util::IsTableMode(s->GetCompareMode());
    // A single running worker, a count of 1, is enough to refuse; zero or less lets the filter
    // through.
    return s->m_nFMSThreadsCounter <= 0;
}

// Tables filter rows (1) or columns (2); every other session takes these as its plain filters.
void MainFrameViewCommands::OnShowDiffRow(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(true))
        ShowDiff(1, 1);
    // The event is passed on whether or not the filter was applied.
    event.Skip();
}

void MainFrameViewCommands::OnShowDiffColumn(wxCommandEvent& event)
{
    // The second argument, 2, picks columns in a table; text and folder sessions do not use it.
    if (TakesRowColumnFilter(false))
        ShowDiff(1, 2);
    event.Skip();
}

void MainFrameViewCommands::OnShowMatchRow(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(false))
        ShowMatch(1, 1);
    event.Skip();
}

void MainFrameViewCommands::OnShowMatchColumn(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(false))
        ShowMatch(1, 2);
    event.Skip();
}

// The first parameter is ignored. Progress and running workers are not tested here, so a direct
// caller should ask TakesRowColumnFilter first, as the menu handlers do.
void MainFrameViewCommands::ShowDiff(int /*bCompare*/, int iRowOrColumn)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s)
        return;
    // The page is updated ahead of the branches, because the folder branch returns early and would
    // otherwise miss it. Differences use page 2, matches page 3.
    m_frame.m_editCommands->UpdateViewModePage(2);
    // A true result means that the folder rows have taken the filter, so the text and table
    // branches are left out.
    if (ShowFolderRows(m_frame, *s, 1))
        return;
    // For a table, any iRowOrColumn other than 2 selects rows: 1 gives kTableShowDiffRows and 2
    // gives kTableShowDiffColumns.
    if (TextOrGitControllerOf(s))
        s->ShowTextLines(1);
    else if (s->GetSessionDetails() && korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ShowTableItems(iRowOrColumn == 2 ? vd::kTableShowDiffColumns : vd::kTableShowDiffRows);
}

// The same path as ShowDiff with the codes for matches: 2 instead of 1 for both folder rows and
// text lines. The two must stay in step when a session kind is added.
void MainFrameViewCommands::ShowMatch(int /*bCompare*/, int iRowOrColumn)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s)
        return;
    m_frame.m_editCommands->UpdateViewModePage(3);
    if (ShowFolderRows(m_frame, *s, 2))
        return;
    if (TextOrGitControllerOf(s))
        s->ShowTextLines(2);
    else if (s->GetSessionDetails() && korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ShowTableItems(iRowOrColumn == 2 ? vd::kTableShowMatchColumns : vd::kTableShowMatchRows);
}

// The panes' bars scroll together sideways, and the bottom bar with them, while these are on.
void MainFrameViewCommands::OnSynchornizedHorizontalScroll(wxCommandEvent&)
{
    // The flag belongs to the application's services and not to a session, so no active session is
    // needed. Without services the command does nothing.
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bUseHSyncScroll = !app->m_textView.m_bUseHSyncScroll;
}

void MainFrameViewCommands::OnSynchornizedBottomScroll(wxCommandEvent&)
{
    // This flag is separate from the sideways one, and turning either over leaves the other as it
    // was.
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bUseBSyncScroll = !app->m_textView.m_bUseBSyncScroll;
}

void MainFrameViewCommands::OnUpdateSynchronizedHorizontalScroll(wxUpdateUIEvent& event)
{
    // The mark is read from the setting at each update event, so the toggling handler does not
    // have to touch the menu.
    event.Check(vd::TextViewSettings().m_bUseHSyncScroll);
}

void MainFrameViewCommands::OnUpdateSynchronizedBottomScroll(wxUpdateUIEvent& event)
{
    event.Check(vd::TextViewSettings().m_bUseBSyncScroll);
}
