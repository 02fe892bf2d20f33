// A modal dialog raised again when its own frame became the active window, or the box it opened over itself.
#include "foundation/ui/ModalStacking.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace vd {

namespace {

// Bound to the frame for as long as the dialog lives. It follows the modal boxes opened while it lives (an error
// box after an answer): the one opened last takes the keys, so it is what comes back on top, not the dialog.
class FrameActivation : public wxModalDialogHook {
public:
    explicit FrameActivation(wxDialog& dialog) : dialog_(dialog) { Register(); }

    void OnActivate(wxActivateEvent& event)
    {
        event.Skip();
        if (!event.GetActive() || !dialog_.IsModal())
            return;
        // At once: the activation arrives after the frame was stacked on top, and left to the idle queue the raise
        // waited there for as long as a busy machine kept the loop from idling, the frame covering the dialog.
        // Once more when the loop idles, should the hand-over of the activation stack the frame again.
        RaiseTopmost();
        // This lives as long as the dialog, whose queued calls go with it.
        dialog_.CallAfter([this] { RaiseTopmost(); });
    }

protected:
    int Enter(wxDialog* box) override
    {
        if (box != &dialog_)
            boxes_.emplace_back(box);
        return wxID_NONE;
    }
    void Exit(wxDialog* box) override
    {
        boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(),
                                    [box](const wxWeakRef<wxDialog>& open) { return !open || open.get() == box; }),
                     boxes_.end());
    }

private:
    void RaiseTopmost()
    {
        if (!dialog_.IsModal())
            return;
        // A box another hook answered without showing never exits: it is skipped as not shown, and forgotten once
        // gone. Asked by its widget, as a native message box calls itself hidden while it runs.
        for (auto open = boxes_.rbegin(); open != boxes_.rend(); ++open) {
            GtkWidget* widget = *open ? static_cast<GtkWidget*>((*open)->GetHandle()) : nullptr;
            if (widget && gtk_widget_get_visible(widget)) {
                (*open)->Raise();
                return;
            }
        }
        dialog_.Raise();
    }

    wxDialog& dialog_;
    std::vector<wxWeakRef<wxDialog>> boxes_;
};

} // namespace

void KeepModalAboveItsFrame(wxDialog& dialog)
{
    wxWindow* frame = dialog.GetParent() ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
    if (!frame)
        return;
    auto activation = std::make_shared<FrameActivation>(dialog);
    frame->Bind(wxEVT_ACTIVATE, &FrameActivation::OnActivate, activation.get());
    dialog.Bind(wxEVT_DESTROY, [&dialog, frame, activation](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == &dialog)
            frame->Unbind(wxEVT_ACTIVATE, &FrameActivation::OnActivate, activation.get());
    });
}

} // namespace vd
