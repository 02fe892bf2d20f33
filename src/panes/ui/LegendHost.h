// What the legend pane reads of the active compare session, and the main frame's side of its filter clicks.
#pragma once

class wxEvtHandler;

// The active session as the legend pane sees it on one poll.
struct LegendSessionState {
    bool bSession = false;
    int iMode = -1;
    // A Git diff or Git version session: the Git page leaves out its merge-only swatches.
    bool bGitDiffMode = false;
    // Text, binary and Git show filter: 0 all, 1 differences, 2 matching; -1 without one.
    int iShowMode = -1;
    // The table show filter; -1 while the session has no record.
    int iTableShowMode = -1;
    // The folder show filters may be changed now.
    bool bFolderFiltersEnabled = false;
    // A load, download or compare runs: the folder filter stays as it is.
    bool bBusy = false;
};

class LegendHost {
public:
    virtual ~LegendHost() = default;
    virtual LegendSessionState GetLegendSessionState() const = 0;
    // The folder hide filter in force: the active folder session's, else the program-wide default.
    virtual int GetHideFilter() const = 0;
    // Toggles the hide bits: cleared when all of them are set, else all set.
    virtual void ToggleFolderShowItemState(int iBits) = 0;
    // Where the show-filter commands go, as if chosen from a menu.
    virtual wxEvtHandler* GetCommandTarget() = 0;
};
