// CInconsistentLineEndingsDlg: asks whether a file that mixes line terminators is to be normalised, and to which.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxComboBox;
class wxStaticText;

class CInconsistentLineEndingsDlg : public wxDialog {
public:
    static constexpr int kId = 10232;
    static constexpr int kQuestionId = 10238;
    static constexpr int kPathId = 10237;
    static constexpr int kLineEndingComboId = 10233;
    static constexpr int kAlwaysShowCheckId = 10234;
    static constexpr int kYesId = 10235;
    static constexpr int kNoId = 10236;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CInconsistentLineEndingsDlg() { Init(); }
    CInconsistentLineEndingsDlg(const wxString& sFilePath, int iCRLF, int iCR, int iLF, wxWindow* parent, int id,
                                const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = kStyle);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = kStyle);
    void Init();
    void CreateControls();
    // Reads the list's choice (0 CR LF, 1 CR, 2 LF) and the check box back into the members.
    void UpdateControlsData();
    void GetControlsData(int& iSelection, bool& bShowAlways) const;
    static bool ShowToolTips() { return true; }

    // The kind of terminator the question names: the one counted most often, else every kind found.
    static wxString DominantKindText(int iCRLF, int iCR, int iLF);

    wxStaticText* m_pInconsistentSttc = nullptr;
    wxStaticText* m_pFilePathSttc = nullptr;
    wxComboBox* m_pLineEndingCmbbx = nullptr;
    wxCheckBox* m_pAlwaysShowCheck = nullptr;
    int m_iSelection = 0;
    bool m_bShowAlways = true;
    wxString m_sFilePath;
    int m_iCRLF = 0;
    int m_iCR = 0;
    int m_iLF = 0;

private:
    void OnCbnSelchangeLineEndingCombo(wxCommandEvent& event);
    void OnBnClickedAlwaysShowCheck(wxCommandEvent& event);
    void OnBnClickedYesBtn(wxCommandEvent& event);
    void OnBnClickedNoBtn(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CInconsistentLineEndingsDlg);
    wxDECLARE_EVENT_TABLE();
};
