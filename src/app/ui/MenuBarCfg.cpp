// The menu customisation dialog: its controls and their layout, the image list both command lists share, the
// Defaults button and the close box.
#include "app/ui/MenuBarCfg.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/ui/ResDefMenubars.h"
#include "commands/CommandIds.h"
#include "foundation/files/UserFolders.h"
#include "foundation/files/WholeFile.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/BuiltInImages.h"
#include "foundation/ui/ResImgLists.h"
#include "widgets/ui/BmpIds.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Padding in pixels that CreateControls puts round the cells, the buttons and the labelled rows,
// so one change here shifts the whole layout evenly.
constexpr int kBorder = 5;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MenuBarCfg, wxDialog);

// Button clicks and menu commands are different event types, so the wxID_ANY entry for EVT_MENU
// takes the commands of menus without swallowing the EVT_BUTTON entries. The handler behind it has
// to tell the ids apart itself.
wxBEGIN_EVENT_TABLE(MenuBarCfg, wxDialog)
    EVT_CLOSE(MenuBarCfg::OnClose)
    EVT_LIST_BEGIN_LABEL_EDIT(MenuBarCfg::kEntryListId, MenuBarCfg::OnBeginEditMenuItemLabel)
    EVT_LIST_END_LABEL_EDIT(MenuBarCfg::kEntryListId, MenuBarCfg::OnEditMenuItemLabel)
    EVT_TEXT(MenuBarCfg::kFindId, MenuBarCfg::OnFindTextUpdated)
    EVT_BUTTON(MenuBarCfg::kOkId, MenuBarCfg::OnOkButtonClick)
    EVT_BUTTON(MenuBarCfg::kCancelId, MenuBarCfg::OnCancelButtonClick)
    EVT_BUTTON(MenuBarCfg::kDefaultsId, MenuBarCfg::OnDefaultClicked)
    EVT_CHOICE(MenuBarCfg::kCategoryId, MenuBarCfg::OnCatChoiceSelected)
    EVT_BUTTON(MenuBarCfg::kRenameMenuId, MenuBarCfg::OnRenameMenuButtonClick)
    EVT_TREE_BEGIN_LABEL_EDIT(MenuBarCfg::kTreeId, MenuBarCfg::OnTreeLabelBeginEdit)
    EVT_TREE_END_LABEL_EDIT(MenuBarCfg::kTreeId, MenuBarCfg::OnTreeLabelEndEdit)
    EVT_BUTTON(MenuBarCfg::kAddMenuId, MenuBarCfg::OnAddMenuButtonClick)
    EVT_BUTTON(MenuBarCfg::kDeleteMenuId, MenuBarCfg::OnDeleteMenuButtonClick)
    EVT_BUTTON(MenuBarCfg::kUpMenuId, MenuBarCfg::OnUpMenuButtonClick)
    EVT_BUTTON(MenuBarCfg::kDownMenuId, MenuBarCfg::OnDownMenuButtonClick)
    EVT_BUTTON(MenuBarCfg::kAddEntryId, MenuBarCfg::OnMoveLeftClick)
    EVT_BUTTON(MenuBarCfg::kRemoveEntryId, MenuBarCfg::OnMoveRightClick)
    EVT_BUTTON(MenuBarCfg::kUpEntryId, MenuBarCfg::OnMoveUpClick)
    EVT_BUTTON(MenuBarCfg::kDownEntryId, MenuBarCfg::OnMoveDownClick)
    EVT_BUTTON(MenuBarCfg::kRenameEntryId, MenuBarCfg::OnRenameCommandButtonClick)
    EVT_TREE_ITEM_RIGHT_CLICK(MenuBarCfg::kTreeId, MenuBarCfg::OnTreeCtrlRightClick)
    EVT_MENU(wxID_ANY, MenuBarCfg::OnMenuCommand)
    EVT_TREE_SEL_CHANGED(MenuBarCfg::kTreeId, MenuBarCfg::OnSelChanged)
wxEND_EVENT_TABLE()

MenuBarCfg::MenuBarCfg(wxWindow* parent, const CommandObjectMap& menuMap, wxWindowID id, const wxString& caption,
                       const wxPoint& pos, const wxSize& size, long style)
    : m_menuMap(&menuMap)
{
    // m_menuMap is already set by the initialiser list here, and it has to be: Init reads the
    // user's menu document through it, and Create takes the pictures and the command rows from it.
    // The dialog keeps a pointer and no copy, so the caller's map must outlive it.
    Init();
    Create(parent, id, caption, pos, size, style);
}

// Runs before the base class destroys the child windows, so both lists still exist and can be
// detached. A dialog that was default-constructed and never created has null pointers here; the
// checks skip the lists and deleting a null image list does nothing.
MenuBarCfg::~MenuBarCfg()
{
    // The lists must not paint from an image list that is gone.
    if (m_menuCommandListCtrl)
        m_menuCommandListCtrl->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    if (m_commandListCtrl)
        m_commandListCtrl->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    delete imgList;
}

bool MenuBarCfg::EditMenus(wxWindow* parent, const CommandObjectMap& menuMap)
{
    MenuBarCfg dialog(parent, menuMap, kDialogId, _("Menu Configuration"));
    // The result of ShowModal is not needed: Wrote tells whether OK reached the menu file, which
    // is what the caller has to know. The dialog lives on the stack, so menuMap need only stay
    // valid for this call.
    dialog.ShowModal();
    return dialog.Wrote();
}

// Shared by both constructors. It puts the label-editing state back to nothing in progress and
// loads the document that the tree is later built from and written into.
void MenuBarCfg::Init()
{
    m_bCalledFromAddMenu = false;
    m_bCalledFromRenameMenu = false;
    m_customItemdata = nullptr;
    m_nIdxTreeCtrl = wxTreeItemId();
    m_catChStrArr.clear();
    m_commandsInUseStrings.clear();
    m_RemovedMenus.clear();
    m_menuConfigdoc = UserDocument();
}

korta_util::XmlDocPtr MenuBarCfg::UserDocument() const
{
    // What the menu bar shows of the file, so that a damaged file is edited as the user sees it.
    std::string bytes;
    korta_util::ReadFileBytes(korta_util::GetMenuConfigXmlPath(), bytes, 0);
    // A named static gives both branches of the conditional below the same const lvalue type, so
    // the map is passed by reference. A temporary in its place would make the expression copy the
    // whole command map.
    static const CommandObjectMap kNoCommands;
    return korta_util::MenuDocumentAsShown(bytes, m_menuMap ? *m_menuMap : kNoCommands);
}

bool MenuBarCfg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style)
{
    // Keeps command events from travelling on to the parent window, so a button or menu id used in
    // this dialog cannot set off a handler of the frame behind it.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // The sizer can give the smallest size only once the controls are in it, and centring needs
    // the final size, hence the order controls, size hints, centre.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Needs the category choice, the command list and the image indices, all made by
    // CreateControls.
    FillDataInCommandsSection();
    // Cleared after the controls are filled, so that nothing done to the flag while the dialog was
    // being built counts as a change by the user.
    m_bIsModified = false;
    SetTitle(_("Menu Configuration"));
    return true;
}

void MenuBarCfg::CreateControls()
{
    const unsigned scale = korta_util::GetScale();
    const auto command = [scale](int id) { return vdBmpProvider::GetScaledBmp(id, scale, imagesNormal); };
    const auto general = [scale](VDBMP_ID id) { return vdBmpProvider::GetScaledBmp(id, scale, imagesNormal); };
    const auto named = [scale](const char* name) { return korta_util::GetBitmapFromName(name, scale); };
    const auto button = [this](int id, const wxBitmap& bitmap) {
        return new wxBitmapButton(this, id, bitmap, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    };

    m_mainVBoxSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_mainVBoxSizer);
    // Five columns: menu tree, its buttons, entry list, its buttons, available commands. Extra
    // width goes to the entry list (column 2) and the commands (column 4), extra height to the
    // first row. Cells are filled strictly in the order of the Add calls, so moving one call
    // shifts everything after it.
    auto* grid = new wxFlexGridSizer(3, 5, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(2);
    grid->AddGrowableCol(4);
    m_mainVBoxSizer->Add(grid, 1, wxEXPAND | wxALL, kBorder);

    m_menuTreeCtrl = new wxTreeCtrl(this, kTreeId, wxDefaultPosition, wxSize(200, 400),
                                    wxTR_HAS_BUTTONS | wxTR_EDIT_LABELS | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SIMPLE);
    grid->Add(m_menuTreeCtrl, 0, wxEXPAND | wxALL, kBorder);

    const auto column = [grid](std::initializer_list<wxBitmapButton*> buttons) {
        auto* box = new wxBoxSizer(wxVERTICAL);
        for (wxBitmapButton* b : buttons)
            box->Add(b, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
        grid->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    };
    m_upMenuBmpBtn = button(kUpMenuId, command(ID_EDIT_PREVIOUS_DIFFERENCE));
    m_addMenuBmpBtn = button(kAddMenuId, named("ADD_16"));
    m_renMenuBmpBtn = button(kRenameMenuId, named("MENU_RENAME_PNG"));
    m_delMenuBmpBtn = button(kDeleteMenuId, command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
    m_downMenuBmpBtn = button(kDownMenuId, command(ID_EDIT_NEXT_DIFFERENCE));
    column({m_upMenuBmpBtn, m_addMenuBmpBtn, m_renMenuBmpBtn, m_delMenuBmpBtn, m_downMenuBmpBtn});

    // The style leaves out wxLC_SINGLE_SEL, so several entries can be selected at once; the
    // handlers for adding, removing and moving therefore work on lists of rows.
    m_menuCommandListCtrl = new wxListCtrl(this, kEntryListId, wxDefaultPosition, wxSize(200, 400), wxLC_REPORT);
    m_menuCommandListCtrl->InsertColumn(0, _("Menu Commands"), wxLIST_FORMAT_LEFT, 180);
    grid->Add(m_menuCommandListCtrl, 1, wxEXPAND | wxALL, kBorder);

    m_upMenuCommBmpBtn = button(kUpEntryId, command(ID_EDIT_PREVIOUS_DIFFERENCE));
    m_leftMenuCommBmpBtn = button(kAddEntryId, general(VDBMP_MISC_PREVIOUS_ARROW));
    m_renMenuCommBmpBtn = button(kRenameEntryId, named("MENU_RENAME_PNG"));
    m_rightMenuCommBmpBtn = button(kRemoveEntryId, general(VDBMP_MISC_NEXT_ARROW));
    m_downMenuCommBmpBtn = button(kDownEntryId, command(ID_EDIT_NEXT_DIFFERENCE));
    column({m_upMenuCommBmpBtn, m_leftMenuCommBmpBtn, m_renMenuCommBmpBtn, m_rightMenuCommBmpBtn, m_downMenuCommBmpBtn});

    auto* commands = new wxBoxSizer(wxVERTICAL);
    auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    categoryRow->Add(new wxStaticText(this, wxID_STATIC, _("Category:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_catChoice = new wxChoice(this, kCategoryId);
    categoryRow->Add(m_catChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    commands->Add(categoryRow, 0, wxEXPAND);
    m_commandListCtrl = new wxListCtrl(this, kCommandListId, wxDefaultPosition, wxSize(200, 290), wxLC_REPORT);
    m_commandListCtrl->InsertColumn(0, _("Command"), wxLIST_FORMAT_LEFT, 150);
    m_commandListCtrl->InsertColumn(1, _("Group"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    // The untitled column of width 0 carries each command's full text form. OnMoveLeftClick reads
    // it back from there to build the new menu entry, so the column must stay at index 2 even
    // though the user does not see it.
    m_commandListCtrl->InsertColumn(2, wxEmptyString, wxLIST_FORMAT_LEFT, 0);
    m_commandListCtrl->SetColumnWidth(2, 0);
    commands->Add(m_commandListCtrl, 1, wxEXPAND | wxALL, kBorder);
    grid->Add(commands, 1, wxEXPAND);

    // Fills the first four cells of the second row, which puts the find field in column 4, right
    // under the commands. With five more spacers below for the last row the count is 5 + 4 + 1 + 5
    // = 15, exactly the 3 by 5 grid.
    for (int i = 0; i < 4; ++i)
        grid->AddStretchSpacer();
    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    findRow->Add(new wxStaticText(this, wxID_STATIC, _("Find Command:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_findCommTxt = new wxTextCtrl(this, kFindId, wxEmptyString, wxDefaultPosition, wxSize(140, -1));
    findRow->Add(m_findCommTxt, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    grid->Add(findRow, 0, wxEXPAND);
    for (int i = 0; i < 5; ++i)
        grid->AddStretchSpacer();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_okBtn = new wxButton(this, kOkId, _("&OK"));
    m_cancelBtn = new wxButton(this, kCancelId, _("&Cancel"));
    m_defaultsBtn = new wxButton(this, kDefaultsId, _("Defaults"));
    for (wxButton* b : {m_okBtn, m_cancelBtn, m_defaultsBtn})
        buttons->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_mainVBoxSizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kBorder);

    // The pictures come before any row is made, because rows store indices that ImageOf looks up
    // in the map filled here.
    MakeImageList();
    // SetImageList leaves ownership with the dialog. AssignImageList would hand the one list to
    // two controls, and each would delete it.
    m_menuCommandListCtrl->SetImageList(imgList, wxIMAGE_LIST_SMALL);
    m_commandListCtrl->SetImageList(imgList, wxIMAGE_LIST_SMALL);
    CreateMenuTree();
}

void MenuBarCfg::MakeImageList()
{
    const unsigned scale = korta_util::GetScale();
    const int side = static_cast<int>(vd::VDScale(16));
    imgList = new wxImageList(side, side, true, 1);
    const auto add = [this, side](wxBitmap bitmap) {
        // An image list holds pictures of one size. If side is 24, a bitmap of 16 by 16 is scaled
        // up to 24 by 24 before it is added.
        if (bitmap.GetWidth() != side || bitmap.GetHeight() != side) {
            wxImage image = bitmap.ConvertToImage();
            bitmap = wxBitmap(image.Rescale(side, side, wxIMAGE_QUALITY_HIGH));
        }
        return imgList->Add(bitmap);
    };
    // One picture per image field: commands sharing a picture show the one copy.
    if (m_menuMap)
        for (const auto& [name, text] : *m_menuMap) {
            const CommandObject command = korta_util::StringToCommandObject(text);
            // The number serves as a test: "0", an empty field and text that does not start with
            // digits give 0 and are passed over. The map key stays the field's text, and the
            // picture is fetched by the command's own number.
            const long number = std::wcstol(command.strBitmapFile.wc_str(), nullptr, 10);
            if (number == 0 || mapBitmapIndex.count(command.strBitmapFile))
                continue;
            // The first command with a given field supplies the picture for the others. If its
            // bitmap is not valid, the field stays out of the map and a later command with the
            // same field gets its turn.
            const wxBitmap bitmap = vdBmpProvider::GetScaledBmp(korta_util::CommandNumber(command), scale, imagesNormal);
            if (bitmap.IsOk())
                mapBitmapIndex[command.strBitmapFile] = add(bitmap);
        }
    // These two keys are translated words, so lookups must go through the same _() texts. They are
    // added last: with no command pictures at all, "none" gets index 0 and "separator" index 1.
    mapBitmapIndex[_("none")] = add(korta_util::GetBitmapFromName("NONE_16", scale));
    mapBitmapIndex[_("separator")] = add(korta_util::GetBitmapFromName("SEPARATOR_PNG", scale));
}

// Callers turn a picture field of "0" into the "none" key before they ask, since MakeImageList
// leaves such fields out of the map.
int MenuBarCfg::ImageOf(const wxString& key)
{
    // A field the map does not hold shows the list's first picture, as a lookup that adds it would.
    const auto found = mapBitmapIndex.find(key);
    return found == mapBitmapIndex.end() ? 0 : found->second;
}

// Ends the modal loop without asking about changes; m_bWrote stays false, so EditMenus reports
// that nothing was written. EndModal is valid only while the dialog is shown modally.
void MenuBarCfg::OnClose(wxCloseEvent&) { EndModal(wxID_CANCEL); }

void MenuBarCfg::OnDefaultClicked(wxCommandEvent&)
{
    // Both answers are copied out of the question dialog, which is destroyed at the end of the
    // inner block, before the tree is rebuilt.
    bool restoreDefaults = false;
    bool removeUser = false;
    {
        ResDefMenubars question(nullptr, this, kRestoreQuestionId, _("Restore Default Menus"), wxDefaultPosition,
                                wxSize(400, 300));
        if (question.ShowModal() != wxID_OK)
            return;
        restoreDefaults = question.itemRestoreDefaults->GetValue();
        removeUser = question.itemRemoveUser->GetValue();
    }
    // Removing the user's menus outranks restoring: with both boxes ticked the plain default
    // document is used. With only the restore box ticked, the defaults are joined with the user's
    // menus read again from the file, so edits made in the tree since it was filled are not
    // carried over.
    if (!restoreDefaults && !removeUser)
        return;
    // The source is made in memory: nothing is left behind in the user's folder, and the menu file changes only
    // at OK.
    korta_util::XmlDocPtr source =
        removeUser ? korta_util::DefaultMenuDocument() : korta_util::DefaultMenusWithUserMenus(UserDocument().get());
    // Without a document the dialog keeps its present tree and m_menuConfigdoc, and is not marked
    // as modified.
    if (!source)
        return;
    // Document and tree are replaced together, because OK writes the tree into this document.
    m_menuConfigdoc = std::move(source);
    // Deleting the items also deletes their vdxTreeItemData payloads, which the tree control owns.
    m_menuTreeCtrl->DeleteAllItems();
    CreateMenuTree();
    m_bIsModified = true;
}
