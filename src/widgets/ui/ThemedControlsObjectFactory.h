// The factory the program hands the remote-file library: its tree, queue, rows, texts, gauges and buttons
// are the themed ones.
#pragma once

#include "net/ui/NetControls.h"

// Overrides the creation calls of the library's factory, so that code knowing only
// korta::ControlsObjectFactory gets themed controls. It adds no data members, so the calls do not
// depend on each other or on an order. A new kind of control needs a call in the base class first,
// then an override here.
class vdxThemedControlsObjectFactory : public korta::ControlsObjectFactory {
public:
    wxWindow* CreateNetTreeControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id,
                                   const wxPoint& pos, const wxSize& size, long style) override;
    // Has no style parameter, unlike the tree; the implementation sets scroll bars and border
    // itself.
    wxWindow* CreateNetQueueControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id,
                                    const wxPoint& pos, const wxSize& size) override;
    wxStaticText* CreateStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style) override;
    wxGauge* CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos, const wxSize& size,
                         long style) override;
    wxBitmapButton* CreateBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                                       const wxSize& size) override;
    // For a picture that is to be marked themable; CreateBitmapButton leaves its picture unmarked.
    wxBitmapButton* CreateGlyphButton(wxWindow* parent, wxWindowID id, const wxBitmap& glyph) override;
    wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style) override;
    wxWindow* CreateNetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style) override;
};
