// A modal dialog kept above its frame on a display without a window manager: the frame made the active window
// again (a session taking the focus into it) brings back on top what takes the keys, the dialog, or while it has
// a box of its own open, that box.
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "foundation/ui/ModalStacking.h"
#include "ProcessWindows.h"

namespace vdtest {
namespace {

// The title of this process's window on top, once the display has done what was asked of it.
std::string TopTitle()
{
    gdk_display_sync(gdk_display_get_default());
    const std::vector<std::string> titles = ShownTitlesOf(::getpid());
    return titles.empty() ? "" : titles.back();
}

struct Tops {
    std::string covered, atOnce, onceIdle;
};

// Stacks the frame on top and tells it it became active, as a focus request in it does there. What is on top is
// read after each step: the frame's stacking, its activation, the raise left to the dialog's queue.
Tops ActivateFrame(wxFrame& frame, wxDialog& question)
{
    Tops tops;
    frame.Raise();
    tops.covered = TopTitle();
    wxActivateEvent activation(wxEVT_ACTIVATE, true, frame.GetId());
    activation.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(activation);
    tops.atOnce = TopTitle();
    static_cast<wxEvtHandler&>(question).ProcessPendingEvents();
    tops.onceIdle = TopTitle();
    return tops;
}

void ExpectOnTop(const Tops& tops, const std::string& title, const char* when)
{
    EXPECT_EQ(tops.covered, "frame") << when << ": the frame was stacked over the others";
    EXPECT_EQ(tops.atOnce, title) << when << ": at the activation";
    EXPECT_EQ(tops.onceIdle, title) << when << ": once the loop idled";
}

TEST(ModalAboveFrame, AnActivatedFrameBringsBackTheDialogOrTheBoxItOpened)
{
    struct Box {
        const char* kind;
        std::function<void(wxDialog& question, const std::function<void(wxDialog& box)>& whileShown)> show;
    } boxes[] = {
        {"a dialog",
         [](wxDialog& question, const std::function<void(wxDialog&)>& whileShown) {
             wxDialog box(&question, wxID_ANY, "box");
             box.CallAfter([&] {
                 whileShown(box);
                 box.EndModal(wxID_OK);
             });
             box.ShowModal();
         }},
        {"a message box",
         [](wxDialog& question, const std::function<void(wxDialog&)>& whileShown) {
             wxMessageDialog box(&question, "Something failed.", "box", wxOK);
             box.CallAfter([&] {
                 whileShown(box);
                 gtk_dialog_response(GTK_DIALOG(box.GetHandle()), GTK_RESPONSE_OK);
             });
             box.ShowModal();
         }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.kind);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
        frame->Show();
        {
            wxDialog question(frame, wxID_ANY, "question");
            vd::KeepModalAboveItsFrame(question);
            Tops alone, overBox, afterBox;
            bool boxShown = false;
            question.CallAfter([&] {
                alone = ActivateFrame(*frame, question);
                b.show(question, [&](wxDialog&) {
                    boxShown = true;
                    overBox = ActivateFrame(*frame, question);
                });
                afterBox = ActivateFrame(*frame, question);
                question.EndModal(wxID_OK);
            });
            question.ShowModal();
            ASSERT_TRUE(boxShown);
            ExpectOnTop(alone, "question", "the dialog alone");
            ExpectOnTop(overBox, "box", "its box open");
            ExpectOnTop(afterBox, "question", "its box closed");
        }
        frame->Destroy();
    }
}

} // namespace
} // namespace vdtest
