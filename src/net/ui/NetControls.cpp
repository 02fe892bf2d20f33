// The library's plain factory of its tree, queue, rows and their child controls.
#include "net/ui/NetControls.h"

namespace korta {

// The new control belongs to its parent window, which destroys it along with itself, so callers
// must not delete it while the parent lives. The same holds for the other controls made here.
wxWindow* ControlsObjectFactory::CreateNetTreeControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                                      const wxPoint& pos, const wxSize& size, long style)
{
    return new NetTreeControl(netManager, parent, id, pos, size, style, wxDefaultValidator, "treeCtrl");
}

wxWindow* ControlsObjectFactory::CreateNetQueueControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                                       const wxPoint&, const wxSize&)
{
    // The queue is given this factory, so a derived factory's own overrides serve for the queue's
    // child controls too.
    return new NetQueueControl(this, netManager, parent, id, wxDefaultPosition, wxSize(500, 300),
                               wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN, "panel");
}

wxStaticText* ControlsObjectFactory::CreateStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                                      const wxPoint& pos, const wxSize& size, long style)
{
    return new wxStaticText(parent, id, label, pos, size, style, "staticText");
}

// The range is the value at which the gauge is full: with 100, a value of 50 fills half.
wxGauge* ControlsObjectFactory::CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                                            const wxSize& size, long style)
{
    return new wxGauge(parent, id, range, pos, size, style, wxDefaultValidator, "gauge");
}

wxBitmapButton* ControlsObjectFactory::CreateBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                                          const wxPoint& pos, const wxSize& size)
{
    // The style is fixed at 0, so a caller cannot choose one; CreateGlyphButton passes
    // wxBU_AUTODRAW instead.
    return new wxBitmapButton(parent, id, bitmap, pos, size, 0, wxDefaultValidator, "button");
}

wxBitmapButton* ControlsObjectFactory::CreateGlyphButton(wxWindow* parent, wxWindowID id, const wxBitmap& glyph)
{
    // The glyph is shown in the colours it comes with, and the default size lets the button fit
    // it.
    return new wxBitmapButton(parent, id, glyph, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
}

wxButton* ControlsObjectFactory::CreateButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                              const wxPoint& pos, const wxSize& size, long style)
{
    // Text and bitmap buttons share the window name "button", so look them up by id, not by name.
    return new wxButton(parent, id, label, pos, size, style, wxDefaultValidator, "button");
}

// The parent is typed as a queue, so a row cannot be made inside any other window.
wxWindow* ControlsObjectFactory::CreateNetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                                                    const wxSize& size, long style)
{
    return new NetQueueItem(parent, id, pos, size, style, "panel");
}

} // namespace korta
