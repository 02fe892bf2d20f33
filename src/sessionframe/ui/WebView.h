// vdWebView: the browser view of a pane (and of the main frame's start page). The browser itself comes from the
// run-time module and fills this window; a pane's view also has an overlay, a plain window of the same parent laid
// over the view, which carries the pane's drop target while the view shows the pane's start page.
#pragma once

#include <wx/panel.h>

#include "foundation/encoding/EncodingTable.h"

class vdWebView : public wxPanel {
public:
    // The start page's view, which has no overlay.
    static constexpr int kStartPageId = 1414;

    // Ids 1415 to 1424 are the panes' views and get their overlay (the id plus 10); any other id gets none.
    vdWebView(wxWindow* parent, int id, const wxString& url);

    // Shows or hides the view; the overlay follows while it is wanted, and is put under the view otherwise.
    bool Show(bool show = true) override;
    // Whether the overlay is wanted; it takes effect at the next Show or resize.
    void ShowTopWindow(bool bShow) { m_bTopWindowShowState = bShow; }
    void ShowWebView(bool bShow) { Show(bShow); }
    // A file read in the encoding and shown as a page whose relative links lead beside the file; a URL, a path
    // that names no file, or ENC_NONE is loaded as it stands.
    void LoadURLNew(const wxString& wsURL, vdFileEncoding encoding);

    // Whether the browser could be made (the module and its engine are there).
    bool IsCreated() const { return m_pBrowser != nullptr; }
    wxWindow* GetBrowser() const { return m_pBrowser; }
    wxWindow* GetTopWindow() const { return m_pTopWindow; }
    // The address the view was last told to show; the page goes to no other.
    const wxString& GetPageAddress() const { return m_sPageAddress; }

private:
    void OnSize(wxSizeEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    // A posted invalidate request: lays out, repaints and updates the view as its flag word asks.
    void OnInvalidateItem(wxCommandEvent& event);
    // vdxWM_SHOW_DND, carrying a 64-bit value it owns: 1 gives the view back the rectangle it last had, any other
    // value shrinks it to nothing at 0,0.
    void OnShowDnD(wxCommandEvent& event);
    void PlaceTopWindow();
    bool MayNavigate(const wxString& url) const;

    wxWindow* m_pBrowser = nullptr;
    wxWindow* m_pTopWindow = nullptr;
    bool m_bTopWindowShowState = false;
    // The last rectangle the view was given that was not empty.
    wxRect m_rctLast;
    int m_idWnd;
    wxString m_sPageAddress;
};
