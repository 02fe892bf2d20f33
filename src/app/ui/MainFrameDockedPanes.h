// The main frame's docked panes: the output pane, the places and saved sessions notebook, the file preview, the
// legend and the three Git side panes. Each pane but the output list is made when it is first shown or asked for,
// in a stand-in docked in its place, so a start whose layout keeps them hidden pays nothing for them; a stand-in
// keeps its pane's place in the stored layout as the pane did.
#pragma once

#include <wx/string.h>
#include <wx/timer.h>

#include "app/ui/MainFrameComponent.h"

class CVD_GitPane;
class FilePreviewNB;
class LegendAndFiltersNB;
class vdDeferredPane;
class vdPlacesPanel;
class vdxOutputPane;
class vdxSessionTreeCtrl;
class wxAuiManagerEvent;
class wxAuiNotebook;
class wxIdleEvent;
class wxMenu;
class wxUpdateUIEvent;
class wxWindow;
struct OUTWINSTRUCT;

class MainFrameDockedPanes : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // ---- making the panes as the frame is built (MainFrameDockedPanes.cpp)
    // The places and saved sessions stand-in; docked by DockWorkspacePane.
    void MakeWorkspacePane();
    void DockWorkspacePane();
    void CreateOutputPane();
    void CreateSidePanes();
    // The places, output and legend panes start in their side bars, as the preview does; a stored layout says
    // otherwise.
    void AutoHideSidePanes();
    // The layout is settled: the panes it shows make their contents now, before the first paint.
    void ReleaseHeldPanes();
    // The legend and the preview no longer call the frame (it goes).
    void DisconnectHosts();

    // ---- the panes, each made on the first call when not yet shown
    vdxOutputPane* GetOutputPane() const { return m_pOutputPane; }
    wxAuiNotebook* GetWorkspaceNotebook() const;
    vdxSessionTreeCtrl* GetSessionTree() const;
    vdPlacesPanel* GetPlacesPanel() const;
    FilePreviewNB* GetFilePreviewPane() const;
    LegendAndFiltersNB* GetLegendPane() const;
    // Whether the places and saved sessions notebook, the preview, the legend have been made.
    bool HasWorkspaceNotebook() const { return m_noteBook != nullptr; }
    bool HasFilePreviewPane() const { return m_pFilePreviewFrameNB != nullptr; }
    LegendAndFiltersNB* LegendIfMade() const { return m_pLegendAndFiltersNB; }
    FilePreviewNB* FilePreviewIfMade() const { return m_pFilePreviewFrameNB; }
    // The three Git side panes, made together (each is wired to the others) the first time one is shown or asked
    // for; nothing once made, or before their stand-ins are.
    void MakeGitPanes();
    // Whether the Git panes are there or can be made.
    bool HasGitPanes() const { return m_gitPaneStandIns[0] != nullptr; }
    // The legend's page for the mode; remembered for the legend to come when it is not made yet.
    void ChangeLegendPageToMode(int iMode);
    // The legend's folder page follows the active session's show filters.
    void UpdateFolderLegend();

    // ---- showing and hiding (MainFramePaneSwitches.cpp)
    // Whether the named docked pane is on screen: it has a window and is not hidden.
    bool IsVDDockWndVisible(const wxString& wsPaneName) const;
    // Shows (bChecked, docked again when it was auto-hidden) or hides the named docked pane; with
    // bAutoHideProlonged an auto-hidden pane slides out for 2500 ms and a docked one is flipped between shown and
    // hidden. The output pane's state is kept as the "always display" setting. False only for an empty name.
    bool EditMainOnBarCheck(const wxString& wsPaneName, bool bAutoHideProlonged, bool bChecked);
    // Slides an auto-hidden pane out of its side bar and keeps it out for iMilliSec, wherever the mouse is.
    void ShowAutoHideProlonged(const wxString& sPaneName, int iMilliSec);
    // Shows a file's text in the preview pane (null clears it). An auto-hidden pane, or any pane when bForceShow
    // is set, is brought out first when the auto-show setting is on; otherwise the text changes only while the
    // pane is on screen with a width.
    void SetPreviewText(const wchar_t* pwsFilePath, bool bForceShow);
    // The auto-show setting of the preview pane, kept in the configuration too.
    void SetFilePreviewAutoHide(bool bChecked);
    bool GetFilePreviewAutoHide() const { return m_bAutoShowPreview; }
    void HideFilePreviewPane();
    void SetFilePreviewMinWidth(int iMinWidth);
    // Without a session the empty frame lays its panes out again only on a size change.
    void RelayoutEmptyFrame();

    // ---- the output list (MainFrameOutputPane.cpp)
    // Writes the text to the output list: the pane is shown first when the setting says always, and the list
    // then shows its newest row, or its first while "Scroll Output" is off.
    void WriteToOutput(const wxString& text, OUTWINSTRUCT* outwinstruct, bool bJustAddString);
    // Empties the active session's list, or every list.
    void ClearOutputWindow(bool bAll);
    // Puts every row of the output list on the clipboard.
    bool OnOutputWinCopy();
    // The output list's context menu; the caller owns it.
    wxMenu* CreateOutputMenu() const;
    // The output list's context menu pops up on a right click in the list; a pane closed without a session lays
    // the empty frame out again.
    void BindPaneHandlers();
    // The output menu's own items (hide, clear, copy, scroll); false for another id.
    bool RunOutputMenuCommand(int id);

private:
    wxWindow* MakeWorkspaceNotebook(wxWindow* parent);
    wxWindow* MakeLegendPane(wxWindow* parent);
    wxWindow* MakeFilePreviewPane(wxWindow* parent);
    // Git pane iPane (0 repositories, 1 branch browser, 2 conflicts) in its stand-in, and the other two with it.
    wxWindow* MakeGitPane(int iPane, wxWindow* parent);
    // The View menu's switches of the docked panes.
    void OnDockedPaneCommand(wxCommandEvent& event);
    void OnUpdateDockedPaneCommand(wxUpdateUIEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnProlongShowAutoHidePane(wxCommandEvent& event);
    // A text posted for the output list (UseOutputWnd): Git command output (8) and Git results (10) are
    // written, other kinds dropped; the posted copy is freed in every case.
    void OnSetOutputData(wxCommandEvent& event);
    // Makes the places tree once no session compares or waits to show its result (MainFramePlaces.cpp).
    void OnIdleMakePlacesTree(wxIdleEvent& event);
    void OnPlacesTreeTimer(wxTimerEvent& event);

    // The places and saved sessions pane's docked stand-in, and its notebook once first shown or asked for.
    vdDeferredPane* m_pWorkspacePane = nullptr;
    wxAuiNotebook* m_noteBook = nullptr;
    vdPlacesPanel* m_pPlacesView = nullptr;
    vdxSessionTreeCtrl* m_pSessionTree = nullptr;
    wxTimer m_placesTreeTimer;
    // The places tree's time has come: a notebook made after it makes the tree with it.
    bool m_bPlacesTreeDue = false;
    vdxOutputPane* m_pOutputPane = nullptr;
    // Each write to the output list shows its newest row.
    bool m_bIsScrollOutChecked = true;
    // The file preview's docked stand-in, and the preview once it is first shown or asked for.
    vdDeferredPane* m_pFilePreviewPane = nullptr;
    FilePreviewNB* m_pFilePreviewFrameNB = nullptr;
    bool m_bAutoShowPreview = false;
    // The legend's docked stand-in, and the legend once it is first shown or asked for.
    vdDeferredPane* m_pLegendPane = nullptr;
    LegendAndFiltersNB* m_pLegendAndFiltersNB = nullptr;
    // The compare mode whose page the menus last asked the legend for before it was made.
    int m_iLegendModeAsked = -1;
    // The Git panes' docked stand-ins (repositories, branch browser, conflicts).
    static constexpr int kGitPaneCount = 3;
    vdDeferredPane* m_gitPaneStandIns[kGitPaneCount] = {};
    bool m_bGitPanesMade = false;
    wxDECLARE_EVENT_TABLE();
};
