// The first-run dialog: the question, the detected or typed identity with its labels, the two tool
// switches, and the first run that asks through it.
#include "git/ui/GitDetected.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "foundation/services/Prompt.h"
#include "git/GitWrapper.h"
#include "foundation/ui/FittedDialog.h"
#include "foundation/ui/ModalStacking.h"
#include "widgets/ui/BmpProvider.h"

// wxWidgets can create the dialog by class name through this macro, which needs a default
// constructor; such a dialog gets its window only when Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(CGitDetected, wxDialog);

// The text and checkbox handlers copy every change into the members at once, so the answer is
// complete before a button is pressed and OnFirstGitRun reads members, not controls.
wxBEGIN_EVENT_TABLE(CGitDetected, wxDialog)
    EVT_INIT_DIALOG(CGitDetected::OnInitDialog)
    EVT_TEXT(CGitDetected::kUserNameId, CGitDetected::OnUserNameEdit)
    EVT_TEXT(CGitDetected::kEmailId, CGitDetected::OnEmailEdit)
    EVT_CHECKBOX(CGitDetected::kDiffToolId, CGitDetected::OnDiffToolClick)
    EVT_CHECKBOX(CGitDetected::kMergeToolId, CGitDetected::OnMergeToolClick)
    EVT_BUTTON(CGitDetected::kYesId, CGitDetected::OnYesBtnClick)
    EVT_BUTTON(CGitDetected::kNoId, CGitDetected::OnNoBtnClick)
wxEND_EVENT_TABLE()

namespace {

// A label's two alternatives, separated by "|"; a single one serves for both.
std::vector<wxString> Alternatives(const wxString& text)
{
    // "A|B" gives {"A", "B"}, and "A" gives {"A", "A"}, so index 1 is valid for any text that is
    // not empty. An empty text gives no parts, which the size check in TakeField catches.
    std::vector<wxString> parts;
    // Empty parts are kept, so "|B" still puts B at index 1 instead of moving it to index 0.
    wxStringTokenizer split(text, L"|", wxTOKEN_RET_EMPTY_ALL);
    while (split.HasMoreTokens())
        parts.push_back(split.GetNextToken());
    if (parts.size() == 1)
        parts.push_back(parts[0]);
    return parts;
}

} // namespace

CGitDetected::CGitDetected(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // The defaults must be set before Create, because the controls and their events work on these
    // members.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CGitDetected::Init()
{
    m_szUsername.clear();
    m_szEmail.clear();
    m_bDefDiff = m_bDefMerge = true;
    m_bIgnoreOnUpdate = false;
}

bool CGitDetected::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // The controls are built by the callback while the helper creates the dialog. Stacking is set
    // up only once that has succeeded and there is a window to act on.
    if (!vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, false))
        return false;
    // Asked at start, while the start-up session shows its result and takes the focus into the frame.
    vd::KeepModalAboveItsFrame(*this);
    return true;
}

void CGitDetected::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    main->Add(top, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_btnIconLarge = new wxStaticBitmap(this, kIconId, vdBmpProvider::GetGitIcon(VDBMP_KORTA_NEW_GITMODE_C, sizeTypeGit32),
                                        wxDefaultPosition, wxSize(32, 32));
    top->Add(m_btnIconLarge, 0, wxALIGN_TOP | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 0);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("Git appears to be installed on this system. Would you like Veldane\nto "
                                   "automatically enable Git support and import your existing Git configuration?")),
                0, wxALL, 5);
    // The grid fills row by row: both labels are added first and land in the top row, then the two
    // fields land under their own labels.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    column->Add(grid, 0, wxGROW | wxALL, 5);
    // The label holds both wordings, separated by the bar, until OnInitDialog splits them and
    // TakeField shows one. A translation must keep the bar, or both states show the same text.
    m_pUserNameSttc = new wxStaticText(this, kUserNameLabelId, _("\nEnter your user name:|Detected user name:"));
    m_pEmailSttc = new wxStaticText(this, kEmailLabelId, _("\nEnter your email:|Detected email:"));
    grid->Add(m_pUserNameSttc, 0, wxALL, 5);
    grid->Add(m_pEmailSttc, 0, wxALL, 5);
    m_pUserNameEdit = new wxTextCtrl(this, kUserNameId);
    m_pEmailEdit = new wxTextCtrl(this, kEmailId);
    grid->Add(m_pUserNameEdit, 1, wxGROW | wxALL, 5);
    grid->Add(m_pEmailEdit, 1, wxGROW | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Set Veldane as:")), wxHORIZONTAL);
    column->Add(box, 0, wxGROW | wxALL, 5);
    m_pDiffToolCheck = new wxCheckBox(this, kDiffToolId, _("&diff tool"));
    m_pMergeToolCheck = new wxCheckBox(this, kMergeToolId, _("&merge tool"));
    box->Add(m_pDiffToolCheck, 0, wxALL, 5);
    box->Add(m_pMergeToolCheck, 0, wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("for all repositories")), 0, wxALL, 5);
    m_pSttcSettingsPath = new wxStaticText(this, 10451, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                           wxALIGN_CENTRE_HORIZONTAL);
    m_pSttcSettingsPath->SetLabel(_("Veldane -> Preferences -> Git Integration"));
    m_pSttcSettingsPath->Disable();
    column->Add(m_pSttcSettingsPath, 0, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    m_pYesBtn = new wxButton(this, kYesId, _("&Yes"));
    m_pNoBtn = new wxButton(this, kNoId, _("&No"));
    buttons->Add(m_pYesBtn, 0, wxALL, 5);
    buttons->Add(m_pNoBtn, 0, wxALL, 5);
}

// Runs when the dialog is about to be shown, not when it is constructed, so values the caller sets
// in between still reach the controls.
void CGitDetected::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    m_bInit = true;
    // SetValue raises a text event. Ignoring it here leaves the work to the single OnOutChange(0)
    // below, when both label lists are filled.
    m_bIgnoreOnUpdate = true;
    if (m_pUserNameSttc) {
        m_pUserNameEdit->SetValue(m_szUsername);
        // Must be read before OnOutChange(0), which replaces the two-part label with one of its
        // halves.
        m_szUsernameDesc = Alternatives(m_pUserNameSttc->GetLabel());
    }
    if (m_pEmailSttc) {
        m_pEmailEdit->SetValue(m_szEmail);
        m_szEmailDesc = Alternatives(m_pEmailSttc->GetLabel());
    }
    m_pDiffToolCheck->SetValue(m_bDefDiff);
    m_pMergeToolCheck->SetValue(m_bDefMerge);
    // Has to be cleared before the next call, since OnOutChange returns at once while it is set.
    // m_bInit stays set through that call, so a value found there counts as detected.
    m_bIgnoreOnUpdate = false;
    OnOutChange(0);
    m_bInit = false;
}

// Stores the field's text trimmed at both ends and tidies what the field shows. Typing "Test "
// stores "Test" and leaves the field alone; " Test" is rewritten as "Test". While m_bInit is set,
// the field gets the fully trimmed value.
void CGitDetected::TakeField(wxTextCtrl* field, wxString& value, wxStaticText* label,
                             const std::vector<wxString>& texts)
{
    const wxString typed = field->GetValue();
    value = typed;
    value.Trim(true).Trim(false);
    // A blank just typed at the end may be the one between two words ("Test User"): the answer never holds
    // it, but the field keeps it until the dialog closes, or the next word would be joined to the last.
    wxString shown = typed;
    shown.Trim(false);
    if (m_bInit)
        shown = value;
    if (shown != typed) {
        // ChangeValue raises no text event, unlike SetValue. It also resets the cursor, so without
        // the next line further typing would go in front of the text.
        field->ChangeValue(shown);
        field->SetInsertionPointEnd();
    }
    if (texts.size() < 2 || !label)
        return;
    // A value typed later leaves the label as it is; only a detected one says so.
    if (value.empty())
        label->SetLabelText(texts[0]);
    else if (m_bInit)
        label->SetLabelText(texts[1]);
}

// Mode 0 takes both fields, 1 the user name and 2 the email. The flag keeps a text event raised
// during the update from entering again.
void CGitDetected::OnOutChange(int iMode)
{
    if (m_bIgnoreOnUpdate)
        return;
    m_bIgnoreOnUpdate = true;
    if (iMode == 0 || iMode == 1)
        TakeField(m_pUserNameEdit, m_szUsername, m_pUserNameSttc, m_szUsernameDesc);
    if (iMode == 0 || iMode == 2)
        TakeField(m_pEmailEdit, m_szEmail, m_pEmailSttc, m_szEmailDesc);
    m_bIgnoreOnUpdate = false;
}

void CGitDetected::OnUserNameEdit(wxCommandEvent& event)
{
    event.Skip();
    OnOutChange(1);
}

void CGitDetected::OnEmailEdit(wxCommandEvent& event)
{
    event.Skip();
    OnOutChange(2);
}

void CGitDetected::OnDiffToolClick(wxCommandEvent& event)
{
    event.Skip();
    m_bDefDiff = m_pDiffToolCheck->GetValue();
}

void CGitDetected::OnMergeToolClick(wxCommandEvent& event)
{
    event.Skip();
    m_bDefMerge = m_pMergeToolCheck->GetValue();
}

void CGitDetected::OnYesBtnClick(wxCommandEvent& event)
{
    event.Skip();
    // The field may still show a trailing blank that the stored value lacks; this makes both agree
    // before closing.
    m_pUserNameEdit->ChangeValue(m_szUsername);
    m_pEmailEdit->ChangeValue(m_szEmail);
    EndModal(kResultYes);
}

void CGitDetected::OnNoBtnClick(wxCommandEvent& event)
{
    event.Skip();
    EndModal(kResultNo);
}

// Returns true when the question was asked, whatever the answer, and false when PrepareFirstGitRun
// declined; bExistingUser is then false.
bool OnFirstGitRun(CGitWrapper& git, wxWindow* parent, bool bWithWindows, bool& bExistingUser)
{
    bExistingUser = false;
    if (!git.PrepareFirstGitRun(bWithWindows))
        return false;
    CGitDetected dialog(parent, CGitDetected::kDialogId, _("Enable Git integration?"));
    // Must be set before ShowModal, whose initialisation copies them into the fields.
    dialog.m_szUsername = git.m_sGitName;
    dialog.m_szEmail = git.m_sGitEmail;
    // Any result other than kResultYes counts as no. FinishFirstGitRun is called either way and
    // gets the answer with the fields' last values.
    const bool yes = dialog.ShowModal() == CGitDetected::kResultYes;
    std::wstring report;
    git.FinishFirstGitRun(yes, dialog.m_szUsername.ToStdWstring(), dialog.m_szEmail.ToStdWstring(),
                          dialog.m_bDefDiff, dialog.m_bDefMerge, report, bExistingUser);
    if (!report.empty())
        vd::GetPrompt().MessageBox(report, _("Veldane").ToStdWstring(), wxOK | wxCENTRE);
    return true;
}
