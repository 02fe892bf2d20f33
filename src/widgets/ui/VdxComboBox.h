// vdxComboBox: the path box of a pane's address bar. It keeps the full path of the pane's input and shows it
// shortened to its own width, middle folders giving way to "(...)/"; with the focus it shows the full path.
#pragma once

#include <wx/combobox.h>

class vdxComboBox : public wxComboBox {
public:
    vdxComboBox(wxWindow* parent, wxWindowID id, long style);

    // Keeps fullPath and shows shortPath, shortened to the box's width when `shorten` is set. A fullPath that
    // holds the shortening marker is a shown form, not a path: the kept path stays as it was.
    void SetWindowText(const wxString& fullPath, const wxString& shortPath, bool shorten);
    // The kept full path while the box still shows it (whole or shortened); once the text was typed over or
    // picked from the list, that text.
    wxString GetWindowText() const;
    // Shortens `path` in place to what fits the box's width.
    void GetShortPath(wxString& path) const;
    // Shows the kept path shortened again for the box's present width.
    void UpdateTextWidth();

protected:
    // The pane gives the box its width: asked for its longest path, the box would widen its pane past the frame.
    wxSize DoGetBestSize() const override;

private:
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // Shows a text without a text event.
    void ShowText(const wxString& text);

    wxString m_sFullWindowText;  // the kept path
    wxString m_sShortWindowText; // the text last shown for it
    bool m_bShorten = false;     // the shown text follows the box's width
    bool m_bEditing = false;     // the box has the focus: it shows the whole path
    bool m_bWidthUpdatePending = false;
};
