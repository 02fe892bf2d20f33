// The file preview pane: the text of the file picked in a folder compare, shown read-only, with a switch that
// brings the pane out of its side bar for every preview and a button that puts it back there.
#pragma once

#include <wx/aui/auibook.h>

#include "panes/ui/FilePreviewHost.h"
#include "themes/ui/KortaTabArt.h"

class wxPanel;
class wxTextCtrl;
class wxCheckBox;
class wxButton;

class FilePreviewNB : public kortaThemes::kortaAuiNotebook {
public:
    // Window ids of the controls.
    enum { ID_PAGE = 10403, ID_SHOW_AUTO = 10404, ID_HIDE = 10405, ID_TEXT_PANEL = 10000 };

    FilePreviewNB(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0);

    void SetHost(FilePreviewHost* host) { m_host = host; }
    // Sets "Show Automatically" without telling the host.
    void SetAutoHideState(bool bCheck);
    bool GetAutoHideState() const { return m_bAutoShow; }
    // Shows the text of a file, its first mebibyte for a larger one; null clears it. A missing file, or the file already shown, changes nothing.
    void SetPreviewFileText(const wchar_t* pwszFilePath);
    wxString GetPreviewText() const;
    const wxString& GetLastPath() const { return m_sLastPath; }
    // The controls are made the first time the pane is on screen or asked for here: a run that never opens the
    // pane does not pay for them at start-up.
    wxTextCtrl* GetTextCtrl();
    wxCheckBox* GetShowAutoCheckBox() { return GetTextCtrl() ? m_chekShowAuto : nullptr; }
    wxButton* GetHideButton() { return GetTextCtrl() ? m_btnHide : nullptr; }
    int GetMinWidth() const { return m_iMinWidth; }
    // The text takes the current theme's text compare font and colour (the black-and-white set without one).
    void UpdateTextFont();

    bool ShowToolTips() const { return true; }

private:
    void CreateControls();
    void OnShowPane(wxShowEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnShowAutoClick(wxCommandEvent& event);
    void OnHideClick(wxCommandEvent& event);

    FilePreviewHost* m_host = nullptr;
    wxCheckBox* m_chekShowAuto = nullptr;
    wxButton* m_btnHide = nullptr;
    wxPanel* m_textPreviewPanel = nullptr;
    wxTextCtrl* m_textPreview = nullptr;
    int m_iMinWidth = 180;
    wxString m_sLastPath;
    // The switch's value until its check box is made.
    bool m_bAutoShow = false;
};
