/*
 * Builds the about box in two steps, controls first and then the texts known only at run time. The
 * full constructor nulls the members through Init and goes on to Create; a default-constructed
 * dialog has no controls until Create is called. Create passes CreateControls to the fitting
 * helper as a callback, then fills the version and build time into labels that still hold their
 * placeholder. The table of projects drives the collapsible list, one row of name, site and
 * licence link for each entry.
 */
#include "app/ui/AboutBox.h"

#include <wx/collpane.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/CommandLineRun.h"
#include "commands/CommandIds.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "foundation/ui/DesktopOpener.h"
#include "foundation/ui/FittedDialog.h"

// Lets wxWidgets create the dialog by class name; that uses the default constructor, so Create has
// to follow.
wxIMPLEMENT_DYNAMIC_CLASS(dlgAbout, vdDialog);

namespace {

// The open-source projects the product uses: name, site, licence page, and the ids of their two links.
struct UsedProject {
    const char* name;
    const char* site;
    const char* licence;
    int siteId, licenceId;
};

// The order here is the order on screen. The link ids are all distinct, and differ from the ids
// given to the other controls below; a new entry needs two more unused ones.
const UsedProject kUsedProjects[] = {
    {"wxWidgets", "https://www.wxwidgets.org", "https://www.wxwidgets.org/about/licence/", 12152, 12153},
    {"cURL", "https://curl.se", "https://curl.se/docs/copyright.html", 12154, 12155},
    {"libssh2", "https://libssh2.org", "https://libssh2.org/license.html", 12156, 12157},
    {"OpenSSL", "https://www.openssl.org", "https://www.openssl.org/source/license.html", 12158, 12159},
    {"Poppler", "https://poppler.freedesktop.org", "https://www.gnu.org/licenses/gpl-3.0.html", 10437, 10445},
    {"The Unarchiver", "https://theunarchiver.com", "https://theunarchiver.com", 10000, 10001},
};

// Differs from the wxWidgets default hyperlink style only in aligning the text left instead of
// centring it.
constexpr long kLinkStyle = wxBORDER_NONE | wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT;

// From 150 % the 64-pixel picture of the product, below the 32-pixel one.
unsigned ProductImageSide() { return korta_util::GetScale() >= 150 ? 64 : 32; }

} // namespace

// The compiler fills in both macros when it compiles this source file, so an incremental build
// that leaves this file alone keeps the earlier time.
wxString GetBuildTime()
{
    return wxString(__DATE__ ", " __TIME__, wxConvLibc);
}

dlgAbout::dlgAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

void dlgAbout::Init()
{
    m_pBmpVD = nullptr;
    m_stVersion = m_stCreated = nullptr;
    m_pHyperVeldane = m_pHyperContactUS = nullptr;
    m_pLicensed = nullptr;
}

bool dlgAbout::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style)
{
    // The callback must have run by the time the helper returns, since the version and build time
    // labels are dereferenced below.
    vd::CreateFittedDialog(*this, parent, id, title, pos, size, style, [this] { CreateControls(); }, true);
    const wxBitmap product = vd::GetCommandImage(ID_VD, korta_util::GetScale(), imagesNormal);
    // Without a usable picture the dialog simply keeps its default icon.
    if (product.IsOk()) {
        wxIcon icon;
        icon.CopyFromBitmap(product);
        SetIcon(icon);
    }
    // The label's own translated text serves as the format string, so each translation must keep
    // exactly one %s. The same holds for the build time label.
    m_stVersion->SetLabel(wxString::Format(m_stVersion->GetLabel(), kVdxVersion));
    m_stCreated->SetLabel(wxString::Format(m_stCreated->GetLabel(), GetBuildTime()));
    return true;
}

void dlgAbout::CreateControls()
{
    // Two rows in one column: picture and texts above, links and project list below. The growable
    // column hands spare width to both.
    auto* grid = new wxFlexGridSizer(2, 1, 0, 0);
    grid->AddGrowableCol(0);
    SetSizer(grid);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(top, 0, wxEXPAND | wxALL, 5);
    // Below scale 150 the side is VDScale(32), from 150 on VDScale(64).
    const wxSize side(vd::VDScale(ProductImageSide()), vd::VDScale(ProductImageSide()));
    m_pBmpVD = new wxStaticBitmap(this, 10319, vd::GetCommandImage(ID_VD, korta_util::GetScale(), imagesNormal),
                                  wxDefaultPosition, side);
    // Reserves the square in the layout whatever size the bitmap itself has.
    m_pBmpVD->SetMinSize(side);
    top->Add(m_pBmpVD, 0, wxALIGN_CENTER_VERTICAL | wxALL, 10);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    top->Add(texts, 1, wxEXPAND | wxALL, 5);
    auto* name = new wxStaticText(this, wxID_STATIC, wxString());
    texts->Add(name, 0, wxEXPAND | wxALL, 2);
    m_stVersion = new wxStaticText(this, 10446, _("Version: %s"));
    texts->Add(m_stVersion, 0, wxEXPAND | wxALL, 2);
    m_stCreated = new wxStaticText(this, 10447, _("Created: %s"));
    texts->Add(m_stCreated, 0, wxEXPAND | wxALL, 2);

    auto* bottom = new wxBoxSizer(wxVERTICAL);
    grid->Add(bottom, 0, wxEXPAND | wxALL, 5);
    auto* copyright = new wxStaticText(this, wxID_STATIC, wxString());
    bottom->Add(copyright, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pHyperVeldane = new wxHyperlinkCtrl(this, 12150, "www.veldane.example", "https://www.veldane.example",
                                          wxDefaultPosition, wxDefaultSize, kLinkStyle);
    bottom->Add(m_pHyperVeldane, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pHyperContactUS = new wxHyperlinkCtrl(this, 12148, _("Contact Us"), "https://www.veldane.example/contact",
                                            wxDefaultPosition, wxDefaultSize, kLinkStyle);
    bottom->Add(m_pHyperContactUS, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    vd::OpenLinksInDefaultBrowser(*this);
    bottom->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pLicensed = new wxCollapsiblePane(this, 12151, _("Licensed Software"), wxDefaultPosition, wxDefaultSize,
                                        wxCP_DEFAULT_STYLE | wxBORDER_NONE | wxTAB_TRAVERSAL);
    bottom->Add(m_pLicensed, 0, wxEXPAND | wxALL, 5);
    // The dialog follows the pane's size as it opens and closes.
    m_pLicensed->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) {
        // SetSizeHints fits the dialog to its content and makes that size the minimum, so it has
        // to be repeated whenever the pane changes height.
        if (GetSizer())
            GetSizer()->SetSizeHints(this);
        Layout();
    });

    // The contents must be children of the inner pane, not of the collapsible control, to be shown
    // and hidden with it.
    wxWindow* inner = m_pLicensed->GetPane();
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    inner->SetSizer(paneSizer);
    paneSizer->Add(new wxStaticText(inner, wxID_STATIC, _("Veldane uses software from the following projects:")), 0,
                   wxEXPAND | wxALL, 5);
    // With three arguments the first is the column count, and rows are added as needed: six
    // projects with three cells each give six rows.
    auto* projects = new wxFlexGridSizer(3, 0, 0);
    paneSizer->Add(projects, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);
    // Each pass must add exactly three cells; one more or fewer would shift all later rows across
    // the columns.
    for (const UsedProject& p : kUsedProjects) {
        projects->Add(new wxStaticText(inner, wxID_STATIC, p.name), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        projects->Add(new wxHyperlinkCtrl(inner, p.siteId, p.site, p.site, wxDefaultPosition, wxDefaultSize,
                                          kLinkStyle),
                      0, wxALIGN_CENTER | wxALL, 5);
        projects->Add(new wxHyperlinkCtrl(inner, p.licenceId, "License", p.licence, wxDefaultPosition, wxDefaultSize,
                                          kLinkStyle),
                      0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
    }

    // Both texts were created empty to take their places in the sizers and get their wording here.
    copyright->SetLabel(_("Copyright (C) The Veldane developers"));
    name->SetLabel(_("Veldane"));
}
