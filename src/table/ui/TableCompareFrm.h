// vdxTableCompareFrm: one side of a table session: the path box of its file above its grid.
#pragma once

#include <wx/panel.h>

class CTableCtrl;
class wxComboBox;

class vdxTableCompareFrm : public wxPanel {
public:
    vdxTableCompareFrm(wxWindow* parent, int iFrameNum);

    // Sets the path box's text; its listeners hear of it only with bSendUpdateMessage.
    void SetFileName(const wxString& strFileName, bool bSendUpdateMessage);
    wxString GetFileName() const;
    wxComboBox* GetFileCombo() const { return m_pCombo; }
    CTableCtrl* GetTable() const { return m_pTable; }
    // The path box takes input only while no compare runs.
    void SetAddressBarState(int nFrame, bool bEnable);
    int GetFrameNum() const { return m_iFrameNum; }

    bool m_bFileLoaded = false;

private:
    int m_iFrameNum;
    wxComboBox* m_pCombo = nullptr;
    CTableCtrl* m_pTable = nullptr;
};
