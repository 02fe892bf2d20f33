// The archive password prompt.
#include "archives/ui/Passwordrequired.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kBorder = 5;
constexpr int kFieldWidth = 250;
constexpr int kEnterKey = 13;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(Passwordrequired, vdDialog);

wxBEGIN_EVENT_TABLE(Passwordrequired, vdDialog)
    EVT_INIT_DIALOG(Passwordrequired::OnInitDialog)
    EVT_WINDOW_DESTROY(Passwordrequired::OnDestroy)
    EVT_TEXT(Passwordrequired::ID_TXT_PASSWORD, Passwordrequired::OnPasswordTextChange)
    EVT_BUTTON(Passwordrequired::ID_BTN_OK, Passwordrequired::OnBtnOkClick)
    EVT_BUTTON(Passwordrequired::ID_BTN_CANCEL, Passwordrequired::OnBtnCancelClick)
wxEND_EVENT_TABLE()

Passwordrequired::Passwordrequired(const wxString& sExistingPassword, bool bRepack, wxWindow* parent,
                                   wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    Init();
    bRepack_ = bRepack;
    Create(parent, id, caption, pos, size, style);
    sPassword_ = sExistingPassword;
}

int Passwordrequired::Ask(wxWindow* parent, wxString& sPassword, bool bRepack)
{
    constexpr int kPromptWidth = 400, kPromptHeight = 300;
    Passwordrequired prompt(sPassword, bRepack, parent, ID_PASSWORD_DIALOG, _("Password required to read archive!"),
                            wxDefaultPosition, wxSize(kPromptWidth, kPromptHeight),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    const int result = prompt.ShowModal();
    sPassword = prompt.GetPassword();
    return result;
}

void Passwordrequired::Init()
{
    m_sttcPassword = nullptr;
    m_txtPassword = nullptr;
    m_btnOK = nullptr;
    m_btnCancel = nullptr;
    sPassword_.clear();
    bRepack_ = false;
}

bool Passwordrequired::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    vdDialog::Create(parent, id, bRepack_ ? _("Password required to repack archive!") : caption, pos, size, style,
                     "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void Passwordrequired::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    m_sttcPassword = new wxStaticText(this, wxID_STATIC, _("Password:"));
    main->Add(m_sttcPassword, 0, wxALL, kBorder);
    m_txtPassword = new wxTextCtrl(this, ID_TXT_PASSWORD, wxEmptyString, wxDefaultPosition, wxSize(kFieldWidth, -1),
                                   wxTE_PASSWORD | wxWANTS_CHARS);
    main->Add(m_txtPassword, 0, wxGROW | wxALL, kBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    main->Add(buttons, 0, wxGROW | wxALL, kBorder);
    buttons->Add(kBorder, kBorder, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_btnOK = new wxButton(this, ID_BTN_OK, _("&OK"));
    buttons->Add(m_btnOK, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_btnCancel = new wxButton(this, ID_BTN_CANCEL, _("&Cancel"));
    buttons->Add(m_btnCancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_sttcPassword, m_txtPassword, m_btnOK, m_btnCancel})
        w->Bind(wxEVT_MOTION, &Passwordrequired::OnMotion, this);
    m_txtPassword->Bind(wxEVT_KEY_UP, &Passwordrequired::OnTextKeyUp, this);
}

void Passwordrequired::ApplyOkRule()
{
    if (m_btnOK)
        m_btnOK->Enable(!sPassword_.empty());
}

void Passwordrequired::OnInitDialog(wxInitDialogEvent& event)
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
    ApplyOkRule();
    event.Skip();
}

void Passwordrequired::OnDestroy(wxWindowDestroyEvent& event) { event.Skip(); }

void Passwordrequired::OnPasswordTextChange(wxCommandEvent& event)
{
    sPassword_ = m_txtPassword->GetValue();
    ApplyOkRule();
    event.Skip();
}

void Passwordrequired::OnBtnOkClick(wxCommandEvent& /*event*/) { EndModal(wxID_OK); }

void Passwordrequired::OnBtnCancelClick(wxCommandEvent& /*event*/) { EndModal(wxID_CANCEL); }

void Passwordrequired::OnTextKeyUp(wxKeyEvent& event)
{
    // Enter answers whatever the field gave, even while OK is disabled.
    if (event.GetKeyCode() == kEnterKey) {
        EndModal(wxID_OK);
        return;
    }
    event.Skip();
}

void Passwordrequired::OnMotion(wxMouseEvent& event)
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
    event.Skip();
}
