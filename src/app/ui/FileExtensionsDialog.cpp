// The file extension lists window and its add and edit window: the text or binary entries of a working copy of
// the application's list, merged by pattern, handed back when the window closes.
#include "app/ui/FileExtensionsDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/FileExtensionListEdit.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"

namespace {

// Lets the user maintain two lists of file patterns, those opened as text and those opened as
// binary. dlgFileExtensions copies the application's map once into m_listExtensionsDlg, and
// adding, editing and removing touch just that copy. Add, Add from Frame and Edit go through
// RunAddWindow, which fills a modal dlgAddFileExtension, reads the entry back after OK and merges
// it, so that one path sets m_bListChanged for them. Closing by OK or by the window frame ends in
// OnOkClick, which hands the copy back and saves it when that flag is set. The list control shows
// one kind at a time, the one held in m_shAutodetectMode.
constexpr int kBorder = 5;
// These are the values stored in wAutodetect and kept in m_shAutodetectMode, whose initial 1 in
// the header therefore means text. Changing a number here means changing that initial value too.
constexpr unsigned short kText = 1;
constexpr unsigned short kBinary = 2;
constexpr long kWindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

} // namespace

dlgAddFileExtension::dlgAddFileExtension(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
}

// Builds the controls without choosing a kind or filling a field. RunAddWindow does that through
// the setters, which use the control pointers directly and so can run only after this has.
void dlgAddFileExtension::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* kindBox = new wxStaticBox(this, wxID_ANY, _("Specify file type as:"));
    auto* kinds = new wxStaticBoxSizer(kindBox, wxHORIZONTAL);
    // wxRB_GROUP starts a new radio group and the next button joins it, so turning one on turns
    // the other off. Both need the same parent, the static box, for that.
    m_pRadioTextFile = new wxRadioButton(kindBox, 10126, _("Text file"), wxDefaultPosition, wxDefaultSize,
                                         wxRB_GROUP);
    m_pRadioBinaryFile = new wxRadioButton(kindBox, 10127, _("Binary file"));
    kinds->Add(m_pRadioTextFile, 0, wxALL, kBorder);
    kinds->Add(m_pRadioBinaryFile, 0, wxALL, kBorder);
    column->Add(kinds, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);

    auto* extensionRow = new wxBoxSizer(wxHORIZONTAL);
    extensionRow->Add(new wxStaticText(this, wxID_STATIC, _("Extension")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                      kBorder);
    m_pExtensionTextCtrl = new wxTextCtrl(this, 10128, wxEmptyString, wxDefaultPosition, wxSize(125, -1));
    extensionRow->Add(m_pExtensionTextCtrl, 0, wxALL, kBorder);
    column->Add(extensionRow, 0, wxALIGN_RIGHT | wxALL, kBorder);

    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    descriptionRow->Add(new wxStaticText(this, wxID_STATIC, _("Description"), wxDefaultPosition, wxSize(-1, 50)), 0,
                        wxALL, kBorder);
    m_pDecsriptionTextCtrl = new wxTextCtrl(this, 10129, wxEmptyString, wxDefaultPosition, wxSize(125, 50),
                                            wxTE_MULTILINE);
    descriptionRow->Add(m_pDecsriptionTextCtrl, 0, wxALL, kBorder);
    column->Add(descriptionRow, 0, wxALIGN_RIGHT | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, kBorder);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, kBorder);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    SetSizer(column);
    // Binding OK here puts OnOkClick ahead of the standard dialog handling, which gives it the
    // chance to keep the window open. Cancel has no handler of its own and takes the standard
    // path.
    Bind(wxEVT_BUTTON, &dlgAddFileExtension::OnOkClick, this, wxID_OK);
}

void dlgAddFileExtension::SetFileTypeExtension(bool text)
{
    (text ? m_pRadioTextFile : m_pRadioBinaryFile)->SetValue(true);
}

void dlgAddFileExtension::SetExtension(const wxString& extension) { m_pExtensionTextCtrl->SetValue(extension); }

void dlgAddFileExtension::SetDescription(const wxString& description)
{
    m_pDecsriptionTextCtrl->SetValue(description);
}

// Reads the controls rather than any stored state, so it must be called while the dialog object
// still exists. It succeeds every time; an unusable pattern is turned away by OnOkClick before
// this and by AddExtension after it.
bool dlgAddFileExtension::GetChangedData(stFilesExtensions& entry) const
{
    // The && binds tighter than the conditional, so the entry is text only when the text button is
    // on and the binary one is off. Any other state, including neither button on, gives binary
    // (2).
    entry.wAutodetect = m_pRadioTextFile->GetValue() && !m_pRadioBinaryFile->GetValue() ? kText : kBinary;
    // The extensions file ends records at line ends and splits fields at character 7: neither may be stored.
    entry.sDesc = korta_util::StorableExtensionField(m_pDecsriptionTextCtrl->GetValue());
    entry.sExt = korta_util::StorableExtensionField(m_pExtensionTextCtrl->GetValue());
    return true;
}

// Decides whether OK may close the window. The check looks at the pattern as typed, before
// GetChangedData passes it through StorableExtensionField, so the later merge still has to check
// the cleaned pattern.
void dlgAddFileExtension::OnOkClick(wxCommandEvent& event)
{
    if (korta_util::IsEmptyExtensionPattern(m_pExtensionTextCtrl->GetValue())) {
        vd::GetPrompt().MessageBox(_("Your extension was not added.\n\nEmpty extensions are not allowed.")
                                       .ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        // Returning without Skip ends the event here: the window stays open with the typed text
        // intact, and ShowModal in RunAddWindow does not return yet.
        return;
    }
    // Skip passes the click on to the standard dialog handling, which ends the modal loop with
    // wxID_OK. Without it OK would do nothing.
    event.Skip();
}

// Both members are set before the body because CreateControls reads them: the pattern fills the
// read-only field and the map fills the working copy. The extensions object is not owned; it must
// outlive the window, as OnOkClick uses it again. A null pointer is accepted and gives an empty
// list that is never handed back.
dlgFileExtensions::dlgFileExtensions(wxWindow* parent, CFileExtensions* extensions, const wxString& activePattern)
    : m_pExtensions(extensions), m_strExt(activePattern)
{
    vd::CreateFittedDialog(*this, parent, 12117, _("File Extensions"), wxDefaultPosition, wxSize(400, 300),
                           kWindowStyle, [this] { CreateControls(); }, true);
}

dlgFileExtensions::~dlgFileExtensions() = default;

void dlgFileExtensions::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* kindBox = new wxStaticBox(this, wxID_ANY, _("Select list of extensions:"));
    auto* kinds = new wxStaticBoxSizer(kindBox, wxHORIZONTAL);
    m_pTextFileRadio = new wxRadioButton(kindBox, 10118, _("Text files"), wxDefaultPosition, wxDefaultSize,
                                         wxRB_GROUP);
    // The text button starts on to agree with m_shAutodetectMode, which starts as 1. The two must
    // stay in step: Add takes its kind from the button, Edit from the member.
    m_pTextFileRadio->SetValue(true);
    m_pBinaryFileRadio = new wxRadioButton(kindBox, 10119, _("Binary files"));
    kinds->Add(m_pTextFileRadio, 0, wxALL, kBorder);
    kinds->Add(m_pBinaryFileRadio, 0, wxALL, kBorder);
    top->Add(kinds, 0, wxALL, kBorder);
    auto* active = new wxBoxSizer(wxVERTICAL);
    active->Add(new wxStaticText(this, 5105, _("Active frame extension:")), 0, wxALL, kBorder);
    m_pActiveFrameExtTextCtrl = new wxTextCtrl(this, 10000, m_strExt);
    m_pActiveFrameExtTextCtrl->Disable();
    active->Add(m_pActiveFrameExtTextCtrl, 0, wxGROW | wxALL, kBorder);
    top->Add(active, 1, wxGROW | wxALL, kBorder);
    column->Add(top, 0, wxGROW | wxALL, kBorder);

    m_pListCtrl = new wxListCtrl(this, 12121, wxDefaultPosition, wxSize(498, 200),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pListCtrl->AppendColumn(_("Extension"), wxLIST_FORMAT_LEFT, 120);
    m_pListCtrl->AppendColumn(_("Description"), wxLIST_FORMAT_LEFT, 350);
    column->Add(m_pListCtrl, 1, wxGROW | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pBtnAdd = new wxButton(this, 10117, _("Add"));
    m_pAddFromFrameBtn = new wxButton(this, 12122, _("Add from Frame"));
    m_pBtnRemove = new wxButton(this, 10123, _("Remove"));
    m_pBtnEdit = new wxButton(this, 10124, _("Edit"));
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    for (wxButton* button : {m_pBtnAdd, m_pAddFromFrameBtn, m_pBtnRemove, m_pBtnEdit, ok})
        buttons->Add(button, 0, wxALL, kBorder);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    SetSizer(column);

    // With no active pattern there is nothing to add from the frame, and the window it opens has
    // its pattern field disabled, so the user could not type one either.
    m_pAddFromFrameBtn->Enable(!m_strExt.empty());
    if (m_pExtensions)
        m_pExtensions->GetMainExtensionMap(m_listExtensionsDlg);
    // The order matters: the list control must exist, or the load returns at once, and the working
    // copy must be filled, or the list would come up empty.
    LoadExtensionsInList(m_shAutodetectMode);
    // Remove and Edit act on the selected row and a freshly filled list has none.
    // OnListCtrlItemSelected turns them on.
    m_pBtnRemove->Disable();
    m_pBtnEdit->Disable();

    // The value test makes each handler act just for the button that is now on, so an event about
    // a button going off cannot load the wrong kind.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        if (m_pTextFileRadio->GetValue())
            LoadExtensionsInList(kText);
    }, m_pTextFileRadio->GetId());
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        if (m_pBinaryFileRadio->GetValue())
            LoadExtensionsInList(kBinary);
    }, m_pBinaryFileRadio->GetId());
    m_pListCtrl->Bind(wxEVT_LIST_ITEM_SELECTED, &dlgFileExtensions::OnListCtrlItemSelected, this);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnAddClick, this, m_pBtnAdd->GetId());
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnAddFromFrameClick, this, m_pAddFromFrameBtn->GetId());
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnRemoveClick, this, m_pBtnRemove->GetId());
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnEditClick, this, m_pBtnEdit->GetId());
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnOkClick, this, wxID_OK);
    // Every way of closing the window hands the changes on, as OK does.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // A made-up OK click runs OnOkClick synchronously, keeping the saving in one place. The
        // close event is not skipped, so the standard close handling does not follow and the
        // window is hidden, not destroyed.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(this);
        ProcessEvent(ok);
    });
}

// Rebuilds the rows from the working copy and records the kind, which AddExtension and OnEditClick
// use later. Any selection is lost with the old rows. It returns early while the list control does
// not exist.
void dlgFileExtensions::LoadExtensionsInList(unsigned short kind)
{
    if (!m_pListCtrl)
        return;
    m_pListCtrl->DeleteAllItems();
    m_shAutodetectMode = kind;
    for (const stFilesExtensions& e : korta_util::ExtensionsOfKind(m_listExtensionsDlg, kind)) {
        // Inserting at the current count appends, so rows keep the order ExtensionsOfKind gives:
        // the first entry goes to row 0, the second to row 1. The returned index is where the
        // description then goes, in column 1.
        const long row = m_pListCtrl->InsertItem(m_pListCtrl->GetItemCount(), e.sExt);
        m_pListCtrl->SetItem(row, 1, e.sDesc);
    }
}

// Reloads with the kind on view, not with the entry's kind. A binary entry added while the text
// list is shown is in the working copy but appears only after switching to Binary files.
bool dlgFileExtensions::AddExtension(const stFilesExtensions& entry)
{
    if (!korta_util::MergeExtension(m_listExtensionsDlg, entry))
        return false;
    LoadExtensionsInList(m_shAutodetectMode);
    return true;
}

// A row outside 0 to count - 1 gives an empty string; with 3 rows, -1 and 3 both do. The column is
// not checked, so callers pass 0 for the pattern or 1 for the description.
wxString dlgFileExtensions::GetCellContentString(long row, int column) const
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return wxString();
    return m_pListCtrl->GetItemText(row, column);
}

// Searching from -1 starts before the first row, and the result is -1 when nothing is selected.
// The list is single-selection, so the first match is the one.
long dlgFileExtensions::SelectedRow() const
{
    return m_pListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void dlgFileExtensions::OnListCtrlItemSelected(wxListEvent& event)
{
    event.Skip();
    const bool selected = SelectedRow() >= 0;
    m_pBtnEdit->Enable(selected);
    m_pBtnRemove->Enable(selected);
}

// The dialog lives on the stack, so its controls can still be read after ShowModal returns. Cancel
// leaves both the working copy and the changed flag as they were.
void dlgFileExtensions::RunAddWindow(bool text, const wxString& extension, const wxString& description,
                                     bool extensionFixed)
{
    dlgAddFileExtension add(this, 10125, _("Add File Extension"), wxDefaultPosition, wxSize(400, 300),
                            kWindowStyle);
    add.SetFileTypeExtension(text);
    add.SetExtension(extension);
    add.SetDescription(description);
    // A disabled field cannot be edited but still returns its text, so GetChangedData reads the
    // fixed pattern like a typed one.
    if (extensionFixed)
        add.GetAddFileExtensionTextCtrl()->Disable();
    if (add.ShowModal() != wxID_OK)
        return;
    stFilesExtensions entry;
    // The flag is raised only after the merge accepted the entry, so a refused one does not cause
    // a save on closing.
    if (add.GetChangedData(entry) && AddExtension(entry))
        m_bListChanged = true;
}

void dlgFileExtensions::OnAddClick(wxCommandEvent&) { RunAddWindow(m_pTextFileRadio->GetValue(), "*.", {}, false); }

void dlgFileExtensions::OnAddFromFrameClick(wxCommandEvent&)
{
    RunAddWindow(m_pTextFileRadio->GetValue(), m_strExt, {}, true);
}

void dlgFileExtensions::OnEditClick(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row < 0)
        return;
    // The cell texts are read before the window opens, since a successful merge rebuilds the list
    // and the row number would no longer be dependable.
    RunAddWindow(m_shAutodetectMode == kText, GetCellContentString(row, 0), GetCellContentString(row, 1), false);
    m_pBtnEdit->Disable();
    m_pBtnRemove->Disable();
}

void dlgFileExtensions::OnRemoveClick(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row < 0)
        return;
    // The entry is found by its pattern in column 0, not by row number, because rows count one
    // kind only while the working copy holds both. The row goes only if the removal succeeded,
    // which keeps list and copy alike without a reload.
    if (korta_util::RemoveExtension(m_listExtensionsDlg, GetCellContentString(row, 0))) {
        m_bListChanged = true;
        m_pListCtrl->DeleteItem(row);
    }
    m_pBtnEdit->Disable();
    m_pBtnRemove->Disable();
}

void dlgFileExtensions::OnOkClick(wxCommandEvent&)
{
    // The edit is in use either way; a list that could not be written (the start notice told of a file that
    // could not be read) is told, an emptied one too, or the user would expect it back at the next start.
    if (m_bListChanged && m_pExtensions) {
        // The whole working copy replaces the application's list, and this has to come before
        // SaveList, which takes no list and writes what the object holds. A failed save does not
        // undo it.
        m_pExtensions->SetMainExtensionMap(m_listExtensionsDlg, false);
        if (!m_pExtensions->SaveList())
            vd::GetPrompt().MessageBox(
                wxString::Format(_("The changes to the file extensions list were not saved to %s. They are in use "
                                   "until the program closes."),
                                 m_pExtensions->FilePath())
                    .ToStdWstring(),
                _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
    }
    // Hiding leaves the object alive, so whoever opened the window can still ask ListChanged
    // afterwards.
    Hide();
}
