// CSaveMerge: the "Save files" dialog of a text session.
#include "sessionframe/ui/SaveMerge.h"

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/paths/FileDialogPlan.h"
#include "foundation/ui/FileDialogs.h"
#include "foundation/ui/FittedDialog.h"

// Lets the user pick which sides of a comparison to save and under what names, working on a choice
// structure that the caller owns and this dialog holds by reference. The controls are built first
// and then filled from the choice, and a tick or a browse afterwards changes only the controls.
// The choice is written back in one place, the transfer that wxWidgets runs on OK, so cancelling
// leaves it as it came in. Slots 0 to 2 index the rows and the choice's arrays alike.
CSaveMerge::CSaveMerge(wxWindow* parent, vd::stSaveFilesChoice& choice) : m_choice(choice)
{
    vd::CreateFittedDialog(
        *this, parent, ID_SAVE_MERGE, _("Save files"), wxDefaultPosition, wxSize(-1, 300),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL,
        [this] {
            // The order matters: InitControls writes through the control pointers that
            // CreateControls sets.
            CreateControls();
            InitControls();
        },
        true);
}

void CSaveMerge::CreateControls()
{
    struct Ids {
        int label, check, name, browse;
        const char* text;
        const char* browseText;
    };
    // The table is static and so built once; it keeps the untranslated texts, and wxGetTranslation
    // looks them up each time a dialog is built.
    static const Ids ids[3] = {
        {ID_SAVE_FIRST_LABEL, ID_SAVE_FIRST_CHECK, ID_SAVE_FIRST_NAME, ID_SAVE_FIRST_BROWSE, "   Save first file",
         "&Browse"},
        {ID_SAVE_SECOND_LABEL, ID_SAVE_SECOND_CHECK, ID_SAVE_SECOND_NAME, ID_SAVE_SECOND_BROWSE, "   Save second file",
         "B&rowse"},
        {ID_SAVE_THIRD_LABEL, ID_SAVE_THIRD_CHECK, ID_SAVE_THIRD_NAME, ID_SAVE_THIRD_BROWSE, "   Save third file",
         "Bro&wse"},
    };
    auto* top = new wxBoxSizer(wxVERTICAL);
    Side sides[3];
    for (int slot = 0; slot < 3; ++slot) {
        const Ids& id = ids[slot];
        Side& side = sides[slot];
        side.label = new wxStaticText(this, id.label, wxGetTranslation(id.text));
        top->Add(side.label, 0, wxLEFT | wxRIGHT | wxTOP, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        side.check = new wxCheckBox(this, id.check, wxEmptyString, wxDefaultPosition, wxSize(20, -1));
        side.name = new wxTextCtrl(this, id.name, wxEmptyString, wxDefaultPosition, wxSize(400, -1));
        side.browse = new wxButton(this, id.browse, wxGetTranslation(id.browseText));
        row->Add(side.check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(side.name, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(side.browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        top->Add(row, 0, wxEXPAND);
        // The slot is captured by value, since the loop variable is gone by the time the events
        // arrive.
        side.check->Bind(wxEVT_CHECKBOX, [this, slot](wxCommandEvent&) { OnTick(slot); });
        side.browse->Bind(wxEVT_BUTTON, [this, slot](wxCommandEvent&) { OnBrowse(slot); });
    }
    m_lblSaveFirstFile = sides[0].label;
    m_chkSaveFirstFile = sides[0].check;
    m_txtSaveFirstFile = sides[0].name;
    m_btnSaveFirstFileBrowse = sides[0].browse;
    m_lblSaveSecondFile = sides[1].label;
    m_chkSaveSecondFile = sides[1].check;
    m_txtSaveSecondFile = sides[1].name;
    m_btnSaveSecondFileBrowse = sides[1].browse;
    m_lblSaveThirdFile = sides[2].label;
    m_chkSaveThirdFile = sides[2].check;
    m_txtSaveThirdFile = sides[2].name;
    m_btnSaveThirdFileBrowse = sides[2].browse;

    auto* show = new wxStaticBoxSizer(new wxStaticBox(this, ID_SAVE_SHOW_GROUP, _("Which files to display after save")),
                                      wxHORIZONTAL);
    // wxRB_GROUP starts the group and the next radio button joins it, so choosing one clears the
    // other.
    m_radioOld = new wxRadioButton(show->GetStaticBox(), ID_SAVE_SHOW_OLD, _("Old"), wxDefaultPosition,
                                   wxSize(125, -1), wxRB_GROUP);
    m_radioNew = new wxRadioButton(show->GetStaticBox(), ID_SAVE_SHOW_NEW, _("New"), wxDefaultPosition,
                                   wxSize(125, -1));
    show->Add(m_radioOld, 0, wxALL, 5);
    show->Add(m_radioNew, 0, wxALL, 5);
    top->Add(show, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    m_btnSaveFileOK = new wxButton(this, wxID_OK, _("&OK"));
    m_btnSaveFileCancel = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    buttons->AddButton(m_btnSaveFileOK);
    buttons->AddButton(m_btnSaveFileCancel);
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(top);

    // The third row is created even for two sides, so its pointers are valid in SideOf and in the
    // Hide calls here.
    if (!m_choice.b3Way) {
        // Two sides: the third row is neither shown nor usable.
        for (wxWindow* w : std::vector<wxWindow*>{m_lblSaveThirdFile, m_chkSaveThirdFile, m_txtSaveThirdFile,
                                                 m_btnSaveThirdFileBrowse})
            w->Hide();
        m_chkSaveThirdFile->Disable();
        m_btnSaveThirdFileBrowse->Disable();
    }
}

// Gathers the controls of one row from the separate members. Any slot other than 0 or 1 gives the
// third row, so callers must stay within 0 to 2.
CSaveMerge::Side CSaveMerge::SideOf(int slot) const
{
    switch (slot) {
    case 0: return {m_lblSaveFirstFile, m_chkSaveFirstFile, m_txtSaveFirstFile, m_btnSaveFirstFileBrowse};
    case 1: return {m_lblSaveSecondFile, m_chkSaveSecondFile, m_txtSaveSecondFile, m_btnSaveSecondFileBrowse};
    default: return {m_lblSaveThirdFile, m_chkSaveThirdFile, m_txtSaveThirdFile, m_btnSaveThirdFileBrowse};
    }
}

void CSaveMerge::InitControls()
{
    const int sides = m_choice.b3Way ? 3 : 2;
    for (int slot = 0; slot < sides; ++slot) {
        const Side side = SideOf(slot);
        side.check->SetValue(m_choice.save[slot]);
        side.name->ChangeValue(m_choice.ftp[slot] ? m_choice.ftpNames[slot] : m_choice.names[slot]);
    }
    // Setting a check box from code sends no wxEVT_CHECKBOX, so the handler is called directly to
    // bring the fields and the OK button in line with the initial ticks.
    for (int slot = 0; slot < sides; ++slot)
        OnTick(slot);
    m_radioNew->SetValue(true);
}

// Runs after any tick changes. OK depends on all rows together, the fields only on their own: with
// the first row unticked and the second ticked, OK stays enabled while the first name and its
// Browse button are greyed.
void CSaveMerge::OnTick(int slot)
{
    m_btnSaveFileOK->Enable(m_chkSaveFirstFile->GetValue() || m_chkSaveSecondFile->GetValue() ||
                            (m_choice.b3Way && m_chkSaveThirdFile->GetValue()));
    const Side side = SideOf(slot);
    // A remote side goes back under its remote name: nothing to edit or browse for.
    const bool editable = !m_choice.ftp[slot] && side.check->GetValue();
    side.name->Enable(editable);
    side.browse->Enable(editable);
}

void CSaveMerge::OnBrowse(int slot)
{
    const Side side = SideOf(slot);
    wxString start = side.name->GetValue();
    // std::wstring::copy adds no terminator. The zero fill and the limit of one less than the
    // buffer size keep the last character zero, however long the name is.
    std::vector<wxChar> buffer(vd::kFileNameBufferChars, 0);
    const std::wstring& current = m_choice.names[slot];
    current.copy(buffer.data(), std::min(current.size(), vd::kFileNameBufferChars - 1));
    // A cancelled dialog leaves the field as it was.
    if (korta_util::KORTA_GetSaveFileNameW(static_cast<unsigned char>(slot + 1), start, buffer.data()) && buffer[0])
        side.name->ChangeValue(wxString(buffer.data()));
}

// wxWidgets calls this when OK is pressed, and returning true lets the dialog close.
bool CSaveMerge::TransferDataFromWindow()
{
    const int sides = m_choice.b3Way ? 3 : 2;
    for (int slot = 0; slot < sides; ++slot) {
        // For a remote side the field shows the remote name. With ftp and nonTxt both set, that
        // text replaces names[slot]; with ftp alone, names[slot] is left untouched.
        const Side side = SideOf(slot);
        // A remote side keeps the name of its local copy, unless it is a converted document.
        if (m_choice.nonTxt[slot] || !m_choice.ftp[slot])
            m_choice.names[slot] = side.name->GetValue().Left(vd::kFileNameBufferChars - 1).ToStdWstring();
        // Nothing can be written under an empty name.
        m_choice.save[slot] = side.check->GetValue() && !m_choice.names[slot].empty();
    }
    // The loop stops before slot 2 here, so a flag the caller passed in as true would otherwise
    // survive for a side that does not exist.
    if (sides == 2)
        m_choice.save[2] = false;
    return true;
}
