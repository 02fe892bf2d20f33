// The browser's event bindings, its controls and layout, their enabled states and labels, the list columns, the
// tree switch, and the window's making and going.
#include "net/ui/NetBrowserDialog.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/NetThreadFileBased.h"
#include "net/ui/NetControls.h"
#include "net/ui/NetImages.h"
#include "net/ui/NetTreeControl.h"

using namespace korta;

// All worker results share one event type, and the id tells which command they answer. Entries are
// tried from top to bottom, so the wxID_ANY entry further down must stay behind the specific ones
// or it would take their events first. A new result needs its line above it.
#define NET_PROTOCOL_EVT(id, handler)                                                                                  \
    wx__DECLARE_EVT1(kortaEVT_NET_PROTOCOL_EVENT, id, wxCommandEventHandler(handler))

// Run-time creation uses the constructor without arguments, which runs only Init. A window made
// that way has no controls until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(NetBrowserDialog, kortaDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(NetBrowserDialog, kortaDialog)
    EVT_INIT_DIALOG(NetBrowserDialog::OnInitDialog)
    EVT_CLOSE(NetBrowserDialog::OnCloseWindow)
    EVT_WINDOW_DESTROY(NetBrowserDialog::OnDestroy)
    EVT_SIZE(NetBrowserDialog::OnSize)
    EVT_BUTTON(ID_BUTTON_ACCOUNTS, NetBrowserDialog::OnButtonAccountsClick)
    EVT_CHOICE(ID_COMBOBOX_ACCOUNTS, NetBrowserDialog::OnComboboxAccountsSelected)
    EVT_BUTTON(ID_BUTTON_CONNECT_DISCONNECT, NetBrowserDialog::OnButtonConnectDisconnectClick)
    EVT_BUTTON(ID_BITMAPBUTTON_LOCAL_HOME, NetBrowserDialog::OnBitmapbuttonLocalHomeClick)
    EVT_BUTTON(ID_BITMAPBUTTON_LOCAL_PARENT, NetBrowserDialog::OnBitmapbuttonLocalParentClick)
    EVT_BUTTON(ID_BITMAPBUTTON_LOCAL_REFRESH, NetBrowserDialog::OnBitmapbuttonLocalRefreshClick)
    EVT_COMBOBOX(ID_COMBOBOX_LOCAL_DIRECTORY, NetBrowserDialog::OnComboboxLocalDirectorySelected)
    EVT_TEXT_ENTER(ID_COMBOBOX_LOCAL_DIRECTORY, NetBrowserDialog::OnComboboxLocalDirectoryEnter)
    EVT_BUTTON(ID_BITMAPBUTTON_LOCAL_BROWSE, NetBrowserDialog::OnPassedOn)
    EVT_COMBOBOX(ID_COMBOBOX_LOCAL_FILTER, NetBrowserDialog::OnPassedOn)
    EVT_TEXT_ENTER(ID_COMBOBOX_LOCAL_FILTER, NetBrowserDialog::OnPassedOn)
    EVT_LIST_BEGIN_DRAG(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_BEGIN_RDRAG(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_BEGIN_LABEL_EDIT(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_END_LABEL_EDIT(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListctrlLocalFilesEndLabelEdit)
    EVT_LIST_DELETE_ITEM(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_DELETE_ALL_ITEMS(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_ITEM_ACTIVATED(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListctrlLocalFilesItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListctrlLocalFilesRightClick)
    EVT_LIST_COL_CLICK(ID_LISTCTRL_LOCAL_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_RADIOBUTTON(ID_RADIOBUTTON_ASCII, NetBrowserDialog::OnRadiobuttonAsciiSelected)
    EVT_RADIOBUTTON(ID_RADIOBUTTON_BINARY, NetBrowserDialog::OnRadiobuttonBinarySelected)
    EVT_BUTTON(ID_BITMAPBUTTON_DOWNLOAD, NetBrowserDialog::OnBitmapbuttonDownloadClick)
    EVT_BUTTON(ID_BITMAPBUTTON_UPLOAD, NetBrowserDialog::OnBitmapbuttonUploadClick)
    EVT_BUTTON(ID_BITMAPBUTTON_REMOTE_HOME, NetBrowserDialog::OnBitmapbuttonRemoteHomeClick)
    EVT_BUTTON(ID_BITMAPBUTTON_REMOTE_PARENT, NetBrowserDialog::OnBitmapbuttonRemoteParentClick)
    EVT_BUTTON(ID_BITMAPBUTTON_REMOTE_REFRESH, NetBrowserDialog::OnBitmapbuttonRemoteRefreshClick)
    EVT_COMBOBOX(ID_COMBOBOX_REMOTE_DIRECTORY, NetBrowserDialog::OnComboboxRemoteDirectorySelected)
    EVT_TEXT_ENTER(ID_COMBOBOX_REMOTE_DIRECTORY, NetBrowserDialog::OnComboboxRemoteDirectoryEnter)
    EVT_BUTTON(ID_BITMAPBUTTON_REMOTE_GO, NetBrowserDialog::OnBitmapbuttonRemoteGoClick)
    EVT_COMBOBOX(ID_COMBOBOX_REMOTE_FILTER, NetBrowserDialog::OnComboboxRemoteFilterSelected)
    EVT_TEXT_ENTER(ID_COMBOBOX_REMOTE_FILTER, NetBrowserDialog::OnComboboxRemoteFilterEnter)
    EVT_LIST_BEGIN_DRAG(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_BEGIN_RDRAG(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_BEGIN_LABEL_EDIT(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_END_LABEL_EDIT(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListctrlRemoteFilesEndLabelEdit)
    EVT_LIST_DELETE_ITEM(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_DELETE_ALL_ITEMS(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListPassedOn)
    EVT_LIST_ITEM_ACTIVATED(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListctrlRemoteFilesItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListctrlRemoteFilesRightClick)
    EVT_LIST_COL_CLICK(ID_LISTCTRL_REMOTE_FILES, NetBrowserDialog::OnListctrlRemoteFilesColLeftClick)
    EVT_BUTTON(ID_BTN_COLLAPSE_TREE, NetBrowserDialog::OnBtnCollapseTreeClick)
    EVT_CHECKBOX(ID_CHECKBOX_HIDE_DIRECTORIES, NetBrowserDialog::OnCheckboxHideDirectoriesClick)
    EVT_BUTTON(ID_BUTTON_ABORT_CLOSE, NetBrowserDialog::OnButtonAbortCloseClick)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_CONNECT, NetBrowserDialog::OnConnectResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_CLOSE, NetBrowserDialog::OnCloseResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_STATUS, NetBrowserDialog::OnDefaultResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FOLDER_DOWNLOAD, NetBrowserDialog::OnButtonOnlyResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FOLDER_UPLOAD, NetBrowserDialog::OnButtonOnlyResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_DOWNLOAD, NetBrowserDialog::OnFileResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_UPLOAD, NetBrowserDialog::OnFileResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_DELETE, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_CREATE, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FOLDER_CREATE, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FOLDER_DELETE, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS, NetBrowserDialog::OnButtonOnlyResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_RENAME, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_LIST, NetBrowserDialog::OnListResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_OPEN, NetBrowserDialog::OnDefaultResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_FILE_SAVE, NetBrowserDialog::OnDefaultResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_PROGRESS, NetBrowserDialog::OnProgressResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_LINK_OPEN, NetBrowserDialog::OnLinkOpenResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_BATCH_DOWNLOAD, NetBrowserDialog::OnBatchDownloadResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_BATCH_UPLOAD, NetBrowserDialog::OnBatchUploadResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_BATCH_DELETE, NetBrowserDialog::OnRemoteChangeResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_PROGRESS_BEGIN, NetBrowserDialog::OnProgressResponse)
    NET_PROTOCOL_EVT(kortaID_NET_PROTOCOL_PROGRESS_END, NetBrowserDialog::OnProgressResponse)
    // The results nothing here answers are freed all the same.
    NET_PROTOCOL_EVT(wxID_ANY, NetBrowserDialog::OnDefaultResponse)
    wx__DECLARE_EVT1(kortaEVT_NET_ACCOUNT_EVENT, wxID_ANY, wxCommandEventHandler(NetBrowserDialog::OnAccountEvent))
    EVT_MENU(kortaID_NET_CMD_UPLOAD, NetBrowserDialog::OnRemoteUpload)
    EVT_MENU(kortaID_NET_CMD_DOWNLOAD, NetBrowserDialog::OnRemoteDownload)
    EVT_MENU(kortaID_NET_CMD_OPEN, NetBrowserDialog::OnIgnoredCommand)
    EVT_MENU(kortaID_NET_CMD_MKDIR, NetBrowserDialog::OnMakeRemoteDirectory)
    EVT_MENU(kortaID_NET_CMD_NEW_FILE, NetBrowserDialog::OnCreateRemoteFile)
    EVT_MENU(kortaID_NET_CMD_DELETE, NetBrowserDialog::OnRemoteDelete)
    EVT_MENU(kortaID_NET_CMD_RENAME, NetBrowserDialog::OnRemoteRename)
    EVT_MENU(kortaID_NET_CMD_PERMISSIONS, NetBrowserDialog::OnIgnoredCommand)
    EVT_MENU(kortaID_NET_CMD_LOCAL_MAKE_DIRECTORY, NetBrowserDialog::OnMakeLocalDirectory)
    EVT_MENU(kortaID_NET_CMD_LOCAL_CREATE_FILE, NetBrowserDialog::OnCreateLocalFile)
    EVT_MENU(kortaID_NET_CMD_LOCAL_DELETE, NetBrowserDialog::OnLocalDelete)
    EVT_MENU(kortaID_NET_CMD_LOCAL_RENAME, NetBrowserDialog::OnLocalRename)
    EVT_MENU(kortaID_NET_CMD_LOCAL_OPEN, NetBrowserDialog::OnIgnoredCommand)
wxEND_EVENT_TABLE()
// clang-format on

NetBrowserDialog::NetBrowserDialog() { Init(); }

// The factory is stored before Create runs, because CreateControls hands it to the button helpers.
// It may be null, and the buttons are then plain wxWidgets ones.
NetBrowserDialog::NetBrowserDialog(NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style, ControlsObjectFactory* factory)
    : factory_(factory)
{
    Init();
    Create(netManager, parent, id, caption, pos, size, style);
}

NetBrowserDialog::~NetBrowserDialog() = default;

// Gives both constructors the same starting state. Create must come after it, since it replaces
// the manager and the account list set here.
void NetBrowserDialog::Init()
{
    sortType_ = SORT_NAME;
    created_ = false;
    netManager_ = nullptr;
    connected_ = false;
    // One id for this window's lifetime. Registering, unregistering and closing a worker all pass
    // it, so it must not change while a worker is held.
    registrantId_ = GenerateUUID();
    // An empty list rather than null: LoadAccountsToComboBox and GetAccount use accountList_
    // without testing it, also when there is no manager.
    accountList_ = std::make_unique<AccountList>();
}

bool NetBrowserDialog::Create(NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style)
{
    netManager_ = netManager;
    // Without a manager the empty list from Init stays, and the window opens with no accounts to
    // choose from.
    if (netManager_)
        accountList_ = std::make_unique<AccountList>(GetAccountList(netManager_));
    // Command events climb from a window to its parent until something handles them, and many
    // handlers here call Skip. This style stops them at the dialog, so the parent does not receive
    // the browser's button and menu events.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    kortaDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // Takes the smallest size from the finished layout, so this has to follow CreateControls.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // A double click and a mere change of selection in the tree lead to the same handler.
    // OnDestroy undoes these two bindings with the same arguments, so a change here needs the same
    // change there.
    if (wxTreeCtrl* tree = treeLocalDirectory_->GetTreeCtrl()) {
        tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &NetBrowserDialog::OnItemActivatedTree, this);
        tree->Bind(wxEVT_TREE_SEL_CHANGED, &NetBrowserDialog::OnItemActivatedTree, this);
    }
    // SetImageList leaves ownership with the caller, unlike AssignImageList. Both lists borrow the
    // one shared image list, which must outlive them.
    listRemoteFiles_->SetImageList(SharedNetImages().GetImageList(), wxIMAGE_LIST_SMALL);
    listLocalFiles_->SetImageList(SharedNetImages().GetImageList(), wxIMAGE_LIST_SMALL);
    return true;
}

namespace {

wxBitmap ButtonArt(const wxArtID& art) { return wxArtProvider::GetBitmap(art, wxART_BUTTON, wxSize(16, 16)); }

// The buttons come from the factory when there is one, so that they all look alike.
wxBitmapButton* ImageButton(ControlsObjectFactory* factory, wxWindow* parent, int id, const wxArtID& art)
{
    if (factory)
        return factory->CreateBitmapButton(parent, id, ButtonArt(art), wxDefaultPosition, wxDefaultSize);
    return new wxBitmapButton(parent, id, ButtonArt(art), wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
}

// The desktop draws these pictures as one-colour glyphs, in a grey made for dark grounds (the refresh arrow in a
// pale green): drawn in the theme's text colour they show on light grounds too.
wxBitmapButton* GlyphButton(ControlsObjectFactory* factory, wxWindow* parent, int id, const wxArtID& art)
{
    // Without a factory there is no glyph drawing to call on, so the null passed on makes
    // ImageButton build a plain bitmap button.
    return factory ? factory->CreateGlyphButton(parent, id, ButtonArt(art)) : ImageButton(nullptr, parent, id, art);
}

} // namespace

// Builds the window from the top down: the account row, the panes, the options, the progress row
// and the status bar. Each control is a child of the dialog and is deleted with it, and the sizers
// belong to the dialog through SetSizer. The order of creation is also the order in which Tab
// visits the controls, so moving a block changes keyboard use.
void NetBrowserDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* accounts = new wxFlexGridSizer(1, 3, 0, 0);
    accounts->AddGrowableRow(0);
    // Only the middle column takes spare width, so the chooser widens with the window while the
    // buttons beside it keep their size.
    accounts->AddGrowableCol(1);
    btnAccounts_ = new wxButton(this, ID_BUTTON_ACCOUNTS, _("Accounts"));
    accounts->Add(btnAccounts_, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    choiceAccounts_ = new wxChoice(this, ID_COMBOBOX_ACCOUNTS);
    accounts->Add(choiceAccounts_, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    btnConnectDisconnect_ = new wxButton(this, ID_BUTTON_CONNECT_DISCONNECT, _("Connect"));
    accounts->Add(btnConnectDisconnect_, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT,
                  5);
    top->Add(accounts, 0, wxEXPAND, 0);

    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    // The one row with a proportion above 0: extra window height goes to the panes, and the other
    // rows keep their own height.
    top->Add(panes, 1, wxEXPAND, 0);

    auto* local = new wxBoxSizer(wxVERTICAL);
    panes->Add(local, 1, wxEXPAND, 0);
    auto* localBar = new wxBoxSizer(wxHORIZONTAL);
    local->Add(localBar, 0, wxEXPAND, 0);
    btnLocalHome_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_LOCAL_HOME, wxART_GO_HOME);
    btnLocalParent_ = ImageButton(factory_, this, ID_BITMAPBUTTON_LOCAL_PARENT, wxART_GO_DIR_UP);
    btnLocalRefresh_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_LOCAL_REFRESH, wxART_REDO);
    // wxTE_PROCESS_ENTER is what makes the box send the text-enter event bound in the table.
    // Without it, Enter would be left to the dialog's own key handling.
    comboboxLocalDirectory_ = new wxComboBox(this, ID_COMBOBOX_LOCAL_DIRECTORY, wxEmptyString, wxDefaultPosition,
                                             wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    btnLocalBrowse_ = ImageButton(factory_, this, ID_BITMAPBUTTON_LOCAL_BROWSE, wxART_FOLDER_OPEN);
    comboboxLocalFilter_ = new wxComboBox(this, ID_COMBOBOX_LOCAL_FILTER, wxEmptyString, wxDefaultPosition,
                                          wxSize(90, -1), 0, nullptr, wxCB_DROPDOWN);
    for (wxWindow* w : std::initializer_list<wxWindow*>{btnLocalHome_, btnLocalParent_, btnLocalRefresh_})
        localBar->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    localBar->Add(comboboxLocalDirectory_, 1, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    localBar->Add(btnLocalBrowse_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    localBar->Add(comboboxLocalFilter_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    // Hidden and disabled, but still created: SetBitmap uses this button's pointer, and the event
    // table names its id. Sizers give hidden windows no room.
    btnLocalBrowse_->Hide();
    btnLocalBrowse_->Disable();
    comboboxLocalFilter_->Hide();
    comboboxLocalFilter_->Disable();
    auto* localViews = new wxBoxSizer(wxHORIZONTAL);
    local->Add(localViews, 1, wxEXPAND | wxBOTTOM, 5);
    // The tree shows directories only; files appear in the list beside it.
    treeLocalDirectory_ = new wxGenericDirCtrl(this, ID_TREE_LOCAL_DIRECTORY, wxEmptyString, wxDefaultPosition,
                                               wxSize(100, 100), wxDIRCTRL_DIR_ONLY | wxDIRCTRL_EDIT_LABELS | wxBORDER_SIMPLE);
    // The proportions 2 here and 3 for the list share the pane's width: of 500 pixels, about 200
    // go to the tree and 300 to the list. When the tree is hidden, the list gets it all.
    localViews->Add(treeLocalDirectory_, 2, wxEXPAND | wxTOP | wxLEFT, 5);
    listLocalFiles_ = new wxListCtrl(this, ID_LISTCTRL_LOCAL_FILES, wxDefaultPosition, wxSize(200, 350),
                                     wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_SIMPLE);
    localViews->Add(listLocalFiles_, 3, wxEXPAND | wxTOP | wxLEFT, 5);

    auto* transfer = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(transfer, 0, wxEXPAND | wxALL, 5);
    transfer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                  wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    transfer->Add(middle, 0, wxEXPAND, 0);
    // Each round writes the new button through the pointer in its tuple, so the members
    // radioAscii_ and radioBinary_ are set here. The first button carries wxRB_GROUP and opens the
    // group, and the second joins it. The ASCII entry must therefore stay first.
    for (const auto& [text, id, radio] : {std::tuple{"A", ID_RADIOBUTTON_ASCII, &radioAscii_},
                                          std::tuple{"B", ID_RADIOBUTTON_BINARY, &radioBinary_}}) {
        auto* label = new wxStaticText(this, wxID_STATIC, _(text));
        label->Hide();
        label->Disable();
        middle->Add(label, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, 5);
        *radio = new wxRadioButton(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   id == ID_RADIOBUTTON_ASCII ? wxRB_GROUP : 0);
        (*radio)->Hide();
        (*radio)->Disable();
        middle->Add(*radio, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxTOP | wxBOTTOM, 3);
    }
    // Selecting one button of the group clears the other. Both are hidden, so this is the choice
    // the window starts with.
    radioBinary_->SetValue(true);
    // Equal stretching spacers above and below keep the two transfer buttons in the middle of the
    // column's height.
    middle->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL, 0);
    // The arrows follow the panes: local files are on the left, so download points back and upload
    // points forward.
    btnDownload_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_DOWNLOAD, wxART_GO_BACK);
    btnUpload_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_UPLOAD, wxART_GO_FORWARD);
    middle->Add(btnDownload_, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5);
    middle->Add(btnUpload_, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5);
    middle->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL, 0);
    transfer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                  wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* remote = new wxBoxSizer(wxVERTICAL);
    panes->Add(remote, 1, wxEXPAND, 0);
    auto* remoteBar = new wxBoxSizer(wxHORIZONTAL);
    remote->Add(remoteBar, 0, wxEXPAND, 0);
    btnRemoteHome_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_REMOTE_HOME, wxART_GO_HOME);
    btnRemoteParent_ = ImageButton(factory_, this, ID_BITMAPBUTTON_REMOTE_PARENT, wxART_GO_DIR_UP);
    btnRemoteRefresh_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_REMOTE_REFRESH, wxART_REDO);
    for (wxWindow* w : std::initializer_list<wxWindow*>{btnRemoteHome_, btnRemoteParent_, btnRemoteRefresh_})
        remoteBar->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    comboboxRemoteDirectory_ = new wxComboBox(this, ID_COMBOBOX_REMOTE_DIRECTORY, wxEmptyString, wxDefaultPosition,
                                              wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // The directory box takes the bar's spare width. The filter box after it has proportion 0 and
    // keeps its 90 pixels.
    remoteBar->Add(comboboxRemoteDirectory_, 1, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    btnRemoteGo_ = GlyphButton(factory_, this, ID_BITMAPBUTTON_REMOTE_GO, wxART_GO_FORWARD);
    remoteBar->Add(btnRemoteGo_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);
    comboboxRemoteFilter_ = new wxComboBox(this, ID_COMBOBOX_REMOTE_FILTER, wxEmptyString, wxDefaultPosition,
                                           wxSize(90, -1), 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    remoteBar->Add(comboboxRemoteFilter_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT, 5);
    auto* remoteViews = new wxBoxSizer(wxHORIZONTAL);
    remote->Add(remoteViews, 1, wxEXPAND | wxBOTTOM, 5);
    listRemoteFiles_ = new wxListCtrl(this, ID_LISTCTRL_REMOTE_FILES, wxDefaultPosition, wxSize(200, 350),
                                      wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_SIMPLE);
    remoteViews->Add(listRemoteFiles_, 1, wxEXPAND | wxTOP | wxRIGHT, 5);

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    top->Add(options, 0, wxEXPAND, 0);
    // This is only the first picture. OnBtnCollapseTreeClick later swaps between bmpHide_ and
    // bmpShow_, which are handed in through SetBitmap.
    btnCollapseTree_ = ImageButton(factory_, this, ID_BTN_COLLAPSE_TREE, wxART_MINUS);
    options->Add(btnCollapseTree_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The stretching spacer pushes the check box to the right edge.
    options->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL, 0);
    checkboxHideDirectories_ = new wxCheckBox(this, ID_CHECKBOX_HIDE_DIRECTORIES, _("Hide Directories"),
                                              wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    options->Add(checkboxHideDirectories_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);
    checkSortListing_ = new wxCheckBox(this, ID_CHECKBOX_SORT_LISTING, _("Sort Listing"), wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_RIGHT);
    checkSortListing_->Hide();
    checkSortListing_->Disable();
    options->Add(checkSortListing_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);

    auto* progress = new wxBoxSizer(wxHORIZONTAL);
    top->Add(progress, 0, wxEXPAND, 0);
    gaugeProgress_ = new wxGauge(this, ID_GAUGE_PROGRESS, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL);
    gaugeProgress_->SetValue(1);
    progress->Add(gaugeProgress_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    // Starts as Close because no command is running yet. CloseToAbort and AbortToClose change only
    // the label; what a press does is decided by asking the worker.
    btnAbortClose_ = new wxButton(this, ID_BUTTON_ABORT_CLOSE, _("Close"));
    progress->Add(btnAbortClose_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    statusBar_ = new wxStatusBar(this, ID_STATUSBAR_BROWSER, wxSTB_SIZEGRIP | wxBORDER_NONE);
    statusBar_->SetFieldsCount(1);
    // A negative width is a share of the free space, so the single field fills the bar.
    const int widths[] = {-1};
    statusBar_->SetStatusWidths(1, widths);
    top->Add(statusBar_, 0, wxEXPAND | wxALL, 5);
}

// Lets the owner replace a button's picture by control id, once the controls exist. An id without
// a case is ignored. The flag counts only for the tree button.
void NetBrowserDialog::SetBitmap(int id, const wxBitmap& bitmap, bool flag)
{
    switch (id) {
    case ID_BITMAPBUTTON_LOCAL_PARENT: btnLocalParent_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_LOCAL_REFRESH: btnLocalRefresh_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_LOCAL_BROWSE: btnLocalBrowse_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_DOWNLOAD: btnDownload_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_UPLOAD: btnUpload_->SetBitmap(bitmap); break;
    // One picture serves both home buttons, so they cannot differ. The local home id has no case
    // of its own.
    case ID_BITMAPBUTTON_REMOTE_HOME:
        btnRemoteHome_->SetBitmap(bitmap);
        btnLocalHome_->SetBitmap(bitmap);
        break;
    case ID_BITMAPBUTTON_REMOTE_PARENT: btnRemoteParent_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_REMOTE_REFRESH: btnRemoteRefresh_->SetBitmap(bitmap); break;
    case ID_BITMAPBUTTON_REMOTE_GO: btnRemoteGo_->SetBitmap(bitmap); break;
    // Stored, not shown: the picture appears when the tree is next switched. A true flag gives the
    // one used while the tree is hidden.
    case ID_BTN_COLLAPSE_TREE: (flag ? bmpShow_ : bmpHide_) = bitmap; break;
    default: break;
    }
}

// The name column gets a third of the width, and the rest is cut into nine parts shared 2, 4 and 3
// among size, date and type. At 400 pixels the name gets 133 and a part is 267 / 9 = 29, so the
// others get 58, 116 and 87. That makes 394: rounding down keeps the sum within the list, so the
// columns alone call for no horizontal scroll bar.
void NetBrowserDialog::SizeColumns(wxListCtrl* list)
{
    const int w = list->GetClientSize().GetWidth();
    const int u = (w - w / 3) / 9;
    const int widths[] = {w / 3, 2 * u, 4 * u, 3 * u};
    // Before OnInitDialog has added the columns there is nothing to size, and a list with another
    // number of columns is left alone.
    if (list->GetColumnCount() == 4)
        for (int c = 0; c < 4; ++c)
            list->SetColumnWidth(c, widths[c]);
}

void NetBrowserDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // The toolkit starts a dialog again at every showing; the browser keeps what it showed when last hidden.
    if (created_) {
        event.Skip();
        return;
    }
    // Both lists get the same four columns in the same order, which SizeColumns counts on.
    // Changing their number means changing its widths as well.
    for (wxListCtrl* list : {listRemoteFiles_, listLocalFiles_}) {
        list->DeleteAllItems();
        list->DeleteAllColumns();
        list->InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT);
        list->InsertColumn(1, _("Size"), wxLIST_FORMAT_RIGHT);
        list->InsertColumn(2, _("Date"), wxLIST_FORMAT_LEFT);
        list->InsertColumn(3, _("Type"), wxLIST_FORMAT_LEFT);
        SizeColumns(list);
    }
    LoadAccountsToComboBox();
    if (choiceAccounts_->GetCount() > 0) {
        // An account named before the first showing is taken up if the chooser has it; otherwise
        // the first one is used. The id is passed as a copy because SetCurrentAccountId clears
        // currentAccountId_ before it has finished with its argument, and a reference to the
        // member would turn empty under it.
        if (!currentAccountId_.empty() && GetAccountIndexFromAccountId(currentAccountId_) >= 0)
            SetCurrentAccountId(wxString(currentAccountId_));
        else {
            choiceAccounts_->SetSelection(0);
            HandleAccountSelection(GetAccountIdFromAccountIndex(0));
        }
    }
    // This overwrites any folder HandleAccountSelection has just chosen, so the account's own
    // local folder is looked up again below. The home directory stays when there is no account, or
    // when its folder is unset or does not exist.
    localPath_ = wxGetHomeDir();
    if (!currentAccountId_.empty())
        if (AccountFTP* account = GetAccount()) {
            const wxString initial = account->GetInitialLocalDirectory();
            if (!initial.empty() && wxDirExists(initial))
                localPath_ = initial;
        }
    PointTreeAt(localPath_);
    UpdateLocalFileList();
    Fit();
    Layout();
    gaugeProgress_->SetValue(0);
    EnableControls();
    // Set last. Until then OnSize leaves the columns alone, and from now on a new showing skips
    // all of this setup.
    created_ = true;
    event.Skip();
}

// Brings the account row in line with the chooser's count and connected_. It does not watch them,
// so it has to be called after either one changes, as the connect, close and account handlers do.
void NetBrowserDialog::EnableControls()
{
    const bool accounts = choiceAccounts_->GetCount() > 0;
    choiceAccounts_->Enable(accounts);
    // An open connection keeps the button usable even when the last account has gone from the
    // chooser, so it can still be closed.
    btnConnectDisconnect_->Enable(accounts || connected_);
    btnConnectDisconnect_->SetLabel(connected_ ? _("Disconnect") : _("Connect"));
    // The two labels differ in width, so the row is laid out again to fit the new one.
    GetSizer()->Layout();
}

void NetBrowserDialog::OnSize(wxSizeEvent& event)
{
    // Size events can arrive while the window is still being created, before the lists exist. The
    // flag keeps this handler off them until OnInitDialog is done.
    if (created_)
        for (wxListCtrl* list : {listRemoteFiles_, listLocalFiles_})
            SizeColumns(list);
    // Passed on so that the toolkit's own handler still lays the window out at its new size.
    event.Skip();
}

void NetBrowserDialog::OnBtnCollapseTreeClick(wxCommandEvent& event)
{
    // Fit would shrink the window once the tree is hidden. The present size is therefore made the
    // minimum for the duration: a 900 by 600 window with a minimum of 700 by 500 stays at 900 by
    // 600, and the list takes over the tree's room.
    const wxSize size = GetSize();
    const wxSize minimum = GetMinSize();
    SetMinSize(size);
    treeLocalDirectory_->Show(!treeLocalDirectory_->IsShown());
    // The picture offers the opposite of the current state: hide while the tree is shown, show
    // while it is hidden.
    btnCollapseTree_->SetBitmap(treeLocalDirectory_->IsShown() ? bmpHide_ : bmpShow_);
    GetSizer()->Layout();
    Fit();
    Layout();
    // Without putting the old minimum back, the user could no longer make the window smaller than
    // it was at this click.
    SetMinSize(minimum);
    event.Skip();
}

void NetBrowserDialog::OnDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events of child windows climb up to this handler too, so only the dialog's own may
    // release the bindings.
    if (event.GetEventObject() == this && treeLocalDirectory_)
        if (wxTreeCtrl* tree = treeLocalDirectory_->GetTreeCtrl()) {
            // Unbind finds a binding only if event type, method and object match those given to
            // Bind in Create. Once they are gone, a late selection change in the tree cannot call
            // into a dialog that is being taken down.
            tree->Unbind(wxEVT_TREE_ITEM_ACTIVATED, &NetBrowserDialog::OnItemActivatedTree, this);
            tree->Unbind(wxEVT_TREE_SEL_CHANGED, &NetBrowserDialog::OnItemActivatedTree, this);
        }
    event.Skip();
}
