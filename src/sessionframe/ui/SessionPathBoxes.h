// vdSessionPathBoxes: a session's path boxes (the keys and focus in them, what typing in them does) and the path
// histories their lists show.
#pragma once

#include <string>

#include <wx/string.h>

#include "foundation/text/StringList.h"
#include "widgets/ui/PathComboSession.h"

class vdMDIChildFrame;
class vdSessionDetails;
class vdxComboBox;
class wxCommandEvent;
class wxObject;

// The frame owns it; the path combos find it through the session's id.
class vdSessionPathBoxes : public vdxPathComboSession {
public:
    explicit vdSessionPathBoxes(vdMDIChildFrame& frame) : m_frame(frame) {}
    vdSessionPathBoxes(const vdSessionPathBoxes&) = delete;
    vdSessionPathBoxes& operator=(const vdSessionPathBoxes&) = delete;

    // ---- the boxes, their keys and the focus (SessionPathBoxes.cpp) ----
    // Pane's path combo: of the text panes in text sessions, of the folder panes in folder sessions, of the table
    // sides in table sessions.
    vdxComboBox* PathBox(int pane) const;
    // The panes PathBox serves in this session.
    int PathComboPanes() const;
    // The panes whose path boxes a session of the mode has: two, three in a three-way text session; none in the
    // kinds of session whose panes have no path box here.
    static int PathBoxPanes(int mode);
    // The next path combo gets the focus, showing its full path (bTextEvent: set so that it reports the text).
    bool FocusPathBox(int pane, bool bTextEvent);
    // Tab in pane 1 or 2 of a two-pane session: pane 2's path combo, then the go tool.
    void FocusAfterPairPane(int pane, bool bTextEvent);
    // What the session's path combos ask of it (vdxPathComboSession).
    void EnterInPathCombo(int pane, wxKeyEvent& event) override;
    void TabInPathCombo(int pane) override;
    void PathComboTextChanged(int pane, const wxString& text) override;
    void PathComboFocusLost(int pane, bool bForce) override { KillFocusWrapper(pane, bForce); }
    bool ShowsAlias() const override;
    bool IsPaneFileSet(int pane) const override;
    // What the user typed in the path boxes becomes their panes' paths, and the go tool is ready to compare
    // unless work runs.
    void ChangeTextWrapper();
    // Pane's path box lost the focus (bForce: the go tool was clicked while it had it): a changed local path is
    // read again before the next compare.
    void KillFocusWrapper(int pane, bool bForce);
    // Pane nFrame has a path box and it holds no text; false for a pane the session's mode does not have.
    bool IsComboEmpty(int nFrame) const;
    // One of the session's path boxes has the keyboard focus; that box goes to ppFoundComboBox when given.
    bool IsComboFocused(vdxComboBox** ppFoundComboBox) const;
    // Gives pane iFrame's path box the keyboard focus.
    void SetComboFocus(int iFrame);
    // A path picked from a path box's list loads into its pane; Enter in a path box acts as the go tool; an
    // edited box marks its text as pending. Bound on the frame, which the boxes' events reach
    // (SessionPathHistory.cpp).
    void BindPathBoxes();

    // ---- the path histories (SessionPathHistory.cpp) ----
    // A path opened in a pane goes to the head of its history and its path box's list; -1 when it is not
    // recorded (a titled pane, a pasted snippet, the "<clear history>" text).
    int InsertString(int pane, int index, const std::wstring& text);
    void InsertStringTail(int pane, const std::wstring& text);
    // Empties a pane's path box list (the history itself stays).
    void ResetHistory(int pane);
    // The session's lists are filled from the program-wide history, and the path boxes from them.
    void ReadHistory();
    // The session's lists go into the program-wide history (not for Git sessions).
    void WriteHistory();
    // A path that could not be opened leaves the pane's history, as the settings say after a question or
    // with a notice when it was not listed; true when it was removed.
    bool ClearHistory(int pane, const std::wstring& path);
    // The same, asking only with bConfirm; bClearAll empties the whole history of the pane. Whatever goes
    // leaves the path box and the pane's slot empty. 1 when something was removed.
    int ClearHistory(int pane, const std::wstring& sName, bool bConfirm, bool bClearAll);
    // "<clear history>" was picked in pane `pane`: after a confirmation its whole history goes, and with it the
    // pane's input. True when the pick was handled.
    bool TestClearHistory(int pane);
    // The paths the text panes show become the last used ones of the session's compare mode, unless the
    // settings start the open dialogs elsewhere.
    void SaveLastUsedFileOrFolder();
    // Where a pane's Open dialog starts (kept as the pane's start folder in the session record), by the
    // settings and the path the pane shows.
    wxString PaneOpenStartFolder(int pane, const wxString& shown);
    // The path history behind pane's path box.
    vdxStringList* HistoryOf(int pane);
    // Puts a pane's history into its box again, also into a box made after the history was read.
    void FillPathBoxList(int pane);
    vdxStringList m_slHistory1, m_slHistory2, m_slHistory3;

private:
    void OnPathPicked(wxCommandEvent& event);
    void OnPathEnter(wxCommandEvent& event);
    void OnPathTyped(wxCommandEvent& event);
    int PaneOfPathBox(const wxObject* box) const;
    // The session's record; null once the session is closed.
    vdSessionDetails* Details() const;

    // The frame owns the component, so it outlives it.
    vdMDIChildFrame& m_frame;
};
