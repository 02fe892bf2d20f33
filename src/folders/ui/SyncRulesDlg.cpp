// The sync rules editor: a working copy of the session's rule sets, one shown at a time in the name list, its
// description and the two action lists of each state row; the shown set's edits are written back when another
// set is chosen and on Apply or OK, which also hand the whole copy to the caller.
#include "folders/ui/SyncRulesDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"
#include "widgets/ui/StatusToIndex.h"

// Edits sync rule sets on a working copy and hands them back to the caller's list on Apply or OK.
// The controls show one set at a time; m_iActiveSelection is its place in the name list, and
// m_iChangedProfile the set whose edits are still in the controls, or -1.
// ApplyChangesForCurrentRules moves those edits into the copy and has to run before the controls
// show another set. While code fills the controls, m_bForbidToSetModified keeps the events this
// raises from counting as edits.
wxIMPLEMENT_DYNAMIC_CLASS(CVD_SyncRulesDlg, vdDialog);

// One handler serves the action lists of all rows and finds the row by the list's id. OK and
// Cancel have ids of their own, so their handlers end the dialog themselves, with 1 and 0.
wxBEGIN_EVENT_TABLE(CVD_SyncRulesDlg, vdDialog)
    EVT_COMBOBOX(CVD_SyncRulesDlg::IDC_RULE_NAME_CMBX, CVD_SyncRulesDlg::Onm_cmbxRuleNameSelect)
    EVT_TEXT_ENTER(CVD_SyncRulesDlg::IDC_RULE_NAME_CMBX, CVD_SyncRulesDlg::Onm_cmbxRuleNameTextEnter)
    EVT_BUTTON(CVD_SyncRulesDlg::IDC_NEW_RULE_BTN, CVD_SyncRulesDlg::Onm_btnNewRuleClick)
    EVT_BUTTON(CVD_SyncRulesDlg::IDC_DELETE_BTN, CVD_SyncRulesDlg::Onm_btnDeleteClick)
    EVT_TEXT(CVD_SyncRulesDlg::IDC_DESCRIPTION_TXT, CVD_SyncRulesDlg::Onm_txtDescriptionText)
    EVT_CHOICE(wxID_ANY, CVD_SyncRulesDlg::OnActionSelect)
    EVT_BUTTON(CVD_SyncRulesDlg::IDC_RLSDLG_OK_BTN, CVD_SyncRulesDlg::Onm_btnOKClick)
    EVT_BUTTON(CVD_SyncRulesDlg::IDC_RLSDLG_CANCEL_BTN, CVD_SyncRulesDlg::Onm_btnCancelClick)
    EVT_BUTTON(CVD_SyncRulesDlg::IDC_RLSDLG_APPLY_BTN, CVD_SyncRulesDlg::Onm_btnApplyClick)
    EVT_BUTTON(wxID_HELP, CVD_SyncRulesDlg::OnHelpClick)
wxEND_EVENT_TABLE()

namespace {

// The codes as stored in a rule set's actions. They start at 1, which leaves 0 free for
// TestStateAndAction to say that nothing is forced.
constexpr unsigned char kCopyRight = 1, kCopyLeft = 2, kDelete = 3, kNone = 4;

// The client data is the code itself cast to a pointer, not the address of an object, so there is
// nothing to free. The index must be that of an existing entry.
unsigned char CodeOf(wxChoice* list, int index)
{
    return static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(list->GetClientData(index)));
}

void Tell(const wxString& message, long style)
{
    vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), style);
}

} // namespace

// The caller's list is kept by pointer and written on Apply and OK, so it must outlive the
// dialog's use. A null initial name becomes an empty one, and the first named set is then shown.
CVD_SyncRulesDlg::CVD_SyncRulesDlg(wxWindow* parent, vSyncRules* pExternalRules, const wchar_t* ptcszInitialRules,
                                   int bTestDeleted, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
    : m_pExternalRules(pExternalRules),
      m_sInitialRules(ptcszInitialRules ? ptcszInitialRules : L""),
      m_bTestDeleted(bTestDeleted)
{
    // Runs after the members are set, since InitDlg reads the caller's list, the initial name and
    // the deleted test from them.
    Create(parent, id, caption, pos, size, style);
    Layout();
    // Fixed size; room for the New Rule button where it stands taller than OK.
    if (m_btnOK && m_btnNewRule) {
        wxSize fixed = GetSize();
        // With New Rule 28 pixels high and OK 23, the dialog grows by 5; where New Rule is no
        // taller, the height stays.
        const int taller = m_btnNewRule->GetSize().y - m_btnOK->GetSize().y;
        if (taller > 0)
            fixed.y += taller;
        SetMinSize(fixed);
        SetMaxSize(fixed);
        SetSize(fixed);
    }
}

CVD_SyncRulesDlg::~CVD_SyncRulesDlg() { CVD_RulesList::ClearRulesList(m_lstRules, nullptr, 0, nullptr); }

bool CVD_SyncRulesDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    // InitDlg works through the control pointers, so it has to come after the call that is given
    // CreateControls.
    InitDlg();
    return true;
}

// Ties a state code to the lists of its left and right columns. It gives the addresses of the
// members, not their values, so CreateControls can store the new lists through it while the
// members are still null. The order must match the table of labels and pictures in CreateControls,
// which uses the same index. State 3 has no row. The index must lie within 0 and kStateRows - 1.
CVD_SyncRulesDlg::StateRow CVD_SyncRulesDlg::Rows(int i)
{
    const StateRow rows[kStateRows] = {
        {1, &m_cmbxLeftNewer, &m_cmbxRightNewer},     {2, &m_cmbxLeftOlder, &m_cmbxRightOlder},
        {4, &m_cmbxLeftOrphan, &m_cmbxLeftOrphan2},   {5, &m_cmbxRightOrphan2, &m_cmbxRightOrphan},
        {6, &m_cmbxLeftSTCD, &m_cmbxRightSTCD},       {7, &m_cmbIdenticalLeft, &m_cmbIdenticalRight},
    };
    return rows[i];
}

void CVD_SyncRulesDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* definition = new wxStaticBoxSizer(wxVERTICAL, this, _("Rule Definition"));
    top->Add(definition, 0, wxEXPAND | wxALL, 5);
    wxWindow* box1 = definition->GetStaticBox();
    definition->Add(new wxStaticText(box1, ID_STATICTEXT1, _("Rule Name:")), 0, wxLEFT | wxRIGHT, 5);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    definition->Add(nameRow, 0, wxEXPAND, 0);
    // Without wxTE_PROCESS_ENTER the box would not send the Enter event that renames a set.
    m_cmbxRuleName = new wxComboBox(box1, IDC_RULE_NAME_CMBX, wxEmptyString, wxDefaultPosition, wxSize(280, -1), 0,
                                    nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    nameRow->Add(m_cmbxRuleName, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    m_btnNewRule = new wxButton(box1, IDC_NEW_RULE_BTN, _("&New Rule"));
    nameRow->Add(m_btnNewRule, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_btnDelete = new wxButton(box1, IDC_DELETE_BTN, _("&Delete"));
    nameRow->Add(m_btnDelete, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    definition->Add(new wxStaticText(box1, ID_STATICTEXT2, _("Description")), 0, wxLEFT | wxRIGHT, 5);
    m_txtDescription = new wxTextCtrl(box1, IDC_DESCRIPTION_TXT, _("Text"), wxDefaultPosition, wxSize(-1, 80),
                                      wxTE_MULTILINE);
    definition->Add(m_txtDescription, 0, wxEXPAND | wxALL, 5);

    auto* actions = new wxStaticBoxSizer(wxVERTICAL, this, _("Actions"));
    top->Add(actions, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    wxWindow* box2 = actions->GetStaticBox();
    // Seven rows: the headings and six states. Four columns: label, picture, left list, right
    // list.
    auto* grid = new wxFlexGridSizer(7, 4, 0, 20);
    actions->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // Two empty cells, so that the headings stand over the list columns.
    grid->Add(new wxStaticText(box2, wxID_ANY, wxEmptyString), 0, wxALIGN_CENTER | wxALL, 5);
    grid->Add(new wxStaticText(box2, wxID_ANY, wxEmptyString), 0, wxALIGN_CENTER | wxALL, 5);
    grid->Add(new wxStaticText(box2, ID_STATICTEXT8, _("Left Folder")), 0, wxALIGN_CENTER | wxALL, 3);
    grid->Add(new wxStaticText(box2, ID_STATICTEXT9, _("Right Folder")), 0, wxALIGN_CENTER | wxALL, 3);
    // Each state's picture is a file row's two status pictures of that state, as the folder panes show them.
    struct Shown {
        wxWindowID labelId;
        const char* label;
        int code1, code2;
        wxWindowID leftId, rightId;
    };
    const Shown shown[kStateRows] = {
        {ID_STATICTEXT3, "Newer | Older", 5, 6, IDC_LEFT_NEWER, IDC_RIGHT_NEWER},
        {ID_STATICTEXT4, "Older | Newer", 6, 5, IDC_LEFT_OLDER, IDC_RIGHT_OLDER},
        {ID_STATICTEXT5, "Orphan Left", 16, 3, IDC_LEFT_ORPHAN, IDC_LEFT_ORPHAN2},
        {ID_STATICTEXT6, "Orphan Right", 3, 16, IDC_RIGHT_ORPHAN2, IDC_RIGHT_ORPHAN},
        {ID_STATICTEXT7, "STCD | STCD", 9, 9, IDC_LEFT_STCD, IDC_RIGHT_STCD},
        {ID_STATICTEXT_IDENTICAL, "Identical", 1, 1, ID_CMB_IDENTICAL_LEFT, ID_CMB_IDENTICAL_RIGHT},
    };
    std::vector<wxStaticBitmap*> images;
    for (int i = 0; i < kStateRows; ++i) {
        const StateRow row = Rows(i);
        grid->Add(new wxStaticText(box2, shown[i].labelId, wxGetTranslation(shown[i].label)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // Made empty to hold its cell in the grid; the loop at the end sets the picture by the
        // same index.
        images.push_back(new wxStaticBitmap(box2, wxID_ANY, wxNullBitmap));
        grid->Add(images.back(), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        *row.left = new wxChoice(box2, shown[i].leftId, wxDefaultPosition, wxSize(130, -1));
        grid->Add(*row.left, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        *row.right = new wxChoice(box2, shown[i].rightId, wxDefaultPosition, wxSize(130, -1));
        grid->Add(*row.right, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxBOTTOM, 5);
    auto button = [&](wxButton*& b, wxWindowID id, const wxString& text) {
        b = new wxButton(this, id, text);
        buttons->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    button(m_btnOK, IDC_RLSDLG_OK_BTN, _("OK"));
    button(m_btnCancel, IDC_RLSDLG_CANCEL_BTN, _("Cancel"));
    button(m_btnApply, IDC_RLSDLG_APPLY_BTN, _("Apply"));
    button(m_btnHelp, wxID_HELP, _("Help"));

    CStatusToIndex pictures;
    pictures.InitSrcList(2);
    for (int i = 0; i < kStateRows; ++i) {
        const int index = pictures.GetStatusIndex(shown[i].code1, shown[i].code2, 0, false, false);
        // A state without a picture, or a missing image list, leaves the cell empty.
        if (index >= 0 && pictures.GetImageList())
            images[i]->SetBitmap(pictures.GetImageList()->GetBitmap(index));
    }
}

// The left list offers copying to the right, the right list copying to the left. Codes, not
// positions, identify the entries: with copy the left list holds 1, 3, 4 at places 0, 1, 2, but
// without it 3, 4 at places 0, 1. Afterwards no entry is selected until SetActionValue picks one.
void CVD_SyncRulesDlg::FillCmbxWithActions(wxChoice* list, bool left, bool copy)
{
    list->Clear();
    auto add = [list](const char* text, unsigned char code) {
        list->Append(wxGetTranslation(text), reinterpret_cast<void*>(static_cast<std::uintptr_t>(code)));
    };
    if (copy)
        left ? add("Copy->", kCopyRight) : add("<-Copy", kCopyLeft);
    add("Delete", kDelete);
    add("None", kNone);
}

// Selects the entries that carry the two codes. For codes 1 and 4 in a row with copy, that is
// place 0 on the left and place 2 on the right. A code that a list does not offer leaves its
// selection as it was. Setting a selection from code raises no choice event, so OnActionSelect is
// not entered again.
void CVD_SyncRulesDlg::SetActionValue(wxChoice* leftList, wxChoice* rightList, unsigned char leftCode,
                                      unsigned char rightCode)
{
    // A right side that copies right or a left side that copies left is no valid pair; neither
    // list is then touched.
    if (rightCode == kCopyRight || leftCode == kCopyLeft || !leftList || !rightList)
        return;
    for (auto [list, code] : {std::pair{leftList, leftCode}, std::pair{rightList, rightCode}}) {
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (CodeOf(list, static_cast<int>(i)) == code) {
                list->SetSelection(static_cast<int>(i));
                break;
            }
        list->Refresh();
    }
}

// A list with nothing selected leaves its code unchanged, so a stored action is not overwritten by
// an empty choice.
void CVD_SyncRulesDlg::GetActionValue(wxChoice* leftList, wxChoice* rightList, unsigned char& leftCode,
                                      unsigned char& rightCode)
{
    if (leftList && leftList->GetSelection() != wxNOT_FOUND)
        leftCode = CodeOf(leftList, leftList->GetSelection());
    if (rightList && rightList->GetSelection() != wxNOT_FOUND)
        rightCode = CodeOf(rightList, rightList->GetSelection());
}

// Called after a choice in one list of a row: asks the rules which action that choice forces on
// the other side and selects it there. The left flag tells which side fromList is, so that the
// pair reaches SetActionValue in left, right order.
void CVD_SyncRulesDlg::TestStateAndActions(unsigned char state, wxChoice* fromList, wxChoice* otherList, bool left)
{
    if (!fromList || fromList->GetSelection() == wxNOT_FOUND)
        return;
    const unsigned char chosen = CodeOf(fromList, fromList->GetSelection());
    const unsigned char forced = CVD_RulesList::TestStateAndAction(state, chosen);
    if (forced == 0)
        return;
    if (left)
        SetActionValue(fromList, otherList, chosen, forced);
    else
        SetActionValue(otherList, fromList, forced, chosen);
}

// Records that there is something to save and enables Apply to match. A nonzero changeRules also
// marks the shown set as holding edits not yet written back; 0 is for changes already made in the
// working copy.
void CVD_SyncRulesDlg::SetModified(int modified, int changeRules)
{
    if (m_bForbidToSetModified)
        return;
    m_bNeedToSaveProfile = modified;
    // The first edit fixes the pending set, and later ones keep it until
    // ApplyChangesForCurrentRules sets it back to -1.
    if (modified && changeRules && m_iChangedProfile < 0)
        m_iChangedProfile = m_iActiveSelection;
    if (m_btnApply)
        m_btnApply->Enable(modified != 0);
}

void CVD_SyncRulesDlg::InitDlg()
{
    // LoadRulesToControls does nothing unless this is on, and it mutes the events of the fill.
    m_bForbidToSetModified = true;
    for (int i = 0; i < kStateRows; ++i) {
        const StateRow row = Rows(i);
        // State 7 is the Identical row, where there is nothing to copy.
        const bool copy = row.state != 7;
        FillCmbxWithActions(*row.left, true, copy);
        FillCmbxWithActions(*row.right, false, copy);
    }
    // Stays true whatever the answer: restoring the set or dropping it both make the copy differ
    // from the caller's list, so Apply must be available.
    bool asked = false;
    if (m_pExternalRules) {
        m_iActiveSelection = -1;
        CVD_RulesList::CopyList(m_lstRules, *m_pExternalRules);
        stRules* initial = CVD_RulesList::FindRulesByName(m_lstRules, m_sInitialRules.wc_str());
        if (m_bTestDeleted && initial && (initial->btFlags & kRulesDeleted)) {
            asked = true;
            const int answer = vd::GetPrompt().MessageBox(
                _("Currently selected rules was deleted. Do you wish to restore it?").ToStdWstring(),
                _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
            if (answer == wxID_YES)
                initial->btFlags = static_cast<unsigned char>(initial->btFlags & ~kRulesDeleted);
        }
        // Runs after the question, because it drops the sets still marked deleted and can move the
        // others, after which the pointer to the initial set must not be used.
        std::erase_if(m_lstRules, [](const stRules& set) { return (set.btFlags & kRulesDeleted) != 0; });
        LoadRulesToControls();
    }
    m_bForbidToSetModified = false;
    // Comes after the flag is off, since SetModified ignores calls while it is on. When nothing
    // was asked, this disables Apply.
    SetModified(asked ? 1 : 0, 1);
}

// Fills the name list and shows the initial set, or the first named one where that name is not
// found. An empty working copy first gets the default sets.
void CVD_SyncRulesDlg::LoadRulesToControls()
{
    if (!m_bForbidToSetModified)
        return;
    m_cmbxRuleName->Clear();
    if (m_lstRules.empty())
        CVD_RulesList::ResetRulesToDefault(m_lstRules, 0);
    int initial = -1;
    for (const stRules& set : m_lstRules) {
        // Sets without a name are left out, so a place in the name list need not be the place in
        // m_lstRules: with sets "", "A", "B", the name B is at 1 in the box and at 2 in the list.
        // RulesAt therefore looks sets up by name.
        if (set.wsRulesName.empty())
            continue;
        const int at = m_cmbxRuleName->Append(set.wsRulesName);
        if (initial < 0 && set.wsRulesName == m_sInitialRules.ToStdWstring())
            initial = at;
    }
    if (initial < 0) {
        m_sInitialRules = m_cmbxRuleName->IsListEmpty() ? wxString() : m_cmbxRuleName->GetString(0);
        initial = 0;
    }
    if (m_cmbxRuleName->IsListEmpty())
        return;
    m_cmbxRuleName->SetSelection(initial);
    m_iActiveSelection = initial;
    if (const stRules* set = CVD_RulesList::FindRulesByName(m_lstRules, m_sInitialRules.wc_str())) {
        // The controls are filled from a copy, so nothing that happens during the fill can change
        // the values being read.
        const stRules shown = *set;
        FillControlsWithRules(&shown);
    }
}

// Shows a set in the controls without marking it as edited. Null changes nothing.
void CVD_SyncRulesDlg::FillControlsWithRules(const stRules* rules)
{
    if (!rules)
        return;
    // The old value is put back at the end, because LoadRulesToControls calls this with the flag
    // already on and the selection handler with it off.
    const bool forbid = m_bForbidToSetModified;
    m_bForbidToSetModified = true;
    if (!rules->wsRulesName.empty()) {
        const int at = m_cmbxRuleName->FindString(rules->wsRulesName, false);
        if (at != wxNOT_FOUND) {
            m_cmbxRuleName->SetSelection(at);
            m_iActiveSelection = at;
        }
    }
    // Clearing raises a text event; with the flag off, its handler would store the empty text in
    // the active set.
    m_txtDescription->Clear();
    if (!rules->wsRuleDescription.empty())
        m_txtDescription->SetValue(rules->wsRuleDescription);
    for (const stAction& entry : rules->actions) {
        // ApplyChangesForCurrentRules skips the same entries, so an action not shown here is not
        // overwritten there.
        if (!(entry.btFlags & 1))
            continue;
        for (int i = 0; i < kStateRows; ++i)
            if (Rows(i).state == entry.btState)
                SetActionValue(*Rows(i).left, *Rows(i).right, entry.btActionLeft, entry.btActionRight);
    }
    m_bForbidToSetModified = forbid;
}

// Finds the set for a place in the name list through its name. Null for a place out of range, an
// empty name or a name without a set. The pointer goes into m_lstRules and holds only until that
// list changes.
stRules* CVD_SyncRulesDlg::RulesAt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cmbxRuleName->GetCount()))
        return nullptr;
    const wxString name = m_cmbxRuleName->GetString(static_cast<unsigned>(index));
    return name.empty() ? nullptr : CVD_RulesList::FindRulesByName(m_lstRules, name.wc_str());
}

// Writes the controls into the pending set, not into the newly chosen one. The controls must still
// show the pending set, so callers run this before they fill them again. With nothing pending it
// changes no set.
void CVD_SyncRulesDlg::ApplyChangesForCurrentRules()
{
    if (m_iChangedProfile >= 0 && m_iActiveSelection >= 0) {
        if (stRules* set = RulesAt(m_iChangedProfile)) {
            // Takes the name from the list, not from the edit field, so a name typed without Enter
            // is not taken over.
            set->wsRulesName = m_cmbxRuleName->GetString(static_cast<unsigned>(m_iChangedProfile)).ToStdWstring();
            set->wsRuleDescription = m_txtDescription->GetValue().ToStdWstring();
            for (stAction& entry : set->actions) {
                if (!(entry.btFlags & 1))
                    continue;
                for (int i = 0; i < kStateRows; ++i)
                    if (Rows(i).state == entry.btState)
                        GetActionValue(*Rows(i).left, *Rows(i).right, entry.btActionLeft, entry.btActionRight);
            }
            // The edits are now in the copy but not with the caller, so Apply stays enabled; the 0
            // marks no set as pending.
            SetModified(1, 0);
        }
    }
    m_iChangedProfile = -1;
}

void CVD_SyncRulesDlg::ApplyChanges()
{
    CVD_RulesList::UpdateNewRules(m_lstRules, true);
    // Has to come before the copy below, or the edits still in the controls would be missing from
    // the caller's list.
    ApplyChangesForCurrentRules();
    if (m_bNeedToSaveProfile && m_pExternalRules) {
        // The name in the box becomes the dialog's resulting rule set.
        m_sInitialRules = m_cmbxRuleName->GetValue();
        m_bSaveExternalRules = 1;
        CVD_RulesList::CopyList(*m_pExternalRules, m_lstRules);
    }
    SetModified(0, 1);
}

// Renames the active set to the text in the box. An empty name is ignored, and one that
// TestRulesName reports as taken brings a warning and changes nothing.
void CVD_SyncRulesDlg::RuleNameChanged()
{
    const wxString name = m_cmbxRuleName->GetValue();
    if (name.empty())
        return;
    if (CVD_RulesList::TestRulesName(m_lstRules, name.wc_str())) {
        Tell(_("Rules name already exists. Please enter another name."), wxOK | wxICON_WARNING);
        return;
    }
    // Goes by the remembered place, since the typed text need not match an entry of the list.
    if (m_iActiveSelection >= 0) {
        if (stRules* set = RulesAt(m_iActiveSelection)) {
            // The set and its entry in the box must change together, because RulesAt joins them by
            // name. The new entry goes in at the old place, so the active and pending places stay
            // right.
            set->wsRulesName = name.ToStdWstring();
            m_cmbxRuleName->Delete(static_cast<unsigned>(m_iActiveSelection));
            m_cmbxRuleName->Insert(name, static_cast<unsigned>(m_iActiveSelection));
            // Deleting the entry took the selection with it.
            m_cmbxRuleName->SetSelection(m_iActiveSelection);
        }
    }
    m_sInitialRules = name;
    SetModified(1, 1);
}

void CVD_SyncRulesDlg::Onm_cmbxRuleNameSelect(wxCommandEvent&)
{
    // The box already has the new choice, but the other controls still show the previous set, so
    // its edits are saved first.
    ApplyChangesForCurrentRules();
    const int chosen = m_cmbxRuleName->GetSelection();
    if (chosen == wxNOT_FOUND)
        return;
    m_iActiveSelection = chosen;
    if (const stRules* set = RulesAt(chosen)) {
        const stRules shown = *set;
        FillControlsWithRules(&shown);
    }
}

void CVD_SyncRulesDlg::Onm_cmbxRuleNameTextEnter(wxCommandEvent& event)
{
    RuleNameChanged();
    event.Skip();
}

void CVD_SyncRulesDlg::Onm_btnNewRuleClick(wxCommandEvent&)
{
    // The lists still show the pending set's edits; they are its own, not the new set's.
    ApplyChangesForCurrentRules();
    // Mutes the controls while the set is added; both ways out below must turn it off again, or
    // later edits would go unnoticed.
    m_bForbidToSetModified = true;
    wxString name;
    CVD_RulesList::GetNewRuleName(m_lstRules, name);
    stRules created;
    if (!CVD_RulesList::CreateNewRule(name.wc_str(), created)) {
        m_bForbidToSetModified = false;
        return;
    }
    created.btFlags |= kRulesNew;
    m_lstRules.push_back(std::move(created));
    const int at = m_cmbxRuleName->Append(name);
    m_cmbxRuleName->SetSelection(at);
    m_iActiveSelection = at;
    m_bForbidToSetModified = false;
    // Marks the new set as pending, which works only once the flag is off and the active place is
    // the new one.
    SetModified(1, 1);
}

void CVD_SyncRulesDlg::Onm_btnDeleteClick(wxCommandEvent&)
{
    // The box needs at least two names, so that one is left to show.
    if (m_cmbxRuleName->GetCount() < 2) {
        Tell(_("You cannot delete all rules. At least one rule should exist."), wxOK);
        return;
    }
    const int chosen = m_cmbxRuleName->GetSelection();
    if (chosen == wxNOT_FOUND)
        return;
    // Edits of the set about to go are dropped rather than written back.
    if (chosen == m_iChangedProfile)
        m_iChangedProfile = -1;
    // Another pending set keeps its edits before the lists show the set that follows the deleted one.
    ApplyChangesForCurrentRules();
    stRules* set = RulesAt(chosen);
    if (!set)
        return;
    // Name and id are read before the set is removed, because the pointer to it is no good
    // afterwards.
    const wxString name = m_cmbxRuleName->GetString(static_cast<unsigned>(chosen));
    const bool wasResult = name == m_sInitialRules;
    const unsigned char id = set->btRulesID;
    m_cmbxRuleName->Delete(static_cast<unsigned>(chosen));
    CVD_RulesList::ClearRulesList(m_lstRules, name.wc_str(), id, nullptr);
    // The set before the deleted one is shown: 2 gives 1. For 0 it stays 0, which is then the set
    // that followed.
    const int next = chosen > 0 ? chosen - 1 : 0;
    m_cmbxRuleName->SetSelection(next);
    m_iActiveSelection = next;
    if (const stRules* shown = RulesAt(next)) {
        // If the deleted set was the dialog's result, the one now shown takes its place.
        if (wasResult)
            m_sInitialRules = m_cmbxRuleName->GetString(static_cast<unsigned>(next));
        const stRules copy = *shown;
        FillControlsWithRules(&copy);
    }
    // The list itself changed, not a set's fields, so no set becomes pending.
    SetModified(1, 0);
}

void CVD_SyncRulesDlg::Onm_txtDescriptionText(wxCommandEvent&)
{
    if (m_bForbidToSetModified)
        return;
    // The description goes into the working copy as it is typed, whereas the action lists are read
    // when the set is written back.
    if (stRules* set = RulesAt(m_iActiveSelection))
        set->wsRuleDescription = m_txtDescription->GetValue().ToStdWstring();
    SetModified(1, 1);
}

// Looks for the row that owns the list. A choice in the right list of the Newer row, for example,
// gives state 1 with left false, and what it forces goes to the left list. The set itself gets the
// new codes later, from ApplyChangesForCurrentRules.
void CVD_SyncRulesDlg::OnActionSelect(wxCommandEvent& event)
{
    for (int i = 0; i < kStateRows; ++i) {
        const StateRow row = Rows(i);
        const bool left = event.GetId() == (*row.left)->GetId();
        if (!left && event.GetId() != (*row.right)->GetId())
            continue;
        // The list of the side an orphan is absent from offers nothing a check could force.
        const bool absentSide = (row.state == 4 && !left) || (row.state == 5 && left);
        if (!absentSide)
            TestStateAndActions(row.state, left ? *row.left : *row.right, left ? *row.right : *row.left, left);
        // A choice counts as an edit even where it forces nothing on the other side.
        SetModified(1, 1);
        return;
    }
}

void CVD_SyncRulesDlg::Onm_btnOKClick(wxCommandEvent&)
{
    ApplyChanges();
    EndModal(1);
}

// Leaves the caller's list as it is, so what an earlier Apply wrote there remains.
void CVD_SyncRulesDlg::Onm_btnCancelClick(wxCommandEvent&)
{
    CVD_RulesList::UpdateNewRules(m_lstRules, false);
    EndModal(0);
}

void CVD_SyncRulesDlg::Onm_btnApplyClick(wxCommandEvent&) { ApplyChanges(); }

void CVD_SyncRulesDlg::OnHelpClick(wxCommandEvent&)
{
    // Without a help callback the button does nothing.
    if (m_showHelp)
        m_showHelp();
}
