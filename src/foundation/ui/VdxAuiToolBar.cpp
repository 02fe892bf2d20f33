// vdxAuiToolBar: deferred repaint on resize and the keyboard hover focus.
#include "foundation/ui/VdxAuiToolBar.h"

#include <memory>

#include <wx/dcclient.h>

namespace {

// The context the bars' tools are measured with. Text is measured alike in any context on a window of the same
// state: realized or not (an unrealized one measures without its screen's context), content scale and screen
// resolution; one of another state is made anew. It goes with the window it was made on.
wxClientDC& MeasuringContext(wxWindow* bar)
{
    struct Kept {
        std::unique_ptr<wxClientDC> dc;
        wxWindow* madeOn = nullptr;
        bool realized = false;
        double scale = 0;
        wxSize resolution;
    };
    static Kept kept;
    const bool realized = bar->GTKGetDrawingWindow() != nullptr;
    const double scale = bar->GetContentScaleFactor();
    const wxSize resolution = bar->GetDPI();
    if (kept.dc && kept.realized == realized && kept.scale == scale && kept.resolution == resolution)
        return *kept.dc;
    kept.dc = std::make_unique<wxClientDC>(bar);
    kept.madeOn = bar;
    kept.realized = realized;
    kept.scale = scale;
    kept.resolution = resolution;
    bar->Bind(wxEVT_DESTROY, [bar](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == bar && kept.madeOn == bar) {
            kept.dc.reset();
            kept.madeOn = nullptr;
        }
    });
    return *kept.dc;
}

} // namespace

void vdxAuiToolBar::Update()
{
    // The toolkit's bar repaints at once whenever it is resized, and on GTK an immediate repaint draws every dirty
    // part of the whole window the bar lies in: a session's set-up, which lays its panes out many times, painted
    // them all at each layout. The bar has asked for its repaint already; it comes with the next frame.
    if (m_resizing > 0)
        return;
    wxAuiToolBar::Update();
}

bool vdxAuiToolBar::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SIZE)
        return wxAuiToolBar::ProcessEvent(event);
    ++m_resizing;
    const bool processed = wxAuiToolBar::ProcessEvent(event);
    --m_resizing;
    return processed;
}

void vdxAuiToolBar::SetHoverItemFocus(int iToolId)
{
    if (wxAuiToolBarItem* item = FindTool(iToolId))
        SetHoverItem(item);
}

bool vdxAuiToolBar::Realize()
{
    wxClientDC& dc = MeasuringContext(this);
    if (!dc.IsOk())
        return false;
    // Both layouts give their hint sizes; the bar's own orientation goes last, so that its layout is the one left.
    const bool horizontal = m_orientation == wxHORIZONTAL;
    bool laidOut = RealizeHelper(dc, !horizontal);
    if (laidOut) {
        (horizontal ? m_vertHintSize : m_horzHintSize) = GetSize();
        laidOut = RealizeHelper(dc, horizontal);
        if (laidOut)
            (horizontal ? m_horzHintSize : m_vertHintSize) = GetSize();
    }
    Refresh(false);
    return laidOut;
}

wxSize vdxAuiToolBar::BestSizeWithoutGripper() const
{
    wxSize size = GetBestSize();
    const int gripper = m_gripperVisible && m_art ? m_art->GetElementSize(wxAUI_TBART_GRIPPER_SIZE) : 0;
    if (gripper > 0)
        (m_orientation == wxHORIZONTAL ? size.x : size.y) -= gripper;
    return size;
}

bool RealizeToolBar(wxAuiToolBar& bar)
{
    if (auto* own = dynamic_cast<vdxAuiToolBar*>(&bar))
        return own->Realize();
    return bar.Realize();
}
