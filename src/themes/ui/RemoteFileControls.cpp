// Colours, fonts and scroll bars of the remote-file library's tree, queue and queue rows.
#include "themes/ui/RemoteFileControls.h"

#include "themes/ui/KortaTreeCtrl.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

// Joins the remote-file library's tree, queue and queue rows to the theme registry. A full
// constructor registers the object through ThemableControl, loads theme_ for its index and puts
// the colours on the new window; after a theme change ThemableControl::ApplyThemes reloads theme_
// and calls ApplyTheme again. The destroy handlers take the object out of the registry while its
// window is going away, so that no later pass reaches it.
wxIMPLEMENT_DYNAMIC_CLASS(rizorEvoTreeControl, NetTreeControl);
wxBEGIN_EVENT_TABLE(rizorEvoTreeControl, NetTreeControl)
    EVT_WINDOW_DESTROY(rizorEvoTreeControl::OnWindowDestroy)
wxEND_EVENT_TABLE()

rizorEvoTreeControl::rizorEvoTreeControl() : ThemableControl(0), theme_(0) {}

rizorEvoTreeControl::rizorEvoTreeControl(int theme_index, korta::NetManager* netManager, wxWindow* parent,
                                         wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : NetTreeControl(netManager, parent, id, pos, size, style, wxDefaultValidator, wxTreeCtrlNameStr),
      ThemableControl(theme_index), theme_(theme_index)
{
    // Attached before ApplyTheme, which passes the scroll bars on to the tree helper together with
    // the colours.
    scrollbars_.Enable(this);
    ApplyTheme();
}

void rizorEvoTreeControl::ApplyTheme()
{
    ApplyTreeTheme(*this, theme_, scrollbars_);
    Refresh(false);
}

void rizorEvoTreeControl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(rizorEvoQueueControl, NetQueueControl);
wxBEGIN_EVENT_TABLE(rizorEvoQueueControl, NetQueueControl)
    EVT_WINDOW_DESTROY(rizorEvoQueueControl::OnWindowDestroy)
wxEND_EVENT_TABLE()

rizorEvoQueueControl::rizorEvoQueueControl() : ThemableControl(0), theme_(0) {}

rizorEvoQueueControl::rizorEvoQueueControl(int theme_index, korta::ControlsObjectFactory* objectFactory,
                                           korta::NetManager* netManager, wxWindow* parent, wxWindowID id,
                                           const wxPoint& pos, const wxSize& size, long style)
    : NetQueueControl(objectFactory, netManager, parent, id, pos, size, style, wxPanelNameStr),
      ThemableControl(theme_index), theme_(theme_index)
{
    scrollbars_.Enable(this);
    ApplyTheme();
}

// Leaves the rows alone: each is registered by itself and gets its own ApplyTheme call, after
// which ApplyThemes refits the scrolled area.
void rizorEvoQueueControl::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background));
    SetFont(GetWxFont(theme_.font));
    scrollbars_.SetColours(theme_.color.background, theme_.scrollBar);
}

void rizorEvoQueueControl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events travel up from child windows too, so the queue also hears of its rows going;
    // the comparison with this keeps it registered then.
    NotifyDestroyOf(this, event);
}

wxBEGIN_EVENT_TABLE(rizorEvoQueueItem, NetQueueItem)
    EVT_WINDOW_DESTROY(rizorEvoQueueItem::OnWindowDestroy)
wxEND_EVENT_TABLE()

rizorEvoQueueItem::rizorEvoQueueItem() : ThemableControl(0), theme_(0) {}

// The window is made in the body, not by the base's constructor as in the tree and queue, because
// Create needs the font from theme_, which is built after the bases.
rizorEvoQueueItem::rizorEvoQueueItem(int theme_index, NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : ThemableControl(theme_index), theme_(theme_index)
{
    // Made in the theme's font at once: a font set on texts already made measures them all again.
    Create(parent, id, pos, size, style, wxPanelNameStr, GetWxFont(theme_.font));
    SetBackgroundColour(wxCol(theme_.color.background));
}

void rizorEvoQueueItem::ApplyTheme()
{
    SetBackgroundColour(wxCol(theme_.color.background));
    const wxFont font = GetWxFont(theme_.font);
    SetFont(font);
    // A new font on the row does not reach children that already exist, so each gets it here. The
    // pointers are null in a row that was never created.
    for (wxWindow* child : {static_cast<wxWindow*>(itemText_), static_cast<wxWindow*>(statusText_),
                            static_cast<wxWindow*>(progressText_), static_cast<wxWindow*>(gaugeProgress_)})
        if (child)
            child->SetFont(font);
    // The new font changes the size of the texts, so the row places them again.
    Layout();
}

void rizorEvoQueueItem::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

} // namespace kortaThemes
