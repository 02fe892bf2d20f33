// vdWebView: the overlay that follows the view, the loader of a file in an encoding, and invalidate requests.
#include "sessionframe/ui/WebView.h"

#include <cstdint>
#include <memory>

#include <wx/file.h>
#include <wx/sizer.h>
#include <wx/strconv.h>
#include <wx/uri.h>

#include "foundation/files/FileTests.h"
#include "foundation/paths/FileUrl.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WebPage.h"
#include "model/CompareModes.h"
#include "textview/ui/InvalidateRequest.h"
#include "widgets/ui/DropTarget.h"

namespace {

// One form for addresses as they are given and as the engine reports them: escapes undone, no fragment.
wxString PageOf(const wxString& url) { return wxURI::Unescape(url.BeforeFirst('#')); }

} // namespace

vdWebView::vdWebView(wxWindow* parent, int id, const wxString& url)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_idWnd(id), m_sPageAddress(url)
{
    vd::WebPageOptions options;
    options.ownPage = id == kStartPageId;
    options.navigating = [this](const wxString& address) { return MayNavigate(address); };
    m_pBrowser = vd::CreateWebPage(this, wxID_ANY, url, options);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_pBrowser)
        sizer->Add(m_pBrowser, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_SIZE, &vdWebView::OnSize, this);
    Bind(wxEVT_DESTROY, &vdWebView::OnDestroy, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &vdWebView::OnInvalidateItem, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_SHOW_DND), &vdWebView::OnShowDnD, this);
    if (!m_pBrowser || id == kStartPageId)
        return;
    const int topId = korta_util::GetTopIdFromBrowserId(id);
    if (topId == 0)
        return;
    m_pTopWindow = new wxWindow(parent, topId, wxDefaultPosition, wxDefaultSize, 0, "panel");
    m_pTopWindow->SetDropTarget(
        new vdxDropTarget(korta_util::GetFrameNumFromBrowserId(id),
                          static_cast<korta_util::TARGET_TYPE>(korta_util::GetTargetTypeFromBrowserId(id))));
    m_pTopWindow->Raise();
    m_bTopWindowShowState = true;
}

bool vdWebView::Show(bool show)
{
    const bool changed = wxPanel::Show(show);
    if (m_pTopWindow) {
        if (show && m_bTopWindowShowState) {
            PlaceTopWindow();
            m_pTopWindow->Show();
            m_pTopWindow->Raise();
        } else {
            m_pTopWindow->Hide();
            if (show)
                m_pTopWindow->Lower();
        }
    }
    return changed;
}

void vdWebView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (const wxRect rect(GetPosition(), event.GetSize()); !rect.IsEmpty())
        m_rctLast = rect;
    if (m_pTopWindow && m_bTopWindowShowState)
        PlaceTopWindow();
}

void vdWebView::PlaceTopWindow()
{
    m_pTopWindow->SetSize(wxRect(GetPosition(), GetSize()));
}

void vdWebView::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == this && m_pTopWindow) {
        m_pTopWindow->Destroy();
        m_pTopWindow = nullptr;
    }
}

void vdWebView::OnInvalidateItem(wxCommandEvent& event)
{
    // The show and hide bits are not the view's: the session shows it through Show.
    if (const auto flags = vd::TakeInvalidateFlags(event))
        vd::ApplyInvalidateFlags(*this, *flags);
}

void vdWebView::OnShowDnD(wxCommandEvent& event)
{
    const std::unique_ptr<std::int64_t> value(static_cast<std::int64_t*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (value && *value == 1) {
        if (!m_rctLast.IsEmpty())
            SetSize(m_rctLast);
        return;
    }
    if (const wxRect now(GetPosition(), GetSize()); !now.IsEmpty())
        m_rctLast = now;
    SetSize(wxRect(0, 0, 0, 0));
}

bool vdWebView::MayNavigate(const wxString& url) const
{
    // A compared page (or the start page) stays what it is: its own anchors move within it, nothing leads away.
    return url.empty() || url == "about:blank" || PageOf(url) == PageOf(m_sPageAddress);
}

void vdWebView::LoadURLNew(const wxString& wsURL, vdFileEncoding encoding)
{
    if (wsURL.empty() || !m_pBrowser)
        return;
    if (encoding != ENC_NONE && korta_util::IsFileExistW(wsURL.wc_str(), true)) {
        wxFile file(wsURL);
        wxString html;
        wxCSConv converter(GetCommonEncodingName(encoding));
        if (file.IsOpened() && file.ReadAll(&html, converter)) {
            // An escaped address: '#', '?', '%' and other characters of the name do not cut it short.
            m_sPageAddress = korta_util::FileUrlFromPath(wsURL);
            vd::SetWebPageText(m_pBrowser, html, m_sPageAddress);
            return;
        }
    }
    // A path of a local file is loaded by its escaped address, which is also how the engine reports it.
    const bool localPath = !wsURL.Contains("://") && korta_util::IsFileExistW(wsURL.wc_str(), true);
    m_sPageAddress = localPath ? korta_util::FileUrlFromPath(wsURL) : wsURL;
    vd::LoadWebPage(m_pBrowser, m_sPageAddress);
}
