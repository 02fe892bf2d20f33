// The remote-file library's account tree, transfer queue and queue rows, and the factory through which the
// library makes them and every child control of theirs, so that a host can hand it themed controls instead.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "net/ui/NetQueueControl.h"
#include "net/ui/NetTreeControl.h"

namespace korta {

class NetManager;

class ControlsObjectFactory {
public:
    virtual ~ControlsObjectFactory() = default;
    virtual wxWindow* CreateNetTreeControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                           const wxPoint& pos, const wxSize& size, long style);
    // The plain queue keeps the library's own place and size: the arguments are not used.
    virtual wxWindow* CreateNetQueueControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                            const wxPoint& pos, const wxSize& size);
    virtual wxStaticText* CreateStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                           const wxPoint& pos, const wxSize& size, long style);
    virtual wxGauge* CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                                 const wxSize& size, long style);
    virtual wxBitmapButton* CreateBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                               const wxPoint& pos, const wxSize& size);
    // A button showing a one-colour glyph (an arrow, a house); a themed one draws it in the theme's button text
    // colour, so that it stands out on a light ground as on a dark one.
    virtual wxBitmapButton* CreateGlyphButton(wxWindow* parent, wxWindowID id, const wxBitmap& glyph);
    virtual wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style);
    virtual wxWindow* CreateNetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style);
};

} // namespace korta
