// The account manager's pages and controls, and the conversions between them and one account's settings.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "net/RemoteValues.h"
#include "net/accounts/Account.h"
#include "net/ui/NetAccountManager.h"

namespace keys = korta::keys;

namespace {

// Builds the dialog's widget tree once, then moves one account's settings between that tree and
// the working copy in accountList_. CreateControls lays out the list box, the notebook and the
// buttons, and the page builders fill the widget members that loading and saving use later, so it
// has to run before either of them. Loading reads the account's string map key by key and sets the
// controls; saving starts from the same map, overwrites the keys the dialog shows and hands the
// whole map to Update. Both hold canBeModified_ false while they work. The browse handlers at the
// end only put a chosen path into a text field.
constexpr int kPageBorder = 5;

// Stored as they stand: these texts are the settings' values, not translated.
const wxString kProtocols[] = {"FTP", "SFTP", "FTPS - Control Only", "FTPS - Control + Data", "FTPS - Implicit"};
// A server type is matched by its text on load and written as its text on save, never by position.
// Entries can therefore be reordered freely, but rewording one makes accounts that hold the old
// text fail the lookup in LoadFromAccountToDialog.
const wxString kServerTypes[] = {"AIX",       "AS400",           "Auto",        "BS2000",
                                 "File Name Only", "HP3000 MPE", "HP3000/VeSoft Security",
                                 "MVS",       "OpenVMS",         "OS9000",      "Stratus VOS",
                                 "Tandem Guardian", "Tandem OSS", "UNIX",       "VShell",
                                 "MLSD"};

// Loading compares against exactly these two lower-case words, so a different spelling such as
// "True" would count as neither: a box that is on by default would stay on and one that is off by
// default would stay off.
wxString Truth(bool value) { return value ? "true" : "false"; }

// The value under the key, empty when the key is missing.
wxString ValueOf(const korta::AccountData& settings, const wchar_t* key)
{
    // Uses find rather than operator[], which would insert the key and would not compile on the
    // const map. A missing key and a key with an empty value look the same to callers, and the
    // loading code relies on that for its defaults.
    const auto it = settings.find(key);
    return it == settings.end() ? wxString() : it->second;
}

// A label and its control on one row of a two-column grid.
void AddRow(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, wxWindow* control)
{
    // The control already exists when it gets here, and its parent has to be the same window as
    // the one given for the label: a page, or the static box when the row sits inside a group.
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    grid->Add(control, 1, wxEXPAND | wxALL, kPageBorder);
}

// Only column 1, the control column, takes up extra width; labels in column 0 keep their natural
// size. The grid belongs to no window until the caller adds it to a sizer.
wxFlexGridSizer* TwoColumns()
{
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1, 1);
    return grid;
}

// A text with a "..." button beside it.
wxSizer* PathRow(wxWindow* parent, wxTextCtrl*& text, wxButton*& button, int buttonId)
{
    // text and button are references to the dialog's member pointers, so this call is what sets
    // those members. The button gets a fixed id, by which its click can be told from that of the
    // other "..." buttons, all of which carry the same label.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    text = new wxTextCtrl(parent, wxID_ANY);
    button = new wxButton(parent, buttonId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    row->Add(text, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, kPageBorder);
    return row;
}

// The sizer owns the box it is given. Callers create the group's controls as children of
// GetStaticBox() rather than of the page, so that they belong to the box that is drawn around
// them.
wxStaticBoxSizer* Group(wxWindow* parent, const wxString& title, int orientation = wxVERTICAL)
{
    return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, title), orientation);
}

// A label, then a path text with its "..." button; the label is given back.
wxStaticText* AddPathRow(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, wxTextCtrl*& text,
                         wxButton*& button, int buttonId)
{
    // The label is made here rather than through AddRow because the caller may need it later: the
    // SSH page keeps both of its path labels in members, while the SSL and Advanced pages drop the
    // returned pointer.
    auto* name = new wxStaticText(parent, wxID_ANY, label);
    grid->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    grid->Add(PathRow(parent, text, button, buttonId), 1, wxEXPAND | wxALL, kPageBorder);
    return name;
}

// radio is a reference to a pointer member of the dialog, so filling in the item also fills in the
// member. The items are temporaries that live only until the AddRadioGroup call ends and must not
// be kept.
struct RadioItem {
    wxRadioButton*& radio;
    int id;
    wxString label;
};

// One exclusive group of radio buttons in a titled box at the foot of the page; the first is chosen.
void AddRadioGroup(wxWindow* page, wxSizer* sizer, const wxString& title, int orientation,
                   std::initializer_list<RadioItem> items)
{
    wxStaticBoxSizer* group = Group(page, title, orientation);
    // wxRB_GROUP starts a new exclusive set and must be on the first button only. With the three
    // SSH authentication items the styles are wxRB_GROUP, 0, 0; the Key Format group that follows
    // starts again with wxRB_GROUP, so choosing a key format does not clear the authentication
    // choice. Were the style left on for each button, every one would be a set of its own and
    // several could be chosen at once.
    long style = wxRB_GROUP;
    for (const RadioItem& item : items) {
        item.radio = new wxRadioButton(group->GetStaticBox(), item.id, item.label, wxDefaultPosition, wxDefaultSize,
                                       style);
        style = 0;
        group->Add(item.radio, 0, wxALL, kPageBorder);
    }
    sizer->Add(group, 0, wxEXPAND | wxALL, kPageBorder);
}

// A page of the book with its vertical sizer.
wxBoxSizer* PageSizer(wxPanel* page)
{
    // SetSizer passes ownership to the page, so the returned pointer is only for adding rows and
    // must not be deleted.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    return sizer;
}

} // namespace

// Needs to run once, before any load or save, since those use the widget members without checking
// them for null. Windows made here are children of the dialog or of one of its books and are
// destroyed with it, so the members are plain pointers that own nothing.
void NetAccountManager::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    topHorizontalSizer_ = new wxBoxSizer(wxHORIZONTAL);
    top->Add(topHorizontalSizer_, 1, wxEXPAND | wxALL, kPageBorder);

    auto* column = new wxBoxSizer(wxVERTICAL);
    topHorizontalSizer_->Add(column, 1, wxEXPAND | wxALL, kPageBorder);
    // wxLB_SORT lets the control choose where an item goes, so an item's index says nothing about
    // the order in which accounts were added and can shift when another is inserted. Go from item
    // to account and back with GetAccountIdFromListIndex and GetListIndexFromAccountId instead of
    // keeping an index.
    listboxAccounts_ = new wxListBox(this, ID_LISTBOX_ACCOUNTS, wxDefaultPosition, wxSize(160, -1), 0, nullptr,
                                     wxLB_SINGLE | wxLB_SORT | wxLB_HSCROLL);
    column->Add(listboxAccounts_, 1, wxEXPAND | wxBOTTOM, kPageBorder);
    btnAddAccount_ = new wxButton(this, ID_BUTTON_ADD_ACCOUNT, _("Add Account"));
    column->Add(btnAddAccount_, 0, wxEXPAND | wxBOTTOM, kPageBorder);
    btnRemoveAccount_ = new wxButton(this, ID_BUTTON_REMOVE_ACCOUNT, _("Remove Account"));
    column->Add(btnRemoveAccount_, 0, wxEXPAND);

    bookAccountManager_ = new wxNotebook(this, wxID_ANY);
    // Proportion 3 against the list column's 1 shares the width: of 800 pixels the list side gets
    // about 200 and the notebook about 600, as long as neither falls below its minimum size.
    topHorizontalSizer_->Add(bookAccountManager_, 3, wxEXPAND | wxALL, kPageBorder);
    bookAccountManager_->AddPage(CreateGeneralPage(bookAccountManager_), _("General"));
    bookAccountManager_->AddPage(CreateProtocolPage(bookAccountManager_), _("Protocol"));
    bookAccountManager_->AddPage(CreateProxyPage(bookAccountManager_), _("Proxy"));

    // This sizer recognises buttons by their standard ids and puts them in the platform's usual
    // order, so the order of the AddButton calls does not fix what the user sees. Realize does
    // that arranging and has to come after the last AddButton.
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    btnApply_ = new wxButton(this, wxID_APPLY, _("&Apply"));
    // Nothing has been edited yet, so there is nothing to apply.
    btnApply_->Disable();
    buttons->AddButton(btnApply_);
    buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kPageBorder);

    // Starts hidden and is placed in no sizer here, so it takes no room in the layout until other
    // code inserts and shows it.
    addAccountMessage_ = new wxStaticText(this, wxID_ANY, _("Click Add Account to create a new account."),
                                          wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    addAccountMessage_->Hide();
    addAccountMessage_->Disable();
}

wxPanel* NetAccountManager::CreateGeneralPage(wxWindow* book)
{
    panelGeneral_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(panelGeneral_);
    auto* grid = TwoColumns();
    sizer->Add(grid, 0, wxEXPAND | wxALL, kPageBorder);
    textAccount_ = new wxTextCtrl(panelGeneral_, wxID_ANY);
    AddRow(panelGeneral_, grid, _("Account Name:"), textAccount_);
    choiceProtocol_ = new wxChoice(panelGeneral_, ID_CHOICE_PROTOCOL, wxDefaultPosition, wxDefaultSize,
                                   WXSIZEOF(kProtocols), kProtocols);
    // The starting values on the pages are also what a control goes on showing when loading leaves
    // it alone, so they should agree with the loader's defaults: "FTP" here and 21 as the port are
    // such a pair, as are the boxes ticked below and the checkedUnlessFalse calls.
    choiceProtocol_->SetStringSelection("FTP");
    AddRow(panelGeneral_, grid, _("Protocol:"), choiceProtocol_);

    auto* serverRow = new wxBoxSizer(wxHORIZONTAL);
    auto* server = new wxBoxSizer(wxVERTICAL);
    server->Add(new wxStaticText(panelGeneral_, wxID_ANY, _("Server Hostname:")), 0, wxBOTTOM, 2);
    textServer_ = new wxTextCtrl(panelGeneral_, wxID_ANY);
    server->Add(textServer_, 0, wxEXPAND);
    serverRow->Add(server, 2, wxEXPAND | wxALL, kPageBorder);
    auto* port = new wxBoxSizer(wxVERTICAL);
    port->Add(new wxStaticText(panelGeneral_, wxID_ANY, _("Port:")), 0, wxBOTTOM, 2);
    textPort_ = new wxTextCtrl(panelGeneral_, wxID_ANY, "21");
    port->Add(textPort_, 0, wxEXPAND);
    serverRow->Add(port, 1, wxEXPAND | wxALL, kPageBorder);
    sizer->Add(serverRow, 0, wxEXPAND | wxLEFT | wxRIGHT, kPageBorder);

    auto* login = TwoColumns();
    sizer->Add(login, 0, wxEXPAND | wxALL, kPageBorder);
    textUsername_ = new wxTextCtrl(panelGeneral_, wxID_ANY);
    AddRow(panelGeneral_, login, _("Username:"), textUsername_);
    textPassword_ = new wxTextCtrl(panelGeneral_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_PASSWORD);
    AddRow(panelGeneral_, login, _("Password:"), textPassword_);

    // Cells are given as row and column: the first two boxes share row 0, and the third starts at
    // row 1, column 0 and spans both columns, so its longer text does not widen the first column.
    auto* checks = new wxGridBagSizer(kPageBorder, kPageBorder);
    checkSavePassword_ = new wxCheckBox(panelGeneral_, wxID_ANY, _("Save Password"));
    checkSavePassword_->SetValue(true);
    checkNoPassword_ = new wxCheckBox(panelGeneral_, wxID_ANY, _("No Password"));
    checkCachePassword_ = new wxCheckBox(panelGeneral_, wxID_ANY, _("Cache Password"));
    checkCachePassword_->SetValue(true);
    checks->Add(checkSavePassword_, wxGBPosition(0, 0));
    checks->Add(checkNoPassword_, wxGBPosition(0, 1));
    checks->Add(checkCachePassword_, wxGBPosition(1, 0), wxGBSpan(1, 2));
    sizer->Add(checks, 0, wxALL, kPageBorder);
    return panelGeneral_;
}

wxPanel* NetAccountManager::CreateProtocolPage(wxWindow* book)
{
    panelProtocol_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(panelProtocol_);
    auto* row = TwoColumns();
    // The choice sits above the inner book rather than on one of its pages, so it stays in view
    // whichever protocol page is open.
    choiceServerType_ = new wxChoice(panelProtocol_, ID_CHOICE_SERVER_TYPE, wxDefaultPosition, wxDefaultSize,
                                     WXSIZEOF(kServerTypes), kServerTypes);
    choiceServerType_->SetStringSelection("Auto");
    AddRow(panelProtocol_, row, _("Server Type:"), choiceServerType_);
    sizer->Add(row, 0, wxEXPAND | wxALL, kPageBorder);
    bookProtocolPages_ = new wxChoicebook(panelProtocol_, wxID_ANY);
    sizer->Add(bookProtocolPages_, 1, wxEXPAND | wxALL, kPageBorder);
    bookProtocolPages_->AddPage(CreateConnectionPage(bookProtocolPages_), _("Connection"));
    bookProtocolPages_->AddPage(CreateParsingPage(bookProtocolPages_), _("Parsing and Filtering"));
    bookProtocolPages_->AddPage(CreateSshPage(bookProtocolPages_), _("SSH"));
    bookProtocolPages_->AddPage(CreateSslPage(bookProtocolPages_), _("SSL"));
    bookProtocolPages_->AddPage(CreateAdvancedPage(bookProtocolPages_), _("Advanced"));
    return panelProtocol_;
}

wxPanel* NetAccountManager::CreateConnectionPage(wxWindow* book)
{
    wxPanel* page = panelProtocolConnection_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(page);
    AddRadioGroup(page, sizer, _("Default Transfer Type"), wxHORIZONTAL,
                  {{radioAscii_, wxID_ANY, _("ASCII (7-bit)")}, {radioBinary_, wxID_ANY, _("Binary")}});
    // AddRadioGroup leaves the first button of a group chosen; the default here is the second, so
    // it is set afterwards. The CWD group below does the same. Both agree with the loader, which
    // picks Binary and Multiple when the account has no value.
    radioBinary_->SetValue(true);
    checkExtended_ = new wxCheckBox(page, wxID_ANY, _("Use MDTM and SIZE (Will decrease FTP performance)"));
    sizer->Add(checkExtended_, 0, wxALL, kPageBorder);
    checkPassive_ = new wxCheckBox(page, wxID_ANY, _("Passive Transfers"));
    checkPassive_->SetValue(true);
    sizer->Add(checkPassive_, 0, wxALL, kPageBorder);
    checkIPOverride_ = new wxCheckBox(page, wxID_ANY, _("Do not use IP address returned by server"));
    sizer->Add(checkIPOverride_, 0, wxALL, kPageBorder);
    auto* limit = TwoColumns();
    textConnections_ = new wxTextCtrl(page, wxID_ANY, "4");
    AddRow(page, limit, _("Connection Limit:"), textConnections_);
    sizer->Add(limit, 0, wxEXPAND);
    AddRadioGroup(page, sizer, _("CWD Method"), wxHORIZONTAL,
                  {{radioCWDSingle_, wxID_ANY, _("Single")}, {radioCWDMultiple_, wxID_ANY, _("Multiple")}});
    radioCWDMultiple_->SetValue(true);
    return page;
}

wxPanel* NetAccountManager::CreateParsingPage(wxWindow* book)
{
    wxPanel* page = panelProtocolParsing_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(page);
    wxStaticBoxSizer* filtering = Group(page, _("Filtering"));
    wxWindow* box = filtering->GetStaticBox();
    // Built by hand instead of with AddRadioGroup because the box also holds the LIST filter row
    // under the two buttons. The wxRB_GROUP on the first button has to be repeated here for the
    // same reason as there.
    radioRemoteFilter_ = new wxRadioButton(box, wxID_ANY, _("Remote - Use LIST command"), wxDefaultPosition,
                                           wxDefaultSize, wxRB_GROUP);
    radioLocalFilter_ = new wxRadioButton(box, wxID_ANY, _("Local - Perl regular expressions"));
    filtering->Add(radioRemoteFilter_, 0, wxALL, kPageBorder);
    filtering->Add(radioLocalFilter_, 0, wxALL, kPageBorder);
    auto* list = TwoColumns();
    textLISTFilter_ = new wxTextCtrl(box, wxID_ANY);
    AddRow(box, list, _("Default LIST Filter:"), textLISTFilter_);
    filtering->Add(list, 0, wxEXPAND);
    sizer->Add(filtering, 0, wxEXPAND | wxALL, kPageBorder);

    wxStaticBoxSizer* parsing = Group(page, _("Parsing"));
    // box now points to the second group's static box; the rows below must be created after this
    // line, or they would become children of the Filtering box while being laid out in the Parsing
    // one.
    box = parsing->GetStaticBox();
    auto* grid = TwoColumns();
    textLeadingCharacter_ = new wxTextCtrl(box, wxID_ANY, "/");
    AddRow(box, grid, _("Leading Character:"), textLeadingCharacter_);
    textSeparatorCharacter_ = new wxTextCtrl(box, wxID_ANY, "/");
    AddRow(box, grid, _("Separator:"), textSeparatorCharacter_);
    textNameIndex_ = new wxTextCtrl(box, wxID_ANY, "-1");
    AddRow(box, grid, _("Name Index:"), textNameIndex_);
    textSizeIndex_ = new wxTextCtrl(box, wxID_ANY, "-1");
    AddRow(box, grid, _("Size Index:"), textSizeIndex_);
    textDateIndex_ = new wxTextCtrl(box, wxID_ANY, "-1");
    AddRow(box, grid, _("Date Index:"), textDateIndex_);
    parsing->Add(grid, 0, wxEXPAND);
    sizer->Add(parsing, 0, wxEXPAND | wxALL, kPageBorder);
    return page;
}

wxPanel* NetAccountManager::CreateSshPage(wxWindow* book)
{
    wxPanel* page = panelProtocolSSH_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(page);
    // These three carry ids from the header, unlike the SSL ones, so that choosing one can be
    // handled on its own. The doubled ampersand in the last label shows as a single "&"; one alone
    // would mark a keyboard shortcut.
    AddRadioGroup(page, sizer, _("Authentication"), wxVERTICAL,
                  {{radioSSHPasswordOnly_, ID_RADIO_SSH_PASSWORD_ONLY, _("Password Only")},
                   {radioPublicKeyOnly_, ID_RADIO_PUBLIC_KEY_ONLY, _("Public/Private Key Only")},
                   {radioPasswordOrPublicKey_, ID_RADIO_PASSWORD_OR_PUBLIC_KEY, _("Password && Public/Private Key")}});
    AddRadioGroup(page, sizer, _("Key Format"), wxHORIZONTAL,
                  {{radioOpenSSH_, wxID_ANY, _("OpenSSH")}, {radioPutty_, wxID_ANY, _("Putty")}});

    checkSSHPassphraseRequired_ = new wxCheckBox(page, wxID_ANY, _("Key Requires Password"));
    sizer->Add(checkSSHPassphraseRequired_, 0, wxALL, kPageBorder);
    auto* paths = TwoColumns();
    staticPrivateKeyPath_ = AddPathRow(page, paths, _("Private Key Path:"), textPrivateKeyPath_,
                                       btnPrivateKeyBrowse_, ID_BUTTON_PRIVATE_KEY_BROWSE);
    staticPublicKeyPath_ = AddPathRow(page, paths, _("Public Key Path:"), textPublicKeyPath_, btnPublicKeyBrowse_,
                                      ID_BUTTON_PUBLIC_KEY_BROWSE);
    sizer->Add(paths, 0, wxEXPAND);

    checkUseSSHCompression_ = new wxCheckBox(page, wxID_ANY, _("Enable Compression"));
    sizer->Add(checkUseSSHCompression_, 0, wxALL, kPageBorder);
    auto* level = TwoColumns();
    // The range is 0 to 9 and starts at 0. The position itself is the stored value: 6 on the
    // slider is saved as the text "6" and read back as the number 6.
    sliderSSHCompressionLevel_ = new wxSlider(page, wxID_ANY, 0, 0, 9, wxDefaultPosition, wxDefaultSize,
                                              wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS);
    AddRow(page, level, _("Compression Level:"), sliderSSHCompressionLevel_);
    sizer->Add(level, 0, wxEXPAND);
    return page;
}

wxPanel* NetAccountManager::CreateSslPage(wxWindow* book)
{
    wxPanel* page = panelProtocolSSL_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(page);
    AddRadioGroup(page, sizer, _("Authentication"), wxVERTICAL,
                  {{radioSSLPasswordOnly_, wxID_ANY, _("Password Only")},
                   {radioCertificateOnly_, wxID_ANY, _("SSL Certificate Only")},
                   {radioPasswordOrCertificate_, wxID_ANY, _("Password && SSL Certificate")}});
    checkSSLPassphraseRequired_ = new wxCheckBox(page, wxID_ANY, _("SSL Certificate Requires Passphrase"));
    sizer->Add(checkSSLPassphraseRequired_, 0, wxALL, kPageBorder);
    auto* path = TwoColumns();
    AddPathRow(page, path, _("SSL Certificate Path:"), textCertificatePath_, btnCertificateBrowse_,
               ID_BUTTON_CERTIFICATE_BROWSE);
    sizer->Add(path, 0, wxEXPAND);
    return page;
}

wxPanel* NetAccountManager::CreateAdvancedPage(wxWindow* book)
{
    wxPanel* page = panelProtocolAdvanced_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(page);
    auto* grid = TwoColumns();
    textSessionName_ = new wxTextCtrl(page, wxID_ANY);
    AddRow(page, grid, _("Session Name:"), textSessionName_);
    textSendAfterLogin_ = new wxTextCtrl(page, wxID_ANY);
    AddRow(page, grid, _("Send After Login:"), textSendAfterLogin_);
    textUserAccount_ = new wxTextCtrl(page, wxID_ANY);
    AddRow(page, grid, _("User Account:"), textUserAccount_);
    textInitialRemoteDirectory_ = new wxTextCtrl(page, wxID_ANY);
    AddRow(page, grid, _("Initial Directory:"), textInitialRemoteDirectory_);
    // Only the local directory has a browse button, since the folder dialog can show local folders
    // but not those on the server.
    AddPathRow(page, grid, _("Initial Local Directory:"), textInitialLocalDirectory_, btnLocalPathBrowse_,
               ID_BUTTON_LOCAL_PATH_BROWSE);
    sizer->Add(grid, 0, wxEXPAND | wxALL, kPageBorder);
    return page;
}

wxPanel* NetAccountManager::CreateProxyPage(wxWindow* book)
{
    panelProxy_ = new wxPanel(book);
    wxBoxSizer* sizer = PageSizer(panelProxy_);
    checkUseProxy_ = new wxCheckBox(panelProxy_, wxID_ANY, _("Use Proxy"));
    sizer->Add(checkUseProxy_, 0, wxALL, kPageBorder);
    wxStaticBoxSizer* group = Group(panelProxy_, wxString());
    wxWindow* box = group->GetStaticBox();
    auto* grid = TwoColumns();
    textProxyServer_ = new wxTextCtrl(box, wxID_ANY);
    AddRow(box, grid, _("Proxy Server:"), textProxyServer_);
    textProxyPort_ = new wxTextCtrl(box, wxID_ANY);
    AddRow(box, grid, _("Proxy Port:"), textProxyPort_);
    textProxyUser_ = new wxTextCtrl(box, wxID_ANY);
    AddRow(box, grid, _("Proxy User:"), textProxyUser_);
    textProxyPassword_ = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    AddRow(box, grid, _("Proxy Password:"), textProxyPassword_);
    // Built on each call, not as a constant like the protocol names, because _() has to run after
    // the translations are loaded. These labels are for display only and never stored. Their order
    // matters: positions are used directly as korta::ProxyType values, both on load and on save,
    // so a new entry must go where its enum value says.
    const wxString proxyTypes[] = {_("SOCKS 4"),  _("SOCKS 4A"), _("SOCKS 5"),  _("HTTP"),
                                   _("Relay"),    _("FTP USER"), _("FTP SITE"), _("FTP OPEN"),
                                   _("Windows (Internet Explorer)")};
    choiceProxyType_ = new wxChoice(box, ID_CHOICE_PROXY_TYPE, wxDefaultPosition, wxDefaultSize,
                                    WXSIZEOF(proxyTypes), proxyTypes);
    choiceProxyType_->SetSelection(korta::ProxyTypeHTTP);
    AddRow(box, grid, _("Proxy Type:"), choiceProxyType_);
    group->Add(grid, 0, wxEXPAND);
    sizer->Add(group, 0, wxEXPAND | wxALL, kPageBorder);
    return panelProxy_;
}

void NetAccountManager::ShowSecretField(wxTextCtrl* field, const korta::AccountData& settings, const wchar_t* key)
{
    // Emptying the field comes first because the same control serves every account. A password
    // typed for the account shown before would otherwise still be there and be saved into this
    // one.
    field->SetValue(wxString());
    // A hint is drawn only while the field is empty and is not part of GetValue(), so
    // SaveFromDialogToAccount still sees an empty field and leaves the stored secret alone.
    // Without a stored value the hint is cleared, so that it does not linger from the previous
    // account.
    field->SetHint(ValueOf(settings, key).empty() ? wxString() : wxString(_("(saved)")));
}

void NetAccountManager::LoadFromAccountToDialog(const wxString& accountId)
{
    // No account to show: the fields keep their contents and only the enabled state is brought up
    // to date.
    if (accountId.empty()) {
        EnableControls();
        return;
    }
    // SetValue on a text control sends the same change event as typing, so filling the fields
    // would look like an edit by the user. The flag stays down until the last control is set.
    canBeModified_ = false;
    // A copy, so nothing done to the controls below can alter the account while it is being read.
    // With an empty list the map is empty as well and the defaults apply.
    const korta::AccountData settings =
        accountList_->Empty() ? korta::AccountData() : accountList_->GetAccountData(accountId);
    const auto text = [&](const wchar_t* key) { return ValueOf(settings, key); };
    const auto set = [&](wxTextCtrl* control, const wchar_t* key) { control->SetValue(text(key)); };
    // Kept when missing: the control goes on showing what it showed.
    const auto setIfPresent = [&](wxTextCtrl* control, const wchar_t* key) {
        if (!text(key).empty())
            control->SetValue(text(key));
    };
    // The two helpers differ only for a missing value. With no passive mode stored, "" != "false"
    // ticks the box; with no proxy flag stored, "" == "true" leaves it clear. Pick the helper by
    // the default the setting should have.
    const auto checkedUnlessFalse = [&](wxCheckBox* box, const wchar_t* key) { box->SetValue(text(key) != "false"); };
    const auto checkedIfTrue = [&](wxCheckBox* box, const wchar_t* key) { box->SetValue(text(key) == "true"); };

    set(textAccount_, keys::kAccountName);
    const wxString protocolName = text(keys::kProtocol).empty() ? wxString("FTP") : text(keys::kProtocol);
    // The lookup is case-sensitive. A stored protocol that is not in the list leaves the previous
    // selection in place instead of clearing it.
    if (choiceProtocol_->FindString(protocolName, true) != wxNOT_FOUND)
        choiceProtocol_->SetStringSelection(protocolName);
    set(textServer_, keys::kServerAddress);
    korta::ProtocolType protocol = korta::ProtocolTypeFTP;
    korta::FromString(protocol, protocolName);
    // protocol starts as FTP before the conversion, so that it has a defined value in any case. A
    // stored port wins even if it is unusual for the protocol; only an empty one is replaced by
    // the protocol's default.
    textPort_->SetValue(text(keys::kPort).empty() ? korta::GetProtocolPort(protocol) : text(keys::kPort));
    set(textUsername_, keys::kUserName);
    ShowSecretField(textPassword_, settings, keys::kPassword);
    checkedUnlessFalse(checkSavePassword_, keys::kSavePassword);
    checkedIfTrue(checkNoPassword_, keys::kNoPassword);
    checkedUnlessFalse(checkCachePassword_, keys::kCachePassword);
    if (!text(keys::kServerType).empty() && choiceServerType_->FindString(text(keys::kServerType), true) != wxNOT_FOUND)
        choiceServerType_->SetStringSelection(text(keys::kServerType));
    (text(keys::kTransferMode) == "TransferTypeASCII" ? radioAscii_ : radioBinary_)->SetValue(true);
    checkedUnlessFalse(checkPassive_, keys::kPassiveMode);
    checkedIfTrue(checkIPOverride_, keys::kOverridePassive);
    checkedIfTrue(checkExtended_, keys::kExtendedCommands);
    setIfPresent(textConnections_, keys::kConnectionLimit);
    (text(keys::kCwdMethod) == "1" ? radioCWDSingle_ : radioCWDMultiple_)->SetValue(true);
    // Reads the protocol from the choice, so it has to come after the selection made above. SFTP
    // means local filtering whatever the account has stored, and saving applies the same rule.
    const bool local = choiceProtocol_->GetStringSelection() == "SFTP" || text(keys::kFilterType) == "FilterTypeLocal";
    (local ? radioLocalFilter_ : radioRemoteFilter_)->SetValue(true);
    set(textLISTFilter_, keys::kListFilter);
    setIfPresent(textLeadingCharacter_, keys::kLeadingCharacter);
    setIfPresent(textSeparatorCharacter_, keys::kSeparatorCharacter);
    setIfPresent(textNameIndex_, keys::kNameIndex);
    setIfPresent(textSizeIndex_, keys::kSizeIndex);
    setIfPresent(textDateIndex_, keys::kDateIndex);
    const auto authentication = [&](const wchar_t* key, wxRadioButton* password, wxRadioButton* keyOnly,
                                    wxRadioButton* both) {
        const wxString value = text(key);
        if (value == "AuthenticationTypePassword")
            password->SetValue(true);
        else if (value == "AuthenticationTypePublicKey")
            keyOnly->SetValue(true);
        else if (value == "AuthenticationTypePasswordPublicKey")
            both->SetValue(true);
    };
    authentication(keys::kSshAuthentication, radioSSHPasswordOnly_, radioPublicKeyOnly_, radioPasswordOrPublicKey_);
    checkedIfTrue(checkSSHPassphraseRequired_, keys::kSshKeyNeedsPassphrase);
    set(textPrivateKeyPath_, keys::kSshPrivateKeyPath);
    set(textPublicKeyPath_, keys::kSshPublicKeyPath);
    checkedIfTrue(checkUseSSHCompression_, keys::kSshCompression);
    // level is only used when a number could be read; otherwise the slider is not touched.
    if (int level = 0; korta::ReadLeadingInt(text(keys::kSshCompressionLevel), level))
        sliderSSHCompressionLevel_->SetValue(level);
    authentication(keys::kSslAuthentication, radioSSLPasswordOnly_, radioCertificateOnly_,
                   radioPasswordOrCertificate_);
    checkedIfTrue(checkSSLPassphraseRequired_, keys::kSslCertNeedsPassphrase);
    set(textCertificatePath_, keys::kSslCertificatePath);
    set(textSessionName_, keys::kSessionName);
    set(textSendAfterLogin_, keys::kSendAfterLogin);
    set(textUserAccount_, keys::kUserAccount);
    set(textInitialLocalDirectory_, keys::kLocalRoot);
    set(textInitialRemoteDirectory_, keys::kInitialDirectory);
    checkedIfTrue(checkUseProxy_, keys::kUseProxy);
    set(textProxyServer_, keys::kProxyServerAddress);
    set(textProxyPort_, keys::kProxyPort);
    set(textProxyUser_, keys::kProxyUser);
    ShowSecretField(textProxyPassword_, settings, keys::kProxyPassword);
    korta::ProxyType proxy = korta::ProxyTypeNone;
    korta::FromString(proxy, text(keys::kProxyType));
    // ProxyTypeNone has no entry in the choice, so it must not be used as a position; the
    // selection then stays as it is.
    if (proxy != korta::ProxyTypeNone)
        choiceProxyType_->SetSelection(proxy);
    // Raised before EnableControls, once the last field has been filled.
    canBeModified_ = true;
    EnableControls();
}

void NetAccountManager::SaveFromDialogToAccount(const wxString& accountId)
{
    if (accountId.empty())
        return;
    // Held down while the controls are read and the account is updated, and raised again on the
    // way out. The early return above comes before it, so no path leaves the flag down.
    canBeModified_ = false;
    // Keys the dialog does not show stay as they are.
    korta::AccountData settings = accountList_->GetAccountData(accountId);
    const auto put = [&](const wchar_t* key, const wxString& value) { settings[key] = value; };
    const wxString protocolName = choiceProtocol_->GetStringSelection();
    korta::ProtocolType protocol = korta::ProtocolTypeFTP;
    korta::FromString(protocol, protocolName);
    const bool sftp = protocolName == "SFTP";
    // The three FTPS modes share one account type, while the exact mode is kept under kProtocol.
    // Anything that is neither FTPS nor SFTP is saved as plain FTP.
    const bool ftps = protocol == korta::ProtocolTypeFTPSControl || protocol == korta::ProtocolTypeFTPSControlData ||
                      protocol == korta::ProtocolTypeFTPSImplicit;

    put(keys::kAccountId, accountId);
    put(keys::kAccountName, textAccount_->GetValue());
    put(keys::kProtocol, protocolName);
    put(keys::kAccountType, ftps ? "AccountTypeFTPS" : sftp ? "AccountTypeSFTP" : "AccountTypeFTP");
    put(keys::kServerAddress, textServer_->GetValue());
    put(keys::kPort, textPort_->GetValue());
    put(keys::kUserName, textUsername_->GetValue());
    // The field never shows a saved secret: left empty it keeps the one the account has.
    if (!textPassword_->GetValue().empty())
        put(keys::kPassword, textPassword_->GetValue());
    put(keys::kSavePassword, Truth(checkSavePassword_->GetValue()));
    put(keys::kNoPassword, Truth(checkNoPassword_->GetValue()));
    put(keys::kCachePassword, Truth(checkCachePassword_->GetValue()));
    put(keys::kServerType, choiceServerType_->GetStringSelection());
    put(keys::kTransferMode, radioAscii_->GetValue() ? "TransferTypeASCII" : "TransferTypeBinary");
    put(keys::kPassiveMode, Truth(checkPassive_->GetValue()));
    put(keys::kOverridePassive, Truth(checkIPOverride_->GetValue()));
    put(keys::kExtendedCommands, Truth(checkExtended_->GetValue()));
    put(keys::kConnectionLimit, textConnections_->GetValue());
    // The stored text is "0" for Multiple and "1" for Single. The loader treats everything but "1"
    // as Multiple, so a missing value and "0" give the same choice.
    put(keys::kCwdMethod, radioCWDMultiple_->GetValue() ? "0" : "1");
    put(keys::kFilterType, sftp || radioLocalFilter_->GetValue() ? "FilterTypeLocal" : "FilterTypeRemote");
    put(keys::kListFilter, textLISTFilter_->GetValue());
    put(keys::kLeadingCharacter, textLeadingCharacter_->GetValue());
    put(keys::kSeparatorCharacter, textSeparatorCharacter_->GetValue());
    put(keys::kNameIndex, textNameIndex_->GetValue());
    put(keys::kSizeIndex, textSizeIndex_->GetValue());
    put(keys::kDateIndex, textDateIndex_->GetValue());
    // SSH and SSL store the same three texts under different keys, so
    // "AuthenticationTypePublicKey" stands for the certificate on the SSL side. The combined type
    // is the fallback when neither of the two buttons passed in is chosen, which is why the third
    // button is not needed here.
    const auto authentication = [](wxRadioButton* password, wxRadioButton* keyOnly) {
        return password->GetValue()  ? "AuthenticationTypePassword"
               : keyOnly->GetValue() ? "AuthenticationTypePublicKey"
                                     : "AuthenticationTypePasswordPublicKey";
    };
    put(keys::kSshAuthentication, authentication(radioSSHPasswordOnly_, radioPublicKeyOnly_));
    put(keys::kSshKeyNeedsPassphrase, Truth(checkSSHPassphraseRequired_->GetValue()));
    put(keys::kSshPrivateKeyPath, textPrivateKeyPath_->GetValue());
    put(keys::kSshPublicKeyPath, textPublicKeyPath_->GetValue());
    put(keys::kSshCompression, Truth(checkUseSSHCompression_->GetValue()));
    put(keys::kSshCompressionLevel, wxString() << sliderSSHCompressionLevel_->GetValue());
    put(keys::kSslAuthentication, authentication(radioSSLPasswordOnly_, radioCertificateOnly_));
    put(keys::kSslCertNeedsPassphrase, Truth(checkSSLPassphraseRequired_->GetValue()));
    put(keys::kSslCertificatePath, textCertificatePath_->GetValue());
    put(keys::kSessionName, textSessionName_->GetValue());
    put(keys::kSendAfterLogin, textSendAfterLogin_->GetValue());
    put(keys::kUserAccount, textUserAccount_->GetValue());
    put(keys::kLocalRoot, textInitialLocalDirectory_->GetValue());
    put(keys::kInitialDirectory, textInitialRemoteDirectory_->GetValue());
    put(keys::kUseProxy, Truth(checkUseProxy_->GetValue()));
    put(keys::kProxyServerAddress, textProxyServer_->GetValue());
    put(keys::kProxyPort, textProxyPort_->GetValue());
    put(keys::kProxyUser, textProxyUser_->GetValue());
    if (!textProxyPassword_->GetValue().empty())
        put(keys::kProxyPassword, textProxyPassword_->GetValue());
    // Starts from the stored name, so a selection that ToString does not write a name for leaves
    // the account's value unchanged. The cast works because the choice's positions are the enum's
    // values.
    wxString proxyName = settings[keys::kProxyType];
    korta::ToString(static_cast<korta::ProxyType>(choiceProxyType_->GetSelection()), proxyName);
    put(keys::kProxyType, proxyName);
    // Up to here only the local map has changed; this puts all the edits into the working copy in
    // one step. The account is not sent anywhere by this.
    accountList_->Update(settings);
    canBeModified_ = true;
}

void NetAccountManager::OnButtonPrivateKeyBrowseClick(wxCommandEvent& event)
{
    // The dialog returns an empty string when the user cancels, and the field then keeps its path.
    // A chosen path goes in through SetValue, which sends a text event and so counts as a change
    // just like typing; canBeModified_ is not lowered for it. The other browse handlers follow the
    // same pattern.
    const wxString path = wxFileSelector(_("Choose private key file"), wxString(), wxString(), wxString(), "*");
    if (!path.empty())
        textPrivateKeyPath_->SetValue(path);
    event.Skip();
}

void NetAccountManager::OnButtonPublicKeyPathClick(wxCommandEvent& event)
{
    const wxString path = wxFileSelector(_("Choose public key file"), wxString(), wxString(), wxString(), "*");
    if (!path.empty())
        textPublicKeyPath_->SetValue(path);
    event.Skip();
}

void NetAccountManager::OnButtonCertificateBrowseClick(wxCommandEvent& event)
{
    const wxString path = wxFileSelector(_("Choose SSL certificate file"), wxString(), wxString(), wxString(), "*");
    if (!path.empty())
        textCertificatePath_->SetValue(path);
    event.Skip();
}

void NetAccountManager::OnButtonLocalPathBrowseClick(wxCommandEvent& event)
{
    // Picks a folder rather than a file; here too an empty result means cancelled and leaves the
    // field as it was.
    const wxString path = wxDirSelector(_("Choose a folder"));
    if (!path.empty())
        textInitialLocalDirectory_->SetValue(path);
    event.Skip();
}
