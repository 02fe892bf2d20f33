// A modal dialog raised again when its own frame became the active window.
#include "foundation/ui/ModalStacking.h"

#include <memory>

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace vd {

namespace {

// Bound to the frame for as long as the dialog lives.
class FrameActivation {
public:
    explicit FrameActivation(wxDialog& dialog) : dialog_(dialog) {}

    void OnActivate(wxActivateEvent& event)
    {
        event.Skip();
        if (!event.GetActive() || !dialog_.IsModal())
            return;
        // At once: the activation arrives after the frame was stacked on top, and left to the idle queue the raise
        // waited there for as long as a busy machine kept the loop from idling, the frame covering the dialog.
        // Once more when the loop idles, should the hand-over of the activation stack the frame again.
        dialog_.Raise();
        dialog_.CallAfter([dialog = &dialog_] { dialog->Raise(); });
    }

private:
    wxDialog& dialog_;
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
