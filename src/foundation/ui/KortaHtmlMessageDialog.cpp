// The HTML notice dialog: an embedded web view whose new-window links open outside.
#include "foundation/ui/KortaHtmlMessageDialog.h"

#include <wx/sizer.h>

#include "foundation/ui/DesktopOpener.h"
#include "foundation/ui/WebPage.h"

// Shows one web page in a view embedded in a dialog. Construction clears the view pointer, then
// Create makes the dialog window and, after it, the view with the dialog as its parent. SetPage
// passes that view to the loader, so Create has to come first. The event handlers do no work of
// their own and skip their events on to the toolkit.
wxIMPLEMENT_DYNAMIC_CLASS(kortaHtmlMessageDialog, wxDialog);

wxBEGIN_EVENT_TABLE(kortaHtmlMessageDialog, wxDialog)
    EVT_INIT_DIALOG(kortaHtmlMessageDialog::OnInitDialog)
    EVT_WINDOW_CREATE(kortaHtmlMessageDialog::OnCreate)
    EVT_SHOW(kortaHtmlMessageDialog::OnShowWindow)
    EVT_SIZE(kortaHtmlMessageDialog::OnSize)
wxEND_EVENT_TABLE()

kortaHtmlMessageDialog::kortaHtmlMessageDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style,
                                               const wxString& name)
{
    // Must run before Create, as it would otherwise wipe the view pointer that Create stores.
    Init();
    Create(parent, id, title, pos, size, style, name);
}

// Nothing is deleted here: the toolkit destroys child windows together with their dialog.
kortaHtmlMessageDialog::~kortaHtmlMessageDialog() { m_browser = nullptr; }

void kortaHtmlMessageDialog::Init() { m_browser = nullptr; }

bool kortaHtmlMessageDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                    const wxSize& size, long style, const wxString& name)
{
    const bool created = wxDialog::Create(parent, id, title, pos, size, style, name);
    vd::WebPageOptions options;
    // Links the page opens in a new window go to the desktop's browser; the view opens none.
    options.newWindow = [](const wxString& url) { vd::OpenInDefaultBrowser(url); };
    m_browser = vd::CreateWebPage(this, wxID_ANY, wxString(), options);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Reports the creation of the dialog window alone, not of the view.
    return created;
}

void kortaHtmlMessageDialog::SetPage(const wxString& url) { vd::LoadWebPage(m_browser, url); }

void kortaHtmlMessageDialog::OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
void kortaHtmlMessageDialog::OnCreate(wxWindowCreateEvent& event) { event.Skip(); }
void kortaHtmlMessageDialog::OnShowWindow(wxShowEvent& event) { event.Skip(); }
// The skip matters: without a sizer, the toolkit's own size handler stretches a lone child over
// the client area.
void kortaHtmlMessageDialog::OnSize(wxSizeEvent& event) { event.Skip(); }
