// MainFrameSessionCommands: the quick ignore switches of text sessions and saving the result of a text, table or
// folder session as a report.
#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/ui/MainFrameSessionCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameSessionCommands, wxEvtHandler)
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_BLANK_LINES, MainFrameSessionCommands::OnFileIgnoreBlankLines)
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_WHITESPACE, MainFrameSessionCommands::OnFileIgnoreWhitespace)
    EVT_MENU(ID_OPTIONS_FILE_IGNORE_CASE, MainFrameSessionCommands::OnFileIgnoreCase)
    EVT_MENU(ID_OPTIONS_IGNORE_LINE_TERMINATORS, MainFrameSessionCommands::OnIgnoreLineTerminators)
    EVT_MENU(ID_OPTIONS_TABLE_IGNORE_CASE, MainFrameSessionCommands::OnIgnoreTableCase)
    EVT_MENU(ID_FILE_SAVE_RESULT, MainFrameSessionCommands::OnSaveResult)
    EVT_MENU(ID_FILE_SAVE_HTML_RESULT, MainFrameSessionCommands::OnSaveHTMLResult)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameSessionCommands::SetTextIgnoreOption(int stTMSIgnoreOptions::*option, bool bOn)
{
    // A missing frame turns both lookups into null, so the single test below covers no session, no
    // details and no text modes. The mode test runs last and may use s freely, because a non-null
    // d already implies a session.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    CTextModes* tm = s ? s->GetTextModes() : nullptr;
    if (!d || !tm || !s->IsTSOrGitMode(0))
        return;
    // The option is kept even while an input is missing; only the go button waits for all of them.
    d->m_stTMSIgnoreOptions.*option = bOn ? 1 : 0;
    if (tm->AllIsHere(1))
        s->SetGoBtnState(4, false);
}

// Each of the four text switches passes the member to set as a pointer to member, so the checks
// and the go button logic live once in SetTextIgnoreOption. IsChecked gives the state the menu
// item has after the click, so the option follows the tick rather than being flipped here.
void MainFrameSessionCommands::OnFileIgnoreBlankLines(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreBlankLines, event.IsChecked());
}

void MainFrameSessionCommands::OnFileIgnoreWhitespace(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreWSpace, event.IsChecked());
}

void MainFrameSessionCommands::OnFileIgnoreCase(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreCase, event.IsChecked());
}

void MainFrameSessionCommands::OnIgnoreLineTerminators(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreLineTermDiffs, event.IsChecked());
}

void MainFrameSessionCommands::OnIgnoreTableCase(wxCommandEvent& event)
{
    // Works like SetTextIgnoreOption but for table sessions, whose options sit in a separate
    // structure and whose readiness is asked of the table mode instead of the text modes.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || d->GetCompareMode() != VD_MODE_TABLE)
        return;
    // Stored before the readiness test, so a switch made while an input is still missing is kept;
    // only the go button change is then left out.
    d->m_stTableIgnoreOptions.m_bIgnoreCase = event.IsChecked();
    if (const CTableMode* tables = d->GetTableMode(); tables && tables->AllIsHere(1))
        s->SetGoBtnState(VD_GO_REFRESH, false);
}

void MainFrameSessionCommands::OnSaveResult(wxCommandEvent&)
{
    // The suggested name is a fixed, untranslated one here, while the HTML variant translates the
    // stem and appends the extension outside the translation.
    SaveActiveResult(false, _("Save plain text result"), "result.txt", _("Text files (*.txt)|*.txt|All files (*)|*"));
}

void MainFrameSessionCommands::OnSaveHTMLResult(wxCommandEvent&)
{
    SaveActiveResult(true, _("Save As"), _("Result") + ".html", _("Html files (*.html)|*.html|All files (*.*)|*.*"));
}

// Runs in three stages: decide whether the active session has a report at all, ask for the file,
// then prepare the session and write. Every early return comes before the session is touched, so a
// cancelled dialog leaves its columns and output file as they were.
void MainFrameSessionCommands::SaveActiveResult(bool bHtml, const wxString& title, const wxString& name, const wxString& types)
{
    // The session is picked before the modal dialog opens and used after it closes, so the report
    // belongs to the session that was on top when the command came.
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    const bool text = s && s->IsTSOrGitMode(0);
    // Text and Git sessions pass at once; the others need details to tell their mode: folder,
    // table or binary.
    const bool reported = text || (d && (d->IsDSModes() || d->GetCompareMode() == VD_MODE_TABLE ||
                                         korta_util::IsBSModes(d->GetCompareMode())));
    // The order matters: s is used only once d is known to be there. A session still in progress
    // is refused without a message.
    if (!d || !reported || s->IsInProgress())
        return;
    // The chooser starts where the last result went, and remembers where this one goes.
    vdConfig* config = vdConfig::Instance();
    // The overwrite question is asked by the dialog itself, so an OK answer already covers
    // replacing an existing file.
    wxFileDialog dialog(&m_frame, title, config->SavePath(), name, types, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    // Only the folder is remembered, not the name: choosing /tmp/out/result.txt stores /tmp/out.
    config->SetSavePath(wxFileName(dialog.GetPath()).GetPath());
    // A folder report shows the columns the panes show.
    if (const vdFolderView* folders = d->IsDSModes() ? s->GetView<vdFolderView>() : nullptr) {
        // Both arrays run in the same pane order, so index 2 pairs the third pane with
        // m_sColumnsData3. A pane or tree control that is not there is skipped, and its earlier
        // column data stays.
        DirTreeFrame* panes[3] = {folders->GetDirFrm1(), folders->GetDirFrm2(), folders->GetDirFrm3()};
        std::wstring* kept[3] = {&s->m_sColumnsData1, &s->m_sColumnsData2, &s->m_sColumnsData3};
        for (int pane = 0; pane < 3; ++pane)
            if (panes[pane] && panes[pane]->m_pTreeListCtrl)
                *kept[pane] = panes[pane]->m_pTreeListCtrl->Columns().SaveColumnsData().ToStdWstring();
    }
    // The report is written for what the panes show now: all lines, the differences or the matches; the other
    // modes' reports take their own show filters.
    d->m_sOutputFile = dialog.GetPath().ToStdWstring();
    // Text and Git reports pass the session's show mode, the other kinds pass -1. Column data and
    // output path must be set by now, since SaveResult is handed neither.
    if (s->SaveResult(text ? s->GetShowMode() : -1, true, bHtml, true))
        return;
    // The session's own reason is preferred; the general sentence stands in only when it left
    // none, so the message box is never empty.
    const std::wstring why = s->m_sReportError.empty() ? _("The result could not be saved.").ToStdWstring()
                                                       : s->m_sReportError;
    vd::GetPrompt().MessageBox(why, _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}
