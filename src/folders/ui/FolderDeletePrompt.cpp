// The delete prompt: on which side, or on all, one compared item is to be deleted, with its paths shortened
// to fit and listed whole on request.
#include "folders/ui/FolderDeletePrompt.h"

#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "foundation/services/Prompt.h"
#include "foundation/ui/ComboPathShortening.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/ui/FittedDialog.h"
#include "foundation/ui/ShownName.h"

// Dynamic creation goes through the default constructor, which makes no window and no controls. An
// object made that way needs Create and then InItVariables before its choices mean anything.
wxIMPLEMENT_DYNAMIC_CLASS(CPromptDeleteFileFolder, vdDialog);

// Radio events all end in Choose, and the answer buttons and the close box all end in EndWith.
// View full Path is the one button that leaves the prompt open.
wxBEGIN_EVENT_TABLE(CPromptDeleteFileFolder, vdDialog)
    EVT_CLOSE(CPromptDeleteFileFolder::OnCloseWindow)
    EVT_RADIOBUTTON(CPromptDeleteFileFolder::ID_DEL_FIRST, CPromptDeleteFileFolder::OnDeleteFirst)
    EVT_RADIOBUTTON(CPromptDeleteFileFolder::ID_DEL_SECOND, CPromptDeleteFileFolder::OnDeleteSecond)
    EVT_RADIOBUTTON(CPromptDeleteFileFolder::ID_DEL_THIRD, CPromptDeleteFileFolder::OnDeleteThird)
    EVT_RADIOBUTTON(CPromptDeleteFileFolder::ID_DEL_ALL, CPromptDeleteFileFolder::OnDeleteAll)
    EVT_BUTTON(CPromptDeleteFileFolder::ID_YES, CPromptDeleteFileFolder::OnYes)
    EVT_BUTTON(CPromptDeleteFileFolder::ID_YES_TO_ALL, CPromptDeleteFileFolder::OnYesToAll)
    EVT_BUTTON(CPromptDeleteFileFolder::ID_VIEW_ALL, CPromptDeleteFileFolder::OnViewAll)
    EVT_BUTTON(CPromptDeleteFileFolder::ID_ABORT, CPromptDeleteFileFolder::OnAbort)
    EVT_BUTTON(CPromptDeleteFileFolder::ID_CANCEL, CPromptDeleteFileFolder::OnCancel)
wxEND_EVENT_TABLE()

namespace {

// Room left beside a side's radio button for its path, in pixels.
constexpr int kPathMargin = 30;

} // namespace

CPromptDeleteFileFolder::CPromptDeleteFileFolder() = default;

// The order of the body matters: Create makes the controls, the paths and flags are copied in, and
// InItVariables then needs both to fill labels and enable choices.
CPromptDeleteFileFolder::CPromptDeleteFileFolder(int iCompareMode, const bool rar[3],
                                                 const ConfirmDialogStruct* pConfirmStruct, bool /*bSecureDelete*/,
                                                 wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : m_iCompareMode(iCompareMode)
{
    // A null rar array counts as no side being a RAR archive.
    for (int k = 0; k < 3; ++k)
        m_bRar[k] = rar && rar[k];
    Create(parent, id, caption, pos, size, style);
    // Without a struct the paths stay empty, so InItVariables enables no side.
    if (pConfirmStruct) {
        m_sFirst = pConfirmStruct->p_sFirst;
        m_sSecond = pConfirmStruct->p_sSecond;
        m_sThird = pConfirmStruct->p_sThird;
        m_b1 = pConfirmStruct->p_b1;
        m_b2 = pConfirmStruct->p_b2;
        m_b3 = pConfirmStruct->p_b3;
        m_iDelType = pConfirmStruct->p_iDelType;
    }
    InItVariables();
}

// Hands CreateControls over as the callback that fills the dialog. The labels are still empty
// then, since the constructor copies the paths only afterwards. The result is true in every case.
bool CPromptDeleteFileFolder::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void CPromptDeleteFileFolder::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_pSttcMGxPrompt = new wxStaticText(this, ID_NOTICE, wxEmptyString);
    top->Add(m_pSttcMGxPrompt, 0, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(4, 2, 0, 0);
    top->Add(grid, 0, 0, 0);
    // Adds one grid line, a radio button and the label for its path. A null label is for a choice
    // without a path of its own.
    auto row = [&](wxRadioButton*& radio, wxStaticText** label, wxWindowID rid, wxWindowID lid, const wxString& text,
                   long rstyle) {
        radio = new wxRadioButton(this, rid, text, wxDefaultPosition, wxDefaultSize, rstyle);
        grid->Add(radio, 0, wxALL, 5);
        if (label) {
            *label = new wxStaticText(this, lid, wxEmptyString);
            grid->Add(*label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        } else {
            // The grid has two columns, so an empty cell must stand in for the label or the next
            // control would move up into its place.
            grid->AddSpacer(0);
        }
    };
    // wxRB_GROUP on the first button starts the group; the three after it carry no such flag and
    // so join it.
    row(m_rbtnDelFirst, &m_lblDeleteFirst, ID_DEL_FIRST, ID_LBL_FIRST, _("Delete 'First'"), wxRB_GROUP);
    row(m_rbtnDelSecond, &m_lblDelSecond, ID_DEL_SECOND, ID_LBL_SECOND, _("Delete 'Second'"), 0);
    row(m_rbtnDelThird, &m_lblDelThird, ID_DEL_THIRD, ID_LBL_SECOND, _("Delete 'Third'"), 0);
    row(m_rbtnAll, nullptr, ID_DEL_ALL, wxID_ANY, _("Delete All"), 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND, 0);
    auto button = [&](wxButton*& b, wxWindowID bid, const wxString& text) {
        b = new wxButton(this, bid, text);
        buttons->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    button(m_btnYes, ID_YES, _("  Yes  "));
    button(m_btnYesToAll, ID_YES_TO_ALL, _("     Yes to All     "));
    button(m_btnViewFullPath, ID_VIEW_ALL, _("      View full Path      "));
    button(m_btnAbort, ID_ABORT, _("  Abort  "));
    button(m_btnCancel, ID_CANCEL, _("  Cancel  "));
    m_btnYes->SetDefault();
    if (!m_bSecureDelete)
        m_pSttcMGxPrompt->Hide();
}

// Turns every choice off, then enables those the compare mode, paths, flags and RAR marks allow,
// and last selects the one m_iDelType names. It overwrites the paths with their shortened form, so
// a second call would take those for the full ones.
void CPromptDeleteFileFolder::InItVariables()
{
    wxWindow* controls[] = {m_lblDeleteFirst, m_lblDelSecond, m_lblDelThird,
                            m_rbtnDelFirst,   m_rbtnDelSecond, m_rbtnDelThird, m_rbtnAll};
    for (wxWindow* w : controls)
        if (w)
            w->Disable();
    // Copied before the shortening below, as OnViewAll lists the whole paths from these.
    m_sFullPathName1 = m_sFirst;
    m_sFullPathName2 = m_sSecond;
    m_sFullPathName3 = m_sThird;
    if (m_iCompareMode == VD_MODE_NONE)
        return; // no session: every choice stays off
    wxString* paths[3] = {&m_sFirst, &m_sSecond, &m_sThird};
    wxStaticText* labels[3] = {m_lblDeleteFirst, m_lblDelSecond, m_lblDelThird};
    wxRadioButton* radios[3] = {m_rbtnDelFirst, m_rbtnDelSecond, m_rbtnDelThird};
    wxString* shown[3] = {&m_sPathFirst, &m_sPathSecond, &m_sPathThird};
    for (int k = 0; k < 3; ++k) {
        if (!labels[k] || !radios[k] || paths[k]->empty())
            continue;
        // Shown as the folder rows show a name: a byte that is not UTF-8 has no text of its own.
        *paths[k] = vd::ShownName(*paths[k]);
        // The path gets what the radio button and margin leave of the dialog's width: 400 wide
        // with a 120 wide button gives 400 - 120 - 30 = 250. A negative result becomes 0.
        const int width = GetSize().GetWidth() - radios[k]->GetSize().GetWidth() - kPathMargin;
        const wxRect room(0, 0, width > 0 ? width : 0, labels[k]->GetSize().GetHeight());
        wxClientDC dc(labels[k]->GetParent());
        // Text is measured in the label's own font, or the shortened path would not match the room
        // it is drawn in.
        dc.SetFont(labels[k]->GetFont());
        wchar_t* full = nullptr;
        korta_util::GetShortenPath(*paths[k], &room, &dc, &full);
        // The buffer handed back through full is not read here, only released; free accepts null
        // if none was set.
        std::free(full);
    }
    // Puts the path in the label and in the public m_sPath member, and enables the label but not
    // its radio button.
    auto show = [&](int k) {
        *shown[k] = *paths[k];
        labels[k]->SetLabel(*paths[k]);
        labels[k]->Enable();
    };
    // A side in a RAR archive still shows its path, but its radio button stays off.
    auto offer = [&](int k) {
        show(k);
        if (!m_bRar[k])
            radios[k]->Enable();
    };
    const bool has[3] = {!m_sFirst.empty(), !m_sSecond.empty(), !m_sThird.empty()};
    const int flags[3] = {m_b1, m_b2, m_b3};
    // In a two-way compare the paths alone decide which sides are offered; the p_b flags and the
    // third path play no part.
    if (m_iCompareMode == VD_MODE_FOLDER || m_iCompareMode == VD_MODE_FOLDER_SYNC) {
        if (has[0] && has[1]) {
            show(0);
            show(1);
            for (int k = 0; k < 2; ++k)
                if (!m_bRar[k])
                    radios[k]->Enable();
            m_rbtnAll->Enable();
        } else if (has[0]) {
            offer(0);
        } else if (has[1]) {
            offer(1);
        }
    } else if (m_iCompareMode == VD_MODE_FOLDER_3WAY) {
        // With all three paths present, each flagged side is offered, and Delete All needs at
        // least two of them. Flags 1, 0, 1 offer the first and third sides and Delete All; flags
        // 0, 0, 1 offer the third alone.
        if (has[0] && has[1] && has[2]) {
            int offered = 0;
            for (int k = 0; k < 3; ++k)
                if (flags[k]) {
                    offer(k);
                    ++offered;
                }
            if (offered >= 2)
                m_rbtnAll->Enable();
        } else {
            // With a path missing, only the first side that has both a path and a flag is offered,
            // and Delete All stays off. An empty first path with the other two flagged offers just
            // the second.
            for (int k = 0; k < 3; ++k)
                if (has[k] && flags[k]) {
                    offer(k);
                    break;
                }
        }
    }
    // 0, 1 and 2 name a side; any other value selects Delete All, and Choose then writes it back
    // as 3.
    Choose(m_iDelType == 0 ? m_rbtnDelFirst : m_iDelType == 1 ? m_rbtnDelSecond : m_iDelType == 2 ? m_rbtnDelThird
                                                                                                   : m_rbtnAll);
}

// Reads the choice back from the buttons: 0 to 2 for a side, 3 for all. If none is set, m_iDelType
// keeps its former value.
void CPromptDeleteFileFolder::UpdateDelType()
{
    if (m_rbtnAll && m_rbtnAll->GetValue())
        m_iDelType = 3;
    else if (m_rbtnDelThird && m_rbtnDelThird->GetValue())
        m_iDelType = 2;
    else if (m_rbtnDelSecond && m_rbtnDelSecond->GetValue())
        m_iDelType = 1;
    else if (m_rbtnDelFirst && m_rbtnDelFirst->GetValue())
        m_iDelType = 0;
}

// SetValue sends no radio event, so the handlers that call this are not entered again.
void CPromptDeleteFileFolder::Choose(wxRadioButton* chosen)
{
    for (wxRadioButton* r : {m_rbtnDelFirst, m_rbtnDelSecond, m_rbtnDelThird, m_rbtnAll})
        if (r)
            r->SetValue(r == chosen);
    UpdateDelType();
}

// The choice is read before the dialog ends, so the caller finds it in m_iDelType beside the modal
// result. A prompt not shown modally only gets its return code set and stays on screen.
void CPromptDeleteFileFolder::EndWith(int code)
{
    UpdateDelType();
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The event is not skipped, so the default close handling does not run and the close box answers
// just as Cancel does.
void CPromptDeleteFileFolder::OnCloseWindow(wxCloseEvent&) { EndWith(kDeletePromptCancel); }
void CPromptDeleteFileFolder::OnDeleteFirst(wxCommandEvent&) { Choose(m_rbtnDelFirst); }
void CPromptDeleteFileFolder::OnDeleteSecond(wxCommandEvent&) { Choose(m_rbtnDelSecond); }
void CPromptDeleteFileFolder::OnDeleteThird(wxCommandEvent&) { Choose(m_rbtnDelThird); }
void CPromptDeleteFileFolder::OnDeleteAll(wxCommandEvent&) { Choose(m_rbtnAll); }
void CPromptDeleteFileFolder::OnYes(wxCommandEvent&) { EndWith(kDeletePromptYes); }
void CPromptDeleteFileFolder::OnYesToAll(wxCommandEvent&) { EndWith(kDeletePromptYesToAll); }
void CPromptDeleteFileFolder::OnAbort(wxCommandEvent&) { EndWith(kDeletePromptAbort); }
void CPromptDeleteFileFolder::OnCancel(wxCommandEvent&) { EndWith(kDeletePromptCancel); }

// Lists the full paths of the sides that have both a path and a nonzero flag, with a blank line
// between them.
void CPromptDeleteFileFolder::OnViewAll(wxCommandEvent&)
{
    if (m_iCompareMode == VD_MODE_NONE)
        return;
    const wxString* full[3] = {&m_sFullPathName1, &m_sFullPathName2, &m_sFullPathName3};
    const int flags[3] = {m_b1, m_b2, m_b3};
    auto on = [&](int k) { return !full[k]->empty() && flags[k]; };
    wxString text;
    auto add = [&](const wxString& label, int k) {
        if (!text.empty())
            text += "\n\n";
        // The full names were copied before InItVariables applied ShownName, so it is applied here
        // too.
        text += label + vd::ShownName(*full[k]);
    };
    // The first listed side picks the branch, and the labels are worded differently when the first
    // side is not among them.
    if (on(0)) {
        add(_("FIRST PATH:"), 0);
        if (on(1))
            add(_("SECOND PATH:"), 1);
        if (on(2))
            add(_("THIRD PATH:"), 2);
    } else if (on(1)) {
        add(_("PATH SECOND:"), 1);
        if (on(2))
            add(_("PATH THIRD:"), 2);
    } else if (m_iCompareMode == VD_MODE_FOLDER_3WAY && on(2)) {
        add(_("PATH THIRD:"), 2);
    }
    // With no side to list, no message box appears.
    if (!text.empty())
        vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
}
