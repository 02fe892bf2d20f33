// dlgAbout: the about box. The product's picture, name, version and build time, its web site and contact links,
// and a collapsed list of the open-source projects the product uses with links to their sites and licences.
#pragma once

#include "widgets/ui/VdDialog.h"

class wxCollapsiblePane;
class wxHyperlinkCtrl;
class wxStaticBitmap;
class wxStaticText;

// When the program was built: "Mmm dd yyyy, hh:mm:ss" (the day padded with a blank); empty when the text cannot
// be converted.
wxString GetBuildTime();

class dlgAbout : public vdDialog {
public:
    static constexpr int kId = 10397;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    dlgAbout() { Init(); }
    dlgAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = kStyle);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = kStyle);

    wxStaticText* GetVersionText() const { return m_stVersion; }
    wxStaticText* GetCreatedText() const { return m_stCreated; }
    wxCollapsiblePane* GetLicensedSoftware() const { return m_pLicensed; }

private:
    void Init();
    void CreateControls();

    wxStaticBitmap* m_pBmpVD = nullptr;
    wxStaticText* m_stVersion = nullptr;
    wxStaticText* m_stCreated = nullptr;
    wxHyperlinkCtrl* m_pHyperVeldane = nullptr;
    wxHyperlinkCtrl* m_pHyperContactUS = nullptr;
    wxCollapsiblePane* m_pLicensed = nullptr;

    wxDECLARE_DYNAMIC_CLASS(dlgAbout);
};
