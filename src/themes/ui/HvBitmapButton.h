// The plain owner-drawn bitmap button: a white rounded face, and a greyed copy of its bitmap while disabled.
#pragma once

#include <wx/bmpbuttn.h>

#include "foundation/ui/DefaultLookCache.h"

class hvBitmapButton : public vdDefaultLookCache<wxBitmapButton> {
public:
    hvBitmapButton() = default;
    hvBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = wxButtonNameStr);
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxButtonNameStr);

    static wxBitmap GetDisabledBitmap(const wxBitmap& bmp, int brightness);
    bool IsPressed() const { return false; }
    const wxBitmap& GetGreyedBitmap() const { return disabledBmp_; }
    // Paints the face and bitmap into the rectangle, or the client area less 2 pixels all round.
    void CommonPaint(wxDC& dc, const wxRect* rect = nullptr);

protected:
    void DoSetBitmap(const wxBitmapBundle& bitmap, State which) override;

private:
    void OnPaint(wxPaintEvent& event);
    wxBitmap disabledBmp_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(hvBitmapButton);
    wxDECLARE_EVENT_TABLE();
};
