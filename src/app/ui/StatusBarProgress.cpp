// The main frame's status-bar progress: texts, the gauge, and the hide request from workers.
#include "app/ui/StatusBarProgress.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>
#include <wx/thread.h>

#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/ApplicationCalls.h"
#include "session/OpenSession.h"
#include "foundation/services/StatusInfo.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "foundation/ui/ShownName.h"

namespace {

// Bit 0 of a report's flags: the gauge does not fit beside its text.
constexpr std::uint32_t kTextOnly = 1;
// Less room than this beside the text shows no gauge.
constexpr int kMinGaugeWidth = 50;
// Room the gauge may take after the text.
constexpr int kGaugeRoom = 200;

// Without application services the answer is no, and the gauge is kept hidden.
bool ShowProgressOption()
{
    const vd::AppServices* app = vd::GetAppServices();
    return app && app->ShowProgressCtrl() != 0;
}

// Widths of progress texts as the status bar measures them: a small modern font, plus a margin. A compare
// reports many different texts ("Loading 41%"...): the widths of the texts seen last are kept.
int ProgressTextWidth(wxStatusBar* bar, const wxString& text)
{
    if (text.empty())
        return 0;
    // The cache and the font are shared by all calls without a lock, so this belongs on the window
    // thread. The bar is not part of the key. When 64 texts are held, the next new one empties the
    // whole map before it is measured.
    static std::map<wxString, int> widths;
    constexpr std::size_t kMostKept = 64;
    if (const auto known = widths.find(text); known != widths.end())
        return known->second;
    if (widths.size() >= kMostKept)
        widths.clear();
    // Made at the first call, because a wxFont at file scope would be built before wxWidgets has
    // started.
    static const wxFont font(6, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    wxClientDC& dc = StatusBarMeasuringDC(bar);
    dc.SetFont(font);
    // The margin is part of the result: a text 65 pixels wide gives 80, while an empty text gives
    // 0.
    const int width = dc.GetTextExtent(text).GetWidth() + 15;
    widths.emplace(text, width);
    return width;
}

} // namespace

// Keeps one drawing context between calls and makes a new one when another bar is given. The
// reference is good until that happens or the bar is destroyed, so callers should not store it.
// The bar must not be null.
wxClientDC& StatusBarMeasuringDC(wxStatusBar* bar)
{
    static wxStatusBar* measuredOn = nullptr;
    static std::unique_ptr<wxClientDC> dc;
    if (bar != measuredOn || !dc) {
        dc = std::make_unique<wxClientDC>(bar);
        measuredOn = bar;
        // The context goes with its bar.
        bar->Bind(wxEVT_DESTROY, [bar](wxWindowDestroyEvent& event) {
            // Destroy events travel up from child windows, so the end of the gauge arrives here
            // too; the object test lets that pass. The second test protects the context of a bar
            // measured since.
            event.Skip();
            if (event.GetEventObject() == bar && measuredOn == bar) {
                dc.reset();
                measuredOn = nullptr;
            }
        });
    }
    return *dc;
}

void MainFrameStatusBar::HideProgressGauge()
{
    if (m_frame.wndProgressCtrl_ && m_frame.wndProgressCtrl_->IsShown())
        m_frame.wndProgressCtrl_->Hide();
}

void MainFrameStatusBar::OnWriteToStatusBar(wxCommandEvent& event)
{
    // The report is taken over from the event and the event's pointer cleared, so each return
    // below frees it once.
    std::unique_ptr<STATUSINFO> info(dynamic_cast<STATUSINFO*>(event.GetClientObject()));
    event.SetClientObject(nullptr);
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!info || !m_frame.m_pStatusBar || !session)
        return;
    // A quick compare posts its steps faster than the bar is drawn: only the newest is worth writing.
    if (IsSupersededStatusPost(*info))
        return;
    // An empty text without either hide flag changes nothing: the last texts and the gauge stay.
    if (info->text_.empty() || info->bForceToHide) {
        if (info->bForceToHide || info->bHideOnReqursive)
            HideProgressGauge();
        return;
    }
    vd::AppServices* app = vd::GetAppServices();
    const bool gaugeAllowed = (!app || app->ShowProgressCtrl() == 1) && !info->bHideOnReqursive;
    const wxString text(info->text_);
    const int textWidth = ProgressTextWidth(m_frame.m_pStatusBar, text);
    // The old text has to be measured before SetStatusText replaces it; a change in width is one
    // of the reasons to place the gauge anew.
    const int oldWidth = ProgressTextWidth(m_frame.m_pStatusBar, m_frame.m_pStatusBar->GetStatusText(1));
    int paneWidth = textWidth;
    // The text gets up to 200 pixels more for the gauge, but no more than three quarters of the
    // bar. With a text width of 80, a bar of 801 gives min(280, 600) = 280 and a bar of 161 gives
    // min(280, 120) = 120.
    if (gaugeAllowed)
        paneWidth = std::min(textWidth + kGaugeRoom, (m_frame.m_pStatusBar->GetSize().x - 1) * 3 / 4);

    SetStatusWidthOnMode(session->GetCompareMode(), true);
    m_frame.m_pStatusBar->SetStatusText(vd::ShownName(info->wsAdditionalMessage_), 0); // the path at work
    m_frame.m_pStatusBar->SetStatusText(text, 1);
    m_frame.m_pStatusBar->SetStatusText(" ", 2);
    m_frame.m_pStatusBar->SetStatusText(" ", 3);
    m_frame.m_pStatusBar->SetStatusText(_("Progress"), 4);

    wxRect field;
    m_frame.m_pStatusBar->GetFieldRect(1, field);
    const RECT_VDX rect{field.x, field.y, field.GetRight(), field.GetBottom()};
    // An all-zero remembered rectangle counts as never placed, and a change of session also calls
    // for a new placement.
    bool due = (m_frame.m_rctPreviousPaneRect.left == 0 && m_frame.m_rctPreviousPaneRect.top == 0 && m_frame.m_rctPreviousPaneRect.right == 0 &&
                m_frame.m_rctPreviousPaneRect.bottom == 0) ||
               m_frame.m_pPreviousSessionOnRect != session;
    m_frame.m_pPreviousSessionOnRect = session;
    due = due || rect.left != m_frame.m_rctPreviousPaneRect.left || rect.top != m_frame.m_rctPreviousPaneRect.top ||
          rect.right != m_frame.m_rctPreviousPaneRect.right || rect.bottom != m_frame.m_rctPreviousPaneRect.bottom ||
          !m_frame.wndProgressCtrl_ || m_frame.wndProgressCtrl_->GetSize().y == 0 || paneWidth != m_frame.m_prevPaneWidth1 ||
          textWidth != oldWidth;
    // Placing hides the gauge first, so doing it at each step would make it flicker; it is done
    // when something it depends on has changed. The remembered values are updated here alone, so a
    // change seen while the gauge is not allowed stays pending.
    if (gaugeAllowed && due) {
        m_frame.m_rctPreviousPaneRect = rect;
        m_frame.m_prevPaneWidth1 = paneWidth;
        // A pane of 280 with a text of 80 leaves 190 for the gauge; a pane of 120 leaves 30, which
        // is under the minimum, so the text stands alone.
        const int room = paneWidth - (textWidth + 10);
        if (room < kMinGaugeWidth) {
            info->nFlags_ |= kTextOnly;
        } else if (!(info->nFlags_ & kTextOnly)) {
            // Made when first needed, as a child of the status bar, which destroys it. Its range
            // of 100 matches the cap on the position below.
            if (!m_frame.wndProgressCtrl_)
                m_frame.wndProgressCtrl_ = new wxGauge(m_frame.m_pStatusBar, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize,
                                               wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator, "gauge");
            m_frame.wndProgressCtrl_->Hide();
            const wxSize size(room + 1, field.height - 3);
            m_frame.wndProgressCtrl_->SetMinSize(size);
            m_frame.wndProgressCtrl_->SetMaxSize(size);
            // Aligned to the right: with the field's right edge at 400 and a room of 190, the
            // gauge starts at 205, is 191 wide and ends at 395.
            m_frame.wndProgressCtrl_->SetSize(field.GetRight() - 5 - room, field.y + 2, size.x, size.y);
        }
    }
    // There may still be no gauge, when none was allowed or none has fitted so far.
    if (!m_frame.wndProgressCtrl_)
        return;
    const bool wanted = ShowProgressOption();
    if ((info->nFlags_ & kTextOnly) || info->bHideOnReqursive) {
        // With the option on and bHideOnReqursive set, a visible gauge is left as it is.
        if (!wanted || (m_frame.wndProgressCtrl_->IsShown() && !info->bHideOnReqursive))
            m_frame.wndProgressCtrl_->Hide();
        return;
    }
    if (!wanted) {
        m_frame.wndProgressCtrl_->Hide();
        return;
    }
    if (!m_frame.wndProgressCtrl_->IsShown())
        m_frame.wndProgressCtrl_->Show();
    // 1 pulses without a position, 2 goes back to 0, and other values show the position, so 250
    // shows as 100. The cap is applied before the cast, so a huge unsigned value cannot turn
    // negative.
    if (info->iMarquee == 1)
        m_frame.wndProgressCtrl_->Pulse();
    else
        m_frame.wndProgressCtrl_->SetValue(info->iMarquee == 2 ? 0 : static_cast<int>(std::min<std::uint32_t>(info->pos_, 100)));
}

void MainFrameStatusBar::OnDMSSFProgressUpdate(wxCommandEvent& event)
{
    std::unique_ptr<STATUSINFO> info(dynamic_cast<STATUSINFO*>(event.GetClientObject()));
    event.SetClientObject(nullptr);
    // The step names its session; one closed since it was posted shows nothing.
    auto* page = info ? dynamic_cast<vdSessionPage*>(m_frame.GetSessionById(info->nSessionID)) : nullptr;
    // A null at any link, from a foreign event object to a page of another kind, ends in the
    // return below.
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed)
        return;
    session->View<vdFolderView>().ShowSyncProgressStep(info->text_.c_str(), info->bCompleted, info->nPaneNum,
                                                       info->bForceToHide != 0, info->pos_);
}

int MainFrameServices::OpenSessionCount() const
{
    const VeldaneXFrame* frame = VeldaneXFrame::Existing();
    return frame ? frame->OpenSessionCount() : 0;
}

void MainFrameServices::OnStop()
{
    // The frame is looked up inside the call, when it runs, since it may be gone by then.
    const auto stop = [] {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
            frame->EditCommands().OnStop(frame->GetActiveSessionFrame());
    };
    if (wxIsMainThread())
        stop();
    else
        vd::CallOnApplication(stop);
}

void MainFrameServices::HideProgressGauge()
{
    // Windows may be touched on the main thread alone, so a worker hands the same step over to the
    // application.
    if (wxIsMainThread()) {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
            frame->StatusBar().HideProgressGauge();
        return;
    }
    vd::CallOnApplication([] {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
            frame->StatusBar().HideProgressGauge();
    });
}
