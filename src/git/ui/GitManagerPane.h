// The base of the repositories and conflicts panes: a toolbar row, a column header above the pane's Git list,
// the answers to the list's column requests, and the header's widths kept in the settings.
#pragma once

#include <vector>

#include "git/ui/GitPane.h"

class CVDGitHeaderCtrl;
class CVDGitListCtrl;
class wxCommandEvent;
class wxSizeEvent;
struct stSendMessageParams;

class CVD_WS_GitManagerPane : public CVD_GitPane {
public:
    CVD_WS_GitManagerPane(unsigned uiHeaderId, wxWindow* parent, int id, const wxString& sRootLabel,
                          const wxPoint& pos, const wxSize& size, long style);

    // Which setting keeps a header's widths.
    static constexpr int kRepositoriesColumns = 1;
    static constexpr int kConflictsColumns = 2;
    static void LoadCoulmnsWidths(CVDGitHeaderCtrl* pHdrControl, int iColumnsType, int iAddedColCount);
    static void SaveCoulmnsWidths(CVDGitHeaderCtrl* pHdrControl, int iColumnsType);

    // The header follows the list's horizontal scroll position.
    void UpdateHeaderPos(int iHScrollPos);
    // Re-wraps the pane's texts; the width the pane's controls have.
    virtual int UpdatePaneSize(bool) { return 0; }
    virtual void UpdateThreadsState() {}
    CVDGitHeaderCtrl* GetHeader() const { return m_pHdrGitControl; }
    bool IsCreated() const { return m_bCreated; }

    // The reply half of a request sent to the pane: the sender waits until it is marked.
    static void Answer(stSendMessageParams* record);

protected:
    // The pane's list, which asks the column requests and follows the header; none before it is made.
    virtual CVDGitListCtrl* GitList() const { return nullptr; }
    // The column requests of the list, answered from the header.
    virtual void OnGitCFileGetColumnWidth(wxCommandEvent& event);
    virtual void OnGitCFileGetColumnsWidth(wxCommandEvent& event);
    virtual void OnGitCFileSetColumnWidth(wxCommandEvent& event);
    virtual void OnGitCFileUpdateHeaderPos(wxCommandEvent& event);
    bool UsesPlainTree() const override { return false; }

    CVDGitHeaderCtrl* m_pHdrGitControl = nullptr;
    std::vector<wxWindow*> m_wndToolBar;
    bool m_bCreated = false;
    unsigned m_uiHeaderId = 0;

    // Posts vdxWM_INVALIDATE_ITEM unless one is still on its way: rows come in bursts while a scan runs, and
    // one layout and repaint serves all the changes handled before it.
    void PostInvalidate();

private:
    bool m_bInvalidatePosted = false;
    void OnSize(wxSizeEvent& event);
    // vdxWM_INVALIDATE_ITEM (posted after a size or a label change): the pane is laid out and repainted, then
    // its header and its list.
    void OnInvalidateItem(wxCommandEvent& event);
};
