// Applying changed defaults to open sessions: asked once per write of the options that changed one.
#include "app/ui/UpdateActiveSession.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/OpenSessionDefaults.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "table/TableMode.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ThemedWindowTree.h"
#include "text/TextModes.h"

namespace {

enum : int { kIdActiveSession = 16066, kIdAllSessions = 16067, kIdDefaultsOnly = 16068 };
constexpr int kQuestionBorder = 10;
constexpr int kQuestionNarrowBorder = 5;
// The go button's state in which pressing it compares again.
constexpr int kGoCompareAgain = 4;
constexpr int kRulerShow = 1;
constexpr int kRulerHide = 2;
constexpr unsigned char kTextFiles = 4;
constexpr unsigned char kTableSides = 2;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vdxUpdateActiveSession, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(vdxUpdateActiveSession, wxDialog)
    EVT_BUTTON(wxID_OK, vdxUpdateActiveSession::OnOkClick)
wxEND_EVENT_TABLE()
// clang-format on

vdxUpdateActiveSession::vdxUpdateActiveSession(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void vdxUpdateActiveSession::Init()
{
    m_rdbYesActiveSession = nullptr;
    m_rdbYesAllActiveSession = nullptr;
    m_rdbNoSession = nullptr;
}

bool vdxUpdateActiveSession::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    kortaThemes::ThemedWindowTree::Attach(this);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void vdxUpdateActiveSession::CreateControls()
{
    using kortaThemes::ThemePropertyStaticText;
    const auto text = [this](const wxString& label) {
        return new kortaThemes::kortaStaticText(ThemePropertyStaticText::PF_NONDOCKABLE, this, wxID_STATIC, label);
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    column->Add(text(_("You have changed default session settings.Would you like to apply these\n"
                       "changes to your active session(s)?")),
                0, wxALL, kQuestionBorder);
    m_rdbYesActiveSession = new wxRadioButton(this, kIdActiveSession, _("Yes, apply to a&ctive session"),
                                              wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_rdbYesActiveSession->SetValue(true);
    column->Add(m_rdbYesActiveSession, 0, wxALL, kQuestionBorder);
    m_rdbYesAllActiveSession = new wxRadioButton(this, kIdAllSessions, _("Yes, apply to all o&pen sessions"));
    column->Add(m_rdbYesAllActiveSession, 0, wxALL, kQuestionBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALL, 0);
    m_rdbNoSession = new wxRadioButton(this, kIdDefaultsOnly, wxEmptyString);
    row->Add(m_rdbNoSession, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, kQuestionBorder);
    row->Add(text(_("&No, change default session properties only (will not affect any existing or\n"
                    "active session)")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, kQuestionNarrowBorder);
    column->Add(new kortaThemes::kortaButton(0, this, wxID_OK, _("&OK")), 0,
                wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kQuestionNarrowBorder);

    const std::size_t open = OpenSessions().size();
    m_rdbYesActiveSession->Enable(open >= 1);
    m_rdbYesAllActiveSession->Enable(open >= 2);
    // The question always starts at the choice that changes no open session.
    m_rdbNoSession->SetValue(true);
}

std::vector<vdMDIChildFrame*> vdxUpdateActiveSession::OpenSessions()
{
    std::vector<vdMDIChildFrame*> sessions;
    if (VeldaneXFrame* main = VeldaneXFrame::Existing())
        main->ForEachSessionFromLast([&sessions](vdMDIChildFrame& session) { sessions.push_back(&session); });
    return sessions;
}

void vdxUpdateActiveSession::OnOkClick(wxCommandEvent& event)
{
    if (m_rdbYesActiveSession->GetValue()) {
        VeldaneXFrame* main = VeldaneXFrame::Existing();
        if (vdMDIChildFrame* active = main ? main->GetActiveSessionFrame() : nullptr) {
            ApplyChanges(active);
            active->ResetResultOutput();
            // Compared again later on the window thread, unless busy then or without its inputs.
            active->SendRefresh(true, active->GetCompareMode(), 1, 0);
        }
    } else if (m_rdbYesAllActiveSession->GetValue()) {
        // Each is compared again, in turn, as the active one is: a result of the old settings would stay on
        // screen under the new ones. A session busy then is left to its go button, and a text session asks about
        // merges not yet saved before it reads its files again.
        for (vdMDIChildFrame* session : OpenSessions()) {
            ApplyChanges(session);
            session->ResetResultOutput();
            session->SendRefresh(true, session->GetCompareMode(), 1, 0);
        }
    }
    event.Skip();
}

void vdxUpdateActiveSession::ApplyChanges(vdMDIChildFrame* frame)
{
    vdSessionDetails* details = frame ? frame->GetSessionDetails() : nullptr;
    if (!details)
        return;
    const int mode = frame->GetCompareMode();
    const OpenSessionDefaultsTaken taken = TakeOpenSessionDefaults(*vdConfig::Instance(), *details, mode);
    if (taken.ignoreOptionsChanged)
        frame->SetGoBtnState(kGoCompareAgain, false);
    if (taken.followsColumnRuler)
        vd::OnDisplayColumnRuler(*frame, taken.showColumnRuler ? kRulerShow : kRulerHide);
    if (!taken.parsingChanged)
        return;
    if (korta_util::IsTableMode(mode)) {
        if (CTableMode* table = details->GetTableMode())
            for (unsigned char side = 0; side < kTableSides; ++side)
                table->m_TableWrapper.ResetConvertToUTF8(side);
    } else if (CTextModes* text = frame->GetTextModes(); text && text->GetMTW()) {
        for (unsigned char file = 0; file < kTextFiles; ++file)
            text->GetMTW()->ResetConvertToUTF8(file);
    }
}
