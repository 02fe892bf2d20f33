// The main frame's commands on the session on top that need no window of its own: the quick ignore switches of
// text sessions and saving the result of a text, table or folder session as a report.
#pragma once

#include "app/ui/MainFrameComponent.h"

class wxString;
struct stTMSIgnoreOptions;

class MainFrameSessionCommands : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    void OnFileIgnoreBlankLines(wxCommandEvent& event);
    void OnFileIgnoreWhitespace(wxCommandEvent& event);
    void OnFileIgnoreCase(wxCommandEvent& event);
    void OnIgnoreLineTerminators(wxCommandEvent& event);
    // Options > Table Ignore Options > Ignore Case In Tables: the active table session's switch, for its next
    // compare.
    void OnIgnoreTableCase(wxCommandEvent& event);
    // Asks for a file and writes the active text session's plain-text report into it; a failure is told.
    void OnSaveResult(wxCommandEvent& event);
    void OnSaveHTMLResult(wxCommandEvent& event);
    // The save dialog, then the active session's plain-text or HTML report to the file chosen.
    void SaveActiveResult(bool bHtml, const wxString& title, const wxString& name, const wxString& types);

private:
    // Sets one text ignore option of the active text or Git session; the compare waits for the go button.
    void SetTextIgnoreOption(int stTMSIgnoreOptions::*option, bool bOn);

    wxDECLARE_EVENT_TABLE();
};
