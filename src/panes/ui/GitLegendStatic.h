// The picture on the legend pane's Git page that explains the panes of a Git session: local and remote file
// side by side, and below them (merges only) the merged result that is saved back to the repository.
#pragma once

#include <wx/control.h>

class CVDGitLegendStatic : public wxControl {
public:
    CVDGitLegendStatic(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // The merge legend (true, the default) or the diff legend without the lower box.
    void SetDrawBottom(bool bDrawBottom) { m_bDrawBottom = bDrawBottom; }
    bool GetDrawBottom() const { return m_bDrawBottom; }
    // The label is kept for the program's label interface; the picture does not show it.
    void SetStaticText(const wxString& text, bool bInvalidate);
    const wxString& GetStaticText() const { return m_stText; }

    // Paints the whole legend into the rectangle.
    void Draw(wxDC& dc, const wxRect& rect) const;

private:
    void OnEraseBackGround(wxEraseEvent&) {}
    void OnPaint(wxPaintEvent& event);

    wxString m_stText;
    wxFont m_Font;
    bool m_bDrawBottom = true;
};
