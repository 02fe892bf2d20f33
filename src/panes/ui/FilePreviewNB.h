// The file preview pane: the text of the file picked in the places panel, shown read-only.
#pragma once

#include <wx/aui/auibook.h>

#include "themes/ui/KortaTabArt.h"

class wxTextCtrl;

class FilePreviewNB : public kortaThemes::kortaAuiNotebook {
public:
    FilePreviewNB(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0);

    // Whether the pane hides into its side bar when it loses the focus.
    void SetAutoHideState(bool bAutoHide) { m_bAutoHide = bAutoHide; }
    bool GetAutoHideState() const { return m_bAutoHide; }
    // Shows the start of the file's text; null clears the pane.
    void SetPreviewFileText(const wchar_t* path);
    wxString GetPreviewText() const;
    // The text view, made the first time the pane is on screen or asked for: a run that never opens the pane
    // does not pay for it at start-up.
    wxTextCtrl* GetTextCtrl();
    // The text takes the current theme's text compare font and colour (the black-and-white set without one).
    void UpdateTextFont();

private:
    void OnShowPane(wxShowEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxTextCtrl* m_pText = nullptr;
    bool m_bAutoHide = false;
};
