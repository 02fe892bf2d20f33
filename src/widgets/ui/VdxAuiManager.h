// The main frame's docking manager: the toolkit's manager with auto-hide side bars, and a pane the program slides
// out of its side bar kept out for a while whatever the mouse does.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "widgets/ui/AutoHideBar.h"
#include "widgets/ui/AutoHidePanel.h"

class vdxAuiManager : public wxAuiManager {
public:
    // Pane state bits beside the toolkit's own (kept in saved layouts like them): the pane lives as a tab on a side
    // bar, and it is slid out of it.
    static constexpr unsigned optionAutoHide = 1u << 18;
    static constexpr unsigned autoHideVisible = 1u << 19;
    // The prolonged show's period, and the most periods one request keeps a pane out.
    static constexpr int kProlongCycleMs = 595;
    static constexpr int kMaxProlongCycles = 12;

    // No managed window yet; the toolkit's default flags.
    vdxAuiManager();
    ~vdxAuiManager() override;

    static bool IsAutoHide(const wxAuiPaneInfo& pane) { return (pane.state & optionAutoHide) != 0; }
    static bool IsAutoHideVisible(const wxAuiPaneInfo& pane) { return (pane.state & autoHideVisible) != 0; }

    // Moves a docked pane into the side bar of its edge, or docks an auto-hidden pane again (shown). False when
    // there is no such pane or it cannot go there (toolbars, the centre, floating panes).
    bool SetAutoHide(const wxString& name, bool autoHide);
    // Slides an auto-hidden pane out (the others of its bar go back) or back in; false for any other pane.
    bool ShowAutoHidePane(const wxString& name);
    bool HideAutoHidePane(const wxString& name);
    // Closes an auto-hidden pane as a caption's close button closes a pane (no close event): out of its side bar,
    // its window back in the managed window, hidden or destroyed as the pane says.
    bool CloseAutoHidePane(const wxString& name);
    // The panel a pane slides out in; null until it first slid out, and again once it is docked or closed.
    wxAutoHidePanel* GetAutoHidePanel(const wxString& name) const;
    // The side bar of an edge (wxAUI_DOCK_LEFT/TOP/RIGHT/BOTTOM), null until a pane has been hidden there.
    wxAutoHideBar* GetAutoHideBar(int direction) const;
    // A pane's slide-out size: the width serves left and right panes, the height top and bottom ones; -1 (the
    // default) leaves the dimension to the pane's docked size.
    void SetAutoHideSize(const wxString& name, const wxSize& size) { m_autoHideSizes[name] = size; }
    wxSize GetAutoHideSize(const wxString& name) const;

    // The toolkit's layout text with each pane's slide-out size ("autow", "autoh"); a slid-out pane is saved
    // slid in. They hide the toolkit's own, which know neither key.
    wxString SavePerspective();
    bool LoadPerspective(const wxString& perspective, bool update = true);
    // The panes of a saved layout by name, each as LoadPerspective would set it; none for a text of another kind.
    // For panes made after the layout was loaded, which it would otherwise have missed.
    std::map<wxString, wxAuiPaneInfo> SavedPanes(const wxString& perspective);
    // Moves a pane to stand just after another in the pane list (first for null): a pane added late takes the
    // place it had when made at once, the list's order being the order of the saved layout and of the docks.
    void MovePaneAfter(wxWindow* window, wxWindow* after);

    // Lays the managed window out, side bars and slid-out panes included. Hides the toolkit's Update so that
    // every caller through this class gets the side bars right.
    void Update();
    // Passes the event on as the toolkit's manager does; after a size change of the managed window, which the
    // toolkit answers with a new layout of the docked panes only, a slid-out pane follows its side bar.
    bool ProcessEvent(wxEvent& event) override;
    // A dragged pane dropped with the mouse over a side bar docks nowhere: nothing stands beside a bar.
    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos) override;

    // Restarts every side bar's check timer and lays out again, so no check slides a pane back meanwhile.
    void ProlongShowAutoHidePane(bool bUpdate);
    // Slides the auto-hidden pane out and keeps it out for iMilliSec whatever the mouse does: a prolong event to
    // the managed window at once and after every period, on the window thread. The side bars check nothing while
    // the show lasts, however late their timers come; the bar of the pane then takes it back a full check period
    // after the last event. A request made during another show keeps the later end. False (nothing started) for a
    // pane that is not auto-hidden or has no window.
    bool StartProlongedShow(const wxString& sPaneName, int iMilliSec);
    // Whether a prolonged show is under way: the side bars leave their panes alone.
    bool IsProlongingShow() const { return m_prolongTimer.IsRunning(); }
    // How many periods a duration lasts: rounded up, none for 0 or less, at most 12.
    static int ProlongCycleCount(int iMilliSec);
    // How many windows handed back from their panels still wait for their first paint (each listed once).
    std::size_t HandedBackWaitingCount() const { return m_handedBack.size(); }

private:
    // After a layout is loaded: a toolbar's thickness follows from its tools at this start's picture and text
    // sizes, while a layout stored at another scale holds those of then, which cut the tools off or leave a gap.
    // Toolbars made before the load (`made`, as they were) keep the sizes they asked for, or ask anew for the edge
    // the layout moved them to; their docks, fixed, take their size from the toolbars they show. The side bars of
    // auto-hidden panes need none of this: every sync of the bars sizes them.
    void KeepFittedSizes(const std::map<wxString, wxAuiPaneInfo>& made);
    void SyncAutoHideBars();
    // Panes no longer auto-hidden get their windows back from their panels, before the docks are laid out.
    void ReleaseDockedPanels();
    // A window handed back draws its native controls once more at the place they had in its panel, now over the
    // managed window, and the toolkit repaints nothing there when they move on to the docked place (a docked
    // caption showed the pane's own filter row until the frame was resized): after the window's first paint the
    // managed window is repainted whole.
    void OnHandedBackPaint(wxPaintEvent& event);
    wxAutoHidePanel* PanelFor(wxAuiPaneInfo& pane);
    void PlaceSlidOutPanes();
    wxRect SlideRect(const wxAuiPaneInfo& pane, const wxAutoHideBar& bar) const;
    wxAutoHideBar* BarFor(int direction);
    void OnPaneButton(wxAuiManagerEvent& event);
    void SendProlongEvent();
    void OnProlongTimer(wxTimerEvent& event);

    // By edge; weak, since the bars are the managed window's children and may go with it first.
    std::array<wxWeakRef<wxAutoHideBar>, 4> m_bars;
    // The slid-out panels by pane name; weak for the same reason.
    std::map<wxString, wxWeakRef<wxAutoHidePanel>> m_panels;
    // Windows handed back whose first paint is still to come.
    std::vector<wxWeakRef<wxWindow>> m_handedBack;
    std::map<wxString, wxSize> m_autoHideSizes;
    // Ticks once a period while a prolonged show lasts; owned by the manager, so it ends with it.
    wxTimer m_prolongTimer;
    int m_prolongCyclesLeft = 0;
};
