// Services of the application object that windows everywhere use: status-bar texts from any thread, texts for the
// output list, the refresh request, the error box, closing on Escape, and detecting the scale factor of the user
// interface.
#include <memory>

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include "app/WindowPlacement.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameClosing.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/DefaultFont.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/TextMeasure.h"
#include "foundation/ui/WindowMessages.h"

namespace {

// One status-bar text on its way to the main thread; the handler frees it.
struct stUpdateStatusPane : public wxClientData {
    stUpdateStatusPane(int iPaneNum, const wxString& wsPaneText) : iPaneNum_(iPaneNum), wsPaneText_(wsPaneText) {}
    int iPaneNum_;
    wxString wsPaneText_;
};

} // namespace

void VeldaneXApp::SendScanFolderUpdateMessageToStatusBar(int iPaneNum, int iFrameNum, const wxString& wsText)
{
    if (!wxTheApp || iFrameNum < 1 || iFrameNum > 3 || iPaneNum < 0)
        return;
    VeldaneXFrame* main = VeldaneXFrame::Existing();
    if (!main)
        return;
    const wxEventType type = iFrameNum == 2   ? vdxEVT_UPDATE_STATUS_BAR_2
                             : iFrameNum == 3 ? vdxEVT_UPDATE_STATUS_BAR_3
                                              : vdxEVT_UPDATE_STATUS_BAR_1;
    auto* event = new wxCommandEvent(type, -1);
    // The text is copied whole: the caller's string may go before the main thread reads it.
    event->SetClientObject(new stUpdateStatusPane(iPaneNum, wsText.Clone()));
    // The main frame does not take these; they travel on to the application object.
    main->GetEventHandler()->QueueEvent(event);
}

void VeldaneXApp::VDX_OnUpdateStatusBar(wxCommandEvent& event)
{
    std::unique_ptr<stUpdateStatusPane> record(static_cast<stUpdateStatusPane*>(event.GetClientObject()));
    event.SetClientObject(nullptr);
    if (!record)
        return;
    if (VeldaneXFrame* main = VeldaneXFrame::Existing())
        main->StatusBar().SetPaneText(record->iPaneNum_, record->wsPaneText_, 0);
}

int VeldaneXApp::UseOutputWnd(unsigned int uiOperationType, const wchar_t* pctszMessage)
{
    VeldaneXFrame* main = VeldaneXFrame::Existing();
    if (!main || !pctszMessage)
        return 1;
    // The handler takes the copy over.
    auto text = std::make_unique<wxString>(pctszMessage);
    if (korta_util::PostMessage(main, vdxWM_SET_OUTPUT_DATA, uiOperationType, reinterpret_cast<std::uint64_t>(text.get())))
        text.release();
    return 1;
}

void VeldaneXApp::SendRefreshMessage()
{
    if (!wxTheApp)
        return;
    if (VeldaneXFrame* main = VeldaneXFrame::Existing())
        main->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_VIEW_REFRESH));
}

int VeldaneXApp::ErrorMsg(const wxString& text)
{
    return vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}

void VeldaneXApp::CloseOnEscape(wxKeyEvent& event, bool bCheckEscape)
{
    if (event.GetKeyCode() == WXK_ESCAPE && bCheckEscape)
        if (VeldaneXFrame* main = VeldaneXFrame::Existing())
            main->Closing().VDxPostCloseEvent();
    event.Skip();
}

void VeldaneXApp::OnKeyDown(wxKeyEvent& event) { CloseOnEscape(event, m_cmdState.m_bCheckEscape); }

void VeldaneXApp::DetectScaleFactor()
{
    // A drawing context of the top window when there is one, so that its display is measured.
    std::unique_ptr<wxDC> dc;
    if (wxWindow* top = GetTopWindow())
        dc = std::make_unique<wxClientDC>(top);
    else
        dc = std::make_unique<wxScreenDC>();
    const wxFont previous = dc->GetFont();
    wxFont measured;
    vd::GetDefaultFont(measured);
    dc->SetFont(measured);
    const int height = korta_util::GetCharSize(dc.get(), L'A').GetHeight();
    dc->SetFont(previous);
    CKORTADPI& dpi = m_services->m_KortaDpi;
    dpi.awareness_ = PROCESS_SYSTEM_DPI_AWARE;
    dpi.scaleFactor_ = dpi.scaleFactorSDA_ = ScaleFactorForCharHeight(height);
    ScaleViewMetrics(m_services->m_textView, dpi, wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X),
                     wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_X));
}
