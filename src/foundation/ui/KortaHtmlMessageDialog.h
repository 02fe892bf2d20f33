// A dialog that shows one HTML page and opens the page's new-window links in the desktop's browser.
#pragma once

#include <wx/dialog.h>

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

    wxWindow* m_browser = nullptr;

protected:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnShowWindow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);

    wxDECLARE_DYNAMIC_CLASS(kortaHtmlMessageDialog);
    wxDECLARE_EVENT_TABLE();
};
