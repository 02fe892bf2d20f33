// The label of the Git panes: a themed label that paints itself in the panel's colours and can centre a long
// caption on rows that fit its pane.
#pragma once

#include <memory>
#include <vector>

#include <wx/colour.h>

#include "foundation/display/WrappedSections.h"
#include "themes/ui/KortaStaticText.h"

class wxDC;

// Window ids of the Git panes' captions, which take the theme's docked-pane font.
namespace vdgit::ui {
constexpr int kConflictsFolderLabelId = 26105;
constexpr int kRepositoriesCountLabelId = 26108;
constexpr int kConflictsCountLabelId = 26111;
constexpr int kConflictsResolvedLabelId = 26112;
} // namespace vdgit::ui

class CVDStatic : public kortaThemes::kortaStaticText {
public:
    CVDStatic() = default;
    CVDStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

    // Sets the label; a text wider than the label is cut into rows six sevenths of the parent length wide (or
    // the label's width, when wider), narrowed where a row would not fit the label, and the label grows to hold
    // them (it never shrinks back). Answers 0.
    int SetLabelTextEx(const wxString& wsText, bool bWrapWords, int iParentLength);
    // A text colour of the label's own, in place of the theme's.
    void SetOwnTextColor(const wxColour& clrText);
    const wxColour* GetOwnTextColor() const { return m_pClrText.get(); }
    // Recorded colours: the painting takes its colours from the panel and the theme.
    void SetFrGrndColor(const wxColour& clrRef, bool bInvalidate);
    void SetBkGrndColor(const wxColour& clrRef, bool bInvalidate);
    void SetBkGrndColorFinish(const wxColour& clrRef, bool bInvalidate);
    const wxColour& GetFrGrndColor() const { return m_clrrefFrGrnd; }
    const wxColour& GetBkGrndColor() const { return m_clrrefBkGrndStart; }
    const wxColour& GetBkGrndColorFinish() const { return m_clrrefBkGrndFinish; }

    // The sections of the label on rows; empty while it shows on one line.
    const std::vector<stWrappedLabelItem>& GetSections() const { return m_vBorders; }
    // The rows' texts as they are drawn, one entry a row.
    std::vector<wxString> GetRowTexts() const;
    // Paints the whole label into a dc of its client size.
    void Draw(wxDC& dc);
    // A new theme may bring a new font: a wrapped label is cut into rows again for the width it was given.
    void ApplyTheme() override;

protected:
    // A wrapped label is as wide as its widest row, not as its whole text: the label then keeps the width its
    // rows were cut for when the text is set.
    wxSize DoGetBestSize() const override;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Paints through a bitmap of the client size, so the rows never flicker.
    void PaintBuffered(wxDC& target);
    wxFont PaintFont() const;
    wxColour TextColour() const;

    std::unique_ptr<wxColour> m_pClrText;
    wxColour m_clrrefFrGrnd;
    wxColour m_clrrefBkGrndStart;
    wxColour m_clrrefBkGrndFinish;
    std::vector<stWrappedLabelItem> m_vBorders;
    wxWindowID m_WndId = wxID_ANY;
    int m_iParentLength = 0; // of the last SetLabelTextEx

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CVDStatic);
    wxDECLARE_EVENT_TABLE();
};
