// The commit message dialog: earlier messages from the cache, the message field, "Stage all", and the commit.
#include "git/ui/GitMessage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "git/CommitMessageCache.h"
#include "git/GitWrapper.h"
#include "foundation/ui/FittedDialog.h"

// Asks for a commit message and hands it to the Git wrapper. Creation fills the choice from the
// message cache; picking an entry copies it to the text field, and typing updates the same
// m_szMessage, which decides whether the commit button and the check box are enabled. Committing
// only stores the message and ends the modal loop; OnGitCommit then reads the message and the
// check box from the still living dialog and runs the commit.
wxIMPLEMENT_DYNAMIC_CLASS(CGitMessage, wxDialog);

wxBEGIN_EVENT_TABLE(CGitMessage, wxDialog)
    EVT_CHOICE(CGitMessage::kChoiceId, CGitMessage::OnChoiceSelected)
    EVT_TEXT(CGitMessage::kMessageId, CGitMessage::OnChangeMessage)
    EVT_BUTTON(CGitMessage::kCommitId, CGitMessage::OnOK)
    EVT_BUTTON(CGitMessage::kCancelId, CGitMessage::OnCancel)
wxEND_EVENT_TABLE()

CGitMessage::CGitMessage(const CStringListW& vwsPaths, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style, const std::wstring& cachePath)
{
    // The order matters: Create builds the controls, so the pointers must be nulled before it, or
    // Init would wipe them, and CreateControls already reads the cache at m_szMessagePath.
    Init();
    m_szMessagePath = cachePath.empty() ? vdgit::CommitMessageCachePath() : cachePath;
    m_vwsPaths = vwsPaths;
    Create(parent, id, caption, pos, size, style);
}

void CGitMessage::Init()
{
    m_pcMessageCombo = nullptr;
    m_pMessageEdit = nullptr;
    m_pStageAllCheck = nullptr;
    m_pCommitBtn = nullptr;
}

bool CGitMessage::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    return vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, false);
}

void CGitMessage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_pcMessageCombo = new wxChoice(this, kChoiceId);
    sizer->Add(m_pcMessageCombo, 0, wxGROW | wxALL, 5);
    m_pMessageEdit = new wxTextCtrl(this, kMessageId, wxEmptyString, wxDefaultPosition, wxSize(300, 80),
                                    wxTE_MULTILINE);
    sizer->Add(m_pMessageEdit, 1, wxGROW | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxGROW | wxALL, 5);
    m_pStageAllCheck = new wxCheckBox(this, kStageAllId, _("Stage &all"));
    row->Add(m_pStageAllCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->AddStretchSpacer();
    m_pCommitBtn = new wxButton(this, kCommitId, _("Co&mmit"));
    row->Add(m_pCommitBtn, 0, wxALL, 5);
    row->Add(new wxButton(this, kCancelId, _("&Cancel")), 0, wxALL, 5);
    // The message is still empty here, so the dialog opens with the commit button and the check
    // box disabled.
    UpdateCommitBtn();

    const CStringListW messages = vdgit::ReadCommitMessages(m_szMessagePath.ToStdWstring());
    // Frozen while filling, so the choice is not redrawn for each entry.
    m_pcMessageCombo->Freeze();
    for (const std::wstring& m : messages)
        m_pcMessageCombo->Append(m);
    // Two extra entries follow the messages, a blank one and the clear command, which must stay
    // last because OnChoiceSelected knows it by position. An empty cache gets neither.
    if (!m_pcMessageCombo->IsEmpty()) {
        m_pcMessageCombo->Append(wxEmptyString);
        m_pcMessageCombo->Append(_("Clear commit cache..."));
    }
    m_pcMessageCombo->Thaw();
}

void CGitMessage::UpdateCommitBtn()
{
    // Any character counts, blanks included.
    const bool any = !m_szMessage.empty();
    if (m_pCommitBtn)
        m_pCommitBtn->Enable(any);
    if (m_pStageAllCheck)
        m_pStageAllCheck->Enable(any);
}

bool CGitMessage::GetStageAll() const
{
    return m_pStageAllCheck && m_pStageAllCheck->GetValue();
}

void CGitMessage::SetStageAll(bool on)
{
    if (m_pStageAllCheck)
        m_pStageAllCheck->SetValue(on);
}

void CGitMessage::OnChoiceSelected(wxCommandEvent& event)
{
    event.Skip();
    const int selected = m_pcMessageCombo->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    // With three cached messages the blank entry is 3 and the clear command 4, which is the count
    // of 5 less 1. Clearing empties the list and the cache but leaves the typed message as it is.
    if (selected == static_cast<int>(m_pcMessageCombo->GetCount()) - 1) {
        m_pcMessageCombo->Clear();
        vdgit::ClearCommitMessages(m_szMessagePath.ToStdWstring());
        return;
    }
    // The blank entry takes this path too: it empties the field and so disables the commit button.
    m_szMessage = m_pcMessageCombo->GetString(static_cast<unsigned>(selected));
    m_pMessageEdit->SetValue(m_szMessage); // its change event runs OnChangeMessage as well
    UpdateCommitBtn();
}

void CGitMessage::OnChangeMessage(wxCommandEvent& event)
{
    event.Skip();
    // A text event that arrives while the field is still being constructed finds the pointer null.
    if (m_pMessageEdit)
        m_szMessage = m_pMessageEdit->GetValue();
    UpdateCommitBtn();
}

void CGitMessage::OnOK(wxCommandEvent& event)
{
    event.Skip();
    // The member itself is replaced by the single-line form, so the cache and the later commit get
    // the same text.
    m_szMessage = vdgit::SingleLineCommitMessage(m_szMessage.ToStdWstring());
    CStringListW listed;
    for (unsigned i = 0; i < m_pcMessageCombo->GetCount(); ++i)
        listed.push_back(m_pcMessageCombo->GetString(i).ToStdWstring());
    // The message goes to the cache before the commit is tried, so it is handed over even when
    // that commit fails.
    vdgit::AppendCommitMessage(m_szMessagePath.ToStdWstring(), m_szMessage.ToStdWstring(), listed);
    EndModal(kResultCommit);
}

void CGitMessage::OnCancel(wxCommandEvent& event)
{
    event.Skip();
    EndModal(kResultCancel);
}

bool OnGitCommit(CGitWrapper& git, const std::wstring& sFilePath, bool bCommitAll, const std::wstring& wsResolvedPath,
                 wxWindow* parent)
{
    // Without a path or with m_bGit unset no dialog appears, and the result is false, as it is
    // after a cancel.
    if (sFilePath.empty() || !git.m_bGit)
        return false;
    CGitMessage dialog({sFilePath}, parent, CGitMessage::kDialogId, _("Git Commit Message"));
    if (dialog.ShowModal() != CGitMessage::kResultCommit)
        return false;
    // The dialog is a local object, so its check box can still be read after ShowModal has
    // returned.
    return git.OnGitCommitMessage(sFilePath, dialog.m_szMessage.ToStdWstring(), bCommitAll, dialog.GetStageAll(),
                                  wsResolvedPath);
}
