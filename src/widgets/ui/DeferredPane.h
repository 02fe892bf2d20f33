// A docked pane's stand-in that makes the pane's contents when they are first shown or asked for: panes hidden in
// the default layout cost the start nothing until the user opens them.
#pragma once

#include <functional>

#include <wx/panel.h>

class vdDeferredPane : public wxPanel {
public:
    // Makes the contents as a child of the pane it is given.
    using Maker = std::function<wxWindow*(wxWindow* parent)>;

    // Made hidden: the docking manager's first Show of the pane is its first showing, and makes the contents. The
    // contents fill the pane, which is as large as they would have been on their own, and each showing or hiding
    // of the pane reaches them as their own.
    vdDeferredPane(wxWindow* parent, int id, Maker maker);

    // While held, a showing makes nothing: a start whose first layout shows every pane before it puts some into
    // their side bars holds its panes until its layout is settled. The release makes the contents of a pane shown
    // by then.
    void Hold() { m_held = true; }
    void Release();

    // The contents, made on the first call.
    wxWindow* GetContents();
    bool HasContents() const { return m_contents != nullptr; }

private:
    void OnShow(wxShowEvent& event);
    void Shown(bool bShown);

    Maker m_maker;
    wxWindow* m_contents = nullptr;
    bool m_held = false;
};
