// The main frame's event table: the rows of the menu commands and update requests handled by the frame's
// named handlers. Handlers bound at run time are searched before these rows, so the catch-all update row
// here answers only what no specific handler took.
#include <wx/aui/tabmdi.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/FolderMenuIds.h"
#include "commands/SessionContextMenu.h"
#include "foundation/services/ProgramEvents.h"

// clang-format off
wxBEGIN_EVENT_TABLE(VeldaneXFrame, wxAuiMDIParentFrame)
    // The components' rows first, for every kind of event they answer (MainFrameComponents.cpp).
    EVT_CUSTOM(wxEVT_MENU, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(wxEVT_UPDATE_UI, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(wxEVT_TIMER, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(wxEVT_CONTEXT_MENU, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(wxEVT_TREE_ITEM_MENU, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(wxEVT_LIST_COL_RIGHT_CLICK, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxADD_MODE_GIT_NEW, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_ABORT_FTP_OPERATION, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_CLOSE_SESSION_EVENT, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_FIND_CLOSE_EVENT, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxID_GIT_BLAME_LOG_FINISH, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_ADD_DATA_TO_REP_LIST, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_FIRSTRUN, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_INVOKE_GIT, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_CONTROLLED_RESPONSE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_LOAD_REVIEW_MODE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_REVIEW_COMPARE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_UPDATE_REP_REPOSITORY_ICON, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_UPDATE_REP_AFTER_MERGE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_CFILE_DELETE_FROM_LIST, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_SET_REFRESH_BTN_STATE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_UPDATE_PANES, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_UPDATE_REPOSITORIES, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_UPDATE_REP_COMBOBOXES, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_UPDATE_STATUS_BAR, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_WM_STATUS_BAR_WRITE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_SYNC_PRGRS_UPDATE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GET_FIELD_SEPARATOR, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_GET_PASSWORD, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_SHOW_INCONSISTENT_DIALOG, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_MESSAGE_BOX_THREAD, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_CONVERT_PDF, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_USE_RAR_ARCHIVE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_GIT_SHOW_GIT_SETTINGS, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxEVT_START_NEW_SESSION_FROM_FMS, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdEVT_PROLONG_AUTO_HIDE, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_SET_OUTPUT_DATA, wxID_ANY, VeldaneXFrame::OfferToComponents)
    EVT_CUSTOM(vdxWM_CLOSE_ON_GIT_ACCEPT, wxID_ANY, VeldaneXFrame::OfferToComponents)
    // Layout and text display.
    // Show filters of tables.
    // Worker and window notifications.
    // Navigation, merges of the pane pair and undo.
    // Merges of three-way pairs, whole sides and the merge switches.
    // Edit, find, bookmarks, Save As and column ranges.
    // Show filters, maximised panes, browser views, modes and the view switches.
    EVT_MENU(ID_VIEW_TOGGLE_BROWSER_VIEW1, VeldaneXFrame::OnToggleBrowserView)
    EVT_UPDATE_UI(ID_VIEW_TOGGLE_BROWSER_VIEW1, VeldaneXFrame::OnUpdateBrowserView)
    EVT_MENU(ID_VIEW_TOGGLE_BROWSER_VIEW2, VeldaneXFrame::OnToggleBrowserView)
    EVT_UPDATE_UI(ID_VIEW_TOGGLE_BROWSER_VIEW2, VeldaneXFrame::OnUpdateBrowserView)
    EVT_MENU(ID_VIEW_TOGGLE_BROWSER_VIEW3, VeldaneXFrame::OnToggleBrowserView)
    EVT_UPDATE_UI(ID_VIEW_TOGGLE_BROWSER_VIEW3, VeldaneXFrame::OnUpdateBrowserView)
    // Quick ignore switches of text sessions and session tabs.
    // Opening, saving and refreshing files, favorites, files changed on disk.
    EVT_COMMAND(wxID_ANY, vdxEVT_DETECT_FILE_CHANGE, VeldaneXFrame::OnChangeFileDetection)
    // Folder view: result-tree columns, sort, explore, expand, compare method.
    // Files offered for a side picked into a pane, and manual alignment.
    // Sessions: new, define, rename, save, properties, close.
    // Available also with no session open: the tab limit is checked when the command runs.
    // Closing files, flipping panes.
    // Switch panes has no menu item: its key reaches the frame through the accelerator table of commands.xml.
    // Folder show filters and marks.
    // Remote files, Git switches, find duplicates, pages and the sibling products.
    EVT_MENU(ID_HELP_ABOUT, VeldaneXFrame::OnAbout)
    // Update handlers of their own: the Git switches, remote files, toolbar display, popups, browser, fonts.
    // Themes and toolbars.
    // Right clicks that rise from a session's windows: a table cell, a folder row, a folder column header.
    // Every menu command no earlier row or run-time binding took ends here, never in the base classes.
    EVT_MENU(wxID_ANY, VeldaneXFrame::OnMenuCommand)
    // Every update request no specific handler answered: the command-state rules.
    EVT_UPDATE_UI(wxID_ANY, VeldaneXFrame::OnUpdateDefaultCommand)
wxEND_EVENT_TABLE()
// clang-format on

bool VeldaneXFrame::ProcessEvent(wxEvent& event) { return wxEvtHandler::ProcessEvent(event); }
