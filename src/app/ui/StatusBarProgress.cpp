// The main frame's status-bar progress: texts, the gauge, and the hide request from workers.
#include "app/ui/StatusBarProgress.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>
#include <wx/thread.h>

#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/SessionContext.h"
#include "foundation/services/StatusInfo.h"

namespace {

constexpr std::uint32_t kTextOnly = 1;
constexpr int kMinGaugeWidth = 50;

void SizeFieldsFor(wxStatusBar* bar, int compareMode)
{
    // Folder compares carry counts in field 0, so it gets more room there.
    const int widths[2] = {-1, korta_util::IsDSModes(compareMode) ? -2 : -3};
    bar->SetStatusWidths(2, widths);
}

bool ShowProgressOption() { return vdConfig::Instance()->ShowProgress(); }

} // namespace

void VeldaneXFrame::HideProgressGauge()
{
    if (wndProgressCtrl_ && wndProgressCtrl_->IsShown())
        wndProgressCtrl_->Hide();
}

void VeldaneXFrame::OnWriteToStatusBar(wxCommandEvent& event)
{
    std::unique_ptr<STATUSINFO> info(static_cast<STATUSINFO*>(event.GetClientObject()));
    event.SetClientObject(nullptr);
    wxStatusBar* bar = GetStatusBar();
    vd::AppServices* app = vd::GetAppServices();
    if (!info || !bar || !app)
        return;
    int compareMode = -1;
    app->WithActiveSession([&](vd::SessionContext* session) {
        if (session && session->HasSessionDetails())
            compareMode = session->GetCompareMode();
    });
    if (compareMode == -1)
        return;

    if (info->bForceToHide || (info->text_.empty() && info->bHideOnReqursive)) {
        HideProgressGauge();
        return;
    }
    if (info->text_.empty())
        return;

    bar->SetStatusText(info->wsAdditionalMessage_, 0);
    bar->SetStatusText(wxString(info->text_), 1);
    SizeFieldsFor(bar, compareMode);

    if (info->nFlags_ & kTextOnly) {
        HideProgressGauge();
        return;
    }
    const bool wanted = ShowProgressOption();
    if (info->bHideOnReqursive) {
        if (!wanted)
            HideProgressGauge();
        return;
    }
    if (!wanted)
        return;
    // The gauge takes the right third of the text field.
    const wxRect field = [&] {
        wxRect r;
        bar->GetFieldRect(1, r);
        return r;
    }();
    const int width = field.width / 3;
    if (width < kMinGaugeWidth) {
        info->nFlags_ |= kTextOnly;
        HideProgressGauge();
        return;
    }
    if (!wndProgressCtrl_)
        wndProgressCtrl_ = new wxGauge(bar, wxID_ANY, 100);
    wndProgressCtrl_->SetSize(field.GetRight() - width, field.y, width, field.height);
    wndProgressCtrl_->Show();
    if (info->iMarquee == 1)
        wndProgressCtrl_->Pulse();
    else
        wndProgressCtrl_->SetValue(info->iMarquee == 2 ? 0 : static_cast<int>(std::min<std::uint32_t>(info->pos_, 100)));
}

void VeldaneXFrame::OnDMSSFProgressUpdate(wxCommandEvent& event)
{
    // No folder view shows sync progress yet, so the message is only freed.
    delete static_cast<STATUSINFO*>(event.GetClientObject());
    event.SetClientObject(nullptr);
}

void MainFrameServices::HideProgressGauge()
{
    if (wxIsMainThread()) {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
            frame->HideProgressGauge();
        return;
    }
    if (wxTheApp)
        wxTheApp->CallAfter([] {
            if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
                frame->HideProgressGauge();
        });
}
