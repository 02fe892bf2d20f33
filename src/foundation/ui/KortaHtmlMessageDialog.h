// A dialog that shows one HTML page and opens the page's new-window links in the desktop's browser.
#pragma once

#include <wx/dialog.h>

class wxWebView;
class wxWebViewEvent;

class kortaHtmlMessageDialog : public wxDialog {
public:
    kortaHtmlMessageDialog() { Init(); }
    kortaHtmlMessageDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxASCII_STR(wxDialogNameStr));
    ~kortaHtmlMessageDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                const wxString& name = wxASCII_STR(wxDialogNameStr));
    void Init();
    // Loads the URL into the view; nothing before Create.
    void SetPage(const wxString& url);

    wxWebView* m_browser = nullptr;

protected:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnShowWindow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);
    // Links the page opens in a new window go to the desktop's browser; the view opens none.
    void OnNewWindow(wxWebViewEvent& event);

    wxDECLARE_DYNAMIC_CLASS(kortaHtmlMessageDialog);
    wxDECLARE_EVENT_TABLE();
};
