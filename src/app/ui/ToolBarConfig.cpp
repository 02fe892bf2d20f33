// The dialog never touches the live toolbars: every edit goes to the working copy, which the caller saves.
#include "app/ui/ToolBarConfig.h"

#include <algorithm>
#include <memory>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/ui/ToolbarManager.h"
#include "commands/ToolbarCommandList.h"
#include "foundation/services/UiScale.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/ResImgLists.h"
#include "widgets/ui/BmpIds.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Each id ties a control made in CreateControls to its handler in the event table, so both must
// use the same constant. The two list ids have no table entry, because the lists' events are bound
// directly on the controls.
constexpr int kToolbarChoiceId = 13163;
constexpr int kToolbarListId = 13164;
constexpr int kNewNameId = 13165;
constexpr int kAddId = 13166;
constexpr int kCategoryId = 13167;
constexpr int kCommandListId = 13168;
constexpr int kFindId = 13169;
constexpr int kDefaultsId = 13170;
constexpr int kDeleteToolbarId = 13171;
constexpr int kUpId = 10172;
constexpr int kLeftId = 10173;
constexpr int kRightId = 10174;
constexpr int kDownId = 10175;
constexpr int kDeleteImage = 30200;   // ID_EDIT_DELETE_FILE_FOLDER_SELECTED
constexpr int kUpImage = 30018;       // ID_EDIT_PREVIOUS_DIFFERENCE
constexpr int kDownImage = 30017;     // ID_EDIT_NEXT_DIFFERENCE
constexpr int kGenericImage = 30775;  // ID_GENERIC_COMMAND_IMAGE
constexpr unsigned kLargeScale = 150; // from here on the 32-pixel pictures

// Messages go through the prompt service, not straight to a toolkit message box. A yes/no question
// is answered with a dialog id, so callers compare with wxID_YES and not with wxYES.
int Answer(const wxString& message, const wxString& caption, long style)
{
    return vd::GetPrompt().MessageBox(message.ToStdWstring(), caption.ToStdWstring(), style);
}

// Kept untranslated; callers pass it through wxGetTranslation when they show it. The spaces around
// the words are part of the lookup key, so trimming them here would lose the translation.
const wxString& DeleteCaption()
{
    static const wxString caption = " Delete Toolbar ";
    return caption;
}

// Command 0 stands for a command without a picture and gets the generic one. The index is that of
// the program's image list, which MakeImageList copies in the same order, so it also holds for the
// dialog's list.
std::size_t CommandImage(std::size_t command) { return wxCmd2ImgList(static_cast<int>(command ? command : kGenericImage)); }

} // namespace

// Only command events and the dialog's own close can be caught here. Mouse, focus and size events
// do not travel from a child to its parent, so CreateControls binds those on the lists themselves.
wxBEGIN_EVENT_TABLE(ToolBarConfig, vdDialog)
    EVT_CLOSE(ToolBarConfig::OnClose)
    EVT_CHOICE(kToolbarChoiceId, ToolBarConfig::OnToolbarChoiceSelected)
    EVT_BUTTON(kDeleteToolbarId, ToolBarConfig::OnDeleteToolbarClicked)
    EVT_BUTTON(kAddId, ToolBarConfig::OnAddToolbarClicked)
    EVT_BUTTON(kUpId, ToolBarConfig::OnMoveUpClicked)
    EVT_BUTTON(kLeftId, ToolBarConfig::OnMoveLeftClicked)
    EVT_BUTTON(kRightId, ToolBarConfig::OnMoveRightClicked)
    EVT_BUTTON(kDownId, ToolBarConfig::OnMoveDownClicked)
    EVT_CHOICE(kCategoryId, ToolBarConfig::OnCatChoiceSelected)
    EVT_TEXT(kFindId, ToolBarConfig::OnFindTextUpdated)
    EVT_BUTTON(wxID_OK, ToolBarConfig::OnOKClicked)
    EVT_BUTTON(wxID_CANCEL, ToolBarConfig::OnCancelClicked)
    EVT_BUTTON(kDefaultsId, ToolBarConfig::OnDefaultClicked)
wxEND_EVENT_TABLE()

ToolBarConfig::ToolBarConfig(const CToolbarManager* manager, wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
{
    // Must come before Create, which fills the controls from the working copy that Init sets.
    Init(manager);
    Create(parent, id, caption, pos, size, style);
    PrepareCommandList();
}

// Runs the dialog modally over a copy of the caller's toolbars. The copy is written back only when
// the dialog ends with OK and something was changed; in every other case data stays as it was and
// the result is false, so the caller can skip saving.
bool ToolBarConfig::EditToolbars(const CToolbarManager& manager, wxWindow* parent, ToolbarDataMap& data)
{
    ToolBarConfig dialog(&manager, parent, kDialogId, _("Toolbar Customization"));
    // Init has already loaded the manager's toolbars; this puts the caller's map in their place as
    // the working copy, so the edits start from what was passed in.
    dialog.SetToolbardataLocal(data);
    if (dialog.ShowModal() != wxID_OK || !dialog.IsTBModified())
        return false;
    data = dialog.GetToolbarDataLocal();
    return true;
}

ToolBarConfig::~ToolBarConfig()
{
    // A tip still up outlives the dialog: it must not clear a pointer of a dialog that is gone.
    if (m_tip) {
        m_tip->SetTipWindowPtr(nullptr);
        m_tip->Close();
    }
    // The records hang on the rows as raw pointers, which the list control does not free. This has
    // to run while the control still exists, and the base class destroys the child windows only
    // after this body.
    DeleteCommandRows();
    // Both lists only borrow the image list, so they are made to let go of it before it is
    // deleted; otherwise they would hold a dangling pointer until they are destroyed themselves.
    if (m_toolBarItemListCtrl)
        m_toolBarItemListCtrl->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    if (m_commandListCtrl)
        m_commandListCtrl->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    if (imgList)
        imgList->RemoveAll();
    delete imgList;
}

void ToolBarConfig::Init(const CToolbarManager* manager)
{
    m_manager = manager;
    m_toolBarItemChoiceStrings.Clear();
    m_itemCategoryChoiceStrings.Clear();
    m_bIsModified = false;
    // A full copy, so edits cannot reach the manager's toolbars. Without a manager the dialog
    // starts with no toolbars at all.
    m_toolbarDataLocal = manager ? manager->GetToolbarDataMap() : ToolbarDataMap();
}

bool ToolBarConfig::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // Stops command events the dialog leaves unhandled or skips, such as those of Delete and
    // Defaults, from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    vdDialog::Create(parent, id, caption, pos, size, style, "dialog");
    // The order matters: InitializeUI writes into the controls CreateControls makes, and the size
    // hints need the finished sizer tree.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    InitializeUI();
    CentreOnScreen();
    return true;
}

// Builds the dialog's own small-image list: first every picture of the program's list, in the same
// order, so that command image indexes stay valid, then the separator's picture at the end.
void ToolBarConfig::MakeImageList()
{
    const unsigned scale = korta_util::GetScale();
    const int side = static_cast<int>(vd::VDScale(16));
    imgList = new wxImageList(side, side, true, 1);
    wxImageList* source = scale >= kLargeScale ? wxGetImgList(imagesNormal, sizeType32) : nullptr;
    // The 16-pixel list serves smaller scales and also stands in when there is no 32-pixel list.
    // If that is missing too, the copy loop below does not run.
    if (!source)
        source = wxGetImgList(imagesNormal, sizeType16);
    for (int i = 0; source && i < source->GetImageCount(); ++i)
        imgList->Add(source->GetBitmap(i));
    wxBitmap separator = vdBmpProvider::GetScaledBmp(VDBMP_MISC_SEPERATOR, scale, imagesNormal);
    // With 200 pictures copied, the separator gets index 200. If its bitmap cannot be had, the
    // last copied picture, 199, stands in, and with an empty list the index is 0 and not -1.
    m_seperatorImageIndex = static_cast<std::size_t>(
        separator.IsOk() ? imgList->Add(separator, wxColour(15, 0, 0)) : std::max(0, imgList->GetImageCount() - 1));
}

// Lays out three columns: the toolbar and its items on the left, the arrows in the middle, the
// commands on the right. The outer two grow with the window. No data is filled in here;
// InitializeUI does that afterwards.
void ToolBarConfig::CreateControls()
{
    MakeImageList();
    const unsigned scale = korta_util::GetScale();
    const auto picture = [scale](int command) { return vdBmpProvider::GetScaledBmp(command, scale, imagesNormal); };
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(1, 3, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(2);
    top->Add(grid, 1, wxGROW | wxALL, 5);

    auto* left = new wxBoxSizer(wxVERTICAL);
    grid->Add(left, 1, wxGROW);
    left->Add(new wxStaticText(this, wxID_STATIC, _(" Toolbar:")), 0, wxALL, 3);
    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(choiceRow, 0, wxGROW);
    m_toolBarItemChoice = new wxChoice(this, kToolbarChoiceId, wxDefaultPosition, wxSize(250, -1));
    choiceRow->Add(m_toolBarItemChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_delToolbarItemBtn = new wxBitmapButton(this, kDeleteToolbarId, picture(kDeleteImage));
    choiceRow->Add(m_delToolbarItemBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_toolBarItemListCtrl = new wxListCtrl(this, kToolbarListId, wxDefaultPosition, wxSize(250, -1),
                                           wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE);
    m_toolBarItemListCtrl->InsertColumn(0, _("Toolbar Items"), wxLIST_FORMAT_LEFT, 150);
    left->Add(m_toolBarItemListCtrl, 1, wxGROW | wxALL, 3);
    left->Add(new wxStaticText(this, wxID_STATIC, _("   New Toolbar:")), 0, wxALL, 3);
    auto* addRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(addRow, 0, wxGROW);
    m_addToolBarItemTextCtrl = new wxTextCtrl(this, kNewNameId, "", wxDefaultPosition, wxSize(150, -1));
    addRow->Add(m_addToolBarItemTextCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_addToolBarItemBtn = new wxButton(this, kAddId, _("Add"));
    addRow->Add(m_addToolBarItemBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* arrows = new wxBoxSizer(wxVERTICAL);
    grid->Add(arrows, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    m_moveUpBtn = new wxBitmapButton(this, kUpId, picture(kUpImage));
    m_moveLeftBtn = new wxBitmapButton(this, kLeftId,
                                       vdBmpProvider::GetScaledBmp(VDBMP_MISC_PREVIOUS_ARROW, scale, imagesNormal));
    m_moveRightBtn = new wxBitmapButton(this, kRightId,
                                        vdBmpProvider::GetScaledBmp(VDBMP_MISC_NEXT_ARROW, scale, imagesNormal));
    m_moveDownBtn = new wxBitmapButton(this, kDownId, picture(kDownImage));
    for (wxBitmapButton* b : {m_moveUpBtn, m_moveLeftBtn, m_moveRightBtn, m_moveDownBtn}) {
        arrows->Add(b, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5);
        // Nothing is selected yet. From here on EnableArrowButtons alone decides which arrows can
        // be pressed.
        b->Enable(false);
    }

    auto* right = new wxBoxSizer(wxVERTICAL);
    grid->Add(right, 1, wxGROW);
    right->Add(new wxStaticText(this, wxID_STATIC, _("Command Group:")), 0, wxALL, 3);
    m_itemCategoryChoice = new wxChoice(this, kCategoryId, wxDefaultPosition, wxSize(250, -1));
    right->Add(m_itemCategoryChoice, 0, wxGROW | wxALL, 3);
    m_commandListCtrl = new wxListCtrl(this, kCommandListId, wxDefaultPosition, wxSize(250, 350),
                                       wxLC_REPORT | wxLC_NO_SORT_HEADER | wxBORDER_NONE);
    m_commandListCtrl->InsertColumn(0, _("Command"), wxLIST_FORMAT_LEFT, 150);
    m_commandListCtrl->InsertColumn(1, _("Group"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    right->Add(m_commandListCtrl, 1, wxGROW | wxALL, 3);
    right->Add(new wxStaticText(this, wxID_STATIC, ""), 0, wxALL, 3);
    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(findRow, 0, wxGROW);
    findRow->Add(new wxStaticText(this, wxID_STATIC, _("Find Command: ")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_findCommTextCtrl = new wxTextCtrl(this, kFindId, "", wxDefaultPosition, wxSize(140, -1));
    findRow->Add(m_findCommTextCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    top->Add(bottom, 0, wxGROW | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    m_okBtn = new wxButton(this, wxID_OK, _("&OK"));
    m_cancelBtn = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    buttons->AddButton(m_okBtn);
    buttons->AddButton(m_cancelBtn);
    // Puts the added buttons into the platform's usual order, so it must follow the last
    // AddButton.
    buttons->Realize();
    bottom->Add(buttons, 1, wxGROW);
    m_defaultsBtn = new wxButton(this, kDefaultsId, _("Defaults"));
    bottom->Add(m_defaultsBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // SetImageList leaves ownership with the dialog, which is what lets two lists share one image
    // list. AssignImageList would have a list delete it, and the destructor would then delete it
    // again.
    m_toolBarItemListCtrl->SetImageList(imgList, wxIMAGE_LIST_SMALL);
    m_commandListCtrl->SetImageList(imgList, wxIMAGE_LIST_SMALL);

    // A press in a list lets its arrows act on the row it chose; entering a list follows its selection.
    m_toolBarItemListCtrl->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Keeps the only column narrower than the list as the window is resized: a width of 250
        // gives a column of 220.
        m_toolBarItemListCtrl->SetColumnWidth(0, e.GetSize().GetWidth() - 30);
        e.Skip();
    });
    for (const auto& press : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN}) {
        m_toolBarItemListCtrl->Bind(press, [this](wxMouseEvent& e) {
            e.Skip();
            // Deferred until the press has been handled, because the list moves the focus and the
            // selection only after this handler has skipped the event. Asked at once,
            // EnableArrowButtons would see the state before the press.
            CallAfter([this] { EnableArrowButtons(true, false); });
        });
        m_commandListCtrl->Bind(press, [this](wxMouseEvent& e) {
            e.Skip();
            CallAfter([this] { EnableArrowButtons(false, true); });
        });
    }
    for (wxListCtrl* list : {m_toolBarItemListCtrl, m_commandListCtrl})
        list->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            // Both flags are false, so merely entering a list, by the Tab key for example, enables
            // arrows only if a row is already selected there.
            CallAfter([this] { EnableArrowButtons(false, false); });
        });
}

// Appends to the choice strings without clearing them, so callers must hand them over empty: Init
// does so before the first fill and OnDefaultClicked before the next. Otherwise the toolbar names
// would be listed twice.
void ToolBarConfig::InitializeUI()
{
    // The map runs in rising key order, which is therefore the order of the names in the choice.
    for (const auto& [key, toolbar] : m_toolbarDataLocal)
        m_toolBarItemChoiceStrings.Add(toolbar.m_toolbarName);
    FillDataInToolbarSection();
    FillDataInCommandsSection();
}

void ToolBarConfig::FillDataInToolbarSection()
{
    m_toolBarItemChoice->Clear();
    m_toolBarItemChoice->Append(m_toolBarItemChoiceStrings);
    if (m_toolBarItemChoice->GetCount() > 0)
        m_toolBarItemChoice->SetSelection(0);
    // Selecting an entry from code sends no choice event, so OnToolbarChoiceSelected does not run
    // and the item list has to be filled here.
    FillToolbarItems(m_toolBarItemChoice->GetStringSelection());
}

// Shows the named toolbar's items, one row for each item in the same order. The move handlers rely
// on this, as they use row numbers as item positions.
void ToolBarConfig::FillToolbarItems(const wxString& name)
{
    // An empty or unknown name returns before the rows are cleared, so the old rows stay. A caller
    // that may have removed the last toolbar must clear the list itself, as OnDeleteToolbarClicked
    // does.
    if (name.empty())
        return;
    const auto it = FindTBDataItem(m_toolbarDataLocal, name);
    if (it == m_toolbarDataLocal.end())
        return;
    m_toolBarItemListCtrl->DeleteAllItems();
    const std::vector<CToolbarItem>& items = it->second.m_toolbarItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CToolbarItem& item = items[i];
        // The separator test comes first, so a separator gets its own picture even if it is also
        // marked as having no bitmap. An item without a bitmap gets the generic picture, and the
        // rest use their stored index.
        const std::size_t image = item.m_seperator         ? m_seperatorImageIndex
                                  : item.m_bitmapImageNone ? wxCmd2ImgList(kGenericImage)
                                                           : item.m_bitmapImageIndex;
        m_toolBarItemListCtrl->InsertItem(static_cast<long>(i), wxGetTranslation(item.m_displayLabel),
                                          static_cast<int>(image));
    }
    m_toolBarItemListCtrl->SetColumnWidth(0, m_toolBarItemListCtrl->GetSize().GetWidth() - 20);
}

// Rebuilds both lists from the working copy and the filters, which drops the selection in both.
// The up and down moves call FillToolbarItems alone instead, so the command list keeps its rows
// and selection.
void ToolBarConfig::Refreshall()
{
    FillToolbarItems(m_toolBarItemChoice->GetStringSelection());
    PrepareCommandList();
}

// Enables the arrows of the list that has the focus: up, down and right for the toolbar's items,
// left for the commands. A flag stands for a press just made in that list and counts even if no
// row is selected. With the focus in neither list all four are disabled.
void ToolBarConfig::EnableArrowButtons(bool bToolbarListClicked, bool bCommandListClicked)
{
    if (!m_toolBarItemListCtrl || !m_commandListCtrl || !m_moveUpBtn || !m_moveDownBtn || !m_moveLeftBtn ||
        !m_moveRightBtn)
        return;
    const wxWindow* focus = wxWindow::FindFocus();
    const bool toolbarSide = focus == m_toolBarItemListCtrl &&
                             (m_toolBarItemListCtrl->GetSelectedItemCount() > 0 || bToolbarListClicked);
    const bool commandSide =
        focus == m_commandListCtrl && (m_commandListCtrl->GetSelectedItemCount() > 0 || bCommandListClicked);
    m_moveUpBtn->Enable(toolbarSide);
    m_moveDownBtn->Enable(toolbarSide);
    m_moveRightBtn->Enable(toolbarSide);
    m_moveLeftBtn->Enable(commandSide);
}

void ToolBarConfig::FillDataInCommandsSection()
{
    m_itemCategoryChoiceStrings.Clear();
    m_itemCategoryChoiceStrings.Add(_("All Commands"));
    // The groups are listed in translated form, so the selected text PrepareCommandList reads back
    // is translated too.
    for (const wxString& group : ToolbarCommandGroups())
        m_itemCategoryChoiceStrings.Add(wxGetTranslation(group));
    m_itemCategoryChoice->Clear();
    m_itemCategoryChoice->Append(m_itemCategoryChoiceStrings);
    m_itemCategoryChoice->SetSelection(0);
    PrepareCommandList();
}

// Frees the records before removing the rows, since the row data holds the only pointers to them.
// Any code that empties the command list must come through here, or the records leak.
void ToolBarConfig::DeleteCommandRows()
{
    if (!m_commandListCtrl)
        return;
    for (long i = 0; i < m_commandListCtrl->GetItemCount(); ++i)
        delete reinterpret_cast<CommandObject*>(m_commandListCtrl->GetItemData(i));
    m_commandListCtrl->DeleteAllItems();
}

// Rebuilds the command list from the chosen group and the find text together. It runs at every
// change of either, so each keystroke in the find field frees all the records and makes new ones.
void ToolBarConfig::PrepareCommandList()
{
    if (!m_commandListCtrl || !m_itemCategoryChoice || !m_findCommTextCtrl)
        return;
    DeleteCommandRows();
    const wxString category = m_itemCategoryChoice->GetStringSelection();
    // Compared with the translated label because that is what the choice holds. An empty selection
    // counts as all groups.
    const bool all = category.empty() || category == _("All Commands");
    long row = 0;
    for (const stToolbarCommandRow& r : ToolbarCommandRows(category, all, m_findCommTextCtrl->GetValue())) {
        const int image = static_cast<int>(r.separator ? m_seperatorImageIndex : CommandImage(r.imageCommand));
        const long at = m_commandListCtrl->InsertItem(row++, r.record.strLabel, image);
        m_commandListCtrl->SetItem(at, 1, r.group);
        // Each row owns its own copy of the command record, which OnMoveLeftClicked reads back and
        // DeleteCommandRows deletes.
        m_commandListCtrl->SetItemPtrData(at, reinterpret_cast<wxUIntPtr>(new CommandObject(r.record)));
    }
}

// Returns the selected rows in rising order, as the search from -1 goes down the list and ends
// when it returns -1. The move handlers depend on that order for front(), back() and their walk
// from the end.
std::vector<long> ToolBarConfig::Selected(wxListCtrl* list)
{
    std::vector<long> rows;
    for (long i = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = list->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(i);
    return rows;
}

// Looks up the toolbar selected in the choice. The iterator points into the working copy, so
// changes through it are edits at once. It is end() when no toolbar matches, and callers must test
// for that before using it.
ToolbarDataMap::iterator ToolBarConfig::Chosen()
{
    return FindTBDataItem(m_toolbarDataLocal, m_toolBarItemChoice->GetStringSelection());
}

void ToolBarConfig::OnClose(wxCloseEvent&) { EndModal(wxID_CANCEL); }

void ToolBarConfig::OnToolbarChoiceSelected(wxCommandEvent&)
{
    FillToolbarItems(m_toolBarItemChoice->GetStringSelection());
    PrepareCommandList();
}

void ToolBarConfig::OnAddToolbarClicked(wxCommandEvent&)
{
    const wxString name = m_addToolBarItemTextCtrl->GetLineText(0);
    if (name.empty())
        return;
    // The match ignores case, so "main" is refused when "Main" exists. Toolbars are looked up by
    // name throughout the dialog, so two with one name could not be told apart.
    if (m_toolBarItemChoice->FindString(name, false) != wxNOT_FOUND) {
        Answer(_("Toolbar") + " \"" + name + "\"" + _(" already exists."), _("Toolbar Exists!"),
               wxOK | wxICON_EXCLAMATION);
        return;
    }
    if (name.find_first_of(" \t") != wxString::npos) {
        Answer(_("Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."), _("Warning"),
               wxOK | wxICON_EXCLAMATION);
        return;
    }
    CToolbar toolbar;
    toolbar.m_toolbarName = name;
    // One above the largest key: the new toolbar never replaces another and comes last.
    const int key = m_toolbarDataLocal.empty() ? 0 : m_toolbarDataLocal.rbegin()->first + 1;
    m_toolbarDataLocal[key] = toolbar;
    m_toolBarItemChoice->Append(name);
    m_toolBarItemChoice->SetSelection(m_toolBarItemChoice->FindString(name, false));
    Refreshall();
    m_bIsModified = true;
}

void ToolBarConfig::OnDeleteToolbarClicked(wxCommandEvent& event)
{
    event.Skip();
    if (m_toolBarItemChoice->GetCount() == 0)
        return;
    const auto it = Chosen();
    if (it == m_toolbarDataLocal.end())
        return;
    const wxString& id = it->second.m_toolbarID;
    // Built-in toolbars are recognised by their id, not by their name, and the word chosen here
    // only fills the message. An empty result means the toolbar may be deleted.
    const wxString builtIn = id == CToolbarManager::kMainToolbarId    ? "Main"
                             : id == CToolbarManager::kMergeToolbarId ? "Merge"
                             : id == CToolbarManager::kDisplayToolbarId ? "Display"
                                                                        : "";
    if (!builtIn.empty()) {
        Answer(wxString::Format(_("Deleting the \"%s\" toolbar is not permitted!"), builtIn), wxGetTranslation(DeleteCaption()),
               wxOK | wxICON_EXCLAMATION);
        return;
    }
    // A copy, not a reference: the name is needed to find the entry in the choice after erase has
    // destroyed the toolbar.
    const wxString name = it->second.m_toolbarName;
    if (Answer(_("Are you sure you want to delete the") + " \"" + name + "\"" + _(" toolbar?"), wxGetTranslation(DeleteCaption()),
               wxYES_NO) != wxID_YES)
        return;
    m_toolbarDataLocal.erase(it);
    m_toolBarItemChoice->Delete(static_cast<unsigned>(m_toolBarItemChoice->FindString(name, false)));
    if (m_toolBarItemChoice->GetCount() > 0)
        m_toolBarItemChoice->SetSelection(0);
    // Needed when the last toolbar has gone: Refreshall then passes an empty name, and
    // FillToolbarItems would leave the deleted toolbar's rows on show.
    m_toolBarItemListCtrl->DeleteAllItems();
    Refreshall();
    m_bIsModified = true;
}

void ToolBarConfig::OnMoveLeftClicked(wxCommandEvent&)
{
    const auto it = Chosen();
    if (it == m_toolbarDataLocal.end())
        return;
    const std::vector<long> at = Selected(m_toolBarItemListCtrl);
    // The commands go in at the first selected item of the toolbar, or at the top when none is
    // selected.
    const unsigned pos = at.empty() ? 0 : static_cast<unsigned>(at.front());
    unsigned k = 0;
    // The rising offset keeps the commands in their list order: with toolbar row 3 selected,
    // command rows 2 and 5 are added at positions 3 and 4. A row without a record is skipped and
    // uses up no position.
    for (long row : Selected(m_commandListCtrl)) {
        const auto* record = reinterpret_cast<const CommandObject*>(m_commandListCtrl->GetItemData(row));
        if (!record)
            continue;
        CToolbarItem item;
        // The record is copied into the item because Refreshall below deletes the one the row
        // holds.
        item.m_commandObject = *record;
        item.Initialize([](int command) { return wxCmd2ImgList(command); });
        it->second.AddItem(item, pos + k++);
    }
    Refreshall();
    m_bIsModified = true;
    EnableArrowButtons(false, false);
}

void ToolBarConfig::OnMoveRightClicked(wxCommandEvent&)
{
    const std::vector<long> rows = Selected(m_toolBarItemListCtrl);
    const auto it = Chosen();
    if (rows.empty() || it == m_toolbarDataLocal.end())
        return;
    // Removes from the last row to the first, so the positions still to come stay valid. With rows
    // 1 and 3 selected, removing 1 first would shift the other item to 2, and removing 3 would
    // then take the wrong one.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        it->second.RemoveItem(static_cast<unsigned>(*r));
    Refreshall();
    m_bIsModified = true;
    EnableArrowButtons(false, false);
}

void ToolBarConfig::OnMoveUpClicked(wxCommandEvent&)
{
    const std::vector<long> rows = Selected(m_toolBarItemListCtrl);
    const auto it = Chosen();
    // If the first item is among the selected ones, nothing moves at all: with rows 0 and 4
    // selected, row 4 stays too. The selected rows thus keep their distances.
    if (rows.empty() || it == m_toolbarDataLocal.end() || rows.front() == 0)
        return;
    // From the top down: for rows 2 and 3, item 2 goes to 1 and then item 3 to 2, so a selected
    // block moves up as a whole.
    for (long i : rows)
        it->second.MoveItemUp(static_cast<unsigned>(i));
    FillToolbarItems(it->second.m_toolbarName);
    // The refill has dropped the selection, so each moved item is selected again one row higher,
    // and the next press moves the same items on.
    for (long i : rows)
        m_toolBarItemListCtrl->SetItemState(i - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_toolBarItemListCtrl->EnsureVisible(rows.front() - 1);
    m_bIsModified = true;
}

void ToolBarConfig::OnMoveDownClicked(wxCommandEvent&)
{
    const std::vector<long> rows = Selected(m_toolBarItemListCtrl);
    const auto it = Chosen();
    if (rows.empty() || it == m_toolbarDataLocal.end())
        return;
    const long n = m_toolBarItemListCtrl->GetItemCount();
    // The counterpart of the top-row test in OnMoveUpClicked: with the last item selected nothing
    // moves and nothing is marked as modified; the list only scrolls to its end.
    if (rows.back() == n - 1) {
        m_toolBarItemListCtrl->EnsureVisible(n - 1);
        return;
    }
    // From the bottom up, the reverse of OnMoveUpClicked. For rows 1 and 2, item 2 goes to 3 and
    // then item 1 to 2. Starting with row 1 would put that item at 2, and the next step would
    // carry it on to 3.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        it->second.MoveItemDown(static_cast<unsigned>(*r));
    FillToolbarItems(it->second.m_toolbarName);
    for (long i : rows)
        m_toolBarItemListCtrl->SetItemState(i + 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (rows.back() + 1 < n)
        m_toolBarItemListCtrl->EnsureVisible(rows.back() + 1);
    m_bIsModified = true;
}

void ToolBarConfig::OnCatChoiceSelected(wxCommandEvent&) { PrepareCommandList(); }

void ToolBarConfig::OnFindTextUpdated(wxCommandEvent&) { PrepareCommandList(); }

void ToolBarConfig::OnOKClicked(wxCommandEvent&) { EndModal(wxID_OK); }

void ToolBarConfig::OnCancelClicked(wxCommandEvent&)
{
    // Drops the mark of any edits made so far. EditToolbars also tests the result code, so the
    // caller's data stays untouched either way.
    m_bIsModified = false;
    EndModal(wxID_CANCEL);
}

// Regenerates the toolbars in the working copy only, so Cancel still discards the result. The
// refill selects the first toolbar and all command groups again, but leaves the find text, which
// goes on filtering the command list.
void ToolBarConfig::OnDefaultClicked(wxCommandEvent& event)
{
    event.Skip();
    if (m_manager)
        m_manager->GenerateDefaultToolbars(m_toolbarDataLocal);
    m_bIsModified = true;
    m_toolBarItemChoiceStrings.Clear();
    InitializeUI();
}

void ToolBarConfig::OnCommandListMouseMove(wxMouseEvent& event)
{
    // Only a row the user can see under the pointer brings a tip.
    if (!m_commandListCtrl || !wxRect(m_commandListCtrl->GetClientSize()).Contains(event.GetPosition()))
        return;
    int flags = 0;
    const long row = m_commandListCtrl->HitTest(event.GetPosition(), flags);
    if (row < 0 || row >= m_commandListCtrl->GetItemCount())
        return;
    // Only one tip is up at a time. The old one is cut off from m_tip before it is closed, so that
    // its end cannot clear the pointer once the new tip is stored there.
    if (m_tip) {
        m_tip->SetTipWindowPtr(nullptr);
        m_tip->Close();
        m_tip = nullptr;
    }
    constexpr int kTipWidth = 100, kTipHeight = 20;
    m_tip = new wxTipWindow(nullptr, m_commandListCtrl->GetItemText(row, 0), kTipWidth, &m_tip);
    // The tip goes once the pointer leaves the rectangle it came up in.
    const wxPoint at = m_commandListCtrl->ClientToScreen(event.GetPosition());
    m_tip->SetBoundingRect(wxRect(at, wxSize(kTipWidth, kTipHeight)));
}
