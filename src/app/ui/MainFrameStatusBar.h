// The main frame's status bar: the active session's caret, view state, statistics and compare state with its
// icon, the texts and progress workers write there.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class vdOpenSession;
class wxUpdateUIEvent;

class MainFrameStatusBar : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    void UpdateStatusBar(int bForceToUpdate, bool bOnClosing);
    void SetStatusWidthOnMode(int iMode, bool bProgress);
    void ClearStatusBar();
    // Sets one field of the status bar (nothing for a field it does not have); with bUpdate also redraws it.
    void SetPaneText(int nStatusBarField, const wxString& text, int bUpdate);
    // A text session's selection for the first field: written only when it changed, so that a caret move
    // leaves the field's other messages alone.
    void ShowSelectedText(const wxString& text);
    void MoveStatusBarIcon();
    void OnWMUpdateStatusBar(wxCommandEvent& event);
    void OnUpdateStatusBarUI(wxUpdateUIEvent& event);
    // Status bar helpers.
    wxString StatusTextForSession(vdOpenSession* session, int& iIcon);
    void SetPaneIconFromIndex(int iIndex);
    void OnWriteToStatusBar(wxCommandEvent& event);
    void OnDMSSFProgressUpdate(wxCommandEvent& event);
    void HideProgressGauge();

private:
    int m_piPrevStatusWidths[5] = {0, 0, 0, 0, 0};
    // What the folder fields' give-way was last worked out for: the first field's text and the bar's width.
    int m_iFirstFieldNeed = 0;
    int m_iBarWidth = 0;
    int m_bFirstStatusUpdate = 1;
    const vdOpenSession* m_pPreviousSessionOnUpdate = nullptr;
    // The selection text last written to the first field.
    wxString m_sShownSelection;
    wxString m_sScanningPath;
    wxDECLARE_EVENT_TABLE();
};
