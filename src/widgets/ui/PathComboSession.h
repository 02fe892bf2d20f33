// What a path combo asks of the compare session it belongs to, and how it finds that session by its id.
#pragma once

#include <functional>

class wxKeyEvent;
class wxString;

class vdxPathComboSession {
public:
    virtual ~vdxPathComboSession() = default;
    // Enter in pane's path combo: the typed path is loaded and, when the session took it, the compare starts.
    virtual void EnterInPathCombo(int pane, wxKeyEvent& event) = 0;
    // Tab in pane's path combo: the focus goes to the next pane's combo, after the last one to the go tool.
    virtual void TabInPathCombo(int pane) = 0;
    // The text of pane's path combo changed: what was typed becomes the panes' paths.
    virtual void PathComboTextChanged(int pane, const wxString& text) = 0;
    // Pane's path combo lost the focus, or the go tool was clicked while it had it (bForce): a changed path is
    // read again before the next compare.
    virtual void PathComboFocusLost(int pane, bool bForce) = 0;
    // A pane shows a title (alias) in place of its path: the combo's text is then what the user reads.
    virtual bool ShowsAlias() const = 0;
    // Whether pane 1..3 has a file (or folder) set.
    virtual bool IsPaneFileSet(int pane) const = 0;
};

// The session with the id, or null (no such session, or no finder installed).
vdxPathComboSession* FindPathComboSession(int iSessionId);
// The main frame installs the finder for its lifetime; an empty function removes it.
void InstallPathComboSessionFinder(std::function<vdxPathComboSession*(int)> finder);
