// The main frame's event table: the rows of the menu commands and update requests handled by the frame's
// named handlers. Handlers bound at run time are searched before these rows, so the catch-all update row
// here answers only what no specific handler took.
#include <wx/aui/tabmdi.h>

#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"

// clang-format off
wxBEGIN_EVENT_TABLE(VeldaneXFrame, wxAuiMDIParentFrame)
    // Layout and text display.
    EVT_MENU(ID_WINDOW_VERTICAL_LAYOUT, VeldaneXFrame::OnVerticalLayout)
    EVT_MENU(ID_WINDOW_HORIZONTAL_LAYOUT, VeldaneXFrame::OnHorizontalLayout)
    EVT_MENU(ID_VIEW_LINE_NUMBERS, VeldaneXFrame::OnLineNumbers)
    EVT_MENU(ID_OPTIONS_DECIMAL_OFFSET, VeldaneXFrame::OnDecimalOffset)
    EVT_MENU(ID_VIEW_TOGGLE_WORD_WRAP, VeldaneXFrame::OnToggleWordWrap)
    EVT_MENU(ID_VIEW_TOGGLE_WORD_WRAP_TB, VeldaneXFrame::OnToggleWordWrap)
    EVT_MENU(ID_VIEW_RELATIONAL_LINES_MODE, VeldaneXFrame::OnRelationalLinesMode)
    EVT_MENU(ID_VIEW_RELATIONAL_LINES_MODE_TB, VeldaneXFrame::OnRelationalLinesMode)
    EVT_MENU(ID_NOGRP_SCALED_SCROLLABLE, VeldaneXFrame::OnScaledScrollable)
    EVT_MENU(KORTA_CHAR_HLM, VeldaneXFrame::OnCharHLM)
    EVT_MENU(KORTA_WORD_HLM, VeldaneXFrame::OnWordHLM)
    EVT_MENU(KORTA_LINE_HLM, VeldaneXFrame::OnLineHLM)
    EVT_MENU(ID_VIEW_CENTER_ON_DIFFERENCES, VeldaneXFrame::OnCenterOnDifferences)
    EVT_MENU(ID_VIEW_SYNCHRONIZE, VeldaneXFrame::OnSynchronize)
    EVT_MENU(ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, VeldaneXFrame::OnSynchornizedHorizontalScroll)
    EVT_MENU(ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL, VeldaneXFrame::OnSynchornizedBottomScroll)
    EVT_UPDATE_UI(ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, VeldaneXFrame::OnUpdateSynchronizedHorizontalScroll)
    EVT_UPDATE_UI(ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL, VeldaneXFrame::OnUpdateSynchronizedBottomScroll)
    // Show filters of tables.
    EVT_MENU(ID_SHOW_DIFF_ROW, VeldaneXFrame::OnShowDiffRow)
    EVT_MENU(ID_SHOW_DIFF_COLUMN, VeldaneXFrame::OnShowDiffColumn)
    EVT_MENU(ID_SHOW_MATCH_ROW, VeldaneXFrame::OnShowMatchRow)
    EVT_MENU(ID_SHOW_MATCH_COLUMN, VeldaneXFrame::OnShowMatchColumn)
    // Merges of three-way pairs, whole sides and the merge switches.
    EVT_MENU(ID_MERGE_SECOND_TO_THIRD, VeldaneXFrame::OnSecondToThird)
    EVT_MENU(ID_MERGE_THIRD_TO_SECOND, VeldaneXFrame::OnThirdToSecond)
    EVT_MENU(ID_MERGE_FIRST_TO_THIRD, VeldaneXFrame::OnFirstToThird)
    EVT_MENU(ID_MERGE_THIRD_TO_FIRST, VeldaneXFrame::OnThirdToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND, VeldaneXFrame::OnAcceptAllFirstToScond)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD, VeldaneXFrame::OnAcceptAllFirstToThird)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST, VeldaneXFrame::OnAcceptAllSecondToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD, VeldaneXFrame::OnAcceptAllSecondToThird)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST, VeldaneXFrame::OnAcceptAllThirdToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND, VeldaneXFrame::OnAcceptAllThirdToSecond)
    EVT_MENU(ID_EDIT_DELETE_FILE_FOLDER_SELECTED, VeldaneXFrame::OnDeleteFileFolderSelected)
    EVT_MENU(ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME, VeldaneXFrame::OnAcceptAllFromLeftFrame)
    EVT_MENU(ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME, VeldaneXFrame::OnAcceptAllFromRightFrame)
    EVT_MENU(ID_TAKE_ALL_FROM, VeldaneXFrame::OnTakeAllFrom)
    EVT_MENU(ID_MERGE_PROMPT_ON_MERGE, VeldaneXFrame::OnPromptOnMerge)
    EVT_MENU(ID_MERGE_REFRESH_AFTER_MERGE, VeldaneXFrame::OnRefreshAfterMerge)
    EVT_MENU(ID_NOGRP_SHOW_MERGE_BUTTONS_ON_SPLITTER, VeldaneXFrame::OnShowMergeButtonsOnSplitter)
    EVT_MENU_RANGE(ID_COLUMN_MERGE_LEFT_TO_RIGHT, ID_CELL_MERGE_RIGHT_TO_LEFT, VeldaneXFrame::OnTableMerge)
    EVT_MENU_RANGE(ID_TB_ROW_MERGE_LEFT_TO_RIGHT, ID_TB_COLUMN_MERGE_RIGHT_TO_LEFT, VeldaneXFrame::OnTableMerge)
    // Quick ignore switches of text sessions and session tabs.
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_BLANK_LINES, VeldaneXFrame::OnFileIgnoreBlankLines)
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_WHITESPACE, VeldaneXFrame::OnFileIgnoreWhitespace)
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_CASE, VeldaneXFrame::OnFileIgnoreCase)
    EVT_MENU(ID_OPTIONS_IGNORE_LINE_TERMINATORS, VeldaneXFrame::OnIgnoreLineTerminators)
    EVT_MENU(ID_WINDOW_NEXT_SESSION_TAB, VeldaneXFrame::OnNextSessionTab)
    EVT_MENU(ID_WINDOW_PREVIOUS_SESSION_TAB, VeldaneXFrame::OnPreviousSessionTab)
    EVT_MENU(ID_FILE_SAVE_RESULT, VeldaneXFrame::OnSaveResult)
    EVT_MENU(ID_FILE_SAVE_HTML_RESULT, VeldaneXFrame::OnSaveHTMLResult)
    // Print, preview and page set-up.
    EVT_MENU(ID_FILE_PRINT_PREVIEW, VeldaneXFrame::OnPrintPreview)
    EVT_MENU(ID_FILE_PRINT_PREVIEW_TB, VeldaneXFrame::OnPrintPreview)
    EVT_MENU(ID_FILE_PREVIEW_FIRST, VeldaneXFrame::OnPreviewFirst)
    EVT_MENU(ID_FILE_PREVIEW_SECOND, VeldaneXFrame::OnPreviewSecond)
    EVT_MENU(ID_FILE_PREVIEW_THIRD, VeldaneXFrame::OnPreviewThird)
    EVT_MENU(ID_FILE_PRINT_RESULT, VeldaneXFrame::OnPrintResult)
    EVT_MENU(ID_FILE_PRINT_RESULT_TB, VeldaneXFrame::OnPrintResult)
    EVT_MENU(ID_FILE_PRINT_FIRST, VeldaneXFrame::OnPrintFirst)
    EVT_MENU(ID_FILE_PRINT_SECOND, VeldaneXFrame::OnPrintSecond)
    EVT_MENU(ID_FILE_PRINT_THIRD, VeldaneXFrame::OnPrintThird)
    EVT_MENU(ID_FILE_PRINT_SETUP_CONFIG, VeldaneXFrame::OnPrintSetupConfig)
    // Every menu command no earlier row or run-time binding took ends here, never in the base classes.
    EVT_MENU(wxID_ANY, VeldaneXFrame::OnMenuCommand)
    // Every update request no specific handler answered: the command-state rules.
    EVT_UPDATE_UI(wxID_ANY, VeldaneXFrame::OnUpdateDefaultCommand)
wxEND_EVENT_TABLE()
// clang-format on

bool VeldaneXFrame::ProcessEvent(wxEvent& event) { return wxEvtHandler::ProcessEvent(event); }
