// The favourites dialog: the stored list read when it opens and written back on OK (Cancel writes back what it
// read), rows added from the session's panes or typed, and a chosen row loaded into a pane of the session.
#include "dialogs/ui/FavoritesDialog.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/ActivateDisabler.h"
#include "foundation/services/Prompt.h"

namespace {
constexpr int kBorder = 5;

// Counted row by row: the list's own count keeps rows that were deleted while selected.
int SelectedRows(const wxListCtrl* list)
{
    int count = 0;
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        ++count;
    return count;
}

// Room beside the widest path in the list's one column.
constexpr int kColumnPadding = 20;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(Favorites, vdDialog);

// The list events also arrive while Create fills the list, so their handlers rely on the buttons
// that CreateControls has made by then.
wxBEGIN_EVENT_TABLE(Favorites, vdDialog)
    EVT_LIST_ITEM_SELECTED(ID_PATHS_LIST, Favorites::OnPathsListItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_PATHS_LIST, Favorites::OnPathsListItemDeselected)
    EVT_LIST_INSERT_ITEM(ID_PATHS_LIST, Favorites::OnPathsListItemInserted)
    EVT_TEXT(ID_PATH_TEXT, Favorites::OnTextEditTextChanged)
    EVT_BUTTON(wxID_OK, Favorites::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, Favorites::OnCancelClick)
    EVT_BUTTON(ID_ADD_FIRST, Favorites::OnButtonAddFirst)
    EVT_BUTTON(ID_ADD_SECOND, Favorites::OnButtonAddSecond)
    EVT_BUTTON(ID_ADD_THIRD, Favorites::OnButtonAddThird)
    EVT_BUTTON(ID_DELETE, Favorites::OnButtonDeleteClick)
    EVT_BUTTON(ID_DELETE_ALL, Favorites::OnButtonDeleteAllClick)
    EVT_BUTTON(ID_OPEN_FIRST, Favorites::OnButtonOpenFirst)
    EVT_BUTTON(ID_OPEN_SECOND, Favorites::OnButtonOpenSecond)
    EVT_BUTTON(ID_OPEN_THIRD, Favorites::OnButtonOpenThird)
    EVT_BUTTON(ID_ADD, Favorites::OnButtonAdd)
    EVT_BUTTON(ID_BROWSE, Favorites::OnButtonBrowseClick)
wxEND_EVENT_TABLE()

Favorites::Favorites(wxWindow* parent, int iMode, FavoritesPanes* panes, wxWindowID id, const wxString&,
                     const wxPoint& pos, const wxSize& size, long style)
{
    // The members are cleared first and the mode is set before Create, which reads it for the
    // title, the number of panes and the choice of list. The caption argument is not used.
    Init();
    // The panes are borrowed: the dialog does not delete them. They may be null, which counts as
    // having no session.
    m_panes = panes;
    m_iMode = iMode;
    m_b3WayMode = korta_util::Is3WayMode(iMode);
    m_bIsDirMode = korta_util::IsDSModes(iMode);
    Create(parent, id, pos, size, style);
}

void Favorites::Init()
{
    m_listFavoritePaths = nullptr;
    m_textFilePath = nullptr;
    m_buttonOk = m_buttonCancel = nullptr;
    m_buttonAddFirst = m_buttonAddSecond = m_buttonAddThird = nullptr;
    m_buttonDelete = m_buttonDeleteAll = nullptr;
    m_buttonOpenAsFirst = m_buttonOpenAsSecond = m_buttonOpenAsThird = nullptr;
    m_buttonAdd = m_buttonBrowse = nullptr;
    m_iMode = 0;
    m_b3WayMode = false;
    m_bIsDirMode = false;
}

bool Favorites::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps the dialog's command events from travelling on to the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    vdDialog::Create(parent, id, m_bIsDirMode ? _("Favorite Directories") : _("Favorite Files"), pos, size, style);
    CreateControls();
    // Comes after the third pair of buttons was hidden in a two-way mode, so the smallest size
    // holds no room for them.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    for (wxButton* open : {m_buttonOpenAsFirst, m_buttonOpenAsSecond, m_buttonOpenAsThird})
        open->Disable();
    const int panes = m_b3WayMode ? 3 : 2;
    if (m_panes && m_panes->HasSession()) {
        // A pane without a path has nothing to add, so its buttons go off. In a two-way mode the
        // third pair is hidden and needs no setting.
        for (int pane = 1; pane <= panes; ++pane)
            if (PanePath(pane).empty()) {
                AddButtonOf(pane)->Disable();
                OpenButtonOf(pane)->Disable();
            }
    } else {
        for (int pane = 1; pane <= 3; ++pane) {
            AddButtonOf(pane)->Disable();
            OpenButtonOf(pane)->Disable();
        }
    }
    m_textFilePath->SetValue(wxEmptyString);
    // SetValue of an empty field sends no change event: the buttons it governs start as an empty field leaves them.
    wxCommandEvent changed(wxEVT_TEXT, ID_PATH_TEXT);
    // Runs the handler by hand with an event made for it. It comes before the list is filled and
    // turns the open buttons off again, whatever the loops above left.
    OnTextEditTextChanged(changed);
    PopulatePathListCtrl(m_bIsDirMode);
    SetDeleteButtonStatus();
    // Each inserted row turned Delete All on through OnPathsListItemInserted. An empty list
    // inserted none, so the button is still as it was created, enabled, and is switched off here.
    if (m_listFavoritePaths->GetItemCount() == 0)
        m_buttonDeleteAll->Disable();
    return true;
}

void Favorites::CreateControls()
{
    auto* grid = new wxFlexGridSizer(2);
    SetSizer(grid);
    auto* across = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(across, 0, wxGROW | wxALL, kBorder);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    across->Add(rows, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(upper, 1, wxGROW | wxALL, kBorder);
    auto* left = new wxBoxSizer(wxVERTICAL);
    upper->Add(left, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_listFavoritePaths = new wxListCtrl(this, ID_PATHS_LIST, wxDefaultPosition, wxSize(600, 400), wxLC_REPORT);
    left->Add(m_listFavoritePaths, 1, wxGROW | wxALL, kBorder);
    m_textFilePath = new wxTextCtrl(this, ID_PATH_TEXT, wxEmptyString, wxDefaultPosition, wxSize(500, -1));
    left->Add(m_textFilePath, 0, wxGROW | wxTOP | wxBOTTOM, kBorder);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    upper->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, kBorder);
    // The controls are children of the dialog, which destroys them; the sizer only places them.
    // The order of the calls is both the order in the column and the order in which Tab visits the
    // buttons.
    const auto button = [this, buttons](int id, const wxString& label) {
        auto* b = new wxButton(this, id, label);
        buttons->Add(b, 0, wxGROW | wxALL, kBorder);
        return b;
    };
    const auto gap = [buttons](int height) { buttons->Add(5, height, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder); };
    m_buttonOk = button(wxID_OK, _("OK"));
    m_buttonCancel = button(wxID_CANCEL, _("Cancel"));
    // A third add button takes the room a two-way list leaves under Cancel.
    if (m_b3WayMode)
        gap(9);
    else
        gap(27);
    m_buttonAddFirst = button(ID_ADD_FIRST, _("Add F&irst"));
    m_buttonAddSecond = button(ID_ADD_SECOND, _("Ad&d Second"));
    m_buttonAddThird = button(ID_ADD_THIRD, _("Add &Third"));
    gap(10);
    if (!m_b3WayMode)
        gap(9);
    m_buttonDelete = button(ID_DELETE, _("D&elete"));
    m_buttonDeleteAll = button(ID_DELETE_ALL, _("Delete A&ll"));

    // The list takes the height the dialog has; the buttons below keep theirs.
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(lower, 0, wxGROW | wxALL, kBorder);
    const auto lowerButton = [this, lower](int id, const wxString& label, int flags) {
        auto* b = new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        lower->Add(b, 0, wxALIGN_CENTER_VERTICAL | flags, kBorder);
        return b;
    };
    m_buttonOpenAsFirst = lowerButton(ID_OPEN_FIRST, _("Open As &First"), wxALL);
    m_buttonOpenAsSecond = lowerButton(ID_OPEN_SECOND, _("O&pen As Second"), wxALL);
    m_buttonOpenAsThird = lowerButton(ID_OPEN_THIRD, _("Ope&n As Third"), wxALL);
    // In a two-way mode this space takes the place of the hidden third button and pushes Add and
    // Browse to the right.
    if (!m_b3WayMode)
        lower->Add(10, 5, 5, wxALL, 15);
    else
        lower->AddStretchSpacer(0);
    m_buttonAdd = lowerButton(ID_ADD, _("Add"), wxALL);
    m_buttonBrowse = lowerButton(ID_BROWSE, _("&Browse..."), wxTOP | wxBOTTOM | wxRIGHT);

    // The third buttons are made in both modes and only hidden here, so AddButtonOf and
    // OpenButtonOf have a real button to return for pane 3 too.
    m_buttonAddThird->Show(m_b3WayMode);
    m_buttonOpenAsThird->Show(m_b3WayMode);

    const wxString title = _("Path");
    // The column starts as wide as its title. PopulatePathListCtrl and AppendPath fit it to the
    // paths.
    m_listFavoritePaths->InsertColumn(0, title, wxLIST_FORMAT_LEFT,
                                      m_listFavoritePaths->GetTextExtent(title).x + kColumnPadding);
}

// Directory and file favourites are two separate lists. This and Store choose by the same flag, so
// what was read from one is never written to the other.
wxArrayString Favorites::StoredList() const
{
    vdConfig* config = vdConfig::Instance();
    return m_bIsDirMode ? config->FavoriteDirPaths() : config->FavoriteFilePaths();
}

void Favorites::Store(const wxArrayString& paths) const
{
    vdConfig* config = vdConfig::Instance();
    if (m_bIsDirMode)
        config->SetFavoriteDirPaths(paths);
    else
        config->SetFavoriteFilePaths(paths);
}

// The parameter is not used: StoredList goes by the mode the dialog was opened in.
void Favorites::PopulatePathListCtrl(bool)
{
    // This copy stays untouched while rows are added and deleted, and is what OnCancelClick writes
    // back.
    m_arrString = StoredList();
    int widest = 0;
    for (const wxString& path : m_arrString) {
        m_listFavoritePaths->InsertItem(m_listFavoritePaths->GetItemCount(), path);
        widest = std::max(widest, m_listFavoritePaths->GetTextExtent(path).x);
    }
    // An empty list would give a width of the padding alone, so the column then keeps its title's
    // width. A widest path of 380 makes the column 400.
    if (!m_arrString.empty())
        m_listFavoritePaths->SetColumnWidth(0, widest + kColumnPadding);
}

// Adds the path at the end without looking for an equal row, so the same path can stand in the
// list twice. Inserting the row also turns Delete All on, through the insert event.
void Favorites::AppendPath(const wxString& sPath)
{
    m_listFavoritePaths->InsertItem(m_listFavoritePaths->GetItemCount(), sPath);
    const int width = m_listFavoritePaths->GetTextExtent(sPath).x;
    // The column only grows here. At a width of 400, a path of 395 changes nothing and one of 410
    // widens it to 430.
    if (width > m_listFavoritePaths->GetColumnWidth(0))
        m_listFavoritePaths->SetColumnWidth(0, width + kColumnPadding);
}

void Favorites::SetDeleteButtonStatus()
{
    m_buttonDelete->Enable(SelectedRows(m_listFavoritePaths) > 0);
}

// An empty result means that the pane offers no path, and Create switches the pane's buttons off
// for it. Panes are counted from 1.
wxString Favorites::PanePath(int iFrameNum) const
{
    if (!m_panes || !m_panes->HasSession())
        return {};
    // Only the modes with panes of that number have a path there.
    if (iFrameNum == 3 && !m_b3WayMode)
        return {};
    // In these modes a pane gives no path even with a session open.
    if (m_iMode == VD_MODE_NONE || korta_util::IsGitMode(m_iMode))
        return {};
    return m_panes->GetPanePath(iFrameNum);
}

wxButton* Favorites::AddButtonOf(int iFrameNum) const
{
    // A number other than 1 or 2 gives the third button, so callers must pass 1 to 3.
    return iFrameNum == 1 ? m_buttonAddFirst : iFrameNum == 2 ? m_buttonAddSecond : m_buttonAddThird;
}

wxButton* Favorites::OpenButtonOf(int iFrameNum) const
{
    return iFrameNum == 1 ? m_buttonOpenAsFirst : iFrameNum == 2 ? m_buttonOpenAsSecond : m_buttonOpenAsThird;
}

// The buttons that act on the typed path follow whether there is text. Whether a session is there
// to open it is not looked at here; OpenFile tests that itself.
void Favorites::OnTextEditTextChanged(wxCommandEvent&)
{
    const bool text = m_textFilePath && !m_textFilePath->GetValue().empty();
    m_buttonAdd->Enable(text);
    m_buttonOpenAsFirst->Enable(text);
    m_buttonOpenAsSecond->Enable(text);
    if (m_b3WayMode)
        m_buttonOpenAsThird->Enable(text);
}

void Favorites::OnPathsListItemSelected(wxListEvent&)
{
    const int selected = SelectedRows(m_listFavoritePaths);
    m_buttonDelete->Enable(selected > 0);
    m_buttonOpenAsFirst->Enable();
    m_buttonOpenAsSecond->Enable();
    if (m_b3WayMode)
        m_buttonOpenAsThird->Enable();
    // Only a single chosen row is copied into the field. With several, the field keeps what it
    // had, since no one row speaks for them all.
    if (selected == 1)
        m_textFilePath->SetValue(
            m_listFavoritePaths->GetItemText(m_listFavoritePaths->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
}

// The open buttons are left alone, as the field may still hold a path they can use.
void Favorites::OnPathsListItemDeselected(wxListEvent&) { SetDeleteButtonStatus(); }

void Favorites::OnPathsListItemInserted(wxListEvent&) { m_buttonDeleteAll->Enable(); }

// The path is asked for at the click, not kept from when the dialog opened, so a path loaded into
// the pane meanwhile is the one added.
void Favorites::OnButtonAddFirst(wxCommandEvent&) { AppendPath(PanePath(1)); }

void Favorites::OnButtonAddSecond(wxCommandEvent&) { AppendPath(PanePath(2)); }

void Favorites::OnButtonAddThird(wxCommandEvent&) { AppendPath(PanePath(3)); }

void Favorites::OnButtonAdd(wxCommandEvent&)
{
    // The row is added first, since clearing loses the text. Clearing sends a change event, which
    // turns Add and the open buttons off.
    AppendPath(m_textFilePath->GetValue());
    m_textFilePath->Clear();
}

void Favorites::OnButtonDeleteClick(wxCommandEvent&)
{
    // The search starts again from the top after each deletion because the rows below move up.
    // With rows 2 and 3 selected, deleting 2 makes the other one row 2, and a search going on
    // after row 2 would pass it by.
    for (long row = m_listFavoritePaths->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_listFavoritePaths->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        m_listFavoritePaths->DeleteItem(row);
    // The loop ends only when no selected row is left, so there is nothing more to delete.
    m_buttonDelete->Disable();
    if (m_listFavoritePaths->GetItemCount() == 0)
        m_buttonDeleteAll->Disable();
}

void Favorites::OnButtonDeleteAllClick(wxCommandEvent&)
{
    const int answer = vd::GetPrompt().MessageBox(
        _("All records will be deleted.\nDo you wish to continue?").ToStdWstring(),
        _("Delete All Paths").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
    // Only the list on screen is emptied after a Yes. The stored one changes with OK, so Cancel
    // still brings everything back.
    if (answer != wxID_YES)
        return;
    m_listFavoritePaths->DeleteAllItems();
    SetDeleteButtonStatus();
    m_buttonDeleteAll->Disable();
}

void Favorites::OnButtonBrowseClick(wxCommandEvent&)
{
    const wxString current = m_textFilePath->GetValue();
    // The chosen path goes into the field, not into the list: Add or one of the open buttons takes
    // it from there.
    if (m_bIsDirMode) {
        wxDirDialog chooser(this, _("Choose a folder"), current);
        if (chooser.ShowModal() == wxID_OK)
            m_textFilePath->SetValue(chooser.GetPath());
        return;
    }
    wxString folder, name;
    // A remote path or one that names no file here gives the chooser no start.
    if (!current.empty() && !korta_util::IsFTPFile(current.wc_str(), nullptr) && wxFileExists(current)) {
        // Splits at the last slash: "/home/docs/a.txt" starts the chooser in "/home/docs" with
        // "a.txt" as the name.
        folder = current.BeforeLast('/');
        name = current.AfterLast('/');
    }
    wxFileDialog chooser(this, _("Choose a file"), folder, name, wxFileSelectorDefaultWildcardStr,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // The main frame gets the focus back as the chooser closes: no file-change check for that.
    const korta_util::CVDOnActivateDisabler quiet;
    if (chooser.ShowModal() == wxID_OK)
        m_textFilePath->SetValue(chooser.GetPath());
}

// Loads a path into pane iFrameNum, counted from 1. A selected row comes before the typed text,
// and of several selected rows the topmost is taken.
void Favorites::OpenFile(int iFrameNum)
{
    wxString path;
    const long row = m_listFavoritePaths->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    path = row != -1 ? m_listFavoritePaths->GetItemText(row) : m_textFilePath->GetValue();
    // The text handler and the selection handler enable the open buttons without asking for a
    // session, so a click can come here with none to load into.
    if (path.empty() || !m_panes || !m_panes->HasSession())
        return;
    m_panes->OpenPath(iFrameNum, path);
    // The pane had no path if its add button was switched off in Create. Now one has been handed
    // to it, so there is something to add.
    AddButtonOf(iFrameNum)->Enable();
}

void Favorites::OnButtonOpenFirst(wxCommandEvent&) { OpenFile(1); }

void Favorites::OnButtonOpenSecond(wxCommandEvent&) { OpenFile(2); }

void Favorites::OnButtonOpenThird(wxCommandEvent&) { OpenFile(3); }

void Favorites::OnOkClick(wxCommandEvent&)
{
    // The list on screen is the working copy: the rows are read back from the top, in the order
    // shown, and replace the stored list as a whole.
    wxArrayString paths;
    for (int row = 0; row < m_listFavoritePaths->GetItemCount(); ++row)
        paths.Add(m_listFavoritePaths->GetItemText(row));
    Store(paths);
    // EndModal requires that the dialog was shown with ShowModal. The code passed here is what
    // that call returns to the opener.
    EndModal(wxID_OK);
}

void Favorites::OnCancelClick(wxCommandEvent&)
{
    // Replaces whatever the stored list holds by now with the one read at opening, so a change
    // made to it elsewhere in the meantime is undone as well.
    Store(m_arrString);
    EndModal(wxID_CANCEL);
}
