// vdxDirAddressBar: the address bar above a folder pane: the path combo of the folder it shows.
#pragma once

#include <wx/panel.h>

class vdxComboBox;

class vdxDirAddressBar : public wxPanel {
public:
    // pSession is the session window the bar serves, iSessionId its session's id, iFrameNum its pane (1 to 3).
    vdxDirAddressBar(wxWindow* pSession, int iSessionId, int iCompareMode, int iFrameNum, wxWindow* parent,
                     int iTreeId, const wxString& sCaption, long style);

    vdxComboBox* GetCombo() const { return m_pCombo; }
    int GetFrameNum() const { return m_iFrameNum; }
    // Shows the path, shortened to the combo's width; with bSendUpdateMessage the combo tells its listeners that
    // its text changed.
    void SetPath(const wxString& sPath, bool bSendUpdateMessage);

private:
    int m_iFrameNum;
    vdxComboBox* m_pCombo = nullptr;
};
