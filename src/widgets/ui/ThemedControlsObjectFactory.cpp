// Themed controls for the remote-file library, all with theme index 0.
#include "widgets/ui/ThemedControlsObjectFactory.h"

#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaStatusBar.h"
#include "themes/ui/RemoteFileControls.h"

using namespace kortaThemes;

// Creates each control with new as its themed class, passes theme index 0 and the caller's
// arguments on, and returns it as a plain wxWidgets type, so the caller needs no themed header.
// The factory keeps no pointer to what it makes: as usual in wxWidgets, the parent window destroys
// its children. Where the interface has no style parameter, the style is fixed here.
wxWindow* vdxThemedControlsObjectFactory::CreateNetTreeControl(korta::NetManager* netManager, wxWindow* parent,
                                                               wxWindowID id, const wxPoint& pos,
                                                               const wxSize& size, long style)
{
    return new rizorEvoTreeControl(0, netManager, parent, id, pos, size, style);
}

// The queue receives a plain pointer to this factory, so the factory must live as long as that
// queue can still ask for controls. The caller cannot choose the style: scroll bars both ways and
// no border.
wxWindow* vdxThemedControlsObjectFactory::CreateNetQueueControl(korta::NetManager* netManager, wxWindow* parent,
                                                                wxWindowID id, const wxPoint& pos,
                                                                const wxSize& size)
{
    // The queue hands this factory on, so its rows and their children are themed too.
    return new rizorEvoQueueControl(0, this, netManager, parent, id, pos, size,
                                    wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
}

wxStaticText* vdxThemedControlsObjectFactory::CreateStaticText(wxWindow* parent, wxWindowID id,
                                                               const wxString& label, const wxPoint& pos,
                                                               const wxSize& size, long style)
{
    return new kortaStaticText(0, parent, id, label, pos, size, style);
}

wxGauge* vdxThemedControlsObjectFactory::CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                                                     const wxSize& size, long style)
{
    return new kortaGauge(0, parent, id, range, pos, size, style);
}

wxBitmapButton* vdxThemedControlsObjectFactory::CreateBitmapButton(wxWindow* parent, wxWindowID id,
                                                                   const wxBitmap& bitmap, const wxPoint& pos,
                                                                   const wxSize& size)
{
    return new kortaBitmapButton(0, parent, id, wxPoint(0, 0), bitmap, pos, size, wxBU_AUTODRAW);
}

// Takes no position or size, so both stay at the wxWidgets defaults and the caller's layout has to
// place the button.
wxBitmapButton* vdxThemedControlsObjectFactory::CreateGlyphButton(wxWindow* parent, wxWindowID id,
                                                                  const wxBitmap& glyph)
{
    auto* button = new kortaBitmapButton(0, parent, id, wxPoint(0, 0), glyph, wxDefaultPosition, wxDefaultSize,
                                         wxBU_AUTODRAW);
    // This call is the difference from CreateBitmapButton, whose picture is not marked this way.
    // Use that one for a picture that should not be marked themable.
    button->SetBmpThemable();
    return button;
}

wxButton* vdxThemedControlsObjectFactory::CreateButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                                       const wxPoint& pos, const wxSize& size, long style)
{
    return new kortaButton(0, parent, id, label, pos, size, style);
}

// Rows come through here because CreateNetQueueControl gives its queue this factory. The parent is
// typed as the queue control, so a row cannot be made for just any window.
wxWindow* vdxThemedControlsObjectFactory::CreateNetQueueItem(NetQueueControl* parent, wxWindowID id,
                                                             const wxPoint& pos, const wxSize& size, long style)
{
    return new rizorEvoQueueItem(0, parent, id, pos, size, style);
}
